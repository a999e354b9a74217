// The ready screen's start, the bookkeeping of a stage start and the hooks
// through which the tutorial starts its chapters here.
#include "app/core/game_manager.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/areas.h"
#include "app/rules/endless.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "map/menu_map.h"
#include "map/menu_map_cash.h"
#include "map/popup_ready2.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"
#include "online/firebase_manager.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/step_data.h"

namespace {

constexpr int kPlayScene = 2;
constexpr int kDifficult = 17;
constexpr int kCurStage = 2;                 // scoreInfo: the stage the map's plane stands on
constexpr int kVungleOn = 12;                // userInfo
constexpr int kVideoCoolTime = 9;            // userInfo slot: the next free-ruby video's second
constexpr int kVideosToday = 7;              // userInfo slot
constexpr int kVideosBeforeOff = 9;
// Flag n lies at base + n. Chapter flags therefore have cells 23 to 42, numbers 0 to 19; a chapter
// 20 would share its cell with arrow flag 0.
constexpr int kChapterFlags = 23, kArrowFlags = 43;  // userInfo
constexpr int kItemArrowFlag = 3;
constexpr int kArrowDown = 0;
// The same cell as chapterDone(14), since 23 + 14 = 37.
constexpr int kPartnerChapterFlag = 37;  // userInfo: the partner tutorial's done flag

bool chapterDone(int n) { return userInfo[kChapterFlags + n] != 0; }
bool arrowSet(int n) { return userInfo[kArrowFlags + n] != 0; }

}  // namespace

// Reports the start, spends the wing and records the stage. The stage number counts from 1, while
// the area lookup and scoreInfo take it from 0.
void onStart_Last2() {
    FirebaseManager* firebase = FirebaseManager::In();
    firebase->analyticsInGame();
    const int number = stepU16(step_at::kStage);
    firebase->analyticsUserProperty(1, strFormat("%d %c", number, userInfo[kDifficult] ? 'h' : 'n'));
    firebase->analyticsUserProperty(2, intToStr(hAreaInStage(number - 1)));
    GameManager::In()->easyTracker("InGame");
    SaveManager* save = SaveManager::In();
    // Comes before saveItemInfo, so that its change is part of that save.
    fWingSub();
    save->saveItemInfo(1);
    scoreInfo[kCurStage] = number - 1;
    save->saveScoreInfo(1);
    // Runs only while the flag is 0: the next video's time is reset, and the flag is set again if
    // today's count is 9 or less. The struct is saved in this branch only.
    if (userInfo[kVungleOn] == 0) {
        setNMS(userInfo[kVideoCoolTime], 0);
        if (getNMS(userInfo[kVideosToday]) <= kVideosBeforeOff) userInfo[kVungleOn] = 1;
        save->saveDataStruct();
    }
}

void PopupReady2::onStart_B(CRSprite*) {
    if (isVisibled(m_nExtra)) return;
    if (fItemCountReal(kItemWings) < 1) {
        GameManager::In()->toast(0);
        onWing_B(nullptr);
        return;
    }
    // Stops the partner roulette's clock. It comes after the wing test, so a refused start leaves
    // the screen running.
    unscheduleUpdate();
    onStart_Last2();
    if (MenuLayer* map = getLayer())
        if (auto* cash = dynamic_cast<MenuMapCash*>(map->getChildByTag(kIdCashBar))) {
            // The wing is drawn from the middle of the start button, in world coordinates because
            // the cash bar belongs to another layer. Without a bar the start simply goes on.
            eng::Vec2 from;
            if (CRSprite* start = getButton(m_nStart)) {
                const eng::Size& size = start->getContentSize();
                from = start->convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2));
            }
            cash->drawWing(from);
        }
    endlessMode = 0;
    addDoorClose(kPlayScene);
    initOn();
}

// --- the tutorial ---

void PopupReady2::arrowDone(int flag) {
    userInfo[kArrowFlags + flag] = 1;
    SaveManager::In()->saveDataStruct();
    if (auto* map = dynamic_cast<MenuMap*>(getLayer())) map->clearTutoArrow(flag);
}

void PopupReady2::runTutorialHooks() {
    PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
    if (tutorial->chapter == 2 && tutorial->step == 3 && !chapterDone(2))
        addPopup(eng::createAutoreleased<PopupTutorial>(), PopupTutorial::kId);
    // Resumes a tutorial that was waiting for a stage start by pressing the start button for the
    // player; clearing resume keeps a later call from starting again.
    if (tutorial->resume && tutorial->chapter == 3) {
        onStart_B(getButton(m_nStart));
        tutorial->resume = 0;
    }
    // The value counts from 0, as onStart_Last2 stores it, so case 1 is stage number 2.
    switch (scoreInfo[kCurStage]) {
        case 1:
            tutorial->setTutorialData(14, 1);
            if (chapterDone(8) && arrowSet(2) && !arrowSet(7)) arrowDone(7);
            break;
        case 2:
            if (chapterDone(14) && arrowSet(5) && !arrowSet(6)) arrowDone(6);
            tutorial->setTutorialData(18, 1);
            // Chapters of one stage are chained: 15 is asked for only when 18 is done, so the two
            // do not compete.
            if (chapterDone(18)) tutorial->setTutorialData(15, 1);
            break;
        case 3:
            tutorial->setTutorialData(11, 1);
            if (chapterDone(11) && arrowSet(12) && !arrowSet(13)) arrowDone(13);
            break;
        case 4:
            tutorial->setTutorialData(19, 1);
            if (chapterDone(19)) {
                if (arrowSet(10) && !arrowSet(11)) arrowDone(11);
                tutorial->setTutorialData(17, 1);
            }
            break;
        default: break;
    }
}

// Step 0 marks the partner draw as free, step 1 points at the first item until its arrow flag is
// set; other steps do nothing.
void PopupReady2::setArrow(int step) {
    if (step == 0) {
        // The partner tutorial's draw is free.
        if (scoreInfo[kCurStage] == 1 && (optionInfo.freePartner == 0 || userInfo[kPartnerChapterFlag] == 0)) {
            changeSprite(m_nPartCaption, "ready_txt_partner_free");
            changeVisible(m_nPriceBox, false);
        }
        return;
    }
    if (step != 1 || arrowSet(kItemArrowFlag)) return;
    eng::Node* first = getChildByTag(m_anItem[0]);
    CRSprite* button = getButton(m_anItem[0]);
    if (!first || !button) return;
    // The old arrow is removed first, so repeated calls leave a single one.
    if (m_nArrow) removeChildByTag(m_nArrow);
    m_nArrow = addArrowAniCenter(first, 999, kArrowDown, eng::Vec2(0, button->getContentSize().height / 2));
}
