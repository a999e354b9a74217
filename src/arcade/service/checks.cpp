// The operator's checking screens of the three copies: the monitor pictures,
// the input lamps and the sound tests.
#include "app/sound/sound.h"
#include "arcade/bigendian.h"
#include "arcade/boot_state.h"
#include "arcade/color/screen.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "arcade/service/screens.h"
#include "arcade/service/service_copy.h"
#include "arcade/service/test_data.h"
#include "arcade/vram.h"

using namespace service_detail;

namespace {

// --- objects of the copy ---

template <int C>
std::int16_t awake() {
    if constexpr (C == 2) return AnmObjAwake_2_();
    if constexpr (C == 3) return AnmObjAwake();
    if constexpr (C == 4) return AnmObjAwake_4_();
}
template <int C>
void still(std::int16_t n, int x, int y, const std::uint8_t* frame) {
    if constexpr (C == 2) ObjSet_2_(n, std::int16_t(x), std::int16_t(y), frame);
    if constexpr (C == 3) ObjSet(n, std::int16_t(x), std::int16_t(y), frame);
    if constexpr (C == 4) ObjSet_4_(n, std::int16_t(x), std::int16_t(y), frame);
}
template <int C>
void shown(std::int16_t n, bool on) {
    // A failed awake can leave an index outside the pool in the caller's array; it is skipped here
    // because copy 3 indexes AnmObjBuf directly below.
    if (n < 0 || n >= kAnmObjs) return;
    if constexpr (C == 2) on ? ObjDisp_2_(n) : ObjUndisp_2_(n);
    if constexpr (C == 4) on ? ObjDisp_4_(n) : ObjUndisp_4_(n);
    // Copy 3 changes just the hidden bit of the record, so the object's other flags survive being
    // shown and hidden.
    if constexpr (C == 3) {
        std::uint16_t& f = AnmObjBuf[n].flags;
        f = on ? std::uint16_t(f & ~kAnmHidden) : std::uint16_t(f | kAnmHidden);
    }
}
template <int C>
void release(std::int16_t n) {
    if (n < 0 || n >= kAnmObjs) return;
    if constexpr (C == 2) AnmObjInawake_2_(n);
    if constexpr (C == 3) AnmObjInawake(n);
    if constexpr (C == 4) AnmObjInawake_4_(n);
}
template <int C>
void level(std::int16_t n, std::uint8_t prio) {
    if (n < 0 || n >= kAnmObjs) return;
    if constexpr (C == 2) AnmPrtSet_2_(n, prio);
    if constexpr (C == 3) AnmObjBuf[n].level = prio;
    if constexpr (C == 4) AnmPrtSet_4_(n, prio);
}

// Copy 2's fade takes no flag above the priority's three bits.
template <int C>
void fadeIn() {
    Fade<C>(kFadeInBlack, 4, 0, C == 2 ? 6 : 0x8006);
}

// --- screen test ---

template <int C>
void screenTest() {
    WaitFade<C>();
    if constexpr (C == 2) BackColorSet_2_(0, 0, 0, 255);
    if constexpr (C == 3) BackColorSet(0, 0, 0, 255);
    if constexpr (C == 4) BackColorSet_4_(0, 0, 0, 255);
    fadeIn<C>();
    if constexpr (C == 2) FadeSet_2_();
    if constexpr (C == 3) FadeSet();
    if constexpr (C == 4) FadeSet_4_();
    CursorShown<C>(false);

    // Pictures from entries 3, 1, 2; one whose entry names nothing stays hidden.
    constexpr int kEntries[3] = {3, 1, 2};
    std::int16_t objects[3];
    const std::uint8_t* pictures[3];
    for (int i = 0; i < 3; ++i) {
        objects[i] = awake<C>();
        pictures[i] = TestDataEntry(C, kEntries[i]);
        if (pictures[i]) still<C>(objects[i], 112, 160, pictures[i]);
        // Page 0 comes up first, so its object alone may start visible. The loop below makes the
        // same choice again every frame.
        shown<C>(objects[i], i == 0 && pictures[i]);
    }
    if (TestPaletteSets(C) != 0) {
        std::int16_t set = 0;
        if constexpr (C == 2) TestPltSet_2_(&set);
        if constexpr (C == 3) TestPltSet(&set);
        if constexpr (C == 4) TestPltSet_4_(&set);
    }
    const std::uint8_t* sysGraph = C == 2 ? SysGraph_2_ : C == 3 ? SysGraph : SysGraph_4_;
    // The copy's own adjustment text, whose entry number differs per copy. It is drawn when
    // National is 0, and a null entry draws nothing.
    const std::uint8_t* monitorText =
        DataImageTableEntry(C, sysGraph, C == 2 ? 66 : C == 3 ? 73 : 10, "ScreenTest");

    int page = 0;
    int count = 0;
    for (;;) {
        Frame<C>();
        // The counter climbs by one a frame and stops at 10, so the word is written at most once,
        // in the eighth frame. If VDCAtb_Addr is null in that frame, the write is not tried again.
        if (count < 10 && ++count == 8 && VDCAtb_Addr) WriteHost16(VDCAtb_Addr + 16, 240);
        PrintCentred<C>("- Screen Test -", 303, kColourSelected);
        PrintCentred<C>("Next = Right", 17, kColourHelp);
        PrintCentred<C>("Exit = Any Button", 0, kColourHelp);
        // Pages run in a ring of three: Left from page 0 gives 2, Right from page 2 gives 0.
        if (Exactly<C>(kKeyLeft))
            page = page == 0 ? 2 : page - 1;
        else if (Exactly<C>(kKeyRight))
            page = page == 2 ? 0 : page + 1;
        // Visibility is set for all three objects each frame, so a page change needs no step of
        // its own to hide the old picture. A page without a picture still shows its texts.
        for (int i = 0; i < 3; ++i) shown<C>(objects[i], i == page && pictures[i]);
        if (page == 0) {
            if (National != 0) {
                Print<C>("Please adjust the monitor", 10, 180, kColourSelected);
                Print<C>("when these circles are displayed ", 10, 160, kColourSelected);
                Print<C>("in the oval.", 10, 140, kColourSelected);
            } else if (monitorText) {
                if constexpr (C == 2) KanjiStringPrint_2_(monitorText, 22, 160);
                if constexpr (C == 3) KanjiStringPrint(monitorText, 22, 160);
                if constexpr (C == 4) KanjiStringPrint_4_(monitorText, 22, 160);
            }
        }
        // 0x0F covers Start and the three buttons (see kPlayerBits), so the directions can turn
        // pages without leaving the screen.
        if (AnyOf<C>(0x0F)) break;
    }
    // Hidden objects are released too. An index outside the pool passes through release without
    // effect.
    for (std::int16_t n : objects) release<C>(n);
}

// --- input test ---

constexpr std::uint32_t kLampOff[3] = {0x04000000, 0, 0x001D0000};
// The lamp frames differ in the low bits of their third word alone, 0x1C lit against 0x1D dark.
constexpr std::uint32_t kLampOn[3] = {0x04000000, 0, 0x001C0000};

// One input bit and the place of the object that shows it.
struct Lamp {
    int player;  // 0, 1; 2 the cabinet inputs
    std::uint8_t bit;
    int x, y;
};
// The order must match kLabels in ioTest, since row i of the lamps stands beside label i: index 5
// is 0x08, next to "Button1".
constexpr std::uint8_t kPlayerBits[8] = {0x01, 0x80, 0x40, 0x10, 0x20, 0x08, 0x04, 0x02};
// Same order as the printed rows Test, Service, Coin-1 and Coin-2.
constexpr std::uint8_t kCabinetBits[4] = {0x20, 0x10, 0x01, 0x02};
// Two players with 8 lamps each and 4 cabinet lamps make 20, the largest count lamps() can return.
constexpr int kMaxLamps = 20;

// Fills the table with 1P's column, 2P's column and then the cabinet's, and returns the count: 2 *
// 7 + 4 = 18 for copy 2, which leaves out Button3, and 20 for the others. Rows are 20 apart from
// 240 down, so Button1 with i = 5 lies at y = 140, level with its label.
template <int C>
int lamps(Lamp* out) {
    const int perPlayer = C == 2 ? 7 : 8;
    int n = 0;
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < perPlayer; ++i) out[n++] = {p, kPlayerBits[i], p == 0 ? 80 : 100, 240 - 20 * i};
    for (int i = 0; i < 4; ++i) out[n++] = {2, kCabinetBits[i], 190, 240 - 20 * i};
    return n;
}

