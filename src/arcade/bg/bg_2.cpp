/*
 * Holds the state of three background layers and eleven tile windows, and turns it into register
 * bytes and tiles. BgNew_2_ takes a free layer and BgMapListSet_2_ gives it windows and a map
 * list; the setters store values that the manager and the queued functions read later. Once per
 * frame BgManager_2_ queues streaming, view words and plug-ins, and two change flags tell it when
 * to refresh the show bits and the bank bytes. BgManInit_2_ has to run before a layer is created,
 * because it marks the windows free and gives them their pages.
 */
#include "arcade/bg/bg_2.h"

#include "arcade/bg/bg_2_detail.h"
#include "arcade/color/vblank.h"
#include "arcade/vram.h"

BgLayer_2_ BgMan_2_[kBgLayers_2_] = {};
// Zeroed windows have owner 0, which reads as taken by layer 0, so none can be handed out until
// BgManInit_2_ sets the owners to -1.
BgWindow_2_ BgvMan_2_[kBgWindows_2_] = {};
std::int16_t BgDispChangeFlag_2_ = 0;
std::int16_t BgRegChangeFlag_2_ = 0;

using namespace bg2_detail;

namespace {

constexpr std::size_t kWindowOffset = 0x5000;
// Layers 0 and 1 have different bits in one byte, so a change to either must keep the other bits.
constexpr std::uint8_t kShow[kBgLayers_2_] = {0x80, 0x08, 0x80};  // byte +30, +30, +31
constexpr std::uint8_t k8Bit[kBgLayers_2_] = {0x40, 0x04, 0x40};
constexpr std::size_t kShowByte[kBgLayers_2_] = {0, 0, 1};

// Pages lie one after another: window 3 starts at 0x5000 + 3 * 0x1000 = 0x8000. Without video
// memory the page is null, which the drawing code tests for.
std::uint8_t* windowPage(int i) {
    return VDCAtb_Addr ? VDCAtb_Addr + kWindowOffset + std::size_t(i) * kBgWindowBytes_2_ : nullptr;
}

// Starts at 1 because window 0 is the shared register page. With keepLineWindow the layer's line
// effect window stays owned, so lineWindow remains valid.
void freeWindows(int n, bool keepLineWindow) {
    const int line = BgMan_2_[n].lineWindow;
    for (int i = 1; i < kBgWindows_2_; ++i) {
        if (BgvMan_2_[i].owner != n) continue;
        if (keepLineWindow && i == line) continue;
        BgvMan_2_[i].owner = -1;
    }
}

int lowestFree(int first) {
    for (int i = first < 1 ? 1 : first; i < kBgWindows_2_; ++i)
        if (BgvMan_2_[i].owner < 0) return i;
    return -1;
}

void regBytes() {
    if (!SysReg_Addr) return;
    for (int n = 0; n < kBgLayers_2_; ++n) {
        const auto& l = BgMan_2_[n];
        std::uint8_t b = std::uint8_t(l.regBank);
        if (l.lineMode == 1) b |= kBgBankLineMode;
        SysReg_Addr[kVideoRegBgBank + n] = b;
    }
}

// The list's entry count, or -1 (reported) for one that could not be walked.
int listEntries(const std::uint8_t* list) {
    constexpr const char* where = "bg_2.cpp:BgMapListSet_2_";
    int count = 0;
    BgList2Entry e{};
    while (BgList2At(kCopy, list, count, &e)) {
        const BgMap m = BgMapRead(kCopy, BgMapAt(kCopy, e.address));
        if (!m.cells || m.width < 1 || m.length < 1) {
            AssertLog(1, where, "map list names no map of width and length 1 or more", count);
            return -1;
        }
        ++count;
    }
    if (count == 0) AssertLog(1, where, "map list has no entries", 0);
    return count == 0 ? -1 : count;
}

void queue(VblankFunc f, std::int64_t a0 = 0, std::int64_t a1 = 0, std::int64_t a2 = 0) {
    VblankFuncSet_2_(f, a0, a1, a2);
}

BgLayer_2_* setterLayer(int n) {
    return LayerAt(n, "bg_2.cpp:BgSetter_2_");
}

void showBit(std::int64_t n, bool on, const char* where) {
    if (n != 0 && n != 1) {
        AssertLog(1, where, "Not Support Screen", 0);
        return;
    }
    if (!SysReg_Addr) return;
    std::uint8_t& b = SysReg_Addr[kVideoRegBgShow];
    b = std::uint8_t(on ? b | kShow[n] : b & ~kShow[n]);
}

// Rewrites each word of the backdrop page as (old & keep) | add. The colour flip replaces the low
// 20 bits and the palette change the top 8, so neither disturbs what the other wrote.
void backdropEach(std::uint32_t keep, std::uint32_t add) {
    std::uint8_t* page = BgBank(kBgBackdropBank_2_);
    if (!page) return;
    for (int w = 0; w < kBgBankWords; ++w) BgPutWord(page, w, (BgGetWord(page, w) & keep) | add);
}

}  // namespace

