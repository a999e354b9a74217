#include "play/video/scale_image.h"

// Where the machine has them, the two passes also run on wider vectors,
// picked once on the first call; elsewhere the plain build runs. The pick is
// a plain pointer, not a load-time resolver, so the program's start runs no
// code of ours before the runtime (a sanitizer's included) is ready.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QV_WIDE_VECTORS 1
#endif
#define QV_INLINE inline __attribute__((always_inline))

namespace {

constexpr int kW = kFrameWidth;
constexpr int kH = kFrameHeight;
constexpr int kOutW = kScaledWidth;

QV_INLINE std::uint32_t distance(std::uint32_t x, std::uint32_t y) { return x > y ? x - y : y - x; }

// The halfway colour of p and q; the key byte is dropped.
QV_INLINE std::uint32_t blend(std::uint32_t p, std::uint32_t q) {
    return ((p >> 1) & 0x7F7F7F) + ((q >> 1) & 0x7F7F7F);
}

QV_INLINE void keyAndDouble(std::uint32_t* __restrict frame, std::uint32_t* __restrict out) {
    for (int y = 0; y < kH; ++y) {
        std::uint32_t* row = frame + y * kW;
        std::uint32_t* top = out + 2 * y * kOutW;
        std::uint32_t* bottom = top + kOutW;
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t p = row[x];
            // 76 + 150 + 29 = 255: the weighted sum fits 16 bits, which lets
            // the compiler key several pixels at once.
            const auto sum = std::uint16_t(std::uint16_t(76 * std::uint16_t(p & 0xFF)) +
                                           std::uint16_t(150 * std::uint16_t((p >> 8) & 0xFF)) +
                                           std::uint16_t(29 * std::uint16_t((p >> 16) & 0xFF)));
            const std::uint32_t keyedPixel = (p & 0xFFFFFF) | std::uint32_t(sum >> 8) << 24;
            row[x] = keyedPixel;
            top[2 * x] = keyedPixel;
            top[2 * x + 1] = keyedPixel;
            bottom[2 * x] = keyedPixel;
            bottom[2 * x + 1] = keyedPixel;
        }
    }
}

// The windows a b / c d over frame rows y (a, b) and y + 1 (c, d). Each
// decides the corners that face its centre: a's bottom-right and b's
// bottom-left in the lower output row of y, c's top-right and d's top-left in
// the upper output row of y + 1. Every corner belongs to one window only, so
// a decision is written at once, over the first pass's copy.
//
// Chosen by value, not by branch: the choices follow the picture and would be
// mispredicted along every edge, and without branches the compiler works
// several columns at once. A window with a = b and c = d, or a = c and b = d,
// has equal differences both ways and so rewrites its corners unchanged.
QV_INLINE void windowRow(const std::uint32_t* __restrict row, const std::uint32_t* __restrict below,
                         std::uint32_t* __restrict lower, std::uint32_t* __restrict upper) {
    for (int x = 0; x < kW - 1; ++x) {  // the last column is only ever a right member
        const std::uint32_t a = row[x], b = row[x + 1], c = below[x], d = below[x + 1];
        const std::uint32_t ab = distance(a, b), ac = distance(a, c), bd = distance(b, d), cd = distance(c, d);
        const std::uint32_t acrossBC = distance(b, c), acrossAD = distance(a, d);
        const bool alongBC = acrossBC < acrossAD, alongAD = acrossAD < acrossBC;
        const bool aCorner = alongBC & (ab != 0) & (ac != 0);
        const bool dCorner = alongBC & (bd != 0) & (cd != 0);
        const bool cCorner = alongAD & (ac != 0) & (cd != 0);
        const bool bCorner = alongAD & (ab != 0) & (bd != 0);
        // Toward each corner, the first neighbour named when it is strictly
        // nearer, else the other: bottom-right below / right, bottom-left left /
        // below, top-right right / above, top-left above / left.
        lower[2 * x + 1] = aCorner ? blend(a, ac < ab ? c : b) : a;
        lower[2 * x + 2] = bCorner ? blend(b, ab < bd ? a : d) : b;
        upper[2 * x + 1] = cCorner ? blend(c, cd < ac ? d : a) : c;
        upper[2 * x + 2] = dCorner ? blend(d, bd < cd ? b : c) : d;
    }
}

QV_INLINE void smoothCorners(const std::uint32_t* frame, std::uint32_t* out) {
    // The last row's windows have the last row itself below: they decide nothing.
    for (int y = 0; y + 1 < kH; ++y) {
        const std::uint32_t* row = frame + y * kW;
        std::uint32_t* lower = out + (2 * y + 1) * kOutW;
        windowRow(row, row + kW, lower, lower + kOutW);
    }
}

// Built twice here, behind the plain entry point, so that callers need not know.
void keyDoubleAndSmooth(std::uint32_t* frame, std::uint32_t* out) {
    keyAndDouble(frame, out);
    smoothCorners(frame, out);
}

#ifdef QV_WIDE_VECTORS
__attribute__((target("avx2"))) void keyDoubleAndSmoothWide(std::uint32_t* frame, std::uint32_t* out) {
    keyAndDouble(frame, out);
    smoothCorners(frame, out);
}
#endif

using Pass = void (*)(std::uint32_t*, std::uint32_t*);

Pass pickPass() {
#ifdef QV_WIDE_VECTORS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return keyDoubleAndSmoothWide;
#endif
    return keyDoubleAndSmooth;
}

}  // namespace

void scaleImage(std::uint32_t* frame, std::uint32_t* out) {
    static const Pass pass = pickPass();
    pass(frame, out);
}
