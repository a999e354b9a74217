/*
 * Shows how a stage ended and leads on from there. A star cell below 1 builds the failure view,
 * which is ready at once; otherwise the clear view plays the stars, then the rewards, and ends in
 * showRankingPopup, which brings out the buttons. That end runs once, whether the sequence ran out
 * or was skipped, and decides on score upload, name entry, board or offer. updateSignal links a
 * closing popup to the next offer. The routes out pass through throughAd, which either takes over
 * the change of scene or leaves it to the button.
 */
#include "map/menu_map_result.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/core/plist_registry.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/areas.h"
#include "app/rules/missions.h"
#include "app/rules/purse.h"
#include "app/rules/stage_score.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "arcade/game_info.h"
#include "arcade/game_state.h"
#include "infinite/popup_home_ranking.h"
#include "infinite/popup_ranking_input.h"
#include "map/centred_sprite.h"
#include "map/menu_map.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/transition.h"
#include "play/main_layer.h"
#include "play/stars_check.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "shop/popup_cash_starter.h"
#include "shop/popup_daily_gift.h"
#include "shop/popup_review.h"
#include "ui/menu_interstitial.h"
#include "ui/popup_box.h"

// Non-zero while a ranking popup opened from here is up: when postPopup runs after it, the lucky
// pack offer follows. showLuckyPack clears it, so closing the offer itself does not bring another.
std::uint8_t MenuMapResult::updateSignal = 0;

namespace {

constexpr const char* kSheetMission = "ihd/93_mission";
constexpr const char* kSheetResult = "ihd/19_result";
constexpr const char* kSheetFail = "ihd/22_inpause";
constexpr int kDifficult = 17, kReviewOn = 15, kReviewFirst = 16, kShareOpen = 20, kLuckyOffers = 21;
constexpr int kChapterFlags = 23, kBasicCourse = 4;  // userInfo: chapter flags; chapter 4 ends the basic course
constexpr int kPlays = 3, kShares = 11, kFailures = 22;  // achievements
constexpr int kTabStage = 1, kTabHome = 0, kTabPlanes = 2, kTabOperators = 3;
constexpr int kSceneNext = 17, kSceneRetry = 18, kSceneHome = 19, kSceneStage = 20;
constexpr int kSoundResult = 811, kSoundStar = 818, kSoundBest = 793;
constexpr float kStep = 0.55f, kAdFade = 0.14f;
constexpr int kShareBox = 285;
constexpr int kFiveSpaces = 5;

// A number out of range, a missing table or a missing entry all give an empty text, so labels can
// be built from it without a check.
const char* message(int n) { return n >= 0 && n < kMessageTexts && MessageText && MessageText[n] ? MessageText[n] : ""; }
// Reads a game cell through getNMS; without game data each cell counts as 0, which initResult
// takes as a failure.
std::int32_t slot(int cell) { return gameInfo ? getNMS(gameInfo[cell]) : 0; }
bool chapterDone(int n) { return userInfo[kChapterFlags + n] != 0; }
// Null when the running layer is not the map, so each use checks it.
MenuMap* runningMap() { return dynamic_cast<MenuMap*>(MenuLayer::getLayer()); }

// A label in the bold system font, anchored by its side, in its own node at a
// design point (y down).
eng::Label* addScoreLabel(eng::Node* parent, const std::string& text, eng::Vec2 at, bool right, bool bitmap = false) {
    // The design is 640 by 1024 with y down, and its middle (320, 512) falls on ptMenuCenter. The
    // point (566, 326) therefore lands 246 to the right of the centre and 186 above it.
    eng::Node* holder = eng::Node::create();
    holder->setPosition(CZEMGrp::ptMenuCenter + eng::Vec2(at.x - 320, 512 - at.y));
    eng::Label* l = bitmap ? eng::Label::createWithBMFont(fontFile("result_score"), text)
                           : eng::Label::createWithSystemFont(text, fontBold(), calcFontSize(22));
    // The anchor lies on the aligned side, so right-aligned scores keep their right edge and grow
    // to the left as digits are added.
    l->setAnchorPoint(eng::Vec2(right ? 1.0f : 0.0f, 0.5f));
    if (!bitmap) l->enableShadow(eng::Color4B(0, 0, 0, 255), eng::Size(2, -2));
    holder->addChild(l);
    parent->addChild(holder, 500);
    return l;
}

// The result can be null, and each user here checks it before use.
eng::SkeletonAnimation* skeleton(const std::string& name) {
    return eng::SkeletonAnimation::createWithJsonFile("anim/" + name + ".json", "anim/" + name + ".atlas", 1);
}

}  // namespace

