/*
 * Runs the test menu of the three copies: a set-up resets registers, tasks and objects, the menu
 * prints its rows, and a button calls the screen of the chosen row. testLoop serves copies 3 and 4
 * and stays until the Exit row; TestLoop_2_ makes one pass per call. The set-up runs again after
 * each screen, so the menu does not depend on what a screen leaves behind. Row texts and screen
 * tables are matched by index. A screen opens the developer list by setting the mode, which
 * testLoop reads on its return.
 */
#include "arcade/service/menu.h"

#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/bigendian.h"
#include "arcade/color/cycle.h"
#include "arcade/color/palette.h"
#include "arcade/color/screen.h"
#include "arcade/directory.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/phoneptr.h"
#include "arcade/service/game_setting.h"
#include "arcade/service/maint_codes.h"
#include "arcade/service/screens.h"
#include "arcade/service/service_copy.h"
#include "arcade/service/stage_select.h"
#include "arcade/service/viewers.h"
#include "arcade/shot/shot_reset.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/subanm/subanm_reset.h"
#include "arcade/vram.h"

using namespace service_detail;

std::int16_t MenuMode = kMenuOperator;
std::int16_t MenuMode_4_ = kMenuOperator;

// One entry fewer than the menu has rows, because the last row, Exit, is handled before a screen
// is looked up. Each entry stands at the index of its text in kRowsOperator or kRowsDeveloper, so
// the tables have to be changed together.
const ServiceScreen MainProcessOut[kMenuRowsOperator - 1] = {ScreenTest, IOTest, SoundTest_Operater, GameSetting,
                                                            Maintenance};
const ServiceScreen MainProcessIn[kMenuRowsDeveloper - 1] = {StageSelect, BitmapDump,  BgTest,      ScreenTest,
                                                            IOTest,      SoundTest,   IncomeCheck, DeadCheck,
                                                            GameSetting, Maintenance};
const ServiceScreen MainProcessOut_4_[kMenuRowsOperator - 1] = {ScreenTest_4_, IOTest_4_, SoundTest_Operater_4_,
                                                               GameSetting_4_, Maintenance_4_};
// Row 1, "Obj Test", has no screen here: testLoop calls nothing for it but still runs the fades
// and the set-up that follow a screen.
const ServiceScreen MainProcessIn_4_[kMenuRowsDeveloper - 1] = {
    StageSelect_4_, nullptr,        BgTest_4_,      ScreenTest_4_,  IOTest_4_,
    SoundTest_4_,   IncomeCheck_4_, DeadCheck_4_,   GameSetting_4_, Maintenance_4_};

const std::uint32_t Cursor[3] = {0x04000000, 0, 0x000A0000};
const std::uint32_t Cursor_2_[3] = {0x04000000, 0, 0x000A0000};
const std::uint32_t Cursor_4_[3] = {0x04000000, 0, 0x000A0000};
std::int16_t CursorObjNo = 0;
std::int16_t CursorObjNo_2_ = 0;
std::int16_t CursorObjNo_4_ = 0;

const std::uint8_t* TestData = nullptr;
const std::uint8_t* TestData_2_ = nullptr;
const std::uint8_t* TestData_4_ = nullptr;

// Old holds the keys down at the last look, New those that have gone down since. Number 1 belongs
// to Key[0], number 2 to Key[1].
std::uint8_t NoRepOld1 = 0, NoRepOld2 = 0, NoRepNew1 = 0, NoRepNew2 = 0;
std::uint8_t NoRepOld1_4_ = 0, NoRepOld2_4_ = 0, NoRepNew1_4_ = 0, NoRepNew2_4_ = 0;

