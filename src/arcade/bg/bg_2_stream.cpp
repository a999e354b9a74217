// Scrolling, tile streaming and line effects of copy 2. The view walks the
// map list line by line along x; the streamer writes each screen's window a
// fixed number of lines ahead of the view, one page column a line, and the
// register words (or, in line mode, the line tables) follow from the view.
//
// Positions keep 16-bit integer halves and wrap; every lookup of a list entry
// is taken modulo the map count, so a layer only ever reads the maps it was
// given.
#include <algorithm>
#include <cstdint>

#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_2_detail.h"
#include "arcade/math.h"

using namespace bg2_detail;

namespace {

// The C++ remainder takes the sign of v; this one does not, so -3 modulo 32 gives column 29. m
// must be above 0.
std::int32_t mod(std::int32_t v, std::int32_t m) {
    const std::int32_t r = v % m;
    return r < 0 ? r + m : r;
}

std::int16_t wrap16(std::int64_t v) {
    return std::int16_t(std::uint16_t(std::uint64_t(v)));
}

// The target step: line += 1, and into the next map where a map that does
// not loop ends. Advances (map, line) by `steps` such steps.
bool stepAhead(const BgLayer_2_& l, std::int16_t& map, std::int32_t& line, std::int32_t steps) {
    bool passed = false;
    while (steps > 0) {
        const int i = EntryIndex(l, map);
        // A looping map is not left: its line number runs on past the span, and the streamer takes
        // it modulo the map length when reading.
        if (i < 0 || l.loop[i]) {
            line += steps;
            break;
        }
        const std::int32_t need = std::max<std::int32_t>(Span(l, map) - line, 1);
        if (steps < need) {
            line += steps;
            break;
        }
        steps -= need;
        map = wrap16(std::int64_t(map) + 1);
        line = 0;
        passed = true;
    }
    return passed;
}

std::uint32_t base2(const BgLayer_2_& l) {
    return BgAttrWord(l.priority, l.colorOffset, l.shade, std::uint32_t(l.windowBank + 2 * l.screen));
}

// When BgPointSet_2_ leaves a map, passed grows by what hPos loses, so their sum, and with it the
// scroll, does not jump at the border.
std::int32_t plainX(const BgLayer_2_& l) {
    return mod(-(l.passed + IntHalf(l.hPos)), 512);
}
std::int32_t plainY(const BgLayer_2_& l) {
    return mod(-IntHalf(l.vPos), 1024);
}

// The register page a line effect may write: the layer's own line window, or
// the shared page. A page the layer no longer owns is left alone.
std::uint8_t* linePage(const BgLayer_2_& l, int n) {
    if (!l.regPage) return nullptr;
    if (l.regPage == BgvMan_2_[0].page) return l.regPage;
    const int w = l.lineWindow;
    if (w < 1 || w >= kBgWindows_2_ || BgvMan_2_[w].owner != n || BgvMan_2_[w].page != l.regPage)
        return nullptr;
    return l.regPage;
}

void putLine(std::uint8_t* page, int i, std::int32_t x, std::int32_t y, std::uint32_t atb) {
    BgPutWord(page, kBgLineScrollWord + i, std::uint32_t(mod(x, 1024)) | std::uint32_t(mod(y, 1024)) << 16);
    BgPutWord(page, kBgLineAttrWord + i, atb);
}

// int(mul(v, a)) for a 16.16 operand a.
std::int32_t scaled(std::int32_t v, std::int32_t a) {
    return IntHalf(DMul_2_(v, a));
}

template <typename Fn>
void lineEffect(int n, Fn&& perLine) {
    BgLayer_2_* l = LayerAt(n, "bg_2_stream.cpp:BgLineModeFunc_2_");
    std::uint8_t* page = l ? linePage(*l, n) : nullptr;
    if (!page) return;
    perLine(*l, page);
}

}  // namespace

