#include "arcade/game/drivers.h"

#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/boot_state.h"
#include "arcade/color/blend.h"
#include "arcade/color/cycle.h"
#include "arcade/color/vblank.h"
#include "arcade/fire/fire.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/host.h"
#include "arcade/iokey.h"
#include "arcade/item/item.h"
#include "arcade/key.h"
#include "arcade/now_frame.h"
#include "arcade/player/player_manager.h"
#include "arcade/shot/shot.h"
#include "arcade/sprite/priority_manager.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/string/string.h"
#include "arcade/subanm/subanm.h"
#include "arcade/vram.h"

namespace {

inline void run(const char* name, void (*manager)()) {
    FrameTrace(name);
    manager();
}
// A manager step under its own name in the trace.
#define STEP(manager) run(#manager, manager)

// The first thing of every driver call.
void driverStart() {
    if (FrameDriverHook) FrameDriverHook();
}

void emptyList() {
    FrameTrace("Prt_Cnt = 0");
    Prt_Cnt = 0;
}

void recordsFromTwo() {
    FrameTrace("Atb_Cnt = 2");
    Atb_Cnt = 2;
}

void countFrame() {
    FrameTrace("SystemTimer += 1");
    ++SystemTimer;
}

void countFrame_4_() {
    countFrame();
    FrameTrace("LifeTimer_4_ += 1");
    ++LifeTimer_4_;
}

void drawn(bool shown) {
    FrameTrace(shown ? "RealDrawing = 1" : "RealDrawing = 0");
    RealDrawing = shown ? 1 : 0;
}

// A player manager that sees demo bytes in place of players 1's and 2's keys.
void withDemoKeys(const char* name, void (*manager)(), const std::uint8_t* p1, const std::uint8_t* p2) {
    const std::uint8_t live[2] = {Key[0], Key[1]};
    if (p1) Key[0] = *p1;
    if (p2) Key[1] = *p2;
    run(name, manager);
    Key[0] = live[0];
    Key[1] = live[1];
}

void colours_4_() {
    STEP(VblankManager_4_);
    STEP(CycleManager_4_);
    STEP(MixManager_4_);
}

void colours_2_() {
    STEP(VblankManager_2_);
    STEP(CycleManager_2_);
    STEP(MixManager_2_);
}

void colours_3_() {
    STEP(VblankManager);
    STEP(CycleManager);
    STEP(MixManager);
}

void background_3_4_() {
    if (MapVer == 3) STEP(BgManager);
    if (MapVer == 4) STEP(BgManager_4_);
}

void flip_3_4_() {
    if (MapVer == 3) STEP(BgFlip);
    if (MapVer == 4) STEP(BgFlip_4_);
}

// Copy 3's pods, tasks, effects and objects, and the shared items, shots and
// bullets: the players have moved, the collisions are still to come.
void copy3AndShared() {
    STEP(OptionManager);
    STEP(ActvManager);
    STEP(SubAnmManager);
    STEP(ItemManager);
    STEP(ShotManager);
    STEP(AnmObjManager);
    STEP(FireManager);
}

// The in-game frame of all three copies and its two undrawn forms.
enum class InGame { Drawn, Skip, Boss };

int inGame(InGame form) {
    emptyList();
    STEP(KeyManager_2_);
    STEP(GetNowFrame);
    STEP(PlayerManager_4_);
    STEP(ActvManager_4_);
    STEP(PriorityInit);
    STEP(PlayerManager);
    copy3AndShared();
    STEP(ActvManager_2_);
    STEP(PlayerManager_2_);
    STEP(AnmObjManager_2_);
    STEP(AnmObjManager_4_);
    STEP(SubAnmManager_2_);
    STEP(SubAnmManager_4_);
    if (MapVer == 2) STEP(BgManager_2_);
    if (form != InGame::Boss) STEP(HitManager);
    if (form == InGame::Drawn) {
        STEP(StringManager_4_);
        STEP(StringManager_2_);
        STEP(StringManager);
        STEP(PriorityManager_2_);
    } else {
        STEP(PriorityManager_Skip_2_);
    }
    background_3_4_();
    recordsFromTwo();
    flip_3_4_();
    if (form != InGame::Boss) {
        STEP(StringValueInawake);
        STEP(StringValueInawake_2_);
        STEP(StringValueInawake_4_);
    }
    colours_4_();
    colours_2_();
    colours_3_();
    countFrame();
    drawn(form == InGame::Drawn);
    return 0;
}

// The end of copy 4's in-game frames: the frame is counted before the pages swap.
void mergeAndCount_4_() {
    STEP(PriorityManager_4_);
    recordsFromTwo();
    countFrame_4_();
    STEP(BgFlip_4_);
    STEP(StringValueInawake_4_);
    colours_4_();
}

// One frame of copy 4's own game; the triple-speed driver runs three with
// sound effects off during the tasks.
void inGame_4_(bool effectsOff) {
    emptyList();
    STEP(KeyManager_4_);
    STEP(GetNowFrame);
    STEP(PlayerManager_4_);
    if (effectsOff) {
        const std::int32_t was = NowEffectSoundOff;
        NowEffectSoundOff = 1;
        STEP(ActvManager_4_);
        NowEffectSoundOff = was;
    } else {
        STEP(ActvManager_4_);
    }
    STEP(SubAnmManager_4_);
    STEP(StringManager_4_);
    STEP(BgManager_4_);
    mergeAndCount_4_();
}

// Copy 4's frame for its service modes, and the same with demo players.
void ownFrame_4_(bool demo, const std::uint8_t* p1, const std::uint8_t* p2) {
    emptyList();
    STEP(KeyManager_4_);
    STEP(GetNowFrame);
    if (demo) withDemoKeys("PlayerManager_4_", PlayerManager_4_, p1, p2);
    STEP(ActvManager_4_);
    STEP(SubAnmManager_4_);
    STEP(BgManager_4_);
    STEP(BgFlip_4_);
    STEP(StringManager_4_);
    STEP(PriorityManager_4_);
    recordsFromTwo();
    STEP(StringValueInawake_4_);
    colours_4_();
    countFrame_4_();
}

// Copy 3's own frames tell the video side that the frame is complete.
void frameReady() {
    FrameTrace("SysReg_Addr[221] |= 1");
    if (SysReg_Addr) SysReg_Addr[kSysRegFrameDone] |= 1;
}

// The end of copy 3's frames after the pages swap: text objects freed, the
// vblank queue, cycles and blends, then the frame is ready.
void releasesAndColours_3_() {
    STEP(StringValueInawake);
    colours_3_();
    frameReady();
}

// Copy 3's plain frame, and with the players, pods and collisions (the _I
// frame): the backgrounds before the sprite list.
void ownFrame_3_(bool players) {
    emptyList();
    STEP(GetNowFrame);
    STEP(KeyManager);
    STEP(PriorityInit);
    if (players) {
        STEP(PlayerManager);
        STEP(OptionManager);
    }
    STEP(ActvManager);
    STEP(SubAnmManager);
    STEP(ShotManager);
    STEP(AnmObjManager);
    STEP(FireManager);
    if (players) STEP(HitManager);
    STEP(BgManager);
    STEP(BgFlip);
    STEP(StringManager);
    STEP(PriorityManager);
    recordsFromTwo();
    releasesAndColours_3_();
    countFrame();
}

// Copy 3's managers from the pods to the collisions, as its in-game and demo
// frames run them.
void playField_3_() {
    copy3AndShared();
    STEP(HitManager);
    STEP(StringManager);
    STEP(PriorityManager);
    STEP(BgManager);
}

}  // namespace