namespace {

// System register bytes the service set-up writes.
constexpr std::size_t kRegSpritePri = kVideoRegSpritePri;  // 16-bit, 232
constexpr std::size_t kRegScreen = 238;                    // bits 6 and 7 turn the picture
constexpr std::uint8_t kScreenFlipBits = 0xC0;
constexpr std::size_t kRegAlphaWord = 224;  // 16-bit
constexpr std::size_t kRegBlendA = 226;
constexpr std::size_t kRegBlendB = 228;

constexpr int kBlueLines = 224;
constexpr int kSysGraphPalettes = 70;
constexpr int kSysGraphPalettes_4_ = 2;
// A byte offset, not a word index, as it is added to a byte pointer; the same holds for the 44
// below.
constexpr std::size_t kTestDataWord = 32;  // in the sequence headers of copies 2 and 4
constexpr std::size_t kLabelTableWord_4_ = 44;  // in copy 4's resource header
constexpr std::size_t kLabelBefore = 16;

const char* const kVersion = "MASTER-1   9/15";

const char* const kRowsOperator[kMenuRowsOperator] = {"Screen Test",  "Input Test",       "Sound Test",
                                                      "Game Setting", "Maintenance Code", "Exit (Reset)"};
const char* const kRowsDeveloper[kMenuRowsDeveloper] = {
    "Stage Select", "Obj Test",    "Bg Test",      "Screen Test",      "Input Test",  "Sound Test",
    "Play Status",  "Stage Status", "Game Setting", "Maintenance Code", "Exit (Reset)"};
const char* const kRowsOperator_4_[kMenuRowsOperator] = {"Screen Test",  "Input Test",          "Sound Test",
                                                         "Game Setting", "Maintenance_4_ Code", "Exit (Reset)"};
const char* const kRowsDeveloper_4_[kMenuRowsDeveloper] = {
    "Stage Select", "Obj Test",     "Bg Test",      "Screen Test",         "Input Test",  "Sound Test",
    "Play Status",  "Stage Status", "Game Setting", "Maintenance_4_ Code", "Exit (Reset)"};
const char* const kRowsOperator_2_[kMenuRowsOperator_2_] = {"Screen Test", "Input Test", "Sound Test",
                                                            "Game Setting", "Exit (Reset)"};
const char* const kRowsDeveloper_2_[kMenuRowsDeveloper_2_] = {"Stage Select", "BitMap Dump", "BG Test",
                                                              "Screen Test",  "Input Test",  "Sound Test",
                                                              "Game Setting", "Exit (Reset)"};
const ServiceScreen kScreensOperator_2_[kMenuRowsOperator_2_ - 1] = {ScreenTest_2_, IOTest_2_,
                                                                     SoundTest_Operater_2_, GameSetting_2_};
const ServiceScreen kScreensDeveloper_2_[kMenuRowsDeveloper_2_ - 1] = {
    StageSelect_2_, BitmapDumpMenu_2_, BgTestMenu_2_, ScreenTest_2_, IOTest_2_, SoundTest_2_, GameSetting_2_};

template <int C>
std::int16_t& Mode() {
    if constexpr (C == 3) return MenuMode;
    if constexpr (C == 4) return MenuMode_4_;
}

// The register bytes every set-up writes, before and after the resets; none
// without video memory.
void priorityAndFlip(const std::int16_t* settings) {
    if (!SysReg_Addr) return;
    WriteBE16(SysReg_Addr + kRegSpritePri, 0x6635);
    // Done at each set-up, so the picture follows the record's screen setting again whenever the
    // menu comes back.
    ScreenFlip(settings[kSettingScreen]);
}
void blendRegisters(std::uint16_t alphaWord, std::uint8_t blendA, std::uint8_t blendB) {
    if (!SysReg_Addr) return;
    WriteBE16(SysReg_Addr + kRegAlphaWord, alphaWord);
    SysReg_Addr[kRegBlendB] = blendB;
    SysReg_Addr[kRegBlendA] = blendA;
}

// The test data of copies 2 and 4: the address in their sequence header.
const std::uint8_t* headerTestData(int copy, const std::uint8_t* header) {
    // All four bytes of the address have to lie in the image before they are read. Without them
    // the test data is null.
    if (!header || !DataImageHolds(copy, header + kTestDataWord, 4)) return nullptr;
    return DataImageAddressAt(copy, header + kTestDataWord);
}

// The task reset discards a running fade's task, which then never clears the
// copy's fade pointer: a set-up made while a fade ran (copy 2's pass leaves
// by "Exit (Reset)" right after starting one) would leave every later screen
// waiting for that fade for ever.
template <int C>
void NoFadeLeft() {
    if constexpr (C == 2) NowFade_2_ = nullptr;
    if constexpr (C == 3) NowFade = nullptr;
    if constexpr (C == 4) NowFade_4_ = nullptr;
}

template <int C>
void cursorObject() {
    // A reference to the copy's own cursor number, so the new slot is stored for later calls. This
    // has to run after the object reset, which would otherwise discard the cursor just made.
    std::int16_t& n = CursorObject<C>();
    if constexpr (C == 3) {
        n = AnmObjAwake();
        ObjSet(n, kCursorX, kCursorY, reinterpret_cast<const std::uint8_t*>(Cursor));
        // A negative number means that no object was obtained, and it must not index the buffer.
        if (n >= 0) {
            AnmObjBuf[n].zoomX = AnmObjBuf[n].zoomY = kAnmZoom1;
            AnmObjBuf[n].alpha = 0;
            AnmObjBuf[n].level = 0x7D;
        }
    } else if constexpr (C == 2) {
        n = AnmObjAwake_2_();
        ObjSet_2_(n, kCursorX, kCursorY, reinterpret_cast<const std::uint8_t*>(Cursor_2_));
        AnmZoomSet_2_(n, kAnmZoom1, kAnmZoom1);
        AnmPrtSet_2_(n, 0x7F);
        if (n >= 0) AnmObjBuf_2_[n].alpha = 0;
    } else {
        n = AnmObjAwake_4_();
        ObjSet_4_(n, kCursorX, kCursorY, reinterpret_cast<const std::uint8_t*>(Cursor_4_));
        AnmZoomSet_4_(n, kAnmZoom1, kAnmZoom1);
        AnmPrtSet_4_(n, 0x7F);
        if (n >= 0) AnmObjBuf_4_[n].alpha = 0;
    }
    CursorShown<C>(false);
}

void soundReset() {
    MusicInit();
    EffectInit();
    MusicVolume(7);
}

// Entry n of the back-colour table, in memory byte order.
void blueRamp(std::uint8_t (*entry)(int n, int byte)) {
    if (!VDCAtb_Addr) return;
    std::uint8_t* table = VDCAtb_Addr + kBackColorOffset;
    for (int n = 0; n < kBlueLines / 2; ++n)
        for (int b = 0; b < 4; ++b) table[4 * n + b] = table[4 * (kBlueLines - 1 - n) + b] = entry(n, b);
}

// The rows of a menu at x 70 from y 260 down; the cursor row stands out.
template <int C>
void printRows(const char* const* rows, int count, int cursor, int step) {
    PrintCentred<C>("- Test Mode -", 285, kColourSelected);
    // Each row lies step below the one before. With step 18, row 10 of the developer list stands
    // at 260 - 180 = 80, above the labels at 52, 36 and 20.
    for (int r = 0; r < count; ++r)
        Print<C>(rows[r], 70, kCursorY - step * r, r == cursor ? kColourSelected : kColourOther);
}

// A label taken from a data image, centred, only when it begins inside it.
template <int C>
void imageLabel(const std::uint8_t* text, int y) {
    // Only the first byte is checked, so the text's end has to lie in the image by the data's own
    // form.
    if (text && DataImageHolds(C, text, 1)) PrintCentred<C>(text, y, kColourSelected);
}

// back bytes before p, when they lie in p's image.
template <int C>
const std::uint8_t* before(const std::uint8_t* p, std::size_t back) {
    if (!p) return nullptr;
    const DataImageBounds b = DataImageAt(C, p);
    // The distance to the image's start is compared before anything is subtracted from p. With
    // back = 16, a p 10 bytes into the image gives null, one 16 bytes in gives the image's first
    // byte.
    if (!b.from || std::size_t(p - b.from) < back) return nullptr;
    return p - back;
}

template <int C>
void versionLabels() {
    PrintCentred<C>(kVersion, 20, kColourSelected);
    if constexpr (C == 3) {
        imageLabel<3>(Resource_Ptr_3_, 36);
        imageLabel<3>(before<3>(RESPTR_SEQ, kLabelBefore), 52);
    } else {
        imageLabel<4>(Resource_Ptr_4_, 36);
        const std::uint8_t* word = Resource_Ptr_4_ ? Resource_Ptr_4_ + kLabelTableWord_4_ : nullptr;
        // The address is followed only when it leads into the image.
        if (word && DataImageHolds(4, word, 4))
            imageLabel<4>(before<4>(DataImageAddressAt(4, word), kLabelBefore), 52);
    }
}

template <int C>
void leaveMenu() {
    if constexpr (C == 3) {
        // Texts, values and cursor are put away before the Driver call, so that it no longer has
        // the menu to draw. The fade out that the Exit row started is stopped after that.
        StringInawake();
        ValueInawake();
    } else {
        StringInawake_4_();
        ValueInawake_4_();
    }
    CursorShown<C>(false);
    Driver<C>();
    Fade<C>(kFadeStop, 10, 0, 6);
    if constexpr (C == 3) BackColorSet(0, 0, 0, 224);
    if constexpr (C == 4) BackColorSet_4_(0, 0, 0, 224);
    Driver<C>();
    Driver<C>();
}

template <int C>
void testLoop(void (*setUp)(), const ServiceScreen* operatorScreens, const ServiceScreen* developerScreens,
              const char* const* operatorRows, const char* const* developerRows, const std::int16_t& exitCount) {
    // With nothing recorded as held, a key already down counts as newly pressed at the first
    // NoRepKey call.
    if constexpr (C == 3) NoRepOld1 = NoRepOld2 = 0;
    if constexpr (C == 4) NoRepOld1_4_ = NoRepOld2_4_ = 0;
    Mode<C>() = kMenuOperator;
    setUp();
    int rows = kMenuRowsOperator;
    int row = 0;
    for (;;) {
        // The 18 has to equal the step given to printRows, or the cursor drifts from its row: row
        // 4 puts both at 260 - 72 = 188.
        CursorY<C>(kCursorY - 18 * row);
        Frame<C>();
        const bool developer = rows == kMenuRowsDeveloper;
        printRows<C>(developer ? developerRows : operatorRows, rows, row, 18);
        // exitCount is a reference, so the labels follow the live counter from frame to frame and
        // are not fixed at entry.
        if (developer && exitCount != 0) versionLabels<C>();
        // The rows are already printed, so the new row is highlighted on the next pass. Up on row
        // 0 goes to the last row, Down on the last row to 0.
        if (Exactly<C>(kKeyUp))
            row = row == 0 ? rows - 1 : row - 1;
        else if (Exactly<C>(kKeyDown))
            row = row == rows - 1 ? 0 : row + 1;
        // A button is ignored while a fade runs, so a screen cannot be started in the middle of
        // one; moving the cursor is not held back.
        if (!AnyOf<C>(kKeyButtons) || Fading<C>()) continue;

        Fade<C>(kFadeOutBlack, 2, 0, 6);
        // Tested before the lookup, because the screen tables have no entry for the last row.
        if (row == rows - 1) break;
        // The table follows the mode while row is bounded by rows, so the two have to change
        // together: row 9 with the operator table would read past its five entries.
        const ServiceScreen screen =
            Mode<C>() == kMenuOperator ? operatorScreens[row] : developerScreens[row];
        if (screen) screen();
        const std::int16_t mode = Mode<C>();
        // Any fade the screen left is stopped, then a fade to black is started and waited for, so
        // the set-up rebuilds colours and objects behind a dark picture.
        Fade<C>(kFadeStop, 10, 0, 6);
        Fade<C>(kFadeOutBlack, 4, 0, 6);
        Frame<C>();
        CursorShown<C>(false);
        WaitFade<C>();
        setUp();
        // The list grows on the first return in developer mode and stays long until testLoop is
        // entered again. "Maintenance Code" is row 4 of the short list and row 9 of the long one,
        // so row has to be set along with rows.
        if (mode == kMenuDeveloper && rows == kMenuRowsOperator) {
            rows = kMenuRowsDeveloper;
            row = kMenuRowMaintenance;
        }
    }
    leaveMenu<C>();
}

}  // namespace

