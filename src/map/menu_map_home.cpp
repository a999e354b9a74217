/*
 * Runs the home page of the world map, from loading its sheets to opening popups from its buttons.
 * init loads the sheets and picks the operator, but the nodes are built only when the enter
 * transition has finished, and until then noInit() holds the buttons back. The page then chooses
 * between the tutorial, the first gift and the daily popup, and each closed popup leads back
 * through postPopup into dailyCheck. The stored tags of the nodes tie the parts together: marks,
 * labels, arrows and language changes all find their targets by them.
 */
#include "map/menu_map_home.h"

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/endless.h"
#include "app/rules/mail.h"
#include "app/rules/missions.h"
#include "app/rules/operators.h"
#include "app/rules/areas.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "map/menu_map.h"
#include "map/menu_map_ui.h"
#include "map/popup_tutorial.h"
#include "map/popup_tutorial_proceeding.h"
#include "map/tutorial_data.h"
#include "online/native_utils.h"
#include "platform/base/log.h"
#include "platform/engine/skeleton.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_daily.h"
#include "shop/popup_exit.h"
#include "shop/popup_first_gift.h"
#include "shop/popup_home_friend.h"
#include "shop/popup_home_option.h"
#include "shop/popup_mail.h"
#include "shop/popup_stroke.h"
#include "ui/popup_box.h"

namespace {

const char* const kTag = "MenuMapHome";
const char* const kSheets[] = {"ihd/11_home", "ihd/11_main", "ihd/66_deckplane", "ihd/91_oper_face",
                               "ihd/11_main_oper_icon"};
// The %s is left for strCountry to fill, so changeLanguage can build the same three names again
// for another language.
const char* const kModeFrames[] = {"%s/main_btn_multi_mode", "%s/main_btn_mission_mode", "%s/main_btn_infinitemode"};
constexpr int kFirstEntryBit = 8;
constexpr int kPopEntry = 7;
// The first-visit gift: ten of each of these materials, then gold and rubies.
constexpr int kGiftKinds[] = {32, 31, 30, 28, 27, 26, 25, 24, 23, 22, 21, 20};
constexpr int kGiftCount = 10, kGiftGold = 20000, kGiftRubies = 30;
constexpr int kGiftMailType = 1, kGiftMessage = 410;
constexpr int kNoClockMessage = 59;
constexpr int kArrowRight = 2;
constexpr int kArrowZ = 999;
// userInfo entries.
constexpr int kTutorialFlag = 23, kTutorialArrowFlag = 43, kReviewFirst = 16;
constexpr int kStrokeReady = 2;

// Chapter flags start at entry 23 and arrow flags at 43, so chapter 4 is entry 27 and chapter 19
// is entry 42. A chapter 20 would read arrow 0's flag. Without userInfo nothing counts as done.
bool tutorialDone(int chapter) { return userInfo && userInfo[kTutorialFlag + chapter] != 0; }
bool arrowDone(int k) { return userInfo && userInfo[kTutorialArrowFlag + k] != 0; }

const char* messageText(int n) {
    return MessageText && n >= 0 && n < kMessageTexts && MessageText[n] ? MessageText[n] : "";
}

// An offset of exactly 0 is taken to mean that no server time has been received.
bool hasServerTime() { return GameManager::In()->getServerClockOffset() != 0; }

// Every entry point that other screens and the Java side call leaves a trace
// line, so that a hand-over can be followed in the log.
void trace(const char* what) { platform::log(platform::LogLevel::Debug, kTag, "%s", what); }

}  // namespace

// Gives null when the current layer is not the map or the map has no home page at the moment, so
// callers have to test the result.
MenuMapHome* MenuMapHome::running() {
    auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer());
    return map ? dynamic_cast<MenuMapHome*>(map->getChildByTag(MenuMap::kTagHome)) : nullptr;
}