void BgManInit_2_() {
    BgDispChangeFlag_2_ = 0;
    BgRegChangeFlag_2_ = 0;
    for (auto& l : BgMan_2_) {
        l.rowStride = kBgPageColumns;
        l.use = 0;
        l.disp = 0;
        l.paletteChange = 0;
        l.fullSet = 0;
    }
    if (SysReg_Addr) {
        SysReg_Addr[kVideoRegBgInit] |= kBgInitBit;
        for (int n = 0; n < 4; ++n) SysReg_Addr[kVideoRegBgBank + n] = kBgInitBanks[n];
        SysReg_Addr[kVideoRegBgShow] = 0x11;
        SysReg_Addr[kVideoRegBgShow + 1] = 0x11;
    }
    // Window i gets bank 10 + 2 * i, so a bank leads back to its window: ScreenPage turns 16 into
    // window 3.
    for (int i = 0; i < kBgWindows_2_; ++i)
        BgvMan_2_[i] = BgWindow_2_{-1, std::int16_t(kBgRegBank_2_ + 2 * i), windowPage(i)};
}

void BgInit_2_() {
    if (SysReg_Addr) {
        SysReg_Addr[kVideoRegBgBank] = 10;
        SysReg_Addr[kVideoRegBgBank + 1] = 0x8C;
        SysReg_Addr[kVideoRegBgShow] = 0;
        SysReg_Addr[kVideoRegBgShow + 1] = 0;
    }
    auto fill = [](int bank, std::uint32_t low, std::uint32_t high) {
        std::uint8_t* p = BgBank(bank);
        if (!p) return;
        for (int w = 0; w < kBgBankWords; ++w) BgPutWord(p, w, w < 256 ? low : high);
    };
    fill(10, 0, 0x03000012);
    fill(12, 0x0000FF6A, 0x02000014);
    fill(kBgBackdropBank_2_, 2, 2);
}

// A layer counts as free when use is 0. The list may be null: the layer is then taken, but the
// manager passes over it until BgMapListSet_2_ supplies one. A refused list has the same effect,
// and the layer number is still returned.
std::uint16_t BgNew_2_(const std::uint8_t* list, int priority, int colorOffset, int shade, int, int v,
                       int h) {
    int n = 0;
    while (n < kBgLayers_2_ && BgMan_2_[n].use) ++n;
    if (n == kBgLayers_2_) return kBgNone_2_;
    BgLayer_2_& l = BgMan_2_[n];
    BgRegChangeFlag_2_ = 1;
    l.priority = std::uint16_t(priority);
    l.colorOffset = std::uint16_t(colorOffset);
    l.shade = std::uint16_t(shade);
    l.use = 1;
    l.screen = 0;
    l.update = 1;
    // Shifted as unsigned so that a negative position keeps its bits: v = -1 becomes 0xFFFF0000,
    // which is -1 in 16.16.
    l.vPos = std::int32_t(std::uint32_t(v) << 16);
    l.hPos = std::int32_t(std::uint32_t(h) << 16);
    l.viewMap = 0;
    l.viewLine = 0;
    l.fullSet = 0;
    l.paletteChange = 0;
    for (int s = 0; s < kBgWindows_2_; ++s) {
        l.writtenMap[s] = 0;
        l.writtenLine[s] = 0;
        l.columnBase[s] = 0;
    }
    l.passed = 0;
    l.linesAhead = 20;
    l.transferLimit = -1;
    for (auto& p : l.param) p = 0;
    l.lineFunc = BgLineModeFunc1_2_;
    l.lineMode = 0;
    l.lineWindow = -1;
    l.oneShot = nullptr;
    l.perFrame = nullptr;
    // Outside line mode the scroll and attribute words go to the shared page, so window 0 must
    // have its page by now.
    l.regPage = BgvMan_2_[0].page;
    l.regBank = kBgRegBank_2_;
    l.mapList = nullptr;
    if (list) BgMapListSet_2_(n, list, 1);
    return std::uint16_t(n);
}