void ScreenFlip(std::int16_t screen) {
    if (!SysReg_Addr) return;
    std::uint8_t& b = SysReg_Addr[kRegScreen];
    // Only 1 sets the two bits; any other value clears them. The other six bits of the byte are
    // kept.
    b = screen == 1 ? std::uint8_t(b | kScreenFlipBits) : std::uint8_t(b & ~kScreenFlipBits);
}

// The second byte runs from 0x1C at the edges to 0x1C + 111 = 0x8B in the middle, so it never
// overflows.
void MakeBlueBG() {
    blueRamp([](int n, int b) -> std::uint8_t {
        const std::uint8_t e[4] = {0x7F, std::uint8_t(0x1C + n), 0, 0};
        return e[b];
    });
}
// The varying byte is the third here and starts from 0, so it ends at 111.
void MakeBlueBG_2_() {
    blueRamp([](int n, int b) -> std::uint8_t {
        const std::uint8_t e[4] = {0, 0, std::uint8_t(n), 0x80};
        return e[b];
    });
}
// The same range as copy 3's, 0x1C to 0x8B, but in the fourth byte, the entry being laid out in
// the opposite byte order.
void MakeBlueBG_4_() {
    blueRamp([](int n, int b) -> std::uint8_t {
        const std::uint8_t e[4] = {0x80, 0, 0, std::uint8_t(0x1C + n)};
        return e[b];
    });
}

