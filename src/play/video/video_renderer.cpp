#include "play/video/video_renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/boot_state.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/vram.h"
#include "play/video/gfx_windows.h"

VdcState varneksh_state;

namespace {

constexpr int kTileSide = 16;
constexpr std::uint32_t kTileBytes4 = 128;
constexpr std::uint32_t kTileBytes8 = 256;
constexpr std::size_t kCanvasBytes = std::size_t{kVdcCanvasSide} * kVdcCanvasSide;
constexpr std::size_t kCanvasSpare = 16;  // wide loads of the last row
constexpr std::size_t kPageBytes = 0x800;
constexpr int kPages = int(kVdcAtbSize / kPageBytes);

enum class Alpha { Opaque, PerPen, Constant };

// ---- pixels ----

// The colour of pen over d.
template <Alpha M>
inline std::uint32_t mix(std::uint32_t pen, std::uint32_t c, std::uint32_t d, std::uint32_t a,
                         const std::uint8_t* atab) {
    if constexpr (M == Alpha::Opaque) {
        return c;
    } else if constexpr (M == Alpha::PerPen) {
        const std::uint32_t pa = atab[pen];
        return pa == 255 ? c : varneksh_blend(c, d, pa);
    } else {
        return varneksh_blend(c, d, a);
    }
}

// What a row does with the depth buffer: nothing (there is none), store
// its depth without a test (no pixel drawn so far can be deeper), or test
// and store.
enum class Depth { None, Store, Test };

// Pixel i of a row: pen 0 leaves it, so does a failed depth test.
template <Alpha M, Depth D>
inline void put(std::uint32_t* d, std::uint16_t* z, int i, std::uint32_t pen, const std::uint32_t* pal,
                std::uint32_t a, const std::uint8_t* atab, std::uint16_t depth) {
    if (pen == 0) return;
    if constexpr (D == Depth::Test) {
        if (depth < z[i]) return;
    }
    if constexpr (D != Depth::None) z[i] = depth;
    d[i] = mix<M>(pen, pal[pen], d[i], a, atab);
}

// ---- blended rows, four pixels at a time ----
//
// Each channel of a blend is (s * A + d * B) >> 8 with 16-bit lanes: A = a
// and B = 256 - a for the colour channels and 0, 0 for the top byte; a kept
// pixel takes A = 0, B = 256 on every lane and an opaque one A = 256, B = 0,
// so both come out exactly. No lane can pass 255 * 256. A pixel's four lane
// weights are packed in one 64-bit word, lowest channel in the low bits,
// which lines up with the pixel's bytes on either byte order.

using U8x16 = std::uint8_t __attribute__((vector_size(16)));
using U16x16 = std::uint16_t __attribute__((vector_size(32)));
using U32x4 = std::uint32_t __attribute__((vector_size(16)));
using U64x4 = std::uint64_t __attribute__((vector_size(32)));

constexpr std::uint64_t kLanes3 = 0x0000000100010001ull;  // one in each colour lane
constexpr std::uint64_t kLanes4 = 0x0001000100010001ull;  // one in every lane
constexpr std::uint64_t kKeepB = 256 * kLanes4;
constexpr std::uint64_t kOpaqueA = 256 * kLanes4;

// Per-pen weights of the per-pen table, pen 0 kept; rebuilt whenever the
// table differs from the one they were built from.
struct PenWeights {
    std::uint8_t from[256];
    std::uint64_t wa[256], wb[256];
    std::uint32_t a32[256];  // the colour's weight alone, 256 where opaque
    bool built = false;
};
PenWeights g_penWeights;

void refreshPenWeights() {
    PenWeights& w = g_penWeights;
    const std::uint8_t* atab = varneksh_state.alphatable;
    if (w.built && std::memcmp(w.from, atab, sizeof w.from) == 0) return;
    std::memcpy(w.from, atab, sizeof w.from);
    for (int pen = 0; pen < 256; ++pen) {
        const std::uint64_t pa = atab[pen];
        w.wa[pen] = pen == 0 ? 0 : pa == 255 ? kOpaqueA : pa * kLanes3;
        w.wb[pen] = pen == 0 ? kKeepB : pa == 255 ? 0 : (256 - pa) * kLanes3;
        w.a32[pen] = pen == 0 ? 0 : pa == 255 ? 256 : std::uint32_t(pa);
    }
    w.built = true;
}

// The four pixels at d as (c * A + d * B) >> 8 lane by lane. The inputs
// are built in registers: four narrow stores read back as one wide load
// would stall.
inline void blend4(std::uint32_t* d, const U32x4& c, const U16x16& av, const U16x16& bv) {
    U8x16 d8;
    std::memcpy(&d8, d, sizeof d8);
    const U16x16 r =
        (__builtin_convertvector((U8x16)c, U16x16) * av + __builtin_convertvector(d8, U16x16) * bv) >> 8;
    const U8x16 r8 = __builtin_convertvector(r, U8x16);
    std::memcpy(d, &r8, sizeof r8);
}

// ---- rows, eight pixels at a time ----
//
// A row of n pixels whose pens penAt(i) gives, drawn over d (and the depth
// row z, when the sprite has depth) eight at a time: the pens and their
// colours are gathered, a pixel is kept where its pen is 0 or the depth
// test fails, and the rest take the colour or its blend in one pass over
// the lanes, with no branch on a pixel. The tail goes one by one. The
// per-pen weights must be fresh.

using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using I16x8 = std::int16_t __attribute__((vector_size(16)));
using I32x8 = std::int32_t __attribute__((vector_size(32)));
using U32x8 = std::uint32_t __attribute__((vector_size(32)));
using U64x2 = std::uint64_t __attribute__((vector_size(16)));

constexpr int kLanes = 8;

// Four pixels' blend weights for lanes k .. k + 3 of the group (per pen).
inline void penWeights4(const U16x8& pens, int k, U64x4& wa, U64x4& wb) {
    const PenWeights& t = g_penWeights;
    wa = U64x4{t.wa[pens[k]], t.wa[pens[k + 1]], t.wa[pens[k + 2]], t.wa[pens[k + 3]]};
    wb = U64x4{t.wb[pens[k]], t.wb[pens[k + 1]], t.wb[pens[k + 2]], t.wb[pens[k + 3]]};
}

// The four blended pixels of c over d, (c * A + d * B) >> 8 lane by lane.
inline U32x4 blended4(const U32x4& c, const U32x4& d, const U64x4& wa, const U64x4& wb) {
    const U16x16 r = (__builtin_convertvector((U8x16)c, U16x16) * (U16x16)wa +
                      __builtin_convertvector((U8x16)d, U16x16) * (U16x16)wb) >>
                     8;
    return (U32x4)__builtin_convertvector(r, U8x16);
}

template <Alpha M, Depth D, class PenAt>
inline void drawRow(std::uint32_t* __restrict d, std::uint16_t* __restrict z, int n, PenAt penAt,
                    const std::uint32_t* pal, std::uint32_t a, const std::uint8_t* atab, std::uint16_t depth) {
    const std::uint64_t ca = a * kLanes3, cb = (256 - a) * kLanes3;
    const U64x4 cwa = {ca, ca, ca, ca}, cwb = {cb, cb, cb, cb};
    const U16x8 dz = U16x8{} + depth;
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) {
        U16x8 pens;
        for (int k = 0; k < kLanes; ++k) pens[k] = std::uint16_t(penAt(i + k));
        U16x8 keep = (U16x8)(pens == U16x8{});
        U16x8 zv = {};
        if constexpr (D != Depth::None) {
            std::memcpy(&zv, z + i, sizeof zv);
            if constexpr (D == Depth::Test) keep |= (U16x8)(zv > dz);
        }
        const U64x2 all = (U64x2)keep;
        if ((all[0] & all[1]) == ~std::uint64_t{0}) continue;  // nothing drawn here
        if constexpr (D != Depth::None) {
            zv = (zv & keep) | (dz & ~keep);
            std::memcpy(z + i, &zv, sizeof zv);
        }
        U32x8 c;
        for (int k = 0; k < kLanes; ++k) c[k] = pal[pens[k]];
        U32x8 dv;
        std::memcpy(&dv, d + i, sizeof dv);
        const U32x8 keep32 = (U32x8)__builtin_convertvector((I16x8)keep, I32x8);
        if constexpr (M != Alpha::Opaque) {
            U32x4 lo, hi, dlo, dhi;
            std::memcpy(&lo, &c, sizeof lo);
            std::memcpy(&hi, reinterpret_cast<const char*>(&c) + 16, sizeof hi);
            std::memcpy(&dlo, &dv, sizeof dlo);
            std::memcpy(&dhi, reinterpret_cast<const char*>(&dv) + 16, sizeof dhi);
            if constexpr (M == Alpha::Constant) {
                lo = blended4(lo, dlo, cwa, cwb);
                hi = blended4(hi, dhi, cwa, cwb);
            } else {
                U64x4 wa, wb;
                penWeights4(pens, 0, wa, wb);
                lo = blended4(lo, dlo, wa, wb);
                penWeights4(pens, 4, wa, wb);
                hi = blended4(hi, dhi, wa, wb);
            }
            std::memcpy(&c, &lo, sizeof lo);
            std::memcpy(reinterpret_cast<char*>(&c) + 16, &hi, sizeof hi);
        }
        dv = (dv & keep32) | (c & ~keep32);
        std::memcpy(d + i, &dv, sizeof dv);
    }
    for (; i < n; ++i) put<M, D>(d, z, i, penAt(i), pal, a, atab, depth);
}