void BgMapListSet_2_(int n, const std::uint8_t* list, int windows) {
    BgLayer_2_* l = LayerAt(n, "bg_2.cpp:BgMapListSet_2_");
    if (!l) return;
    // Refused before anything changes: an empty list or a map without lines
    // could not be walked.
    const int entries = listEntries(list);
    if (entries < 0) return;
    l->use = 0;
    l->disp = 0;
    BgDispChangeFlag_2_ = 1;
    // The line window stays: the line effects go on writing into it.
    freeWindows(n, true);
    l->use = 1;
    l->viewMap = 0;
    l->viewLine = 0;
    for (int s = 0; s < kBgWindows_2_; ++s) {
        l->writtenMap[s] = 0;
        l->writtenLine[s] = 0;
        l->columnBase[s] = 0;
    }
    l->passed = 0;
    if (windows >= 1) {
        int first = 1;
        // Several windows must be neighbours, because ScreenPage finds screen s by adding s to the
        // first window. With window 2 taken, a request for three gets 3, 4 and 5, and screen 2 is
        // window 5.
        if (windows >= 2) {
            const std::uint16_t run = BgvFreeCheck_2_(windows);
            if (run == kBgNone_2_) {
                AssertLog(1, "BG", "BGV OVER", windows);
                return;
            }
            first = run;
        }
        for (int s = 0; s < windows; ++s) {
            const int w = lowestFree(first);
            if (w < 0) {
                AssertLog(1, "BG", "BGV OVER", windows);
                return;
            }
            BgvMan_2_[w].owner = std::int16_t(n);
            if (s == 0) {
                l->windowPage = BgvMan_2_[w].page;
                l->windowBank = BgvMan_2_[w].bank;
            }
        }
    }
    l->windows = std::int16_t(windows);
    l->mapList = list;
    if (entries >= kBgListMax_2_) AssertLog(1, "BG", "MAP ENTRY OVER", kBgListMax_2_);
    BgList2Entry e{};
    for (int i = 0; i < entries; ++i) {
        BgList2At(kCopy, list, i, &e);
        l->loop[i] = e.loop;
        l->perLine[i] = e.perLine ? e.perLine : BgMapRead(kCopy, BgMapAt(kCopy, e.address)).width;
        // The streamer raises this count when it writes a looping map again, which lengthens the
        // map's span.
        l->repeat[i] = 1;
    }
    // Must be stored before EntryMap is called below, since EntryIndex finds no entry while the
    // count is under 1.
    l->mapCount = std::int16_t(entries);
    if (SysReg_Addr) {
        SysReg_Addr[kVideoRegBgBank + n] = std::uint8_t(l->regBank);
        std::uint8_t& b = SysReg_Addr[kVideoRegBgShow + kShowByte[n]];
        const bool eightBit = !(EntryMap(*l, 0).flags & kBgMapFourBits);
        b = std::uint8_t(eightBit ? b | k8Bit[n] : b & ~k8Bit[n]);
    }
}

// Tries each start in turn, so the lowest run wins. Nothing is reserved here; the caller claims
// the windows itself. A count over 10 finds no run.
std::uint16_t BgvFreeCheck_2_(int count) {
    if (count < 1) return kBgNone_2_;
    for (int first = 1; first + count <= kBgWindows_2_; ++first) {
        int k = 0;
        while (k < count && BgvMan_2_[first + k].owner < 0) ++k;
        if (k == count) return std::uint16_t(first);
    }
    return kBgNone_2_;
}

std::uint16_t BgvNew_2_(int owner, int first) {
    const int w = lowestFree(first);
    if (w < 0) return kBgNone_2_;
    BgvMan_2_[w].owner = std::int16_t(owner);
    return std::uint16_t(w);
}

// Frees the line window as well, unlike a change of map list. The record keeps its other fields,
// but with use 0 the manager skips it and BgNew_2_ can take it.
void BgDelete_2_(int n) {
    BgLayer_2_* l = LayerAt(n, "bg_2.cpp:BgDelete_2_");
    if (!l) return;
    l->use = 0;
    l->disp = 0;
    BgDispChangeFlag_2_ = 1;
    freeWindows(n, false);
}