// The order matters: the fade pointer is cleared after the task reset, and the cursor is made
// after the object reset. The cursor stays hidden during two Driver calls and is shown after them.
void TestLoopInit() {
    DisplayOff();
    TestData = SEQPTR_TSTDAT;
    priorityAndFlip(EEPROM_Setting);
    PriorityInit();
    ActvInit();
    NoFadeLeft<3>();
    CycleInit();
    AnmObjInit();
    SubAnmInit();
    BgManInit();
    ShotManagerInit();
    HitManagerInit();
    FireManagerInit();
    blendRegisters(0, 0, 36);
    DisPause();
    SystemMode = 2;
    ProgPltSet(DataImageTableEntry(3, SysGraph, kSysGraphPalettes, "TestLoopInit"));
    SetKanjiCrOffSet(19);
    cursorObject<3>();
    MakeBlueBG();
    Driver<3>();
    Driver<3>();
    CursorShown<3>(true);
    soundReset();
}

// Follows copy 3's order with its own resets, but has no PriorityInit, sets other blend values and
// loads its palette blocks last, after the sound reset.
void TestLoopInit_2_() {
    DisplayOff_2_();
    TestData_2_ = headerTestData(2, Sequence_Ptr_2_);
    priorityAndFlip(EEPROM_Setting_2_);
    ActvInit_2_();
    NoFadeLeft<2>();
    CycleInit_2_();
    AnmObjInit_2_();
    SubAnmInit_2_();
    BgManInit_2_();
    ShotManagerInit_2_();
    HitManagerInit_2_();
    FireManagerInit_2_();
    blendRegisters(0x1E00, 16, 49);
    DisPause_2_();
    SystemMode = 2;
    PltSet_2_(0, 1, strcolor_2_.data());
    cursorObject<2>();
    MakeBlueBG_2_();
    Driver<2>();
    Driver<2>();
    CursorShown<2>(true);
    soundReset();
    PltBlockSet_2_(16, _NativePtr_2_(0x7A90C));
    PltBlockSet_2_(32, _NativePtr_2_(0x7A950));
    PltBlockSet_2_(48, _NativePtr_2_(0x7A994));
    // This block comes from copy 3's data through the unsuffixed loader, so copy 2's set-up
    // depends on copy 3's side too.
    PltBlockSet(0, _NativePtr_3_(0x250428BC));
}