// The highest depth stored in each frame row so far this frame. Sprites are
// drawn with rising depths within a pass, so a sprite at least as deep as a
// row's highest passes every test on that row and only stores. Outside a
// frame nothing is known: every pixel is tested.
std::uint16_t g_rowDepth[kFrameHeight];
bool g_rowDepthKnown = false;

// Rows the line blend fills with its colour in a pass after which no sprite
// is drawn: until that fill nothing drawn on them can show, and no later
// sprite reads their depths, so the passes up to it leave them alone.
// Outside those passes every row is drawn.
bool g_rowFilled[kFrameHeight];
bool g_hideFilledRows = false;

inline bool rowHidden(int y) {
    return g_hideFilledRows && g_rowFilled[y];
}

// Whether a sprite at depth only stores on row y (no pixel there is deeper),
// which then has that depth as its highest; else its pixels are tested.
inline bool rowOnlyStores(int y, std::uint16_t depth) {
    if (!g_rowDepthKnown || depth < g_rowDepth[y]) return false;
    g_rowDepth[y] = depth;
    return true;
}

// A sprite's row y: D None draws without depth; D Test tests the pixels
// unless the row shows it needs none, and stores.
template <Alpha M, Depth D, class PenAt>
inline void spriteRow(int y, std::uint32_t* __restrict d, std::uint16_t* __restrict z, int n, PenAt penAt,
                      const std::uint32_t* pal, std::uint32_t a, const std::uint8_t* atab, std::uint16_t depth) {
    if constexpr (D == Depth::None) {
        drawRow<M, Depth::None>(d, z, n, penAt, pal, a, atab, depth);
    } else {
        if (rowOnlyStores(y, depth))
            drawRow<M, Depth::Store>(d, z, n, penAt, pal, a, atab, depth);
        else
            drawRow<M, Depth::Test>(d, z, n, penAt, pal, a, atab, depth);
    }
}

// ---- rows on wider vectors ----
//
// Where the machine has AVX2 (asked once), the tile loops run a second
// build that unpacks a whole 16-pixel tile row of pens at once, skips it
// when all are transparent, and fetches each eight-pixel group's colours
// and per-pen blend weights with one gather each. The pixels are the same:
// the lanes do what drawRow's do. Zoomed rows stay on drawRow: gathering
// their pens from the canvas as well, or resolving each canvas row's pens
// and colours once into buffers, measured slower than plain loads.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QV_WIDE_ROWS 1
#define QV_WIDE __attribute__((target("avx2")))
#define QV_WIDE_INLINE __attribute__((target("avx2"), always_inline)) inline
#define QV_WIDE_LAMBDA __attribute__((target("avx2"), always_inline))

bool pickWideRows() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

// Asked once; tests may turn the wide rows off to check the plain ones.
int g_wideRows = -1;
bool wideRows() {
    if (g_wideRows < 0) g_wideRows = pickWideRows() ? 1 : 0;
    return g_wideRows == 1;
}

// What a group needs beside its pens, built once a tile or a sprite.
struct WideRow {
    __m256i cwa, cwb;      // constant alpha weights, four pixels
    __m128i dz16;          // the depth, eight 16-bit lanes
    __m128i dzFlipped;     // the same, its top bit flipped
    __m256i palLo, palHi;  // a 16-colour palette's colours 0..7 and 8..15
};

QV_WIDE_INLINE WideRow wideRow(std::uint32_t a, std::uint16_t depth, const std::uint32_t* pal16) {
    const auto ca = static_cast<long long>(a * kLanes3), cb = static_cast<long long>((256 - a) * kLanes3);
    WideRow w{_mm256_set1_epi64x(ca),
              _mm256_set1_epi64x(cb),
              _mm_set1_epi16(static_cast<short>(depth)),
              _mm_set1_epi16(static_cast<short>(depth ^ 0x8000)),
              _mm256_setzero_si256(),
              _mm256_setzero_si256()};
    if (pal16 != nullptr) {
        w.palLo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pal16));
        w.palHi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pal16 + 8));
    }
    return w;
}

// Eight pixels c over d, (c * A + d * B) >> 8 lane by lane. The bytes are
// widened within each 128-bit half, pixels 0, 1 | 4, 5 in the low words and
// 2, 3 | 6, 7 in the high, which the final pack puts back in order; the
// weights come in the same two arrangements.
QV_WIDE_INLINE __m256i wideBlend8(__m256i c, __m256i d, __m256i waLo, __m256i waHi, __m256i wbLo,
                                  __m256i wbHi) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(c, zero), waLo),
                                           _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), wbLo)),
                          8);
    const __m256i hi =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(c, zero), waHi),
                                           _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), wbHi)),
                          8);
    return _mm256_packus_epi16(lo, hi);
}

// The colours of eight pens: from the palette in memory, or for pens below
// 16 from the two halves held in registers.
template <bool Pens16>
QV_WIDE_INLINE __m256i wideColours(__m256i pens, const std::uint32_t* pal, const WideRow& w) {
    if constexpr (Pens16) {
        const __m256i high = _mm256_cmpgt_epi32(pens, _mm256_set1_epi32(7));
        return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(w.palLo, pens),
                                  _mm256_permutevar8x32_epi32(w.palHi, pens), high);
    } else {
        return _mm256_i32gather_epi32(reinterpret_cast<const int*>(pal), pens, 4);
    }
}