// Shown layers are queued first, tiles before view words. The second loop adds the tiles of hidden
// layers, so their windows fill while out of sight, and the plug-ins of shown and hidden layers
// alike. With fullSet the repaint happens during this call instead of through the queue.
void BgManager_2_() {
    for (int n = 0; n < kBgLayers_2_; ++n) {
        BgLayer_2_& l = BgMan_2_[n];
        if (!l.mapList || !l.use || !Shown(l)) continue;
        if (l.update == 1) {
            if (l.fullSet)
                BgSetAll_2_(n);
            else
                queue(BgSetV_2_, n);
        }
        queue(BgViewSetV_2_, n);
    }
    for (int n = 0; n < kBgLayers_2_; ++n) {
        BgLayer_2_& l = BgMan_2_[n];
        if (!l.use || !l.mapList) continue;
        if (!Shown(l) && l.update == 1) {
            if (l.fullSet)
                BgSetAll_2_(n);
            else
                queue(BgSetV_2_, n);
        }
        queue(BgPlugInFuncV_2_, n);
    }
    if (BgDispChangeFlag_2_ == 1) {
        BgDispChangeFlag_2_ = 0;
        queue(BgDispSetV_2_);
    }
    // The bank bytes are written at once, while the show bits above wait for the queue.
    if (BgRegChangeFlag_2_ == 1) {
        regBytes();
        BgRegChangeFlag_2_ = 0;
    }
}

void BgDispSetV_2_(std::int64_t, std::int64_t, std::int64_t) {
    if (!SysReg_Addr) return;
    for (int n = 0; n < kBgLayers_2_; ++n) {
        std::uint8_t& b = SysReg_Addr[kVideoRegBgShow + kShowByte[n]];
        b = std::uint8_t(Shown(BgMan_2_[n]) ? b | kShow[n] : b & ~kShow[n]);
    }
    // Layer 1 has its show bit in the first byte; the same bit of the second byte is held clear
    // here whatever layer 1 shows.
    SysReg_Addr[kVideoRegBgShow + 1] &= std::uint8_t(~kShow[1]);
}

void BgPlugInFuncV_2_(std::int64_t n, std::int64_t, std::int64_t) {
    BgLayer_2_* l = LayerAt(n, "bg_2.cpp:BgPlugInFuncV_2_");
    if (!l) return;
    const std::int64_t record = VblankArg(l);
    // A one-shot takes the place of the per-frame function for that frame. Its pointer is cleared
    // before the call, so a function that installs another one-shot does not have it wiped
    // afterwards.
    if (l->oneShot) {
        const FncEntry f = l->oneShot;
        l->oneShot = nullptr;
        f(record);
    } else if (l->perFrame) {
        l->perFrame(record);
    }
}

// Paints a rectangle whose tile words count up from left to right, then row by row. The position
// is in pixels: y = 32 and x = 48 start at row 2, column 3.
void BgChangeCharV_2_(std::int64_t n, std::int64_t data, std::int64_t packed) {
    constexpr const char* where = "bg_2.cpp:BgChangeCharV_2_";
    BgLayer_2_* l = LayerAt(n, where);
    const std::uint8_t* rec = VblankBytes(data);
    if (!l || !rec) return;
    std::uint8_t* page = ScreenPage(*l, int(n), l->screen);
    if (!page) return;
    if (BgRoom(kCopy, rec) < 12) {
        AssertLog(1, where, "tile rectangle runs past the end of the data image", 0);
        return;
    }
    // The low four bits hold the size less one, so 3 means 4 rows and the range is 1 to 16.
    const int rows = (rec[4] & 0x0F) + 1;
    const int columns = (rec[6] & 0x0F) + 1;
    std::uint32_t word = BgTileWord((std::uint32_t(rec[9] & 0x0F) << 16) | ReadHost16(rec + 10), rec[8]);
    const int y = int((std::uint64_t(packed) >> 16) & 0xFFFF);
    const int x = int(std::uint64_t(packed) & 0xFFFF);
    for (int j = 0; j < rows; ++j) {
        const int row = y / 16 + j;
        for (int k = 0; k < columns; ++k, ++word) {
            // Rows past the window page would reach other windows.
            if (row < kBgWindowRows_2_) PutCell(page, row, (x / 16 + k) % kBgPageColumns, word);
        }
    }
}

void BgOnV_2_(std::int64_t n, std::int64_t, std::int64_t) {
    showBit(n, true, "bg  BgOn_2_()");
}
void BgOffV_2_(std::int64_t n, std::int64_t, std::int64_t) {
    showBit(n, false, "bg  BgOff_2_()");
}
void BgColorFlipV_2_(std::int64_t on, std::int64_t, std::int64_t) {
    backdropEach(0xFFF00000u, on ? 3 : 2);
}
void BgPltSetV_2_(std::int64_t palette, std::int64_t, std::int64_t) {
    backdropEach(0x00FFFFFFu, std::uint32_t(palette) << 24);
}