MenuMapResult::~MenuMapResult() {
    // The two view flags also record which sheet was loaded, so only that one is unloaded.
    if (m_bSuccess) unloadPList(kSheetResult);
    if (m_bFailView) unloadPList(kSheetFail);
    unloadPList(kSheetMission);
}

bool MenuMapResult::init() {
    if (!MenuLayer::init(kTag, false)) return false;
    initOn();
    m_fDelay = 0;
    m_nLastGranted = -1;
    // Clamped because the count sizes the reward row: a count above kChestSlots would run past the
    // slots, and a negative one would eat into the fixed ones.
    m_nChests = std::clamp(gameInfo ? gameInfo[kGameEquipCount] : 0, 0, kChestSlots);
    m_nRewardCount = m_nChests + kFixedSlots;
    for (Pair& p : m_aPairs) p = Pair{};
    for (bool& g : m_abGranted) g = false;
    for (int& t : m_anBox) t = 0;
    loadPList(kSheetMission);
    return true;
}

void MenuMapResult::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // Decides between the two views and sets m_bSuccess, which reviewPrompt reads at the end; the
    // order of the two matters.
    initResult();
    MenuMap* map = runningMap();
    Popping(map ? map->m_nPopKind : 4, true);
    addFilm(0.24f, 124, 1);
    stopActionByTag(kTagClosing);
    initOn();
    reviewPrompt();
}

void MenuMapResult::postPopup() {
    if (updateSignal) showLuckyPack();
}

// The stored stage number starts at 1, the index at 0. A stored 0 gives -1, so a use as an array
// index needs its own check.
int MenuMapResult::stageIndex() const { return stepU16(step_at::kStage) - 1; }

int MenuMapResult::stars() const {
    // With the difficult flag set the cell holds the stars times four: 12 gives 3 and 4 gives 1.
    // initResult tests the raw cell instead, so it needs no such division.
    const int s = slot(kGameStars);
    return userInfo[kDifficult] ? s / 4 : s;
}

void MenuMapResult::initResult() {
    if (slot(kGameStars) < 1)
        initFail();
    else
        initClear();
}

// --- the failure view ---

