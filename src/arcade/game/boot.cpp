/*
 * Boots the three copies one after another and then steps them. GameMain_2_ sets up copy 2 and
 * calls GameMain and GameMain_4_; all three write the same National, SystemTimer and SystemMode,
 * so the values of the last boot stand. The video set-ups share one register block and one sprite
 * list, which is why each boot checks MapVer first. After the boot SystemMode carries control: the
 * master loops run a game loop only while it is 1 and store the loop's result back into it.
 */
#include "arcade/game/boot.h"

#include <cstring>

#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/boot_state.h"
#include "arcade/color/blend.h"
#include "arcade/color/cycle.h"
#include "arcade/color/palette.h"
#include "arcade/color/vblank.h"
#include "arcade/game/machine.h"
#include "arcade/game/machine_3.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/key.h"
#include "arcade/phoneptr.h"
#include "arcade/settings.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/sprite/vdcobjatbreg.h"
#include "arcade/string/string.h"
#include "arcade/subanm/subanm_reset.h"
#include "arcade/vram.h"

std::uint32_t HiScorePoint_2_[kHiScores];
std::uint8_t HiScoreName_2_[kHiScores][4];
std::uint8_t HiScoreChar_2_[kHiScores];
std::uint8_t HiScoreStage_2_[kHiScores];
std::uint32_t HiScorePoint_4_[kHiScores];
std::uint8_t HiScoreName_4_[kHiScores][4];
std::uint8_t HiScoreChar_4_[kHiScores];
std::uint8_t HiScoreStage_4_[kHiScores];

namespace {

constexpr int kBootEffect_2_ = 151;  // "2_bomb1a"
constexpr int kBootEffect = 399;     // "3_wcredit"
constexpr std::uint8_t kHiScoreNameCode = 30;
constexpr std::size_t kPaletteFill = 0x4000;

// Bytes 14 and 18 of the video register block differ between the copies.
void videoRegisters(std::uint8_t byte14, std::uint8_t byte18) {
    // Bytes 0 to 7 are cleared and 8 to 18 come from from8, so byte14 sits at index 6 and lands at
    // 8 + 6 = 14. Adding or dropping an entry moves all that follow. Bytes 19, 22, 24 to 27 and 29
    // keep what they held.
    std::uint8_t* r = SysReg_Addr + kVideoRegOffset;
    std::memset(r, 0, 8);
    const std::uint8_t from8[] = {0x35, 0x67, 0x20, 0x87, 0x0F, 0x10, byte14, 0x38, 0x00, 0xAA, byte18};
    std::memcpy(r + 8, from8, sizeof from8);
    r[20] = 0x83;
    r[21] = 0xFF;
    r[23] = 0x0E;
    r[28] = 0x08;
    r[30] = 0;
    r[31] = 0;
}

// Stores the word low byte first whatever the host's byte order: 0x40000000 becomes 00 00 00 40.
void putWord(std::uint8_t* p, std::uint32_t w) {
    p[0] = std::uint8_t(w);
    p[1] = std::uint8_t(w >> 8);
    p[2] = std::uint8_t(w >> 16);
    p[3] = std::uint8_t(w >> 24);
}

// Records 0 and 1: a 16 x 16 sprite of the copy off screen at (-16, -16).
void blankHeaders(std::uint32_t word0) {
    for (int n = 0; n < 2; ++n) {
        std::uint8_t* rec = VDCAtb_Addr + kVdcAtbRecordSize * std::size_t(n);
        putWord(rec, word0);
        putWord(rec + 4, 0x3F003F00);
        putWord(rec + 8, 0);
    }
    // The count includes both headers, so records appended at Atb_Cnt start after them.
    Atb_Cnt = 2;
}

void listHead() {
    putWord(VDCAtb_Addr + kVdcPrtOffset, 0x40000000);
}

// The set-ups test this before any write, so a boot without these memory blocks skips the
// registers and still initialises the rest.
bool videoMemory() {
    return SysReg_Addr && VDCAtb_Addr;
}

void videoSetUp_4_() {
    if (!videoMemory()) return;
    videoRegisters(0x20, 0x20);
    VDCConst_Addr = ConstTable_4_.data();
    std::memset(VDCPlt_Addr_4_, 0xFF, kPaletteFill);
    blankHeaders(0xFFF023F0);
    listHead();
}

// Copy 3's video register block, palette memory and sprite writer; the boot
// and VDC_Init share it.
void videoSetUp_3_() {
    if (!videoMemory()) return;
    videoRegisters(0x20, 0x20);
    std::memset(VDCPlt_Addr_3_, 0xFF, kPaletteFill);
    VdcObjAtbReg(0, nullptr);
    listHead();
}

// Row 0 gets 15000 points and row 9 gets 6000. With shipsRun the ships go from 1 to 5 twice,
// because row 5 gives 5 % 5 + 1 = 1 again; without it every row has ship 1.
void hiScores(std::uint32_t* points, std::uint8_t (*names)[4], std::uint8_t* ships, std::uint8_t* stages,
              bool shipsRun) {
    for (int i = 0; i < kHiScores; ++i) {
        points[i] = std::uint32_t(15000 - 1000 * i);
        for (int c = 0; c < 3; ++c) names[i][c] = kHiScoreNameCode;
        ships[i] = shipsRun ? std::uint8_t(i % 5 + 1) : 1;
        stages[i] = 0;
    }
}

// Debug permission from player 1's keys 1..3; the machine stays stopped
// (2) unless the test switch is on.
void debugAndMode() {
    // The three bits must be down together: 0x0E passes, 0x0C does not. After a full boot neither
    // result lasts, because GameMain_4_ ends by setting both variables to 0.
    DebugOk = (Key[0] & 0x0E) == 0x0E ? 1 : 0;
    SystemMode = (ExKey & 0x20) ? 0 : 2;
}

// Table words are 4 bytes wide, so word 2 is read at SysGraph_4_ + 8. A zero SysGraph_4_ gives
// null instead of an address close to 0.
const std::uint8_t* sysGraphList_4_(int word) {
    return SysGraph_4_ ? DataImageAddressAt(4, SysGraph_4_ + 4 * word) : nullptr;
}

}  // namespace