bool lampOn(const Lamp& l) {
    if (l.player == 2) return (ExKey & l.bit) == 0;  // active low
    return (Key[l.player] & l.bit) != 0;
}

// Gives the frame words the byte pointer type that still() takes. The bytes stay in the host's
// order, and the constants outlive the objects that use them.
const std::uint8_t* frameOf(const std::uint32_t* words) {
    return reinterpret_cast<const std::uint8_t*>(words);
}

// Each lamp keeps one object for the whole test, with table[i] and objects[i] belonging together.
// Every frame sets the object's frame again from the live key state.
template <int C>
void ioTest() {
    WaitFade<C>();
    fadeIn<C>();
    CursorShown<C>(false);
    Lamp table[kMaxLamps];
    const int count = lamps<C>(table);
    std::int16_t objects[kMaxLamps];
    for (int i = 0; i < count; ++i) {
        objects[i] = awake<C>();
        still<C>(objects[i], table[i].x, table[i].y, frameOf(kLampOff));
        if constexpr (C == 2) AnmZoomSet_2_(objects[i], kAnmZoom1, kAnmZoom1);
        if constexpr (C == 4) AnmZoomSet_4_(objects[i], kAnmZoom1, kAnmZoom1);
        // The zoom is written straight into the record here, so a failed awake has to be filtered
        // out first.
        if constexpr (C == 3)
            if (objects[i] >= 0) AnmObjBuf[objects[i]].zoomX = AnmObjBuf[objects[i]].zoomY = kAnmZoom1;
        level<C>(objects[i], C == 3 ? 0x7D : 0x7F);
        shown<C>(objects[i], true);
    }
    static const char* const kLabels[8] = {"Start", "Up", "Down", "Left", "Right", "Button1", "Button2", "Button3"};
    for (;;) {
        Frame<C>();
        PrintCentred<C>("- Input  Test -", 285, kColourSelected);
        PrintCentred<C>("Exit = 1P-Right + Button1", 20, kColourHelp);
        Print<C>("1P", 80, 260, kColourSelected);
        Print<C>("2P", 100, 260, kColourSelected);
        for (int i = 0; i < (C == 2 ? 7 : 8); ++i) Print<C>(kLabels[i], 20, 240 - 20 * i, kColourSelected);
        Print<C>("Test", 130, 240, kColourSelected);
        Print<C>("Service", 130, 220, kColourSelected);
        Print<C>("Coin-1", 130, 200, kColourSelected);
        Print<C>("Coin-2", 130, 180, kColourSelected);
        for (int i = 0; i < count; ++i)
            still<C>(objects[i], table[i].x, table[i].y, frameOf(lampOn(table[i]) ? kLampOn : kLampOff));
        // Player 1's Right (0x20) and Button1 (0x08) must be down together. Other keys held as
        // well do not matter: 0x2C & 0x28 is still 0x28. A single key cannot be the exit, as each
        // one has a lamp to try.
        if ((Key[0] & 0x28) == 0x28) break;
    }
    for (int i = 0; i < count; ++i) release<C>(objects[i]);
}