// Eight pixels c over d by the per-pen table: one gather of each pen's
// weight A (256 where the pen is opaque), spread over the pixel's four
// lanes; an opaque pixel keeps its colour whole, a blended one has its top
// byte 0, as the plain rows give.
QV_WIDE_INLINE __m256i widePenBlend8(__m256i pens, __m256i c, __m256i dv) {
    const __m256i a = _mm256_i32gather_epi32(reinterpret_cast<const int*>(g_penWeights.a32), pens, 4);
    const __m256i aa = _mm256_or_si256(a, _mm256_slli_epi32(a, 16));
    const __m256i waLo = _mm256_unpacklo_epi32(aa, aa), waHi = _mm256_unpackhi_epi32(aa, aa);
    const __m256i full = _mm256_set1_epi16(256);
    const __m256i r =
        wideBlend8(c, dv, waLo, waHi, _mm256_sub_epi16(full, waLo), _mm256_sub_epi16(full, waHi));
    const __m256i opaque = _mm256_cmpeq_epi32(a, _mm256_set1_epi32(256));
    const __m256i keepTop = _mm256_or_si256(opaque, _mm256_set1_epi32(0x00FFFFFF));
    return _mm256_and_si256(r, keepTop);
}

// The 16-bit lanes past the end of a group that ends a row short of eight
// pixels.
QV_WIDE_INLINE __m128i widePast(int count) {
    return _mm_cmpgt_epi16(_mm_setr_epi16(1, 2, 3, 4, 5, 6, 7, 8), _mm_set1_epi16(static_cast<short>(count)));
}

// Eight pixels at d (and z) from the pens in the low eight bytes of p. The
// keep mask and the depth test run on 16-bit lanes, depths flipped at the
// top bit so that a signed compare orders them; the pixels' lanes are 32
// bits. The lanes past a short group's end are kept: their pixels and
// depths are read and written back as they were, so they must lie in the
// bitmap's and the depth buffer's memory.
template <Alpha M, Depth D, bool Pens16>
QV_WIDE_INLINE void wideGroup(std::uint32_t* d, std::uint16_t* z, __m128i p, const std::uint32_t* pal,
                              const WideRow& w, __m128i past = _mm_setzero_si128()) {
    const __m128i pens16 = _mm_cvtepu8_epi16(p);
    __m128i keep = _mm_or_si128(_mm_cmpeq_epi16(pens16, _mm_setzero_si128()), past);
    __m128i zv = _mm_setzero_si128();
    if constexpr (D != Depth::None) {
        zv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z));
        if constexpr (D == Depth::Test) {
            const __m128i top = _mm_set1_epi16(static_cast<short>(0x8000));
            keep = _mm_or_si128(keep, _mm_cmpgt_epi16(_mm_xor_si128(zv, top), w.dzFlipped));
        }
    }
    if (_mm_movemask_epi8(keep) == 0xFFFF) return;  // nothing drawn here
    if constexpr (D != Depth::None)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(z), _mm_blendv_epi8(w.dz16, zv, keep));
    const __m256i pens = _mm256_cvtepu16_epi32(pens16);
    const __m256i keep32 = _mm256_cvtepi16_epi32(keep);
    __m256i c = wideColours<Pens16>(pens, pal, w);
    const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    if constexpr (M == Alpha::PerPen) {
        c = widePenBlend8(pens, c, dv);
    } else if constexpr (M == Alpha::Constant) {
        c = wideBlend8(c, dv, w.cwa, w.cwa, w.cwb, w.cwb);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_blendv_epi8(c, dv, keep32));
}

// A whole 16-pixel row whose pens are the bytes of p, first pixel first.
template <Alpha M, Depth D, bool Pens16>
QV_WIDE_INLINE void wideRow16(std::uint32_t* d, std::uint16_t* z, __m128i p, const std::uint32_t* pal,
                              const WideRow& w) {
    if (_mm_testz_si128(p, p)) return;  // all transparent
    wideGroup<M, D, Pens16>(d, z, p, pal, w);
    wideGroup<M, D, Pens16>(d + 8, D != Depth::None ? z + 8 : z, _mm_srli_si128(p, 8), pal, w);
}

// The 16 pens of a tile row as bytes, mirrored when asked.
template <bool Bpp8, bool FlipX>
QV_WIDE_INLINE __m128i wideTilePens(const std::uint8_t* src) {
    __m128i p;
    if constexpr (Bpp8) {
        p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    } else {
        // Two pens a byte, the left one in the high nibble.
        const __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src));
        const __m128i low4 = _mm_set1_epi8(15);
        p = _mm_unpacklo_epi8(_mm_and_si128(_mm_srli_epi16(x, 4), low4), _mm_and_si128(x, low4));
    }
    if constexpr (FlipX) p = _mm_shuffle_epi8(p, _mm_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
    return p;
}
#endif

// A row of n tile pixels of any mode, no depth.
template <Alpha M, class PenAt>
inline void tileRow(std::uint32_t* __restrict d, int n, PenAt penAt, const std::uint32_t* pal, std::uint32_t a,
                    const std::uint8_t* atab) {
    drawRow<M, Depth::None>(d, nullptr, n, penAt, pal, a, atab, 0);
}

// Pen of column x of a 16-pixel tile row.
template <bool Bpp8>
inline std::uint32_t tilePen(const std::uint8_t* row, int x) {
    if constexpr (Bpp8) {
        return row[x];
    } else {
        const std::uint8_t b = row[x >> 1];
        return (x & 1) ? (b & 15u) : std::uint32_t(b >> 4);
    }
}

template <bool Bpp8>
constexpr int kTileRowBytes = Bpp8 ? 16 : 8;

// A bitmap's row y.
inline std::uint32_t* rowOf(const bitmap_rgb32& b, int y) {
    return static_cast<std::uint32_t*>(b.base()) + std::ptrdiff_t{y} * b.rowpixels();
}

// The part of the 16 x 16 square at (x0, y0) inside the clip, as source
// offsets; false when nothing is inside.
struct Span {
    int x0, x1, y0, y1;  // destination, inclusive
};
inline bool clipSquare(const rectangle& clip, int x0, int y0, int side, Span& s) {
    s.x0 = std::max(x0, clip.min_x);
    s.x1 = std::min(x0 + side - 1, clip.max_x);
    s.y0 = std::max(y0, clip.min_y);
    s.y1 = std::min(y0 + side - 1, clip.max_y);
    return s.x0 <= s.x1 && s.y0 <= s.y1;
}

// ---- tiles: no flip, zoom or depth ----

template <bool Bpp8, Alpha M>
void tileLoop(const bitmap_rgb32& dest, const Span& s, int x0, int y0, const std::uint8_t* tile,
              const std::uint32_t* pal, std::uint32_t a) {
    const std::uint8_t* atab = varneksh_state.alphatable;
    const int sx0 = s.x0 - x0;
    const int n = s.x1 - s.x0 + 1;
    for (int y = s.y0; y <= s.y1; ++y) {
        if (rowHidden(y)) continue;
        const std::uint8_t* __restrict src = tile + (y - y0) * kTileRowBytes<Bpp8>;
        std::uint32_t* __restrict d = rowOf(dest, y) + s.x0;
        if (!Bpp8 && n == kTileSide) {
            // A whole row: two pixels a byte.
            tileRow<M>(
                d, kTileSide, [src](int i) { return tilePen<false>(src, i); }, pal, a, atab);
            continue;
        }
        tileRow<M>(
            d, n, [src, sx0](int i) { return tilePen<Bpp8>(src, sx0 + i); }, pal, a, atab);
    }
}