// Shorter than the other two: it does not turn the display off, makes no Driver calls and leaves
// sound, sub-animations, shots, hits and fire alone. A change to the common steps has to be made
// in all three.
void TestLoopInit_4_() {
    TestData_4_ = headerTestData(4, Sequence_Ptr_4_);
    priorityAndFlip(EEPROM_Setting_4_);
    ActvInit_4_();
    NoFadeLeft<4>();
    CycleInit_4_();
    AnmObjInit_4_();
    BgManInit_4_();
    blendRegisters(0x1E00, 16, 49);
    DisPause_4_();
    SystemMode = 2;
    ProgPltSet_4_(DataImageTableEntry(4, SysGraph_4_, kSysGraphPalettes_4_, "TestLoopInit_4_"));
    SetKanjiCrOffSet_4_(19);
    cursorObject<4>();
    MakeBlueBG_4_();
    CursorShown<4>(true);
}

namespace {

// Keeps the bits of key that were not down before. With old 0x10 and key 0x30, pressed becomes
// 0x20 and old 0x30; the same key again gives 0.
void noRep(std::uint8_t key, std::uint8_t& old, std::uint8_t& pressed) {
    pressed = std::uint8_t(key & ~old);
    old = key;
}

// Like noRep for the masked bits only, but the input is read from pressed itself, which is then
// overwritten. With mask 0x01, pressed 0x01 and old 0, pressed stays 0x01 and old becomes 0x01;
// the same input again gives 0. Bits outside the mask keep their values in both.
void check(std::uint8_t mask, std::uint8_t& old, std::uint8_t& pressed) {
    const std::uint8_t in = pressed;
    pressed = std::uint8_t((pressed & ~mask) | (in & ~old & mask));
    old = std::uint8_t((old & ~mask) | (in & mask));
}

}  // namespace