// Mirrors the loads, and does nothing if init stopped before them. The face sheet's name is
// rebuilt from m_nFace, so that value has to stay as init set it or a different sheet would be
// unloaded. Only plane ids 0 to 5 have a plane sheet to give back here.
MenuMapHome::~MenuMapHome() {
    if (!m_bSheets) return;
    for (const char* sheet : kSheets) unloadPList(sheet);
    unloadPList(strKind("ihd/91_unit00", m_nFace));
    if (m_nPlaneId >= 0 && m_nPlaneId <= 5) unloadPList(strKind("ihd/94_deck_plane_ani00", m_nPlaneId));
}

bool MenuMapHome::init() {
    if (!MenuLayer::init(kId, true)) return false;
    // Stays in force until initOff in onEnterTransitionDidFinish; in between, the button handlers
    // return at once because their nodes are not ready.
    initOn();
    if (hasServerTime()) initGlobalDayUtc();
    checkOn(kFirstEntryBit);
    for (const char* sheet : kSheets) loadPList(sheet);
    const int use = fOperatorFindForUse(1);
    auto& cards = SaveManager::In()->operatorList;
    // The pointer is borrowed from the save's list, which keeps ownership, so it must not outlive
    // that card. A negative or too large index gives null, and face 0 is used instead.
    m_pOperator = use >= 0 && std::size_t(use) < cards.size() ? cards[std::size_t(use)].get() : nullptr;
    m_nFace = m_pOperator ? hOperatorFaceForInfo(*m_pOperator) : 0;
    m_strCard = strKind("unit_card00", m_nFace);
    loadPList(strKind("ihd/91_unit00", m_nFace));
    m_bSheets = true;
    m_nOperatorScroll = 0;
    for (int i = 0; i < 2; ++i) m_anAdArrow[i] = m_anAdArrowPlays[i] = 0;
    NativeUtils::preloadRewardAd();
    return true;
}

