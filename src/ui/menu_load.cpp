/*
 * Carries a scene id through a short-lived router layer in fixed stages. Entering it switches the
 * arcade state first, so the target scene is built with that memory already set up or released.
 * The target is built only after the incoming transition has finished, in a single update. g_pGrp
 * and g_bitmap are globals shared with play: the set-up fills them and the tear-down empties them.
 */
#include "ui/menu_load.h"

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/random.h"
#include "app/sound/sound.h"
#include "app/text/dates.h"
#include "arcade/actv.h"
#include "arcade/boot_state.h"
#include "arcade/game/boot.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "arcade/vram.h"
#include "platform/engine/director.h"
#include "play/video/czemgrp.h"
#include "play/video/raster.h"
#include "play/video/video_renderer.h"
#include "save/step_data.h"
#include "ui/host.h"
#include "ui/logo_layer.h"
#include "ui/logo_title.h"

eng::Scene* MenuLoad::scene(int sceneId) {
    return sceneOf<MenuLoad>(sceneId);
}

bool MenuLoad::init(int sceneId) {
    if (!MenuLayer::init(kIdLoad, false)) return false;
    m_nSceneId = sceneId;
    m_nBackTag = 0;
    setScale(CZEMGrp::fMenuScaleY);
    return true;
}

void MenuLoad::onEnter() {
    // Ids from 15 up skip the door's entry step, matching the plain replacement in update.
    if (m_nSceneId < kDoorBelow)
        MenuDoor::onEnter();
    else
        MenuLayer::onEnter();
    networkOff();
    if (m_nSceneId == 2 || m_nSceneId == 5)
        setUpArcade();
    else
        tearDownArcade();
}

void MenuLoad::onEnterTransitionDidFinish() {
    MenuDoor::onEnterTransitionDidFinish();
    scheduleUpdate();
}

eng::Scene* MenuLoad::routeScene(int sceneId) {
    // Sheets and music are prepared before the scene that follows them is created.
    switch (sceneId) {
        case 2:
        case 5:
            loadPList("ihd/21_ingame");
            loadPList("ihd/23_inover");
            return createPlayScene();
        case 6:
        case 21:
            MusicInit();
            return createInfiniteScene();
        case 8:
            loadPList("ihd/logo");
            return LogoLayer::scene();
        case 9:
            return LogoTitle::scene();
        case 12:
            MusicInit();
            return createMapScene(0);
        case 13:
        case 17:
        case 18:
        case 20:
            return createMapScene(1);
        case 14:
            return createMapScene(5);
        case 15:
        case 19:
            return createMapScene(0);
        case 16:
            return createMapScene(4);
        default:
            return nullptr;
    }
}

void MenuLoad::update(float) {
    // Together with m_bRouted this limits a router to one attempt, even if it is entered and
    // scheduled again.
    unscheduleUpdate();
    if (m_bRouted) return;
    m_bRouted = true;
    // A scene change already under way wins: the router is leaving.
    eng::Director* director = eng::Director::getInstance();
    if (director->getPendingScene()) return;
    eng::Scene* next = routeScene(m_nSceneId);
    if (!next) return;
    // Popups are cleared and input locked only once a target exists.
    clearPopup(false);
    swapping();
    if (m_nSceneId < kDoorBelow) {
        if (eng::Scene* doors = TransitionOpenDoor::create(kOpenTime, next)) director->replaceScene(doors);
    } else {
        director->replaceScene(next);
    }
}

void MenuLoad::setUpArcade() {
    GameAwake();
    MapVer = stepData[2];
    GameManager::In()->keepScreenOn();
    VdcMemoryAlloc();
    varneksh_state_set_memory();
    varneksh_state_video_start();
    // Play can be entered again with no tear-down between, so the old screen object goes first;
    // deleting null does nothing.
    delete g_pGrp;
    g_pGrp = new CZEMGrp();
    // Must follow the new object, whose frame it wraps.
    g_bitmap.wrap(g_pGrp->frame(), kFrameWidth, kFrameHeight, kFrameWidth);
    Seed(std::uint32_t(getmillisecond()));
    Player1 = &Player[0];
    Player2 = &Player[1];
    Player3 = &Player[2];
    Player4 = &Player[3];
    ActvBlankAlloc();
    GameMain_2_();
    // Set after the boot call, so these values are the ones that stand.
    SystemMode = 1;
    NowGameMode_2_ = 0;
}

void MenuLoad::tearDownArcade() {
    // The game is closed while its memory still exists; the frees come after.
    GameClose();
    releaseStageBanks();
    VdcMemoryFree();
    if (g_pGrp) {
        delete g_pGrp;  // empties g_bitmap
        // Left null so that the delete in the next set-up has nothing to free twice.
        g_pGrp = nullptr;
    }
    varneksh_state_video_end();
    varneksh_state_set_memory();
    ActvBlankFree();
}