void MenuMapResult::initFail() {
    m_bFailView = true;
    // Counted and saved before anything is drawn, so leaving the view early does not lose the
    // failure.
    ++achievements[kFailures];
    SaveManager::In()->saveAchievementsInfo(1);
    MusicTitle();
    loadPList(kSheetFail);
    addSpriteCenter("+/missover_txt_gameover", 401);
    const int box = addSpriteCenter("inpause_box", 302);
    // Value 2 is the ending by a missed mission: the view then shows that mission with the value
    // reached against its goal. Other endings show the fallen plane and a general text.
    if (GameOver == 2) {
        const int kind = stepI8(step_at::kStar), goal = stepI32(step_at::kStarVal);
        const int missionBox = addSpriteCenter("+/missover_missionbox", 302);
        addCentred(getButton(missionBox), strKind("mission_l_00", kind), 0);
        addSpriteCenter("+/missover_box_fail", 304);
        const int count = addSpriteCenter("+/missover_box_count", 304);
        const int text = addLabelCenter(fMissionFail(kind, resultstarValue(kind), goal), 22, count, 5, eng::Vec2(),
                                        eng::Size(), 5);
        changeLabelColor(count, text, eng::Color3B(255, 0, 0));
        addLabelCenter(message(192), 32, box, 5, eng::Vec2(0, -130), eng::Size(), 5);
        addLabelCenter(message(188), 22, box, 5, eng::Vec2(0, -170), eng::Size(), 5);
    } else {
        if (auto* anim = skeleton("plane_fail")) {
            anim->setPosition(CZEMGrp::ptMenuCenter + eng::Vec2(0, 512 - 532));
            anim->setAnimation(0, "idle", true);
            addChild(anim, 511);
        }
        addLabelCenter(message(193), 32, box, 5, eng::Vec2(0, -130), eng::Size(), 5);
        addLabelCenter(message(194), 22, box, 5, eng::Vec2(0, -170), eng::Size(), 5);
    }
    addButtonCenter("+/missover_btn_operator", 501, nullptr, crButton(&MenuMapResult::onUpgradeOper));
    addButtonCenter("+/missover_btn_fighters", 501, nullptr, crButton(&MenuMapResult::onUpgradePlane));
    m_nTryAgain = addButtonCenter("+/missover_btn_retry", 501, nullptr, crButton(&MenuMapResult::onTryAgain_P));
    m_nClose = addButtonCenter("+/missover_btn_exit", 501, nullptr, crButton(&MenuMapResult::onExit_P));
    CRSprite::m_scaleBigger = 1.01f;
    m_nFreeRuby = addButtonBottom("inpause_btn_freeruby", 801, nullptr, crButton(&MenuMapResult::onFreeBuy));
    CRSprite::m_scaleBigger = 1.0f;
    // The failure view has no ranking step to wait for, so the offer is checked straight away.
    showLuckyPack();
}

// --- the result view ---