void MenuMapHome::initHome() {
    const float wide = CZEMGrp::fMenuScaleR;
    // This is a static shared by all CRSprite objects. It is raised to 1.01 for some groups of
    // buttons below and put back to 1 after each, so that the value does not carry over to
    // whatever comes next.
    CRSprite::m_scaleBigger = 1;
    if (eng::Node* bg = getChildByTag(addSpriteCenter("main_bg", 301))) bg->setScaleX(wide);
    if (eng::Node* box = getChildByTag(addSpriteBottom("main_box_back", 303))) box->setScaleX(wide);
    addSpriteCenter("main_img_stage", 311, eng::Vec2(0, -40));
    initPlaneAni();
    const int back = addNodeCenter(314, eng::Vec2(305, 225));
    if (eng::Node* node = getChildByTag(back))
        if (auto* ef = eng::SkeletonAnimation::createWithJsonFile("anim/ef_deck_up.json", "anim/ef_deck_up.atlas")) {
            node->addChild(ef);
            ef->setAnimation(0, "ef_back", true);
        }
    // This button has no callbacks of its own; the lock button added below is the one that
    // answers, through onModeLock_B.
    m_nMulti = addButtonBottom(strCountry(kModeFrames[0], 0), 321, nullptr, nullptr);
    m_nMission = addButtonBottom(strCountry(kModeFrames[1], 0), 322, nullptr, crButton(&MenuMapHome::onMissionMode_B));
    addButtonBottom("main_multi_mode_lock", 324, nullptr, crButton(&MenuMapHome::onModeLock_B));
    m_nInfinite =
        addButtonBottom(strCountry(kModeFrames[2], 0), 323, nullptr, crButton(&MenuMapHome::onInfiniteMode_B));
    addSpriteBottom("main_box_opinfo", 331);
    initOperatorScroll();
    // The touch rectangle starts at minus half its size, which centres it on the button: from
    // -175, a width of 350 reaches 175.
    m_nFirstArea = addAniButton(kAreaPlane, crButton(&MenuMapHome::onMoveMenu_B), nullptr, eng::Vec2(320, 282),
                                eng::Rect(-175, -120, 350, 240));
    addAniButton(kAreaOperator, crButton(&MenuMapHome::onMoveMenu_B), nullptr, eng::Vec2(170, 572),
                 eng::Rect(-220, -165, 440, 330));

    // The game-service panel, each item moved to the corner; where they stand then is their home.
    CRSprite::m_scaleBigger = 1.01f;
    m_anCenter[0] = addButtonTopLeft("home_box_center", 311, nullptr, crButton(&MenuLayer::onNull));
    m_anCenter[1] = addButtonTopLeft("home_btn_center_show", 401, nullptr, crButton(&MenuMapHome::onCenterShow));
    m_anCenter[2] = addButtonTopLeft("home_btn_center_hide", 402, nullptr, crButton(&MenuMapHome::onCenterShow),
                                     false, eng::Rect(0, -20, 0, 20));
    m_anCenter[3] = addButtonTopLeft("home_btn_center_leader", 403, nullptr, crButton(&MenuMapHome::onCenterLeader));
    m_anCenter[4] =
        addButtonTopLeft("home_btn_center_achieve", 404, nullptr, crButton(&MenuMapHome::onCenterAchieve));
    for (int i = 0; i < 5; ++i)
        if (eng::Node* item = getChildByTag(m_anCenter[i])) {
            item->setPosition(eng::Vec2::ZERO);
            m_avCenterHome[i] = item->getPosition();
        }
    // Has to follow the loop above, since the home positions must be recorded before the panel is
    // first shown or hidden.
    if (m_bCenterShow)
        showCenter();
    else
        hideCenter();

    m_nAchieve = addButtonTopRight("home_btn_sundry_achieve", 414, crButton(&MenuMapHome::onSundryAchieve), nullptr);
    m_nMail = addButtonTopRight("home_btn_sundry_mail", 415, crButton(&MenuMapHome::onSundryMail), nullptr);
    m_nFriend = addButtonTopRight("home_btn_sundry_friend", 416, nullptr, crButton(&MenuMapHome::onSundryFriend));
    m_nOption = addButtonTopRight("home_btn_sundry_option", 417, nullptr, crButton(&MenuMapHome::onSundryOption));
    m_nLuckybox =
        addButtonTopRight("home_btn_sundry_luckybox", 418, nullptr, crButton(&MenuMapHome::onSundryLuckybox));
    m_nLuckyLabel = addLabelCenter("", 15, m_nLuckybox, 5, eng::Vec2(0, -38), eng::Size::ZERO, 5);
    changeLabelStroke(m_nLuckybox, m_nLuckyLabel, 2, eng::Color4B::BLACK);
    m_nDailyEvent =
        addButtonTopRight("home_btn_sundry_dailyevent", 419, nullptr, crButton(&MenuMapHome::onDailyEvent_B));
    CRSprite::m_scaleBigger = 1;
    addButtonTopLeft("home_btn_more", 499, crButton(&MenuMapHome::onMoreGame), nullptr);
    m_nNewAchieve = addSpriteTop("home_new_sundry_achieve", 424);
    m_nNewMail = addSpriteTop("home_new_sundry_mail", 425);
    // Both marks start hidden; changeSundryNewMark decides on them at the end of
    // onEnterTransitionDidFinish.
    changeVisible(m_nNewAchieve, false);
    changeVisible(m_nNewMail, false);
    m_nFirstPack = addButtonBottom("home_btn_starter", 428, nullptr, crButton(&MenuMapHome::onFreeBuy));
    addButtonBottom("home_btn_luckypack", 429, nullptr, crButton(&MenuMapHome::onFreeBuy));
    addButtonBottom("home_btn_freeruby", 430, nullptr, crButton(&MenuMapHome::onFreeBuy));
    addButtonBottom("home_btn_featured_event", 431, nullptr, crButton(&MenuMapHome::onFreeBuy));
    setPacks();
    m_nLike = addButtonTopRight("home_btn_sundry_fb_like", 427, nullptr, crButton(&MenuMapHome::onFBLike));
    setFaceBookLike();

    // The area ranking panel.
    CRSprite::m_scaleBigger = 1.01f;
    m_nRanking = addButtonTop("home_btn_ranking", 601, nullptr, crButton(&MenuMapHome::onRanking_B));
    m_nRankLeft = addButtonTop("home_btn_rank_l", 602, nullptr, crButton(&MenuMapHome::onRankingArrow_B));
    addButtonTop("home_btn_rank_r", 603, nullptr, crButton(&MenuMapHome::onRankingArrow_B));
    // The right arrow's tag is not stored but taken as the left one's plus 1. This holds only
    // while the two buttons are created one directly after the other, so nothing that takes a tag
    // may be added between them.
    for (int tag : {m_nRanking, m_nRankLeft, m_nRankLeft + 1}) changePosition(tag, eng::Vec2(0, 20));
    const std::string font = fontFile("rank_font_s");
    m_nAreaLabel = addLabelCenter("", font, m_nRanking, 5, eng::Vec2(-20, 15), true);
    m_nRankLabel = addLabelCenter("", font, m_nRanking, 5, eng::Vec2(-98, -27), true);
    m_nNameLabel = addLabelCenter("", font, m_nRanking, 5, eng::Vec2(-10, -27), true);
    m_nScoreLabel = addLabelCenter("", 15, m_nRanking, 5, eng::Vec2(100, -27), eng::Size::ZERO, 5);
    m_nOfflineLabel = addLabelCenter("OFFLINE", font, m_nRanking, 5, eng::Vec2(0, -27), true);
    // The offline text shares the line at -27 with the rank, name and score, so it begins hidden
    // rather than drawn over them.
    changeLabelVisible(m_nRanking, m_nRankLabel, false);
    changeLabelVisible(m_nRanking, m_nOfflineLabel, false);
    CRSprite::m_scaleBigger = 1;
    scheduleUpdate();
}