// --- sound tests ---

// The held-key repeat: a player's whole Key byte counts in the frame it
// changes, then again only after more than 30 frames, then every frame.
struct HeldRepeat {
    // Zero at the start, so a key already held when the screen opens counts as a change in the
    // first frame.
    std::uint8_t last[2] = {};
    int held[2] = {};
    // Counts calls, not time, so it must run exactly once per player and frame. A release is a
    // change as well and returns 0.
    std::uint8_t next(int p) {
        const std::uint8_t k = Key[p];
        if (k != last[p]) {
            last[p] = k;
            held[p] = 0;
            return k;
        }
        // The frame of the change left the count at 0, so the next 30 calls return 0 and the 31st
        // is the first to repeat the key.
        return ++held[p] > 30 ? k : 0;
    }
};

// What is added to the number on screen to get the sound requested: effect 5 is played as 171 in
// copy 3 and as 462 in copy 4. There is no general definition, so another copy number fails to
// compile.
template <int C>
struct SoundNumbers;
template <>
struct SoundNumbers<2> {
    static constexpr int music = 0, effect = 0;
};
template <>
struct SoundNumbers<3> {
    static constexpr int music = 17, effect = 166;
};
template <>
struct SoundNumbers<4> {
    static constexpr int music = 40, effect = 457;
};