int WaitDisplayFrame_G_2_() {
    driverStart();
    return inGame(InGame::Drawn);
}

int WaitDisplayFrame_G_Skip_2_() {
    driverStart();
    return inGame(InGame::Skip);
}

int WaitDisplayFrame_G_Boss_2_() {
    driverStart();
    return inGame(InGame::Boss);
}

int WaitDisplayFrame_2_() {
    driverStart();
    emptyList();
    STEP(KeyManager_2_);
    STEP(GetNowFrame);
    STEP(ActvManager_2_);
    STEP(AnmObjManager_2_);
    STEP(SubAnmManager_2_);
    if (MapVer == 2) STEP(BgManager_2_);
    STEP(StringManager_2_);
    STEP(PriorityManager_2_);
    recordsFromTwo();
    STEP(StringValueInawake_2_);
    colours_2_();
    countFrame();
    drawn(true);
    return 0;
}

int WaitDisplayFrame_T_2_() {
    driverStart();
    emptyList();
    STEP(KeyManager_2_);
    STEP(GetNowFrame);
    STEP(PriorityInit);
    copy3AndShared();
    STEP(ActvManager_2_);
    STEP(AnmObjManager_2_);
    STEP(SubAnmManager_2_);
    if (MapVer == 2) STEP(BgManager_2_);
    STEP(HitManager);
    STEP(StringManager_2_);
    STEP(StringManager);
    STEP(PriorityManager_2_);
    if (MapVer == 3) STEP(BgManager);
    recordsFromTwo();
    if (MapVer == 3) STEP(BgFlip);
    STEP(StringValueInawake);
    STEP(StringValueInawake_2_);
    colours_2_();
    colours_3_();
    drawn(false);
    return 0;
}