void MenuMapResult::initClear() {
    m_bSuccess = true;
    // Skipping is open only once the basic course is done. Before that m_nSkip stays 0 and the
    // sequence runs its full length.
    if (chapterDone(kBasicCourse)) m_nSkip = addButtonWhole(crButton(&MenuMapResult::onSkip), nullptr);
    // Stays off until showRankingPopup turns it on again at the end of the sequence.
    disableUi();
    loadPList(kSheetResult);
    m_nClose = addButtonCenter("result_btn_close", 499, nullptr, crButton(&MenuMapResult::onExit_P));
    // Hidden until the sequence ends. onBackPressed reads this button's visibility to tell whether
    // the result is still playing.
    changeVisible(m_nClose, false);
    addSpriteCenter("result_box", 301);
    addSpriteCenter("result_img_star", 302);
    const int stage = addSpriteCenter("result_box_stage", 303);
    // Three digits at most: stage 7 reads "007", and stage 1005 would read "005".
    addLabelCenter(strFormat("%03d", stepU16(step_at::kStage) % 1000), "ready_stage", stage, 1, eng::Vec2(72, 0));
    CRSprite::m_scaleBigger = 1.01f;
    EffectPlayNew(kSoundResult, false);
    // Leads on to the rest: showStars starts the rewards when its animation completes.
    scheduleOnce([this](float) { showStars(); }, kStep, "__star_result__");

    for (int i = 0; i < 3; ++i) {
        const int box = addButtonCenter(strKind("result_box_mission0", i), 401 + i, nullptr,
                                        crButton(&MenuMapResult::onMission_P));
        const int kind = stepI8(step_at::kStar + i);
        // The first mission is drawn even with kind 0. For the other two a kind below 1 means no
        // mission, and the box stays empty.
        if (i != 0 && kind < 1) continue;
        CRSprite* b = getButton(box);
        addCentred(b, strKind("mission_00", kind), 0);
        // Kind 0 in the first place is marked as cleared without asking the star switch.
        if (ConfirmStarSwitch(i) || (i == 0 && kind == 0)) addCentred(b, "result_mission_clear", 1, 1);
    }

    addSpriteCenter("result_txt_best", 311);
    addSpriteCenter("result_txt_reward", 312);
    addSpriteCenter("result_img_txt_box", 313);
    const int index = stageIndex();
    const int words = scoreInfoCells() - kScoreWordBase - 2;
    // The index must be valid, not beyond the stage limit and inside the score words; otherwise
    // the old best shows as 0. The mask keeps only the score bits of the stored word.
    m_nOldBest = index >= 0 && index <= scoreInfo[kScoreLimStage] && index < words
                     ? scoreInfo[kScoreWordBase + index] & kBestScoreMax
                     : 0;
    const std::int32_t score = slot(kGameScore), item = slot(kGameUpgradeBonus), oper = slot(kGameSkillBonus);
    addScoreLabel(this, intToComma(m_nOldBest), eng::Vec2(566, 326), true);
    // Summed in 64 bits, because three 32-bit parts can pass 2,147,483,647 together. The cast on
    // the first part is enough, as the sum runs from left to right.
    addScoreLabel(this, intToComma(std::int64_t(score) + item + oper), eng::Vec2(568, 386), true, true);
    addScoreLabel(this, message(23), eng::Vec2(75, 438), false);
    addScoreLabel(this, intToComma(score), eng::Vec2(566, 438), true);
    addScoreLabel(this, message(24), eng::Vec2(75, 468), false);
    addScoreLabel(this, intToComma(oper), eng::Vec2(566, 468), true);
    addScoreLabel(this, message(25), eng::Vec2(75, 496), false);
    addScoreLabel(this, intToComma(item), eng::Vec2(566, 496), true);

    // Waits one step for each star, so the best score mark comes after them: three stars give 3 x
    // 0.55 = 1.65 s.
    if (slot(kGameSubmitted) != 0) scheduleOnce([this](float) { showBest(); }, float(stars()) * kStep, "_result_best");

    m_nShare = addButtonCenter("result_btn_showoff", 421, nullptr, crButton(&MenuMapResult::onShowOff_P));
    m_nShareBadge = addSpriteCenter("result_img_showoff_ruby", 431);
    if (eng::Node* badge = getChildByTag(m_nShareBadge)) {
        // Shrinks to three quarters and grows back, 0.75 s each way, and repeats while the badge
        // exists.
        auto* pulse = eng::Sequence::create(eng::EaseInOut::create(eng::ScaleTo::create(0.75f, 0.75f), 1.8f),
                                            eng::EaseInOut::create(eng::ScaleTo::create(0.75f, 1.0f), 1.8f));
        badge->runAction(eng::RepeatForever::create(pulse));
    }
    m_nNext = addButtonCenter("result_btn_next", 422, nullptr, crButton(&MenuMapResult::onNext_P));
    m_nTryAgain = addButtonCenter("result_btn_try_again", 423, nullptr, crButton(&MenuMapResult::onTryAgain_P));
    m_nFreeRuby = addButtonBottom("result_btn_freeruby", 801, nullptr, crButton(&MenuMapResult::onFreeBuy));
    CRSprite::m_scaleBigger = 1.0f;
    // Made now but shown only by showRankingPopup, so none can be tapped while the rewards are
    // being given.
    for (int tag : {m_nShare, m_nShareBadge, m_nNext, m_nTryAgain, m_nFreeRuby}) changeVisible(tag, false);
}