int BgPointSet_2_(int n, std::int32_t a, std::int32_t b) {
    BgLayer_2_* l = LayerAt(n, "bg_2_stream.cpp:BgPointSet_2_");
    if (!l || !l->mapList || l->mapCount < 1) return 0;
    const std::int16_t h = wrap16(-std::int64_t(b));
    l->viewLine = h >> 4;
    l->vPos = std::int32_t(std::uint32_t(wrap16(-std::int64_t(a))) << 16);
    std::int32_t H = h;
    std::int32_t rebase = 0;
    int result = 0;
    // Each span is at least one line, so this ends within 2048 steps.
    for (;;) {
        const std::int32_t span = Span(*l, l->viewMap);
        if (l->viewLine < span) break;
        l->viewLine -= span;
        H = wrap16(std::int64_t(H) - std::int64_t(span) * 16);
        l->passed = std::int32_t(std::uint32_t(l->passed) + std::uint32_t(span) * 16);
        rebase = std::int32_t(std::uint32_t(rebase) - std::uint32_t(span) * 16);
        const int i = EntryIndex(*l, l->viewMap);
        // The span taken off above includes the extra rounds of a looping map, so the count goes
        // back to 1 only after that use.
        l->repeat[i] = 1;
        l->viewMap = wrap16(std::int64_t(l->viewMap) + 1);
        result = 1;
    }
    l->hPos = std::int32_t(std::uint32_t(H) << 16);
    l->rebase = wrap16(rebase);
    return result;
}

// Moves the write position on by one line and, unlike stepAhead, updates the layer as it goes.
void BgGetTrancedPoint_2_(int n, std::int16_t* map, std::int32_t* line) {
    BgLayer_2_* l = LayerAt(n, "bg_2_stream.cpp:BgGetTrancedPoint_2_");
    if (!l || !map || !line || l->mapCount < 1) return;
    *line += 1;
    const std::int32_t span = Span(*l, *map);
    if (*line < span) return;
    const int i = EntryIndex(*l, *map);
    if (l->loop[i] == 0) {
        if (l->screen >= 0 && l->screen < kBgWindows_2_)
            l->columnBase[l->screen] =
                std::int32_t(std::uint32_t(l->columnBase[l->screen]) + std::uint32_t(span));
        *line = 0;
        *map = wrap16(std::int64_t(*map) + 1);
    } else if (l->repeat[i] < INT16_MAX) {
        // A map that loops for hours stays at the longest span the count can name.
        ++l->repeat[i];
    }
}

int BgGetPoint_2_(int n, std::int16_t* map, std::int32_t* line, int count) {
    BgLayer_2_* l = LayerAt(n, "bg_2_stream.cpp:BgGetPoint_2_");
    if (!l || !map || !line || count < 0 || l->mapCount < 1) return 0;
    return stepAhead(*l, *map, *line, std::int32_t(count) + 1) ? 1 : 0;
}

void BgSetV_2_(std::int64_t n64, std::int64_t, std::int64_t) {
    BgLayer_2_* l = LayerAt(n64, "bg_2_stream.cpp:BgSetV_2_");
    if (!l || !l->mapList || l->mapCount < 1) return;
    const int n = int(n64);
    const int s = l->screen;
    std::uint8_t* page = ScreenPage(*l, n, s);
    if (!page) return;
    std::int16_t tm = l->viewMap;
    std::int32_t tl = l->viewLine;
    if (l->linesAhead >= 0) stepAhead(*l, tm, tl, std::int32_t(l->linesAhead) + 1);
    // References into the layer, so the write position lasts from frame to frame and a call with
    // nothing new to write returns early.
    std::int16_t& wm = l->writtenMap[s];
    std::int32_t& wl = l->writtenLine[s];
    // If the view has overtaken the write position, writing restarts at the view; the lines
    // between have already gone by.
    if ((l->viewLine > wl && l->viewMap >= wm) || l->viewMap > wm) {
        wm = l->viewMap;
        wl = l->viewLine;
    }
    auto behind = [&] { return wl < tl || wm < tm; };
    if (!behind()) return;
    std::int32_t h = wrap16(std::int64_t(l->columnBase[s]) + wl);
    const bool limited = !Shown(*l) && l->transferLimit >= 0;
    int written = 0;
    while (behind()) {
        const int k = EntryIndex(*l, wm);
        const BgMap m = EntryMap(*l, wm);
        const int E = std::clamp<int>(l->perLine[k], 0, kBgWindowRows_2_);
        const std::int32_t lineNo = mod(wl, m.length < 1 ? 1 : m.length);
        const int column = mod(h, kBgPageColumns);
        const std::uint32_t first = std::uint32_t(lineNo) * std::uint32_t(m.width) + std::uint32_t(E * s);
        for (int j = 0; j < E; ++j) {
            std::uint32_t w = MapIndexed(m, first + std::uint32_t(j));
            if (l->paletteChange)
                w = (w & 0x00FFFFFFu) | std::uint32_t(std::uint16_t(l->paletteChange)) << 24;
            PutCell(page, j, column, w);
        }
        // The column may still hold an older line, so the cells below the strip are cleared.
        for (int j = E; j < kBgWindowRows_2_; ++j) PutCell(page, j, column, 0);
        BgGetTrancedPoint_2_(n, &wm, &wl);
        // Tested after a line is written, so a hidden layer with limit 0 still gets one line when
        // one is due.
        if (limited && ++written >= l->transferLimit) break;
        h = column + 1;
    }
}