#ifdef QV_WIDE_ROWS
template <bool Bpp8, Alpha M>
QV_WIDE void tileLoopWide(const bitmap_rgb32& dest, const Span& s, int x0, int y0, const std::uint8_t* tile,
                          const std::uint32_t* pal, std::uint32_t a) {
    const std::uint8_t* atab = varneksh_state.alphatable;
    const int sx0 = s.x0 - x0;
    const int n = s.x1 - s.x0 + 1;
    const WideRow w = wideRow(a, 0, Bpp8 ? nullptr : pal);
    for (int y = s.y0; y <= s.y1; ++y) {
        if (rowHidden(y)) continue;
        const std::uint8_t* __restrict src = tile + (y - y0) * kTileRowBytes<Bpp8>;
        std::uint32_t* __restrict d = rowOf(dest, y) + s.x0;
        if (n == kTileSide) {
            wideRow16<M, Depth::None, !Bpp8>(d, nullptr, wideTilePens<Bpp8, false>(src), pal, w);
            continue;
        }
        tileRow<M>(
            d, n, [src, sx0](int i) { return tilePen<Bpp8>(src, sx0 + i); }, pal, a, atab);
    }
}
#endif

using TileFn = void (*)(const bitmap_rgb32&, const Span&, int, int, const std::uint8_t*, const std::uint32_t*,
                        std::uint32_t);

template <bool Bpp8, Alpha M>
TileFn tileLoopOf() {
#ifdef QV_WIDE_ROWS
    if (wideRows()) return tileLoopWide<Bpp8, M>;
#endif
    return tileLoop<Bpp8, M>;
}

template <bool Bpp8>
TileFn tileFnFor(int alpha) {
    if (alpha == 255 || (alpha == -1 && !Bpp8))  // 4-bit pens are opaque in the per-pen table
        return tileLoopOf<Bpp8, Alpha::Opaque>();
    if (alpha == -1) return tileLoopOf<Bpp8, Alpha::PerPen>();
    return tileLoopOf<Bpp8, Alpha::Constant>();
}

TileFn tileFnFor(bool bpp8, int alpha) {
    return bpp8 ? tileFnFor<true>(alpha) : tileFnFor<false>(alpha);
}

// ---- sprites at 1:1 ----

// Where a sprite's frame row y reads its pens and draws.
struct SpriteRowAt {
    const std::uint8_t* src;
    std::uint32_t* d;
    std::uint16_t* z;
};
template <bool Bpp8, Depth D>
inline SpriteRowAt spriteRowAt(const bitmap_rgb32& dest, const Span& s, int y, int y0, bool flipY,
                               const std::uint8_t* tile) {
    const int sy = flipY ? kTileSide - 1 - (y - y0) : y - y0;
    return {tile + sy * kTileRowBytes<Bpp8>, rowOf(dest, y) + s.x0,
            D != Depth::None ? varneksh_state.depthbuffer + y * kFrameWidth + s.x0 : nullptr};
}

// One tile of a sprite, mirrored as the flips say.
template <bool Bpp8, bool FlipX, Alpha M, Depth D>
void spriteTile(const bitmap_rgb32& dest, const Span& s, int x0, int y0, bool flipY, const std::uint8_t* tile,
                const std::uint32_t* pal, std::uint32_t a, std::uint16_t depth) {
    const std::uint8_t* atab = varneksh_state.alphatable;
    const int n = s.x1 - s.x0 + 1;
    const int sx0 = FlipX ? kTileSide - 1 - (s.x0 - x0) : s.x0 - x0;
    for (int y = s.y0; y <= s.y1; ++y) {
        if (rowHidden(y)) continue;
        const SpriteRowAt r = spriteRowAt<Bpp8, D>(dest, s, y, y0, flipY, tile);
        const std::uint8_t* __restrict src = r.src;
        std::uint32_t* __restrict d = r.d;
        std::uint16_t* __restrict z = r.z;
        if (n == kTileSide) {
            // A whole row: the columns known at compile time.
            spriteRow<M, D>(
                y, d, z, kTileSide, [src](int i) { return tilePen<Bpp8>(src, FlipX ? kTileSide - 1 - i : i); },
                pal, a, atab, depth);
            continue;
        }
        spriteRow<M, D>(
            y, d, z, n, [src, sx0](int i) { return tilePen<Bpp8>(src, FlipX ? sx0 - i : sx0 + i); }, pal, a,
            atab, depth);
    }
}

#ifdef QV_WIDE_ROWS
template <bool Bpp8, bool FlipX, Alpha M, Depth D>
QV_WIDE void spriteTileWide(const bitmap_rgb32& dest, const Span& s, int x0, int y0, bool flipY,
                            const std::uint8_t* tile, const std::uint32_t* pal, std::uint32_t a,
                            std::uint16_t depth) {
    const std::uint8_t* atab = varneksh_state.alphatable;
    const int n = s.x1 - s.x0 + 1;
    const int sx0 = FlipX ? kTileSide - 1 - (s.x0 - x0) : s.x0 - x0;
    const WideRow w = wideRow(a, depth, Bpp8 ? nullptr : pal);
    for (int y = s.y0; y <= s.y1; ++y) {
        if (rowHidden(y)) continue;
        const SpriteRowAt r = spriteRowAt<Bpp8, D>(dest, s, y, y0, flipY, tile);
        const std::uint8_t* __restrict src = r.src;
        std::uint32_t* __restrict d = r.d;
        std::uint16_t* __restrict z = r.z;
        if (n != kTileSide) {
            spriteRow<M, D>(
                y, d, z, n, [src, sx0](int i) { return tilePen<Bpp8>(src, FlipX ? sx0 - i : sx0 + i); }, pal,
                a, atab, depth);
            continue;
        }
        const __m128i p = wideTilePens<Bpp8, FlipX>(src);
        if constexpr (D == Depth::None)
            wideRow16<M, Depth::None, !Bpp8>(d, z, p, pal, w);
        else if (rowOnlyStores(y, depth))
            wideRow16<M, Depth::Store, !Bpp8>(d, z, p, pal, w);
        else
            wideRow16<M, Depth::Test, !Bpp8>(d, z, p, pal, w);
    }
}
#endif

using SpriteTileFn = void (*)(const bitmap_rgb32&, const Span&, int, int, bool, const std::uint8_t*,
                              const std::uint32_t*, std::uint32_t, std::uint16_t);

// The wide build of a loop where the machine has it, else the plain one.
template <bool Bpp8, bool FlipX, Alpha M, Depth D>
SpriteTileFn spriteTileOf() {
#ifdef QV_WIDE_ROWS
    if (wideRows()) return spriteTileWide<Bpp8, FlipX, M, D>;
#endif
    return spriteTile<Bpp8, FlipX, M, D>;
}

template <bool Bpp8, bool FlipX, Depth D>
SpriteTileFn spriteTileFor(Alpha m) {
    switch (m) {
        case Alpha::Opaque:
            return spriteTileOf<Bpp8, FlipX, Alpha::Opaque, D>();
        case Alpha::PerPen:
            return spriteTileOf<Bpp8, FlipX, Alpha::PerPen, D>();
        default:
            return spriteTileOf<Bpp8, FlipX, Alpha::Constant, D>();
    }
}

template <bool Bpp8, bool FlipX>
SpriteTileFn spriteTileFor(Depth d, Alpha m) {
    return d == Depth::None ? spriteTileFor<Bpp8, FlipX, Depth::None>(m) : spriteTileFor<Bpp8, FlipX, Depth::Test>(m);
}