void BgSet_2_(int n) {
    queue(BgSetV_2_, n);
}
void BgViewSet_2_(int n) {
    queue(BgViewSetV_2_, n);
}
void BgPlugInFunc_2_(int n) {
    queue(BgPlugInFuncV_2_, n);
}
void BgDispSet_2_() {
    queue(BgDispSetV_2_);
}
void BgOn_2_(int n) {
    queue(BgOnV_2_, n);
}
void BgOff_2_(int n) {
    queue(BgOffV_2_, n & 0xFF);
}
void BgColorFlip_2_(int on) {
    queue(BgColorFlipV_2_, on & 0xFF);
}
void BgPltSet_2_(int palette) {
    queue(BgPltSetV_2_, palette & 0xFF);
}
void BgChangeChar_2_(int n, const std::uint8_t* data, int y, int x) {
    queue(BgChangeCharV_2_, n, VblankArg(data), std::int64_t(y) * 65536 + x);
}
void BgRegSet_2_() {
    regBytes();
}

void BgDisp_2_(int n, int value) {
    if (auto* l = setterLayer(n)) {
        l->disp = std::int16_t(value);
        BgDispChangeFlag_2_ = 1;
    }
}

// These setters touch no register. Priority, colour offset and shade take effect when
// BgViewSetV_2_ or a line function rebuilds the attribute word. Values are cut to 16 bits, so
// 65536 is stored as 0.
#define BG_SETTER_2(name, field, type)                        \
    void name(int n, int value) {                             \
        if (auto* l = setterLayer(n)) l->field = type(value); \
    }
BG_SETTER_2(BgPrioSet_2_, priority, std::uint16_t)
BG_SETTER_2(BgUpdate_2_, update, std::int16_t)
BG_SETTER_2(BgShadeSet_2_, shade, std::uint16_t)
BG_SETTER_2(BgCfdSet_2_, colorOffset, std::uint16_t)
BG_SETTER_2(BgChangePltSet_2_, paletteChange, std::int16_t)
BG_SETTER_2(BgHScreenSizeSet_2_, linesAhead, std::int16_t)
BG_SETTER_2(BgTranceSizeSet_2_, transferLimit, std::int16_t)
#undef BG_SETTER_2

void BgScreenNoSet_2_(int n, int screen) {
    auto* l = setterLayer(n);
    if (!l) return;
    // A screen past the layer's windows would stream into memory it does not own.
    if (screen < 0 || screen >= l->windows) {
        AssertLog(1, "bg  BgScreenNoSet_2_()", "ScreenNo is Illegal", screen);
        return;
    }
    l->screen = std::int16_t(screen);
}

void BgScrollParamSet_2_(int n, int k, int value) {
    auto* l = setterLayer(n);
    if (!l) return;
    if (k < 0 || k >= kBgParams_2_) {
        AssertLog(1, "bg_2.cpp:BgScrollParamSet_2_", "BG parameter number out of range", k);
        return;
    }
    l->param[k] = std::int16_t(value);
}

void BgLoopFlgSet_2_(int n, int map, int value) {
    auto* l = setterLayer(n);
    if (!l) return;
    // Checked against the table size, not the current map count. A nonzero value keeps the
    // streamer on this map; 0 lets it move on at the end of the span.
    if (map < 0 || map >= kBgListMax_2_) {
        AssertLog(1, "bg  BgLoopFlgSet_2_()", "MapNo is Illegal", map);
        return;
    }
    l->loop[map] = std::int16_t(value);
}

void BgPluginFuncSet_2_(int n, int oneShot, int perFrame) {
    auto* l = setterLayer(n);
    if (!l) return;
    // Number 0 removes a plug-in, and each call replaces both pointers.
    l->oneShot = oneShot ? GetFunctionProcess_2_(oneShot) : nullptr;
    l->perFrame = perFrame ? GetFunctionProcess_2_(perFrame) : nullptr;
}

// Window owners are 0 after this, not -1, so BgManInit_2_ must run before windows can be given out
// again.
void Bg2StateClear() {
    for (auto& l : BgMan_2_) l = BgLayer_2_{};
    for (auto& w : BgvMan_2_) w = BgWindow_2_{};
    BgDispChangeFlag_2_ = 0;
    BgRegChangeFlag_2_ = 0;
}

void*& BgOwner_2_(int n) {
    static void* scratch = nullptr;
    // Reset on each call, so a value stored through a bad number does not show up in the next such
    // call.
    scratch = nullptr;
    return n >= 0 && n < kBgLayers_2_ ? BgMan_2_[n].owner : scratch;
}

std::int32_t BgWrapX_2_(int) {
    return 0;
}

// BgPointSet_2_ overwrites rebase, so this has to be read before the next position update. Passing
// one 20-line map gives -320.
std::int32_t BgWrapY_2_(int n) {
    return n >= 0 && n < kBgLayers_2_ ? BgMan_2_[n].rebase : 0;
}