// Repaints from the view's line with the current map alone, wrapping at its length instead of
// going on to the next entry. The stored write position is untouched.
void BgSetAll_2_(int n) {
    BgLayer_2_* l = LayerAt(n, "bg_2_stream.cpp:BgSetAll_2_");
    if (!l || !l->mapList || l->mapCount < 1) return;
    std::uint8_t* page = ScreenPage(*l, n, 0);
    if (!page) return;
    const BgMap m = EntryMap(*l, l->viewMap);
    if (m.length < 1 || m.width < 1) return;
    const std::int32_t start = IntHalf(l->hPos) >> 4;
    std::int32_t line = start;
    std::int32_t q = start;
    const int rows = std::min<int>(m.width, kBgWindowRows_2_);
    for (int step = 0; step < kBgViewColumns_2_; ++step) {
        line = mod(line, m.length);
        const int column = mod(q, kBgPageColumns);
        const std::uint32_t first = std::uint32_t(line) * std::uint32_t(m.width);
        for (int j = 0; j < rows; ++j) PutCell(page, j, column, MapIndexed(m, first + std::uint32_t(j)));
        q = column + 1;
        ++line;
    }
}

void BgViewSetV_2_(std::int64_t n64, std::int64_t, std::int64_t) {
    BgLayer_2_* l = LayerAt(n64, "bg_2_stream.cpp:BgViewSetV_2_");
    if (!l) return;
    const int n = int(n64);
    if (l->lineMode) {
        if (l->lineFunc) l->lineFunc(n);
        return;
    }
    if (!l->regPage) return;
    BgPutWord(l->regPage, kBgScrollWord + n, std::uint32_t(plainX(*l)) | std::uint32_t(plainY(*l)) << 16);
    BgPutWord(l->regPage, kBgAttrWord + n, base2(*l));
}

void BgLineModeSet_2_(int n, int mode) {
    BgLayer_2_* l = LayerAt(n, "bg_2_stream.cpp:BgLineModeSet_2_");
    if (!l) return;
    static constexpr BgLineFunc_2_ kFuncs[4] = {BgLineModeFunc1_2_, BgLineModeFunc2_2_, BgLineModeFunc3_2_,
                                                BgLineModeFunc4_2_};
    auto freeLineWindow = [&] {
        const int w = l->lineWindow;
        if (w >= 1 && w < kBgWindows_2_ && BgvMan_2_[w].owner == n) BgvMan_2_[w].owner = -1;
        l->lineWindow = -1;
    };
    if (mode >= 1 && mode <= 4) {
        l->lineMode = 1;
        l->lineFunc = kFuncs[mode - 1];
        // Going from one effect to another keeps the window already held.
        if (l->lineWindow < 0) {
            const std::uint16_t w = BgvNew_2_(n, 1);
            if (w == kBgNone_2_) {
                AssertLog(1, "BG", "BGV OVER", 0);
                return;
            }
            l->lineWindow = std::int16_t(w);
            l->regPage = BgvMan_2_[w].page;
            l->regBank = BgvMan_2_[w].bank;
        }
    } else if (mode == 0) {
        l->lineMode = 0;
        l->regBank = kBgRegBank_2_;
        l->regPage = BgvMan_2_[0].page;
        freeLineWindow();
    } else {
        AssertLog(1, "BG", "Illegal BgLineModeFuncNo", mode);
        freeLineWindow();
    }
    // Makes the manager rewrite the bank bytes, which depend on regBank and lineMode.
    BgRegChangeFlag_2_ = 1;
}