void MenuMapResult::showStars() {
    eng::SkeletonAnimation* anim = skeleton("star_result");
    if (!anim) return;
    anim->setPosition(CZEMGrp::ptMenuCenter);
    m_nStarAnim = m_nTag++;
    addChild(anim, 701, m_nStarAnim);
    // Taken now and handed on by value, so the reward step works with the result as it stood when
    // the stars began. A negative submitted cell stands for first; any other non-zero value only
    // brings the best score mark.
    const bool success = slot(kGameStars) > 0, first = slot(kGameSubmitted) < 0, three = slot(kGameFirstThree) != 0;
    anim->setEventListener([](eng::TrackEntry*, const eng::SkeletonEvent& e) {
        if (e.name == "sound") EffectPlayNew(kSoundStar, false);
    });
    // The animation is the tab's child: it goes with the tab, so it holds no reference to it.
    anim->setCompleteListener([this, success, first, three](eng::TrackEntry*) {
        // A delay of 0 moves the reward step to the scheduler, out of the skeleton's own callback,
        // where adding nodes would happen in the middle of its update.
        scheduleOnce([this, success, first, three](float) { initResultItem(success, first, three); }, 0,
                     "__result_item__");
    });
    // The animations count from 0, so three stars play number 2. The lower bound keeps a star
    // count of 0 from asking for number -1.
    anim->setAnimation(0, strKind(userInfo[kDifficult] ? "b00" : "y00", std::max(stars() - 1, 0)), false);
}

void MenuMapResult::showBest() {
    EffectPlayNew(kSoundBest, false);
    eng::SkeletonAnimation* anim = skeleton("best_score");
    if (!anim) return;
    anim->setPosition(CZEMGrp::ptMenuCenter + eng::Vec2(102.3f - 320, 512 - 387));
    anim->setAnimation(0, "best_s", true);
    anim->setScale(2);
    // Falls from double size to normal size; the back ease first swells a little beyond double
    // before it shrinks.
    anim->runAction(eng::EaseBackIn::create(eng::ScaleTo::create(kStep, 1)));
    m_nBest = m_nTag++;
    addChild(anim, 711, m_nBest);
}

// --- the end of the sequence ---

void MenuMapResult::showRankingPopup() {
    // The sequence ends once per result, whether it ran out or was skipped.
    if (m_bEnded) return;
    // Set before anything else, so neither a late timer nor a second skip can send the score or
    // open the popups twice.
    m_bEnded = true;
    if (m_nSkip) removeButton(m_nSkip);
    m_nSkip = 0;
    if (chapterDone(kBasicCourse)) {
        const int a = hAreaInStage(stageIndex());
        if (a >= 1) {
            EffectStopNew();
            const int best = hAreaUserScore(a), place = hAreaUserOrder(a);
            const char* nick = reinterpret_cast<const char*>(scoreInfo) + 16;
            // The name takes bytes 16 to 23 of the score data and the country code bytes 24 to 27.
            // Either may fill its field with no closing zero, hence the bounded lengths.
            const std::string name(nick, strnlen(nick, 8));
            // The area's best is kept in cell 6 + area, so area 1 uses cell 7. Only a total above
            // the stored one is saved and goes on to the server or the name popup.
            if (best > scoreInfo[6 + a]) {
                scoreInfo[6 + a] = best;
                SaveManager::In()->saveScoreInfo(0);
                // A new best in place 11 or lower goes out under the name already held. A place in
                // the top ten, or a name of five spaces, which counts as no name, opens the name
                // popup instead.
                if (place >= 11 && name != std::string(kFiveSpaces, ' ')) {
                    const char* code = reinterpret_cast<const char*>(scoreInfo) + 24;
                    const std::string country(code, strnlen(code, 4));
                    networkDelay(15, false);
                    FirebaseManager::In()->writeAreasScore(stageIndex(), best, name.c_str(), country.c_str(), true);
                } else {
                    // Set before the popup opens, so that its closing leads to the lucky pack
                    // through postPopup.
                    updateSignal = 1;
                    addPopup(eng::createAutoreleased<PopupRankingInput>(), PopupRankingInput::kId);
                }
            } else if (optionInfo.ranking) {
                // No new best, but the option asks for the board: it opens with area 0, and the
                // offer again waits until it is closed.
                updateSignal = 1;
                addPopup(eng::createAutoreleased<PopupHomeRanking>(0), PopupHomeRanking::kId);
            } else {
                showLuckyPack();
            }
        }
    } else {
        PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
        // Before the basic course is done there is no ranking; only chapter 3 at step 17, not yet
        // done, opens its tutorial here.
        if (tutorial->chapter == 3 && tutorial->step == 17 && !chapterDone(3)) {
            MainLayer::touchPause = true;
            addPopup(eng::createAutoreleased<PopupTutorial>(), PopupTutorial::kId);
        }
    }
    // The buttons come out whichever branch ran, so they already stand under an opened popup when
    // it closes.
    for (int tag : {m_nClose, m_nShare, m_nNext, m_nTryAgain, m_nFreeRuby}) changeVisible(tag, true);
    // The badge shows only while a share still earns its rubies.
    changeVisible(m_nShareBadge, userInfo[kShareOpen] != 0);
    enableUi();
    initOff();
    MusicTitle();
}