void MenuMapHome::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // m_nRanking is 0 until initHome has made the ranking button, so it doubles as the mark that
    // the page is built.
    if (m_nRanking) return;  // built once
    MusicTitle();
    initHome();
    m_nArea = hAreaInStage(scoreInfo ? scoreInfo[2] : 0);
    updateRanking();
    Popping(kPopEntry, true);
    // Has to come before changeSundryNewMark below, which returns without touching the marks while
    // noInit() holds.
    initOff();
    if (isOnce()) {
        openFirstEntry();
    } else {
        PopupTutorialDataManager* keeper = PopupTutorialDataManager::In();
        if (keeper->chapter == 4 && keeper->step == 1 && !tutorialDone(4))
            addPopup(eng::createAutoreleased<PopupTutorial>(), kZTutorial);
    }
    // The daily check waits for chapter 4, and is skipped while addPopupDelay() reports true;
    // postPopup then gets another chance to run it.
    if (tutorialDone(4) && !addPopupDelay()) dailyCheck();
    if (second_scene) initAdArrow();
    hStrokeCalc();
    changeSundryNewMark();
}

// Chooses what a first entry opens. A non-zero dailyCheckFlag only refreshes the tutorial data.
// Otherwise a player past chapter 1 resumes if setData gives chapter 2, 3 or 4, and chapter 5
// opens nothing; a player who has not finished chapter 1 gets the gift, if not yet given, and the
// tutorial from its start.
void MenuMapHome::openFirstEntry() {
    GameManager::In()->adbrixRetention("ConnectGame");
    PopupDaily::m_bShowed = false;
    PopupTutorialDataManager* keeper = PopupTutorialDataManager::In();
    if (optionInfo.dailyCheckFlag != 0) {
        keeper->setData();
    } else if (tutorialDone(1)) {
        const int chapter = keeper->setData();
        if (chapter >= 2 && chapter <= 4) addPopup(eng::createAutoreleased<PopupTutorialProceeding>(false), kZTutorial);
    } else {
        if (optionInfo.firstReward == 0) grantFirstGift();
        addPopup(eng::createAutoreleased<PopupTutorialProceeding>(true), kZTutorial);
    }
}