// BgLineModeSet_2_ overwrites this pointer for modes 1 to 4, so another function has to be set
// after it. With null, line mode writes nothing.
void BgLineModeFuncSet_2_(int n, BgLineFunc_2_ function) {
    if (BgLayer_2_* l = LayerAt(n, "bg_2_stream.cpp:BgLineModeFuncSet_2_")) l->lineFunc = function;
}

// Spreads a vertical shift from the centre, with the halves mirrored. t gathers 64 a line against
// d: with param[0] = 64, d is 128 and s drops by 1 on every second line, so the lower half gets
// -V, -V + 1, -V + 1, -V + 2 and the upper half -V, -V - 1, -V - 1, -V - 2. With param[0] = 0
// nothing shifts.
void BgLineModeFunc1_2_(int n) {
    lineEffect(n, [](BgLayer_2_& l, std::uint8_t* page) {
        const std::uint32_t atb = base2(l) + (std::uint32_t(l.param[1]) & 0xFF) * 65536;
        const std::int32_t d = std::int32_t(l.param[0]) + 64;
        const std::int32_t x0 = plainX(l);
        const std::int32_t V = IntHalf(l.vPos);
        // The lower half runs down from the centre line, the upper half up.
        for (int half = 0; half < 2; ++half) {
            std::int32_t s = 0;
            std::int16_t t = 0;
            for (int k = 0; k < kBgLines / 2; ++k) {
                const int i = half == 0 ? kBgLines / 2 + k : kBgLines / 2 - 1 - k;
                putLine(page, i, x0, half == 0 ? -(V + s) : s - V, atb);
                if (t + 64 < d) {
                    t = std::int16_t(t + 64);
                    --s;
                } else {
                    t = std::int16_t(t + 64 - d);
                }
            }
        }
    });
}

void BgLineModeFunc2_2_(int n) {
    lineEffect(n, [](BgLayer_2_& l, std::uint8_t* page) {
        const std::uint32_t atb = base2(l);
        const std::int32_t y0 = plainY(l);
        const std::int32_t PH = l.passed + IntHalf(l.hPos);
        for (int i = 0; i < kBgLines; ++i) {
            // param[0] is the phase and param[1] the strength in sixteenths: 32 * 4096 is 2.0 in
            // 16.16.
            const std::int32_t v = scaled(Sin_2_(i + l.param[0]), std::int32_t(l.param[1]) * 4096);
            putLine(page, i, mod(-(PH + v), 512), y0, atb);
        }
    });
}

void BgLineModeFunc3_2_(int n) {
    lineEffect(n, [](BgLayer_2_& l, std::uint8_t* page) {
        const std::uint32_t atb = base2(l);
        const std::int32_t x0 = plainX(l);
        const std::int32_t V = IntHalf(l.vPos);
        for (int i = 0; i < kBgLines; ++i) {
            const std::int32_t v = scaled(Cos_2_(i + l.param[0]), std::int32_t(l.param[1]) * 4096);
            const std::int32_t w = i + V + v >= 0 && i + V + v < kBgLines ? v : 0;
            putLine(page, i, x0, -(V + w), atb);
        }
    });
}

// Leaves single lines unmarked inside the band P0 to P2 and marks every line outside it. With P1 =
// 2 the band repeats two marked lines and one unmarked; with P1 = 0 the whole band is unmarked. t
// moves only inside the band, so the pattern starts at the band's first line on screen.
void BgLineModeFunc4_2_(int n) {
    lineEffect(n, [](BgLayer_2_& l, std::uint8_t* page) {
        const std::uint32_t atb = base2(l);
        const std::int32_t x0 = plainX(l);
        const std::int32_t y0 = plainY(l);
        const std::int32_t P0 = l.param[0], P1 = l.param[1], P2 = l.param[2];
        std::int32_t t = 0;
        // Only the 224 lines are visited, whatever the band's ends.
        for (int i = 0; i < kBgLines; ++i) {
            bool marked = true;
            if (i >= P0 && i <= P2) {
                if (t < P1) {
                    ++t;
                } else {
                    marked = false;
                    t = 0;
                }
            }
            putLine(page, i, x0, y0, marked ? atb + kBgBankLineMode : atb);
        }
    });
}