SpriteTileFn spriteTileFor(bool bpp8, bool flipX, Depth d, Alpha m) {
    if (bpp8) return flipX ? spriteTileFor<true, true>(d, m) : spriteTileFor<true, false>(d, m);
    return flipX ? spriteTileFor<false, true>(d, m) : spriteTileFor<false, false>(d, m);
}

// ---- zoomed sprites, from the canvas ----

// Unpacks the sprite's tiles, unflipped, onto the canvas; a tile whose bytes
// are not all in the window is left transparent.
template <bool Bpp8>
void layOut(std::uint8_t* canvas, std::uint32_t code, const GfxWindow& gfx, int wide, int high) {
    using U8x8 = std::uint8_t __attribute__((vector_size(8)));
    constexpr std::uint32_t size = Bpp8 ? kTileBytes8 : kTileBytes4;
    for (int r = 0; r < high; ++r) {
        for (int c = 0; c < wide; ++c) {
            const std::uint32_t t = (code + std::uint32_t(r * wide + c)) * size;
            const std::uint8_t* tile = gfx.bytes(t, size);
            std::uint8_t* out = canvas + (r * kTileSide) * kVdcCanvasSide + c * kTileSide;
            for (int y = 0; y < kTileSide; ++y, out += kVdcCanvasSide) {
                if (tile == nullptr) {
                    std::memset(out, 0, kTileSide);
                } else if constexpr (Bpp8) {
                    std::memcpy(out, tile + y * 16, kTileSide);
                } else {
                    // Each byte's two pens as one 16-bit lane, the high
                    // nibble in the lane's first byte.
                    U8x8 packed;
                    std::memcpy(&packed, tile + y * 8, sizeof packed);
                    const U16x8 w = __builtin_convertvector(packed, U16x8);
                    const U16x8 pens = std::endian::native == std::endian::little ? (w >> 4) | (w & 15) << 8
                                                                                  : (w >> 4) << 8 | (w & 15);
                    std::memcpy(out, &pens, sizeof pens);
                }
            }
        }
    }
}

struct ZoomSpan {
    int x0, x1, y0, y1;  // destination, inclusive
    int sx, sy;          // source positions at (x0, y0), 1/1024 pixels
    int dx, dy;          // source steps
};

// Where a zoomed sprite's frame row y, source position sy, reads its pens
// and draws.
template <Depth D>
inline SpriteRowAt zoomRowAt(const bitmap_rgb32& dest, const ZoomSpan& s, int y, int sy,
                             const std::uint8_t* canvas) {
    return {canvas + (sy >> 10) * kVdcCanvasSide, rowOf(dest, y) + s.x0,
            D != Depth::None ? varneksh_state.depthbuffer + y * kFrameWidth + s.x0 : nullptr};
}

template <bool FlipX, Alpha M, Depth D>
void zoomLoop(const bitmap_rgb32& dest, const ZoomSpan& s, const std::uint8_t* canvas,
              const std::uint32_t* pal, std::uint32_t a, std::uint16_t depth) {
    const std::uint8_t* atab = varneksh_state.alphatable;
    const int n = s.x1 - s.x0 + 1;
    // The canvas column of each output column, the same on every row.
    static std::uint8_t columns[kFrameWidth];
    for (int i = 0, sx = s.sx; i < n; ++i, sx += FlipX ? -s.dx : s.dx) columns[i] = std::uint8_t(sx >> 10);
    int sy = s.sy;
    for (int y = s.y0; y <= s.y1; ++y, sy += s.dy) {
        if (rowHidden(y)) continue;
        const SpriteRowAt r = zoomRowAt<D>(dest, s, y, sy, canvas);
        const std::uint8_t* __restrict src = r.src;
        std::uint32_t* __restrict d = r.d;
        std::uint16_t* __restrict z = r.z;
        spriteRow<M, D>(
            y, d, z, n, [src](int i) { return std::uint32_t(src[columns[i]]); }, pal, a, atab, depth);
    }
}

using ZoomFn = void (*)(const bitmap_rgb32&, const ZoomSpan&, const std::uint8_t*, const std::uint32_t*,
                        std::uint32_t, std::uint16_t);

#ifdef QV_WIDE_ROWS
// A step of at most two canvas columns an output column keeps eight output
// columns within 16 canvas bytes, so each group's pens come from one load
// and one shuffle; the shuffle is the same on every row. The canvas has 16
// bytes to spare past its end for the last row's loads.
constexpr int kWideZoomMaxStep = 2 * int(kVdcZoomOne);

template <bool FlipX, Alpha M, Depth D, bool Pens16>
QV_WIDE void zoomLoopWide(const bitmap_rgb32& dest, const ZoomSpan& s, const std::uint8_t* canvas,
                          const std::uint32_t* pal, std::uint32_t a, std::uint16_t depth) {
    const std::uint8_t* atab = varneksh_state.alphatable;
    const int n = s.x1 - s.x0 + 1;
    const int groups = n / kLanes;
    const int step = FlipX ? -s.dx : s.dx;
    auto column = [&](int i) { return (s.sx + i * step) >> 10; };
    // Each group's first canvas column and its pens' places from there; the
    // last group may be short.
    const int tailCount = n - groups * kLanes;
    const __m128i past = widePast(tailCount);
    const int all = groups + (tailCount > 0 ? 1 : 0);
    static std::uint8_t first[kFrameWidth / kLanes + 1];
    alignas(16) static std::uint8_t shuffles[kFrameWidth / kLanes + 1][16];
    const __m256i steps =
        _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(step));
    const __m256i lowBytes = _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,  //
                                              0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i unused = _mm_set_epi64x(static_cast<long long>(0x8080808080808080ull), 0);
    for (int g = 0; g < all; ++g) {
        const int at = g * kLanes;
        const bool isTail = g == groups;
        first[g] = std::uint8_t(column(FlipX ? at + (isTail ? tailCount : kLanes) - 1 : at));
        const __m256i cols =
            _mm256_srai_epi32(_mm256_add_epi32(_mm256_set1_epi32(s.sx + at * step), steps), 10);
        __m256i rel = _mm256_sub_epi32(cols, _mm256_set1_epi32(first[g]));
        if (isTail)  // the spare lanes come out 0
            rel =
                _mm256_or_si256(rel, _mm256_and_si256(_mm256_cvtepi16_epi32(past), _mm256_set1_epi32(0x80)));
        const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(rel, lowBytes),
                                                           _mm256_setr_epi32(0, 4, 1, 1, 1, 1, 1, 1));
        _mm_store_si128(reinterpret_cast<__m128i*>(shuffles[g]),
                        _mm_or_si128(_mm_move_epi64(_mm256_castsi256_si128(packed)), unused));
    }
    const WideRow w = wideRow(a, depth, Pens16 ? pal : nullptr);
    // A short group's spare lanes reach into the next row, which the last
    // row has none of: there the short group goes pixel by pixel.
    const int lastRow = std::min(dest.height(), kFrameHeight) - 1;
    int sy = s.sy;
    for (int y = s.y0; y <= s.y1; ++y, sy += s.dy) {
        if (rowHidden(y)) continue;
        const SpriteRowAt r = zoomRowAt<D>(dest, s, y, sy, canvas);
        const std::uint8_t* __restrict src = r.src;
        std::uint32_t* __restrict d = r.d;
        std::uint16_t* __restrict z = r.z;
        const bool store = D != Depth::None && rowOnlyStores(y, depth);
        auto group = [&](int g, __m128i off) QV_WIDE_LAMBDA {
            const __m128i p =
                _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + first[g])),
                                 _mm_load_si128(reinterpret_cast<const __m128i*>(shuffles[g])));
            if (_mm_testz_si128(p, p)) return;  // all transparent
            const int at = g * kLanes;
            if constexpr (D == Depth::None)
                wideGroup<M, D, Pens16>(d + at, z, p, pal, w, off);
            else if (store)
                wideGroup<M, Depth::Store, Pens16>(d + at, z + at, p, pal, w, off);
            else
                wideGroup<M, Depth::Test, Pens16>(d + at, z + at, p, pal, w, off);
        };
        for (int g = 0; g < groups; ++g) group(g, _mm_setzero_si128());
        if (tailCount == 0) continue;
        if (y != lastRow) {
            group(groups, past);
            continue;
        }
        for (int i = groups * kLanes; i < n; ++i) {
            const std::uint32_t pen = src[column(i)];
            if constexpr (D == Depth::None)
                put<M, D>(d, z, i, pen, pal, a, atab, depth);
            else if (store)
                put<M, Depth::Store>(d, z, i, pen, pal, a, atab, depth);
            else
                put<M, Depth::Test>(d, z, i, pen, pal, a, atab, depth);
        }
    }
}
#endif