// Sends the gift as 14 mails: twelve materials of ten each, then gold as kind 1 and rubies as kind
// 2. The time is read once so that all of them carry the same one.
void MenuMapHome::grantFirstGift() {
    SaveManager* save = SaveManager::In();
    save->initMailInfo();
    const std::int64_t now = GameManager::In()->getUtcMillis();
    for (int kind : kGiftKinds) hMailInsert(kGiftMailType, kind, kGiftCount, kGiftMessage, now, "", 0);
    hMailInsert(kGiftMailType, 1, kGiftGold, kGiftMessage, now, "", 0);
    hMailInsert(kGiftMailType, 2, kGiftRubies, kGiftMessage, now, "", 0);
    save->saveMailInfo(1);
    optionInfo.mailNew = 1;
    // Set only after the mails are saved. If the game stops in between, the flag is still 0 and
    // the gift is granted again at the next entry instead of being lost.
    optionInfo.firstReward = 1;
    save->saveOptionInfo(1);
    if (auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer()))
        if (MenuMapUi* bar = map->tabBar()) bar->changeSundryNewMark();
}

// Flag 2 leads to the daily popup, flag 1 to the first gift, and other values open nothing.
// Because postPopup runs this again after a popup closes, a flag still at 1 would open the gift
// once more.
void MenuMapHome::dailyCheck() {
    trace("dailyCheck");
    switch (optionInfo.dailyCheckFlag) {
        case 2:
            if (hasServerTime()) {
                if (!PopupDaily::m_bShowed) addPopup(eng::createAutoreleased<PopupDaily>(), kZDaily);
            } else if (!PopupDaily::m_bMessageShowed) {
                GameManager::In()->toast(std::string(messageText(kNoClockMessage)));
                PopupDaily::m_bMessageShowed = true;
            }
            break;
        case 1: addPopup(eng::createAutoreleased<PopupFirstGift>(), kZFirstGift); break;
        default: break;
    }
    // The arrows wait until the daily popup has been shown, so they do not point at buttons
    // beneath it.
    if (!PopupDaily::m_bShowed) return;
    if (tutorialDone(4)) setTutoArrow();
    if (isOnce() && userInfo && userInfo[kReviewFirst] == 0) initAdArrow();
}

void MenuMapHome::postPopup() {
    if (!addPopupDelay()) dailyCheck();
}

void MenuMapHome::postRapping() { removeFromParent(); }

void MenuMapHome::changeSundryNewMark() {
    trace("changeSundryNewMark");
    if (noInit()) return;
    bool ready = false;
    // Stops at the first ready row, as one is enough for the mark. A null strokeData ends the loop
    // before any row is read and leaves the mark hidden.
    for (int i = 0; strokeData && i < kStrokeRows && !ready; ++i) ready = strokeData[i].state == kStrokeReady;
    changeVisible(m_nNewAchieve, ready);
    changeVisible(m_nNewMail, optionInfo.mailNew != 0);
}

void MenuMapHome::changeLanguage() {
    trace("changeLanguage");
    changeSprite(m_nMulti, strCountry(kModeFrames[0], 0));
    changeSprite(m_nMission, strCountry(kModeFrames[1], 0));
    changeSprite(m_nInfinite, strCountry(kModeFrames[2], 0));
}