constexpr int kRowMusic = 0;
constexpr int kRowEffect = 1;
// A track row exists in the developer's list alone. In the operator's list row 2 is Exit, so tests
// for this row must also check the mode or come after the exit test.
constexpr int kRowTrack = 2;

// Shared by the sound tests of all three copies and set to 0 when one starts, so no choice carries
// over.
std::int16_t g_music, g_effect, g_track;

template <int C>
void soundHelp() {
    if constexpr (C == 2) {
        PrintCentred<C>("Select = Left or Right", 48, kColourHelp);
        PrintCentred<C>("Play = Button1", 34, kColourHelp);
        PrintCentred<C>("Stop = Button2", 20, kColourHelp);
    } else {
        PrintCentred<C>("Play = Button1", 48, kColourHelp);
        PrintCentred<C>("Stop = Button2", 34, kColourHelp);
        PrintCentred<C>("Select = Left or Right", 20, kColourHelp);
    }
}

// Prints the number and hands on the print call's result, which soundTest passes to Colour to tint
// that number.
template <int C>
std::uint16_t numberAt(const std::int16_t* v, int x, int y) {
    if constexpr (C == 2) return ValuePrintDecW_2_(v, std::int16_t(x), std::int16_t(y), 0);
    if constexpr (C == 3) return ValuePrintDecW(v, std::int16_t(x), std::int16_t(y), 0);
    if constexpr (C == 4) return ValuePrintDecW_4_(v, std::int16_t(x), std::int16_t(y), 0);
}