void VDC_Init_2_() {
    if (!videoMemory()) return;
    // The screen setting has to be in place before this runs, since it chooses byte 14: 0xE0 for
    // 1, 0x20 for any other value.
    videoRegisters(EEPROM_Setting_2_[kSettingScreen] == 1 ? 0xE0 : 0x20, 0x30);
    std::memset(VDCPlt_Addr_2_, 0xFF, kPaletteFill);
    blankHeaders(0x03F003F0);
    listHead();
}

void VDC_Init() {
    if (!videoMemory()) return;
    SysReg_Addr[kSysRegPreset] = 0x84;
    // Only bit 7 is added, so the frame-ready bit 0 that the drivers set in the same register is
    // kept.
    SysReg_Addr[kSysRegFrameDone] |= 0x80;
    videoSetUp_3_();
}

void VDC_Init_4_() {
    videoSetUp_4_();
}

void Hi_Score_2_() {
    hiScores(HiScorePoint_2_, HiScoreName_2_, HiScoreChar_2_, HiScoreStage_2_, false);
}

void Hi_Score_4_() {
    hiScores(HiScorePoint_4_, HiScoreName_4_, HiScoreChar_4_, HiScoreStage_4_, true);
}

void GameMain_2_() {
    National = 2;
    SystemTimer = 0;
    CheckTimer = 0;
    V_FuncNo_2_ = 0;
    // Set here as well as in blankHeaders, because the video branch below is skipped when another
    // copy is played.
    Atb_Cnt = 2;
    SoundInit();
    Effect(kBootEffect_2_);
    ActvInit_2_();
    if (MapVer == 2) {
        VDC_Init_2_();
        BgInit_2_();
    }
    CycleInit_2_();
    AnmObjInit_2_();
    SubAnmInit_2_();
    BgManInit_2_();
    DataAddressInit_2_();
    Hi_Score_2_();
    DisPause_2_();
    SystemMode = 0;
    PltSet_2_(0, 1, strcolor_2_.data());
    PltSet_2_(1, 1, redcolor_2_.data());
    GameDataInit_2_();
    debugAndMode();
    // These two boots set National again, so it ends as 1 and not as the 2 written above.
    GameMain();
    GameMain_4_();
}

void GameMain() {
    National = 1;
    SystemTimer = 0;
    V_FuncNo = 0;
    SoundInit();
    Effect(kBootEffect);
    ActvInit();
    IOInit();
    if (MapVer == 3) {
        videoSetUp_3_();
        BgManInit();
    }
    MixInit();
    CycleInit();
    AnmObjInit();
    SubAnmInit();
    DataAddressInit();
    DisPause();
    SystemMode = 0;
    SetKanjiCrOffSet(19);
    LightColorFlg = 0;
    GameDataInit();
    debugAndMode();
}

void GameMain_4_() {
    National = 1;
    SystemTimer = 0;
    V_FuncNo_4_ = 0;
    Atb_Cnt = 2;
    SoundInit();
    ActvInit_4_();
    if (MapVer == 4) {
        videoSetUp_4_();
        BgManInit_4_();
    }
    CycleInit_4_();
    AnmObjInit_4_();
    SubAnmInit_4_();
    DataAddressInit_4_();
    Hi_Score_4_();
    LifeTimer_4_ = 0;
    IncDayCounter_4_ = 0;
    DisPause_4_();
    SystemMode = 0;
    SetKanjiCrOffSet_4_(19);
    ProgPltSet_4_(sysGraphList_4_(2));
    PltSet_4_(1, 1, redcolor_4_.data());
    GameDataInit_4_();
    SystemMode = 0;
    DebugOk = 0;
}

void MainLoop_2_() {
    if (SystemMode == 1) {
        // Once the game loop returns anything but 1, the next call falls through to the report
        // below, so the caller has to stop stepping or set SystemMode to 1 again.
        SystemMode = std::int16_t(GameLoop_2_());
        return;
    }
    AssertLog(1, "MainLoop_2_", "Unknown SystemMode", 0);
    SystemMode = 0;
}

std::int16_t MainLoop() {
    if (SystemMode != 1) {
        SystemMode = 0;
        return 0;
    }
    SystemMode = std::int16_t(GameLoop());
    return SystemMode;
}

void MainLoop_4_() {
    // GameLoop_4_ gives -1 when its machine has left; that stays in SystemMode and makes later
    // calls do nothing until it is 1 again.
    if (SystemMode == 1) SystemMode = std::int16_t(GameLoop_4_());
}

void FRC_Init() {}
void FRC_Set() {}

void NogoDebugerInit_2_() {}
void NogoDebuger_2_() {}
void NogoDebugerInit_4_() {}
void NogoDebuger_4_() {}
int BreakPointCheck_2_() {
    return 0;
}
int BreakPointCheck_4_() {
    return 0;
}
int DebugLoop_2_() {
    return 3;
}