int WaitDisplayFrame_D_2_(const std::uint8_t* p1, const std::uint8_t* p2) {
    driverStart();
    emptyList();
    STEP(KeyManager_2_);
    STEP(GetNowFrame);
    STEP(ActvManager_2_);
    withDemoKeys("PlayerManager_2_", PlayerManager_2_, p1, p2);
    STEP(AnmObjManager_2_);
    STEP(SubAnmManager_2_);
    STEP(BgManager_2_);
    STEP(StringManager_2_);
    STEP(PriorityManager_2_);
    recordsFromTwo();
    STEP(StringValueInawake_2_);
    colours_2_();
    drawn(true);
    return 0;
}

int WaitDisplayFrame_4_() {
    driverStart();
    ownFrame_4_(false, nullptr, nullptr);
    return 0;
}

int WaitDisplayFrame_G_4_() {
    driverStart();
    inGame_4_(false);
    return 0;
}

int WaitDisplayFrame_GT_4_() {
    driverStart();
    FrameTrace("IOKey |= 0x08");
    IOKey[0] |= kIOKeyShot;
    IOKey[1] |= kIOKeyShot;
    for (int pass = 0; pass < 3; ++pass) inGame_4_(true);
    return 0;
}

int WaitDisplayFrame_D_4_(const std::uint8_t* p1, const std::uint8_t* p2) {
    driverStart();
    ownFrame_4_(true, p1, p2);
    return 0;
}

int WaitDisplayFrame_T_4_() {
    driverStart();
    emptyList();
    STEP(GetNowFrame);
    STEP(ActvManager_4_);
    STEP(SubAnmManager_4_);
    STEP(BgManager_4_);
    mergeAndCount_4_();
    STEP(DummyUpdate);
    return 0;
}

int WaitDisplayFrame() {
    driverStart();
    ownFrame_3_(false);
    return 0;
}

int WaitDisplayFrame_I() {
    driverStart();
    ownFrame_3_(true);
    return 0;
}

int WaitDisplayFrame_G() {
    driverStart();
    emptyList();
    STEP(KeyManager);
    STEP(GetNowFrame);
    STEP(PriorityInit);
    STEP(PlayerManager);
    playField_3_();
    countFrame();
    recordsFromTwo();
    STEP(BgFlip);
    releasesAndColours_3_();
    return 0;
}

int WaitDisplayFrame_D(const std::uint8_t* key1, const std::uint8_t* key2) {
    driverStart();
    emptyList();
    STEP(KeyManager);
    STEP(GetNowFrame);
    withDemoKeys("PlayerManager", PlayerManager, key1, key2);
    STEP(PriorityInit);
    playField_3_();
    recordsFromTwo();
    STEP(BgFlip);
    releasesAndColours_3_();
    countFrame();
    return 0;
}