// One loop serves both lists: the operator's three rows and the developer's six. Each frame it
// moves the row, acts on the row reached, and then draws, so the texts match the new state.
template <int C>
void soundTest(bool developer) {
    WaitFade<C>();
    fadeIn<C>();
    MusicInit();
    EffectInit();
    CursorAt<C>(50, 260);
    g_music = g_effect = g_track = 0;
    const int rows = developer ? 6 : 3;
    static const char* const kRows[6] = {"Music", "Effect", "Track", "All On", "All Off", "Exit"};
    static const int kRowY[6] = {260, 240, 220, 166, 146, 126};
    static const char* const kOperatorRows[3] = {"Music", "Effect", "Exit"};
    HeldRepeat repeat;
    int row = 0;
    for (;;) {
        Frame<C>();
        // Both players are polled at the top on whatever row, since a skipped frame would stretch
        // the repeat delay.
        const std::uint8_t held[2] = {repeat.next(0), repeat.next(1)};
        const bool onTrack = developer && row == kRowTrack;
        if (Exactly<C>(kKeyDown)) {
            // The 16 tracks form two lines of 8. Down goes from the upper line to the same column
            // of the lower one, 3 to 11, and leaves the row only from the lower line.
            if (onTrack && g_track <= 7)
                g_track = std::int16_t(g_track + 8);
            else
                row = row == rows - 1 ? 0 : row + 1;
        } else if (Exactly<C>(kKeyUp)) {
            // The reverse of Down: 11 goes back to 3, and a further Up moves to the Effect row.
            if (onTrack && g_track >= 8)
                g_track = std::int16_t(g_track - 8);
            else
                row = row == 0 ? rows - 1 : row - 1;
        }
        // Exit is the last row of either list: 5 for the developer, 2 for the operator.
        const bool exitRow = row == rows - 1;
        if (row == kRowMusic || row == kRowEffect) {
            std::int16_t& n = row == kRowMusic ? g_music : g_effect;
            // The highest number, inclusive. Left from 0 wraps to it and Right from it wraps to 0.
            const int top = row == kRowMusic ? 31 : 511;
            // The whole key byte is compared, so a direction held together with a button does not
            // step the number. Either player may step it.
            if (held[0] == kKeyLeft || held[1] == kKeyLeft)
                n = std::int16_t(n == 0 ? top : n - 1);
            else if (held[0] == kKeyRight || held[1] == kKeyRight)
                n = std::int16_t(n == top ? 0 : n + 1);
            if (Exactly<C>(kKeyButton1)) {
                if (row == kRowMusic)
                    MusicSet(g_music + SoundNumbers<C>::music);
                else
                    Effect(g_effect + SoundNumbers<C>::effect);
            } else if (Exactly<C>(0x04)) {
                if (row == kRowMusic)
                    MusicStop();
                else
                    EffectStop();
            }
        } else if (developer && row == kRowTrack) {
            // Left and Right run through both lines as one ring: 7 to 8 changes line, 15 goes back
            // to 0.
            if (Exactly<C>(kKeyRight))
                g_track = std::int16_t(g_track == 15 ? 0 : g_track + 1);
            else if (Exactly<C>(kKeyLeft))
                g_track = std::int16_t(g_track == 0 ? 15 : g_track - 1);
        }
        // The developer's list has a gap before "All On" and needs the table; the operator's rows
        // are evenly 20 apart, which puts Exit at 220.
        const int y = developer ? kRowY[row] : 260 - 20 * row;
        CursorY<C>(y);

        PrintCentred<C>("- Sound Test -", 285, kColourSelected);
        for (int r = 0; r < rows; ++r) {
            const char* text = developer ? kRows[r] : kOperatorRows[r];
            Print<C>(text, 70, developer ? kRowY[r] : 260 - 20 * r, r == row ? kColourSelected : kColourOther);
        }
        Colour<C>(numberAt<C>(&g_music, 140, 260), row == kRowMusic ? kColourSelected : kColourOther);
        Colour<C>(numberAt<C>(&g_effect, 140, 240), row == kRowEffect ? kColourSelected : kColourOther);
        if (developer) {
            Colour<C>(numberAt<C>(&g_track, 140, 220), row == kRowTrack ? kColourSelected : kColourOther);
            static const std::uint8_t kMarker[2] = {8, 0};
            // Both lines start in the same column: track 0 gives 17 * 0 + 44 = 44, and track 8
            // gives 17 * 8 - 92 = 44, one line lower at y = 186.
            const int n = g_track;
            Print<C>(kMarker, n <= 7 ? 17 * n + 44 : 17 * n - 92, n <= 7 ? 200 : 186, kColourSelected);
        }
        if (row == kRowMusic || row == kRowEffect) {
            soundHelp<C>();
        } else if (exitRow) {
            // Tested before the track row, because the operator's Exit has the same row number as
            // kRowTrack.
            PrintCentred<C>("Exit = Button1", 20, kColourHelp);
        } else if (row == kRowTrack) {
            PrintCentred<C>("Change = Button1", C == 2 ? 20 : 34, kColourHelp);
            PrintCentred<C>("Select = Left or Right", C == 2 ? 34 : 20, kColourHelp);
        } else {
            PrintCentred<C>(row == 3 ? "All On = Button1" : "All Off = Button1", 20, kColourHelp);
        }
        if (exitRow && Exactly<C>(kKeyButton1)) break;
    }
    MusicInit();
    EffectInit();
    Driver<C>();
}

}  // namespace

// The plain names run copy 3; the endings _2_ and _4_ run copies 2 and 4.
void ScreenTest() {
    screenTest<3>();
}
void ScreenTest_2_() {
    screenTest<2>();
}
void ScreenTest_4_() {
    screenTest<4>();
}
void IOTest() {
    ioTest<3>();
}
void IOTest_2_() {
    ioTest<2>();
}
void IOTest_4_() {
    ioTest<4>();
}
// Passing false selects the three-row list.
void SoundTest_Operater() {
    soundTest<3>(false);
}
void SoundTest_Operater_2_() {
    soundTest<2>(false);
}
void SoundTest_Operater_4_() {
    soundTest<4>(false);
}
// Passing true selects the six-row list with the track row.
void SoundTest() {
    soundTest<3>(true);
}
void SoundTest_2_() {
    soundTest<2>(true);
}