// The old arrow goes first, so at most one is tracked, and none remains if the button is missing.
// The arrow is shifted left by the button's full width: 80 wide gives -80, and without a sprite
// the shift is 0.
void MenuMapHome::addHomeArrow(int buttonTag) {
    clearTutoArrow();
    eng::Node* button = getChildByTag(buttonTag);
    CRSprite* sprite = getButton(buttonTag);
    if (!button) return;
    const float width = sprite ? sprite->getContentSize().width : 0;
    m_nHomeArrow = addArrowAniCenter(button, kArrowZ, kArrowRight, eng::Vec2(-width, 0));
}

// Two independent chains: mail, by arrows 0 and 1, and achievements, by joinStroke and arrow 10.
// In each, the home page points at its own button first and the tab bar takes over afterwards. The
// two home arrows cannot compete, since one needs stage 0 and the other stage 3. For example,
// stage 3 with chapter 19 done and joinStroke unset points at the achievements button.
void MenuMapHome::setTutoArrow() {
    MenuMapUi* bar = nullptr;
    if (auto* map = dynamic_cast<MenuMap*>(getParent())) bar = map->tabBar();
    const int limStage = scoreInfo ? scoreInfo[0] : 0;
    if (arrowDone(0)) {
        if (!arrowDone(1) && bar) bar->setTutoArrow();
    } else if (limStage == 0) {
        addHomeArrow(m_nMail);
    }
    if (optionInfo.joinStroke) {
        if (!arrowDone(10) && bar) bar->setTutoArrow();
    } else if (limStage == 3 && tutorialDone(19)) {
        addHomeArrow(m_nAchieve);
    }
}

void MenuMapHome::clearTutoArrow() {
    trace("clearTutoArrow");
    if (m_nHomeArrow)
        if (eng::Node* arrow = getChildByTag(m_nHomeArrow)) arrow->removeFromParent();
    // Zeroed even when no node was found, so a stale tag is not looked up later.
    m_nHomeArrow = 0;
}

void MenuMapHome::onMissionMode_B(CRSprite*) {
    if (noInit()) return;
    if (auto* map = dynamic_cast<MenuMap*>(getParent())) map->viewSubLayer(1, true);
}

void MenuMapHome::onInfiniteMode_B(CRSprite*) {
    if (noInit()) return;
    hInfiniteEntryCheck();
}

void MenuMapHome::onSundryAchieve(CRSprite*) {
    if (noInit()) return;
    addPopup(eng::createAutoreleased<PopupStroke>(), kZStroke);
}

void MenuMapHome::onSundryMail(CRSprite*) {
    if (noInit()) return;
    addPopup(eng::createAutoreleased<PopupMail>(), kZMail);
}

void MenuMapHome::onSundryFriend(CRSprite*) {
    if (noInit()) return;
    addPopup(eng::createAutoreleased<PopupHomeFriend>(), kZFriend);
}

void MenuMapHome::onSundryOption(CRSprite*) {
    if (noInit()) return;
    addPopup(eng::createAutoreleased<PopupHomeOption>(), kZOption);
}

void MenuMapHome::onDailyEvent_B(CRSprite*) {
    if (noInit()) return;
    if (hasServerTime()) {
        // Marked as shown before it opens, so that dailyCheck, run from postPopup when it closes,
        // does not open the same popup a second time.
        PopupDaily::m_bShowed = true;
        addPopup(eng::createAutoreleased<PopupDaily>(), kZDaily);
    } else {
        addPopup(PopupBox::create(kNoClockBox, 0), kZBox);
    }
}

void MenuMapHome::onMoreGame(CRSprite*) {
    if (noInit()) return;
    // The address comes from the settings, and an empty one is logged and ends the press instead
    // of being passed to OpenUrl.
    const std::string url = settingLine(PopupExit::kMoreGamesSetting);
    if (url.empty()) {
        platform::log(platform::LogLevel::Warn, kTag, "no address in %s: nothing opened", PopupExit::kMoreGamesSetting);
        return;
    }
    GameManager::In()->OpenUrl(url);
}