// The wide build of a zoomed loop where the machine has it and the step
// allows, else the plain one. 4-bit sprites take their colours from
// registers.
template <bool FlipX, Alpha M, Depth D>
ZoomFn zoomLoopOf(bool bpp8, int step) {
#ifdef QV_WIDE_ROWS
    if (wideRows() && step <= kWideZoomMaxStep) {
        if constexpr (M == Alpha::PerPen)  // only 8-bit pens blend by the table
            return zoomLoopWide<FlipX, M, D, false>;
        else
            return bpp8 ? zoomLoopWide<FlipX, M, D, false> : zoomLoopWide<FlipX, M, D, true>;
    }
#endif
    (void)bpp8, (void)step;
    return zoomLoop<FlipX, M, D>;
}

template <bool FlipX, Depth D>
ZoomFn zoomFor(Alpha m, bool bpp8, int step) {
    switch (m) {
        case Alpha::Opaque:
            return zoomLoopOf<FlipX, Alpha::Opaque, D>(bpp8, step);
        case Alpha::PerPen:
            return zoomLoopOf<FlipX, Alpha::PerPen, D>(bpp8, step);
        default:
            return zoomLoopOf<FlipX, Alpha::Constant, D>(bpp8, step);
    }
}

template <bool FlipX>
ZoomFn zoomFor(Depth d, Alpha m, bool bpp8, int step) {
    return d == Depth::None ? zoomFor<FlipX, Depth::None>(m, bpp8, step)
                            : zoomFor<FlipX, Depth::Test>(m, bpp8, step);
}

// The per-pen table blends only pens 192..255, so 4-bit pens are opaque.
Alpha penMode(int alpha, bool bpp8) {
    if (alpha == 255 || (alpha == -1 && !bpp8)) return Alpha::Opaque;
    return alpha == -1 ? Alpha::PerPen : Alpha::Constant;
}

// Output size of n tiles at a zoom; 0 draws nothing.
int zoomedSize(int tiles, std::uint32_t zoom) {
    return int(((std::uint32_t(tiles) << 24) / zoom + 512) >> 10);
}

// The clipped range of an output axis of the given size starting at pos, and
// the source position at its first pixel.
bool clipAxis(int pos, int size, int lo, int hi, std::uint32_t zoom, bool flip, int& first, int& last,
              int& src) {
    first = std::max(pos, lo);
    last = std::min(pos + size - 1, hi);
    if (first > last) return false;
    const int step = flip ? -int(zoom) : int(zoom);
    src = (flip ? (size - 1) * int(zoom) : 0) + (first - pos) * step;
    return true;
}

// The clip held inside the bitmap, and inside the 320 x 224 frame when asked.
rectangle inBounds(const bitmap_rgb32& dest, const rectangle& clip, bool frame) {
    rectangle c = clip & dest.cliprect();
    if (frame) c = c & rectangle{0, kFrameWidth - 1, 0, kFrameHeight - 1};
    return c;
}

// ---- the frame ----

const std::uint32_t* paletteOf(int copy) {
    const std::uint8_t* p = copy == 2   ? VDCPlt_Addr_2_
                            : copy == 3 ? VDCPlt_Addr_3_
                            : copy == 4 ? VDCPlt_Addr_4_
                                        : nullptr;
    return reinterpret_cast<const std::uint32_t*>(p);
}

std::uint32_t ramWord(std::size_t byteOffset) {
    return varneksh_state.spriteram[byteOffset / 4];
}

// List indices by priority, in list order within a priority.
std::uint16_t g_order[kVdcPrtEntries];
int g_first[17];

void sortList(int count) {
    const std::uint16_t* list = varneksh_state.spritelist;
    int n[16] = {};
    for (int k = 2; k < count; ++k) ++n[list[k] >> 12];
    g_first[0] = 0;
    for (int p = 0; p < 16; ++p) g_first[p + 1] = g_first[p] + n[p];
    int at[16];
    std::copy(g_first, g_first + 16, at);
    for (int k = 2; k < count; ++k) g_order[at[list[k] >> 12]++] = std::uint16_t(k);
}

void rewriteList() {
    if (Prt_Cnt > kVdcPrtEntries) Prt_Cnt = kVdcPrtEntries;
    const std::uint32_t pri = ReadBE32(varneksh_state.videoregs + 8);
    std::uint16_t* list = varneksh_state.spritelist;
    for (int k = 2; k < Prt_Cnt; ++k) {
        const std::uint32_t rec = list[k] & 0x3FF;
        const std::uint32_t group = (ramWord(rec * 16 + 4) >> 20) & 3;
        const std::uint32_t p = (pri >> (28 - 4 * group)) & 15;
        list[k] = std::uint16_t(p * 4096 + rec * 4);
    }
    sortList(Prt_Cnt);
}

void drawSprite(bitmap_rgb32& bitmap, const rectangle& clip, int index) {
    const VdcState& st = varneksh_state;
    const std::uint32_t rec = (st.spritelist[index] & 0xFFF) >> 2;
    const std::uint32_t w0 = st.spriteram[rec * 4];
    const std::uint32_t w1 = st.spriteram[rec * 4 + 1];
    const std::uint32_t w2 = st.spriteram[rec * 4 + 2];
    const std::uint32_t code = (w2 >> 16) | ((w2 >> 8) & 7) << 16;
    if (code == 0) return;
    const std::uint32_t zoomX = st.zoomtable[w1 >> 24];
    const std::uint32_t zoomY = st.zoomtable[(w1 >> 8) & 0xFF];
    if (zoomX == 0 || zoomY == 0) return;
    const std::uint32_t owner = (w0 >> 12) & 7;
    const int copy = owner == 0 ? 2 : owner == 1 ? 3 : 4;
    const bool bpp8 = (w2 & 0x8000) != 0;
    const GfxWindow* gfx = SpriteWindow(copy, code * (bpp8 ? kTileBytes8 : kTileBytes4));
    const std::uint32_t* pal = paletteOf(copy);
    if (gfx == nullptr || pal == nullptr) return;
    const std::uint8_t reg = st.videoregs[(w2 >> 12) & 7];
    const int alpha = (reg & 0x80) ? -1 : varneksh_shade_alpha(reg);
    varneksh_drawgfxzoom(bitmap, clip, bpp8, code, *gfx, pal + 16 * (w2 & 0xFF), (w1 & 0x800000) != 0,
                         (w1 & 0x80) != 0, VdcSigned10(std::uint16_t(w0 >> 16)),
                         VdcSigned10(std::uint16_t(w0)), alpha, zoomX, zoomY, int((w1 >> 16) & 15) + 1,
                         int(w1 & 15) + 1, std::uint16_t(index));
}