// Meant for one call per look at the keys: a second call with Key unchanged finds no new bits and
// clears the presses.
void NoRepKey() {
    noRep(Key[0], NoRepOld1, NoRepNew1);
    noRep(Key[1], NoRepOld2, NoRepNew2);
}
void NoRepKey_4_() {
    noRep(Key[0], NoRepOld1_4_, NoRepNew1_4_);
    noRep(Key[1], NoRepOld2_4_, NoRepNew2_4_);
}
void Key1Check(std::uint8_t mask) {
    check(mask, NoRepOld1, NoRepNew1);
}
void Key2Check(std::uint8_t mask) {
    check(mask, NoRepOld2, NoRepNew2);
}
void Key1Check_4_(std::uint8_t mask) {
    check(mask, NoRepOld1_4_, NoRepNew1_4_);
}
void Key2Check_4_(std::uint8_t mask) {
    check(mask, NoRepOld2_4_, NoRepNew2_4_);
}

void TestLoop() {
    testLoop<3>(TestLoopInit, MainProcessOut, MainProcessIn, kRowsOperator, kRowsDeveloper, SP_ExitCnt);
}

void TestLoop_4_() {
    testLoop<4>(TestLoopInit_4_, MainProcessOut_4_, MainProcessIn_4_, kRowsOperator_4_, kRowsDeveloper_4_,
                SP_ExitCnt_4_);
}

void TestLoop_2_() {
    // Read before the set-up runs: Button1 held at this moment gives the developer list for this
    // call only.
    const bool developer = (Key[0] & kKeyButton1) != 0;
    const int rows = developer ? kMenuRowsDeveloper_2_ : kMenuRowsOperator_2_;
    TestLoopInit_2_();
    CursorY<2>(kCursorY);
    Frame<2>();
    printRows<2>(developer ? kRowsDeveloper_2_ : kRowsOperator_2_, rows, 0, 20);
    if (developer && SP_ExitCnt_2_ != 0) PrintCentred<2>(kVersion, 20, kColourSelected);
    int row = 0;
    // The row is not kept between calls. Up takes the last row, which is Exit, Down takes row 1,
    // and otherwise it is row 0.
    if (Exactly<2>(kKeyUp))
        row = rows - 1;
    else if (Exactly<2>(kKeyDown))
        row = 1;
    if (!AnyOf<2>(kKeyButtons) || Fading<2>()) return;
    Fade<2>(kFadeOutBlack, 2, 0, 6);
    if (row == rows - 1) return;
    (developer ? kScreensDeveloper_2_ : kScreensOperator_2_)[row]();
    Fade<2>(kFadeStop, 10, 0, 6);
    Fade<2>(kFadeOutBlack, 4, 0, 6);
    Frame<2>();
    CursorShown<2>(false);
    WaitFade<2>();
    TestLoopInit_2_();
}

// Puts the shared service state back to its starting values for all copies at once. The object
// numbers and data pointers are valid again only after a copy's set-up has run.
void ServiceReset() {
    MenuMode = MenuMode_4_ = kMenuOperator;
    CursorObjNo = CursorObjNo_2_ = CursorObjNo_4_ = 0;
    TestData = TestData_2_ = TestData_4_ = nullptr;
    NoRepOld1 = NoRepOld2 = NoRepNew1 = NoRepNew2 = 0;
    NoRepOld1_4_ = NoRepOld2_4_ = NoRepNew1_4_ = NoRepNew2_4_ = 0;
    // The next maintenance screen then reads the settings anew instead of using the codes loaded
    // before.
    MaintCodesForget();
    ViewerReset();
    StageSelectReset();
}