// The first offer needs 3 plays and the basic course. Later ones come on plays 13, 23, 33 and so
// on: (13 - 3) % 10 is 0. Play 3 would fit that pattern too, so at least 4 plays are asked for.
void MenuMapResult::showLuckyPack() {
    const int plays = achievements[kPlays], count = userInfo[kLuckyOffers];
    const int bought1 = optionInfo.buyLuckyPack, bought2 = optionInfo.buyLuckyPack2;
    int pack = 0;
    if (count == 0) {
        if (plays >= 3 && chapterDone(kBasicCourse)) pack = 1;
    } else if (count >= 1 && plays >= 4 && (plays - 3) % 10 == 0) {
        pack = 1;
        // Once pack 1 has been bought, chance can pick pack 2: a Random value of 2, 5 or 8 does,
        // since adding 1 makes it divisible by 3.
        if (bought1 >= 1) pack = (Random(9) + 1) % 3 == 0 ? 2 : 1;
    }
    // Ten purchases close a pack. A closed pack 1 gives way to pack 2 while that is open, but a
    // closed pack 2 does not fall back to pack 1.
    if (pack == 1 && bought1 >= 10) pack = bought2 > 9 ? 0 : 2;
    else if (pack == 2 && bought2 > 9) pack = 0;
    if (pack) {
        // Counted and saved when the offer is made, not when it is bought, so a dismissed first
        // offer is not taken for the first again.
        userInfo[kLuckyOffers] = count + 1;
        SaveManager::In()->saveDataStruct();
        fCostLack(-1);
        addPopup(PopupCashStarter::create(false, pack, 0, 0), PopupCashStarter::kLayerId);
    }
    // Cleared even when nothing was offered; otherwise the next popup to close would check for an
    // offer again.
    updateSignal = 0;
}

void MenuMapResult::reviewPrompt() {
    const int plays = achievements[kPlays];
    // Due on every tenth play while the flag is 1, or on any play while it is 2, the mark of a
    // prompt put off.
    if (!((plays % 10 == 0 && userInfo[kReviewOn] == 1) || userInfo[kReviewOn] == 2)) return;
    if (m_bSuccess) {
        addPopup(eng::createAutoreleased<PopupReview>(), PopupReview::kLayerId);
        return;
    }
    // After a failure the question waits: if play 20 fails, the flag becomes 2 and the next
    // cleared stage asks, whatever its number.
    userInfo[kReviewOn] = 2;
    SaveManager::In()->saveDataStruct();
}

// --- routes ---

bool MenuMapResult::throughAd(int scene) {
    // False up to the fourth play while userInfo[16] is 0; the button then changes the tab itself.
    // True tells it to do nothing more.
    if (!(achievements[kPlays] > 4 || userInfo[kReviewFirst] != 0)) return false;
    // Set before the ad scene is made, so the destination is already known when that scene takes
    // over.
    nextScene = scene;
    if (eng::Scene* ad = MenuInterstitial::scene(0))
        eng::Director::getInstance()->replaceScene(eng::TransitionCrossFade::create(kAdFade, ad));
    return true;
}