// Tiles of copy 2 and copy 4 that no window takes are noted for copy 2's
// text manager.
void noteMissingTile(std::uint32_t code, std::uint32_t t, std::uint32_t size) {
    if (MapVer == 2 && code >= 65387) {
        if (t >= 65387 && t < std::uint32_t(bg_mem_sta)) bg_mem_sta = std::int32_t(t);
        if (t <= 34999999 && std::int32_t(t) > bg_mem_end) bg_mem_end = std::int32_t(t);
    } else if (MapVer == 4 && code != 0 && t != 0x2CF4500) {
        // The last such tile of the frame wins, not the lowest or highest.
        if (t >= 30000000) bg_mem_sta = std::int32_t(t);
        if (t + size < 0x3800000) bg_mem_end = std::int32_t(t + size);
    }
}

void drawLayer(bitmap_rgb32& bitmap, const rectangle& clip, int layer, int priority) {
    const VdcState& st = varneksh_state;
    const std::uint32_t nibble = (ReadBE32(st.videoregs + 28) >> (12 - 4 * layer)) & 15;
    if ((nibble & 8) == 0) return;
    const std::size_t page = std::size_t{st.videoregs[24 + layer] & 0x7Fu} * kPageBytes;
    const std::uint32_t control = ramWord(page + 0x7F0 + 4 * layer);
    const std::uint32_t mapPage = control & 0xFF;
    if ((control >> 24) != std::uint32_t(priority) || mapPage < 10 || mapPage > 31) return;
    const std::uint32_t* pal = paletteOf(MapVer);
    if (pal == nullptr) return;
    const int alpha = (control & 0x8000) ? -1 : varneksh_shade_alpha(int(control >> 8));
    const std::uint32_t scroll = ramWord(page + 0x3F0 + 4 * layer);
    const int hs = int(scroll & 0x1FF);
    const int vs = int((scroll >> 16) & 0x3FF);
    const bool bpp8 = (nibble & 4) != 0;
    const int rows = (nibble & 1) ? 32 : 16;
    const int height = rows * kTileSide;
    const std::uint32_t size = bpp8 ? kTileBytes8 : kTileBytes4;
    const std::uint32_t* map = st.spriteram + mapPage * kPageBytes / 4;
    const TileFn fn = tileFnFor(bpp8, alpha);
    const std::uint32_t a = std::uint32_t(alpha) & 0xFF;
    for (int l = 0; l < rows; ++l) {
        const int y = (vs + kTileSide * l) & (height - 1);
        for (int m = 0; m < 32; ++m) {
            const std::uint32_t word = map[l * 32 + m];
            const std::uint32_t code = word & 0x7FFFF;
            const std::uint32_t t = code * size;
            const GfxWindow* gfx = TileWindow(MapVer, t);
            if (gfx == nullptr) {
                noteMissingTile(code, t, size);
                continue;
            }
            const std::uint8_t* tile = gfx->bytes(t, size);
            if (tile == nullptr) continue;
            const std::uint32_t* tpal = pal + 16 * (word >> 24);
            const int x = (hs + kTileSide * m) & 511;
            // At the place, 512 columns to the left when scrolled across and
            // one layer height higher when scrolled down.
            for (int k = 0; k < 4; ++k) {
                if (((k & 1) && hs == 0) || ((k & 2) && vs == 0)) continue;
                const int tx = (k & 1) ? x - 512 : x;
                const int ty = (k & 2) ? y - height : y;
                Span s;
                if (clipSquare(clip, tx, ty, kTileSide, s)) fn(bitmap, s, tx, ty, tile, tpal, a);
            }
        }
    }
}

// The line table's word for each frame row, or null when the frame has none.
const std::uint32_t* lineTable() {
    const int page = varneksh_state.videoregs[28];
    // Pages from 128 on lie past the sprite RAM; such a frame has no line blend.
    if (page >= kPages) return nullptr;
    return varneksh_state.spriteram + (std::size_t(page) * kPageBytes + 0x400) / 4;
}

constexpr std::uint32_t kLineFill = 0x80;

#ifdef QV_WIDE_ROWS
// A row's blend with the line colour, eight pixels at a time; the colour's
// share is the same all along the row.
QV_WIDE void wideLineRow(std::uint32_t* d, int x0, int x1, std::uint32_t colour, std::uint32_t a) {
    const __m256i wa = _mm256_set1_epi64x(static_cast<long long>(a * kLanes3));
    const __m256i wb = _mm256_set1_epi64x(static_cast<long long>((256 - a) * kLanes3));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c = _mm256_set1_epi32(static_cast<int>(colour));
    const __m256i shareLo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(c, zero), wa);
    const __m256i shareHi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(c, zero), wa);
    int x = x0;
    for (; x + 7 <= x1; x += 8) {
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        const __m256i lo = _mm256_srli_epi16(
            _mm256_add_epi16(shareLo, _mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), wb)), 8);
        const __m256i hi = _mm256_srli_epi16(
            _mm256_add_epi16(shareHi, _mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), wb)), 8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_packus_epi16(lo, hi));
    }
    for (; x <= x1; ++x) d[x] = varneksh_blend(colour, d[x], a);
}
#endif

void lineBlend(bitmap_rgb32& bitmap, const rectangle& clip) {
    const std::uint32_t* lines = lineTable();
    if (lines == nullptr) return;
    for (int y = clip.min_y; y <= clip.max_y; ++y) {
        const std::uint32_t L = lines[y];
        std::uint32_t* d = rowOf(bitmap, y);
        const std::uint32_t colour = L >> 8;
        if (L & kLineFill) {
            std::fill(d + clip.min_x, d + clip.max_x + 1, colour);
            continue;
        }
        const std::uint32_t a = (L & 0x7F) * 2;
        if (a == 0) continue;
#ifdef QV_WIDE_ROWS
        if (wideRows()) {
            wideLineRow(d, clip.min_x, clip.max_x, colour, a);
            continue;
        }
#endif
        const std::uint64_t wa = a * kLanes3, wb = (256 - a) * kLanes3;
        const U16x16 av = (U16x16)U64x4{wa, wa, wa, wa}, bv = (U16x16)U64x4{wb, wb, wb, wb};
        const U32x4 c = {colour, colour, colour, colour};
        int x = clip.min_x;
        for (; x + 3 <= clip.max_x; x += 4) blend4(d + x, c, av, bv);
        for (; x <= clip.max_x; ++x) d[x] = varneksh_blend(colour, d[x], a);
    }
}

// Marks the rows the line blend will fill in the pass at linePriority;
// false when no row can be left alone this frame (no line table, no such
// pass, or sprites drawn after it).
bool findFilledRows(const rectangle& clip, int linePriority) {
    const std::uint32_t* lines = lineTable();
    if (lines == nullptr || linePriority >= 8 || g_first[linePriority + 1] != g_first[8]) return false;
    bool any = false;
    for (int y = 0; y < kFrameHeight; ++y) {
        g_rowFilled[y] = y >= clip.min_y && y <= clip.max_y && (lines[y] & kLineFill) != 0;
        any = any || g_rowFilled[y];
    }
    return any;
}

// What stopped a frame; each is reported once until a frame draws again.
enum class Missing { None, Bitmap, Memory, Canvas };
Missing g_lastMissing = Missing::None;

bool ready(const bitmap_rgb32& bitmap) {
    Missing m = Missing::None;
    const VdcState& st = varneksh_state;
    if (bitmap.base() == nullptr || bitmap.width() <= 0 || bitmap.height() <= 0 || bitmap.bpp() != 32)
        m = Missing::Bitmap;
    else if (st.spriteram == nullptr || st.videoregs == nullptr || st.depthbuffer == nullptr ||
             st.zoomtable == nullptr)
        m = Missing::Memory;
    else if (st.workarea == nullptr)
        m = Missing::Canvas;
    if (m != Missing::None && m != g_lastMissing) {
        static const char* const kWhat[] = {"", "no frame bitmap", "no video memory", "no sprite canvas"};
        AssertLog(1, "varneksh_state_screen_update_varneksh", kWhat[int(m)], 0);
    }
    g_lastMissing = m;
    return m == Missing::None;
}

}  // namespace

bool varneksh_use_wide_rows(bool on) {
#ifdef QV_WIDE_ROWS
    g_wideRows = on && pickWideRows() ? 1 : 0;
    return g_wideRows == 1;
#else
    (void)on;
    return false;
#endif
}

void varneksh_state_set_memory() {
    VdcState& st = varneksh_state;
    st.spriteram = reinterpret_cast<const std::uint32_t*>(VDCAtb_Addr);
    st.spritelist = VDCPrt_Addr;
    st.tileram = VDCAtb_Addr ? VDCAtb_Addr + kVdcTileOffset : nullptr;
    st.zoomtable = VDCConst_Addr;
    st.videoregs = SysReg_Addr ? SysReg_Addr + kVideoRegOffset : nullptr;
    st.depthbuffer = VdcZBuffer;
}

void varneksh_state_video_start() {
    VdcState& st = varneksh_state;
    if (st.workarea == nullptr) st.workarea = new std::uint8_t[kCanvasBytes + kCanvasSpare]();
    for (int i = 0; i < 192; ++i) st.alphatable[i] = 255;
    for (int r = 0; r < 4; ++r)
        for (int j = 0; j < 16; ++j) st.alphatable[192 + 16 * r + j] = std::uint8_t(255 - 65 * r - 4 * j);
}

void varneksh_state_video_end() {
    delete[] varneksh_state.workarea;
    varneksh_state.workarea = nullptr;
}

void varneksh_state_screen_update_varneksh(bitmap_rgb32& bitmap, const rectangle& clip) {
    // The memory may have been freed or replaced since the last frame, and
    // copy 4's boot switches the zoom table: read the pointers every frame.
    varneksh_state_set_memory();
    if (!ready(bitmap)) return;
    VdcState& st = varneksh_state;

    refreshPenWeights();
    std::memset(st.depthbuffer, 0, kZBufferSize);
    const int w = std::min(bitmap.width(), kFrameWidth);
    const int h = std::min(bitmap.height(), kFrameHeight);
    for (int y = 0; y < h; ++y) std::memset(rowOf(bitmap, y), 0, std::size_t(w) * 4);
    bg_mem_sta = -1;
    bg_mem_end = 0;
    sp_mem_sta = -1;
    sp_mem_end = 0;

    rewriteList();
    const rectangle frame{0, kFrameWidth - 1, 0, kFrameHeight - 1};
    const rectangle cut = clip & bitmap.cliprect() & frame;
    if (cut.empty()) return;
    const int linePriority = st.videoregs[11] & 15;
    std::memset(g_rowDepth, 0, sizeof g_rowDepth);
    g_rowDepthKnown = true;
    g_hideFilledRows = findFilledRows(cut, linePriority);
    for (int i = 0; i < 8; ++i) {
        for (int k = g_first[i]; k < g_first[i + 1]; ++k) drawSprite(bitmap, cut, g_order[k]);
        for (int j = 0; j < 4; ++j) drawLayer(bitmap, cut, j, i);
        if (i == linePriority) {
            lineBlend(bitmap, cut);
            g_hideFilledRows = false;
        }
    }
    g_rowDepthKnown = false;
}

void varneksh_drawgfxzoom(bitmap_rgb32& dest, const rectangle& cliprect, bool bpp8, std::uint32_t code,
                          const GfxWindow& gfx, const std::uint32_t* palette, bool flip_x, bool flip_y,
                          int column, int row, int alpha, std::uint32_t zoom_x, std::uint32_t zoom_y,
                          int wide, int high, std::uint16_t depth) {
    if (zoom_x == 0 || zoom_y == 0 || wide <= 0 || high <= 0 || wide > 16 || high > 16) return;
    const bool useDepth = varneksh_state.depthbuffer != nullptr;
    // Sprites stay inside the frame, which the depth buffer and the column
    // table of the zoomed loops cover.
    const rectangle clip = inBounds(dest, cliprect, true);
    if (clip.empty()) return;
    const Alpha mode = penMode(alpha, bpp8);
    const Depth depthMode = useDepth ? Depth::Test : Depth::None;
    const std::uint32_t a = std::uint32_t(alpha) & 0xFF;

    if (zoom_x == kVdcZoomOne && zoom_y == kVdcZoomOne) {
        const std::uint32_t size = bpp8 ? kTileBytes8 : kTileBytes4;
        const SpriteTileFn fn = spriteTileFor(bpp8, flip_x, depthMode, mode);
        for (int r = 0; r < high; ++r) {
            const int y0 = row + kTileSide * (flip_y ? high - 1 - r : r);
            for (int c = 0; c < wide; ++c) {
                const int x0 = column + kTileSide * (flip_x ? wide - 1 - c : c);
                Span s;
                if (!clipSquare(clip, x0, y0, kTileSide, s)) continue;
                const std::uint8_t* tile = gfx.bytes((code + std::uint32_t(r * wide + c)) * size, size);
                if (tile != nullptr) fn(dest, s, x0, y0, flip_y, tile, palette, a, depth);
            }
        }
        return;
    }

    std::uint8_t* canvas = varneksh_state.workarea;
    if (canvas == nullptr) return;
    const int outW = zoomedSize(wide, zoom_x);
    const int outH = zoomedSize(high, zoom_y);
    if (outW == 0 || outH == 0) return;
    ZoomSpan s;
    if (!clipAxis(column, outW, clip.min_x, clip.max_x, zoom_x, flip_x, s.x0, s.x1, s.sx)) return;
    if (!clipAxis(row, outH, clip.min_y, clip.max_y, zoom_y, flip_y, s.y0, s.y1, s.sy)) return;
    s.dx = int(zoom_x);
    s.dy = flip_y ? -int(zoom_y) : int(zoom_y);
    if (bpp8)
        layOut<true>(canvas, code, gfx, wide, high);
    else
        layOut<false>(canvas, code, gfx, wide, high);
    const ZoomFn fn =
        flip_x ? zoomFor<true>(depthMode, mode, bpp8, s.dx) : zoomFor<false>(depthMode, mode, bpp8, s.dx);
    fn(dest, s, canvas, palette, a, depth);
}

void drawgfx_alphatable(bitmap_rgb32& dest, const rectangle& cliprect, bool bpp8, const std::uint8_t* tile,
                        const std::uint32_t* palette, int column, int row, int alpha) {
    Span s;
    if (tile == nullptr || !clipSquare(inBounds(dest, cliprect, false), column, row, kTileSide, s)) return;
    if (bpp8 && alpha == -1) refreshPenWeights();
    tileFnFor(bpp8, alpha)(dest, s, column, row, tile, palette, std::uint32_t(alpha) & 0xFF);
}