void MenuMapResult::showTab(int tab) {
    if (MenuMap* map = runningMap()) map->viewSubLayer(tab, true);
}

void MenuMapResult::onNext_P(CRSprite*) {
    if (throughAd(kSceneNext)) return;
    // The index and the map are taken before the tab changes, so nothing of this tab is needed
    // once another one is shown. The same holds for onTryAgain_P.
    const int index = stageIndex();
    MenuMap* map = runningMap();
    showTab(kTabStage);
    if (map) map->animatedNext(index + 1);
}

void MenuMapResult::onTryAgain_P(CRSprite*) {
    if (throughAd(kSceneRetry)) return;
    const int index = stageIndex();
    MenuMap* map = runningMap();
    showTab(kTabStage);
    if (map) map->animatedNext(index);
}

void MenuMapResult::onExit_P(CRSprite*) {
    // Before the basic course is done the way out leads to the home tab, afterwards to the stage
    // map; the ad route carries the same two goals.
    if (chapterDone(kBasicCourse)) {
        if (!throughAd(kSceneStage)) showTab(kTabStage);
    } else if (!throughAd(kSceneHome)) {
        showTab(kTabHome);
    }
}

void MenuMapResult::onUpgradeOper(CRSprite*) { showTab(kTabOperators); }

void MenuMapResult::onUpgradePlane(CRSprite*) { showTab(kTabPlanes); }

void MenuMapResult::onFreeBuy(CRSprite*) { addPopup(eng::createAutoreleased<PopupDailyGift>(), PopupDailyGift::kOpenZ); }

void MenuMapResult::onBackPressed() {
    // On the failure view the back key means another try, not leaving.
    if (m_bFailView) {
        onTryAgain_P(nullptr);
        return;
    }
    // A visible close button means the sequence is over, and back then goes on to the next stage.
    // While it still runs, back acts as the skip button and needs the same conditions.
    if (isVisibled(m_nClose)) {
        onNext_P(nullptr);
        return;
    }
    if (chapterDone(kBasicCourse) && m_anBox[0] && getChildByTag(m_anBox[0])) onSkip(nullptr);
}

void MenuMapResult::onSkip(CRSprite*) {
    // Skipping works only from the moment the first reward box exists: before that there is no
    // reward animation to cut short. After the end it does nothing.
    if (m_bEnded || !m_anBox[0] || !getChildByTag(m_anBox[0])) return;
    changeVisible(m_nSkip, false);
    resultAnimSkip();
}

// --- share ---

void MenuMapResult::onShowOff_P(CRSprite*) {
    // Without a sign-in the tap only starts one; nothing is shared by this call.
    if (!FBManager::In()->isSignedIn()) {
        FBManager::In()->signIn();
        return;
    }
    changeShowOff();
}

void MenuMapResult::changeShowOff() { FBManager::In()->sharing(message(161), message(162), 0); }

void MenuMapResult::afterShowOff() {
    // The rubies are given once for each time the flag is set: it is cleared and saved right
    // after, so another share earns none and only adds to the count.
    if (userInfo[kShareOpen]) {
        fItemAdd(kItemRubies, 2);
        userInfo[kShareOpen] = 0;
        SaveManager::In()->saveDataStruct();
    }
    changeVisible(m_nShareBadge, false);
    // Has to be tested before the count goes up, as the box belongs to the very first share.
    if (achievements[kShares] == 0) addPopup(PopupBox::create(kShareBox, 0), kIdBox);
    ++achievements[kShares];
    SaveManager::In()->saveAchievementsInfo(1);
}

std::int32_t MenuMapResult::resultstarValue(int kind) { return starValue(kind); }
