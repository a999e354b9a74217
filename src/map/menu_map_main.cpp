/*
 * Builds the area ranking panel and the folding side menu over the stage map and keeps both
 * current. The nodes are made once, when the enter transition ends, and their laid-out places are
 * recorded there, because folding and sliding work from those places. updateRanking draws the
 * current entry and starts a timer; on each tick rankingStep turns the labels over and has
 * showEntry swap the entry between the two halves of the turn. The arrows only ask for another
 * area's scores, and the area shown stays as it is until m_nArea is set anew. The same entry also
 * moves the tutorial arrows on, which can write to the save.
 */
#include "map/menu_map_main.h"

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/areas.h"
#include "app/rules/missions.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "infinite/popup_home_ranking.h"
#include "map/menu_map.h"
#include "map/menu_map_ui.h"
#include "map/tutorial_data.h"
#include "online/firebase_manager.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_daily.h"
#include "shop/popup_home_option.h"
#include "shop/popup_mail.h"
#include "shop/popup_stroke.h"

namespace {

constexpr const char* kTag = "MenuMapMain";
const char* const kSheet = "ihd/11_home";
constexpr int kOnceTab = 8;
constexpr int kCurStage = 2;  // scoreInfo: the current stage index

// Layout.
constexpr int kRankingZ = 100, kArrowZ = 101, kSundryZ = 110, kMenuZ = 113, kMarkZ = 114;
constexpr float kPressScale = 1.01f;
constexpr float kRankingDrop = -20, kMenuDrop = -65;
const eng::Rect kMenuTouch(-20, 0, 30, 0);
constexpr LabelAlign kCentred = 5, kLeft = 1, kRight = 9;
constexpr float kScoreSize = 15;
const eng::Vec2 kAreaAt(-20, 15), kNameAt(-10, -27), kPlaceAt(-98, -27), kOfflineAt(0, -27), kScoreAt(100, -27),
    kFlagAt(-65, -27);
constexpr float kFlagScale = 0.4f;
const char* const kOffline = "OFFLINE";

// The rotation.
const char* const kRotation = "_mainrankingUpdate_";
// A change takes two turns of 0.2 s, so it is over 0.4 s after a step, long before the next step
// at 5 s.
constexpr float kRotationTime = 5, kTurnTime = 0.2f;
constexpr int kShownEntries = 10;

// The side menu.
constexpr float kSlideTime = 0.75f, kSlideRate = 1.8f;

// userInfo: "tutorial" flag n at 23 + n, "tutorialArrow" flag k at 43 + k.
constexpr int kTutorialFlags = 23, kArrowFlags = 43;
// n must stay below 20: tutorial flag 20 would be cell 43, where the arrow flags begin.
bool tutorial(int n) { return userInfo[kTutorialFlags + n] != 0; }
bool arrow(int k) { return userInfo[kArrowFlags + k] != 0; }

std::string rankFont() { return fontFile("rank_font_s"); }

// Half a turn about the horizontal axis, seen from the front: the height
// follows the cosine of the angle, from `from` degrees on.
eng::ActionInterval* halfTurn(eng::Node* node, float from) {
    // The full height is taken from the x scale, since the y scale is what the turn changes and
    // may be zero or negative. From 0 degrees the height runs from base through 0 to -base, from
    // 180 back to base, so two calls in a row leave the node upright again.
    const float base = node->getScaleX();
    return eng::ActionFloat::create(kTurnTime, from, from + 180, [node, base](float degrees) {
        node->setScaleY(base * std::cos(degrees * 3.14159265f / 180));
    });
}

// True when one of the achievement rows is in state 2, the state that raises the achievements
// mark. The row count is cut to kStrokeRows, and without a table the answer is false.
bool rewardReady() {
    const int rows = strokeCount < kStrokeRows ? strokeCount : kStrokeRows;
    for (int i = 0; strokeData && i < rows; ++i)
        if (strokeData[i].state == 2) return true;
    return false;
}

// Slides the nodes by dx and ends in `end` after the slide's time (the layer's action 1051).
void slide(MenuLayer* layer, std::initializer_list<int> tags, float dx, std::function<void()> end) {
    // Drops the end step of a slide still running. Without this, a close begun just before an open
    // would still run its hideCenter in the middle of the opening.
    layer->stopActionByTag(MenuMapMain::kTagSlide);
    for (int tag : tags)
        if (eng::Node* n = layer->getChildByTag(tag)) {
            // The moves are relative, so an older move left running would add its distance to the
            // new one.
            n->stopAllActions();
            n->runAction(eng::EaseInOut::create(eng::MoveBy::create(kSlideTime, eng::Vec2(dx, 0)), kSlideRate));
        }
    // The end step runs on the layer and not on a node, so it comes even when some of the tags
    // have no node. It waits as long as the moves take.
    eng::Action* done =
        eng::Sequence::create(eng::DelayTime::create(kSlideTime), eng::CallFunc::create(std::move(end)));
    done->setTag(MenuMapMain::kTagSlide);
    layer->runAction(done);
}

}  // namespace

MenuMapMain::~MenuMapMain() {
    // The flag is set only after the sheet is loaded, so a layer whose init failed early unloads
    // nothing.
    if (m_bSheet) unloadPList(kSheet);
}

bool MenuMapMain::init() {
    if (!MenuLayer::init(kId, true)) return false;
    initOn();
    loadPList(kSheet);
    m_bSheet = true;
    checkOn(kOnceTab);
    return true;
}

// Null when the tab has no parent or a parent of another type; users of it must check.
MenuMap* MenuMapMain::map() const { return dynamic_cast<MenuMap*>(getParent()); }

void MenuMapMain::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // The ranking button's tag doubles as the sign that the nodes exist. The area has to be set
    // before updateRanking, which asks for and draws m_nArea, and the nodes must exist before the
    // marks and labels are touched.
    if (m_nRanking) return;  // built once
    MusicTitle();
    initMain();
    hStrokeCalc();
    refreshMarks();
    m_nArea = hAreaInStage(scoreInfo[kCurStage]);
    updateRanking();
    initOff();
    tutorialArrows();
}

void MenuMapMain::initMain() {
    // This scale is one value shared by all CRSprites, so it is put back to 1 after the last
    // button here; otherwise it would carry over to buttons made elsewhere.
    CRSprite::m_scaleBigger = kPressScale;
    m_nRanking = addButtonTop("home_btn_ranking", kRankingZ, crButton(&MenuMapMain::onRanking_B), nullptr);
    m_nRankLeft = addButtonTop("home_btn_rank_l", kArrowZ, crButton(&MenuMapMain::onRankingArrow_B), nullptr);
    // The right arrow has to be made straight after the left one: onRankingArrow_B tells them
    // apart by the distance between their tags.
    m_nRankRight = addButtonTop("home_btn_rank_r", kArrowZ, crButton(&MenuMapMain::onRankingArrow_B), nullptr);
    for (int tag : {m_nRanking, m_nRankLeft, m_nRankRight}) changePosition(tag, eng::Vec2(0, kRankingDrop));
    const std::string font = rankFont();
    m_nAreaLabel = addLabelCenter(intToStr(m_nArea), font, m_nRanking, kCentred, kAreaAt);
    m_nNameLabel = addLabelCenter("", font, m_nRanking, kLeft, kNameAt);
    m_nPlaceLabel = addLabelCenter("", font, m_nRanking, kCentred, kPlaceAt);
    changeLabelVisible(m_nRanking, m_nPlaceLabel, false);
    m_nOfflineLabel = addLabelCenter(kOffline, font, m_nRanking, kCentred, kOfflineAt);
    changeLabelVisible(m_nRanking, m_nOfflineLabel, false);
    m_nScoreLabel = addLabelCenter("", kScoreSize, m_nRanking, kRight, kScoreAt, eng::Size::ZERO, kRight);

    m_nMenu = addButtonTopRight("home_btn_menu_off", kMenuZ, crButton(&MenuMapMain::onMenuOnOff_B), nullptr, false,
                                kMenuTouch);
    changePosition(m_nMenu, eng::Vec2(0, kMenuDrop));
    // The three side buttons must be made one after another with nothing between them. Only the
    // first tag is kept, and the others are reached as m_nSundry + 1 and + 2.
    m_nSundry = addButtonTopRight("home_btn_sundry_option", kSundryZ, crButton(&MenuMapMain::onSundryOption), nullptr);
    addButtonTopRight("home_btn_sundry_mail", kSundryZ, crButton(&MenuMapMain::onSundryMail), nullptr);
    addButtonTopRight("home_btn_sundry_achieve", kSundryZ, crButton(&MenuMapMain::onSundryAchieve), nullptr);
    m_nMarkAchieve = addButtonTopRight("home_new_sundry_achieve", kMarkZ, nullptr, crButton(&MenuLayer::onNull));
    m_nMarkMail = addButtonTopRight("home_new_sundry_mail", kMarkZ, nullptr, crButton(&MenuLayer::onNull));
    CRSprite::m_scaleBigger = 1;

    auto place = [this](int tag) {
        eng::Node* n = getChildByTag(tag);
        return n ? n->getPosition() : eng::Vec2::ZERO;
    };
    // The places are recorded while everything still stands unfolded. Taken after hideCenter they
    // would lie 88 too far right, and the open menu would end up where the folded one belongs.
    m_vMenuBase = place(m_nMenu);
    for (int i = 0; i < kSundries; ++i) m_avSundryBase[i] = place(m_nSundry + i);
    m_vAchieveBase = place(m_nMarkAchieve);
    m_vMailBase = place(m_nMarkMail);
    hideCenter();
}

// --- the ranking panel ---

const std::vector<AreaScore*>& MenuMapMain::areaScores() {
    m_pAreaScores = &hAreaGetScores(m_nArea);
    return *m_pAreaScores;
}

// Can be called again at any time after the build. The entry index is kept if it still fits the
// list, so a refresh does not jump back to first place.
void MenuMapMain::updateRanking() {
    platform::log(platform::LogLevel::Debug, kTag, "updateRanking %d", m_nArea);
    if (areaScores().empty()) {
        // Stage index 15 (area - 1): the area's first stage; the answer comes back here.
        FirebaseManager::In()->readAreasScore(kAreaStages * m_nArea - kAreaStages, false);
    }
    // Taken a second time because the request above may have changed the list.
    const std::vector<AreaScore*>& list = areaScores();
    if (list.empty()) {
        changeLabelVisible(m_nRanking, m_nPlaceLabel, false);
        changeLabelVisible(m_nRanking, m_nOfflineLabel, true);
    } else {
        // Only indices 0 to 9 are shown, and fewer when the list is shorter: with four entries an
        // index of 4 starts again at 0.
        if (rankCnt > kShownEntries - 1 || rankCnt >= int(list.size())) rankCnt = 0;
        showEntry(*list[std::size_t(rankCnt)], false);
        changeLabelVisible(m_nRanking, m_nPlaceLabel, true);
        changeLabelVisible(m_nRanking, m_nOfflineLabel, false);
    }
    // Stopping the timer first gives the entry just drawn its full five seconds.
    unschedule(kRotation);
    schedule([this](float) { rankingStep(); }, kRotationTime, kRotation);
}

// Writes the texts first and then replaces the flag, so the texts change even if no flag picture
// can be made.
void MenuMapMain::showEntry(const AreaScore& entry, bool turning) {
    changeLabelString(m_nRanking, m_nPlaceLabel, intToStr(entry.rank));
    changeLabelString(m_nRanking, m_nNameLabel, entry.name);
    changeLabelString(m_nRanking, m_nScoreLabel, intToComma(entry.score));
    changeLabelString(m_nRanking, m_nAreaLabel, intToStr(m_nArea));
    eng::Node* button = getChildByTag(m_nRanking);
    if (!button) return;
    // The old flag goes before the new one is added under the same tag; with two of them a look-up
    // by tag could find the wrong one.
    if (eng::Node* old = button->getChildByTag(kTagFlag)) old->removeFromParent();
    // The country's two letters in memory order, as the flag paths take them.
    std::int32_t code = 0;
    // Copied into a zeroed integer, so bytes the field does not fill stay 0. On a little-endian
    // device "KR" followed by zeros becomes 0x524B.
    std::memcpy(&code, entry.country, sizeof entry.country);
    eng::Sprite* flag = eng::Sprite::create(strFlagPng(code));
    // A country without a picture takes the flag of code 0; if that is missing too, the entry
    // stands without a flag.
    if (!flag) flag = eng::Sprite::create(strFlagPng(0));
    if (!flag) return;
    flag->setPosition(kFlagAt);
    flag->setScale(kFlagScale);
    button->addChild(flag, 1, kTagFlag);
    // The old flag made the first half of the turn, so the new one starts at 180 degrees and
    // finishes together with the labels.
    if (turning) flag->runAction(halfTurn(flag, 180));
}

void MenuMapMain::rankingStep() {
    const int old = rankCnt;
    const std::vector<AreaScore*>& list = areaScores();
    rankCnt = old + 1;
    // After index 9, or after the last entry of a shorter list, the rotation starts again at 0. A
    // list of one entry turns over to itself.
    if (old > kShownEntries - 2 || rankCnt >= int(list.size())) rankCnt = 0;
    eng::Node* button = getChildByTag(m_nRanking);
    eng::Label* place = getLabel(m_nRanking, m_nPlaceLabel);
    if (!button || !place) return;
    if (list.empty()) {
        // With no entries there is nothing to swap, so only the place label turns and the texts
        // stay as they are.
        place->runAction(eng::Sequence::create(halfTurn(place, 0), halfTurn(place, 180)));
        return;
    }
    // The entry is taken again at the change: an answer may have replaced the list meanwhile.
    place->runAction(eng::Sequence::create(halfTurn(place, 0), eng::CallFunc::create([this] {
                                               // The index is checked again as well: it is shared
                                               // by all instances, and the new list may be shorter
                                               // than the one it was chosen for.
                                               const std::vector<AreaScore*>& now = areaScores();
                                               if (rankCnt < int(now.size())) showEntry(*now[std::size_t(rankCnt)], true);
                                           }),
                                           halfTurn(place, 180)));
    // These two turn in step with the place label, whose sequence changes the texts of all of them
    // between the halves.
    for (int label : {m_nNameLabel, m_nScoreLabel})
        if (eng::Label* l = getLabel(m_nRanking, label))
            l->runAction(eng::Sequence::create(halfTurn(l, 0), halfTurn(l, 180)));
    // Only the first half: showEntry removes this flag at the change and its successor makes the
    // second.
    if (eng::Node* flag = button->getChildByTag(kTagFlag)) flag->runAction(halfTurn(flag, 0));
}

void MenuMapMain::onRanking_B(CRSprite*) {
    addPopup(eng::createAutoreleased<PopupHomeRanking>(m_nArea), PopupHomeRanking::kId);
}

void MenuMapMain::onRankingArrow_B(CRSprite* button) {
    // 0 for the left arrow and 1 for the right one, as the distance from the left arrow's tag.
    const int side = pushButton(m_nRankLeft, button);
    int stage = -1;
    if (side == m_nRankRight - m_nRankLeft)
        stage = kAreaStages * m_nArea;  // from area 6 that is area 0, from 0 area 1
    else if (side == 0 && m_nArea >= 2)
        stage = kAreaStages * m_nArea - 2 * kAreaStages;
    else if (side == 0 && m_nArea == 1)
        stage = kAreaStages * (kAreas - 1);  // area 0
    // The request names an area by the index of its first stage. With 15 stages an area, the right
    // arrow from area 2 asks for stage 30, which is area 3, and the left arrow from area 3 asks
    // for stage 15, area 2.
    if (stage >= 0) FirebaseManager::In()->readAreasScore(stage, false);
}

// --- new marks ---

void MenuMapMain::changeSundryNewMark() {
    platform::log(platform::LogLevel::Debug, kTag, "changeSundryNewMark");
    refreshMarks();
}

// Sets visibility only. Where the marks stand is decided by hideCenter, showCenter and the slides,
// so this may run with the menu open or folded.
void MenuMapMain::refreshMarks() {
    if (noInit()) return;
    changeVisible(m_nMarkAchieve, rewardReady());
    changeVisible(m_nMarkMail, optionInfo.mailNew != 0);
}

// --- the side menu ---

void MenuMapMain::onMenuOnOff_B(CRSprite*) {
    // The flag turns at the tap, not at the end of the slide, so a second tap during a slide
    // reverses it.
    m_bMenuOpen = !m_bMenuOpen;
    if (m_bMenuOpen)
        showDragCenter();
    else
        hideDragCenter();
}

void MenuMapMain::hideCenter() {
    // Sets exact places from the recorded ones. That makes it both the first layout and the end of
    // a closing slide, whatever the relative moves left behind.
    const eng::Vec2 fold(kFold, 0);
    if (eng::Node* menu = getChildByTag(m_nMenu)) menu->setPosition(m_vMenuBase + fold);
    for (int i = 0; i < kSundries; ++i)
        if (eng::Node* n = getChildByTag(m_nSundry + i)) {
            n->setVisible(false);
            n->setPosition(m_avSundryBase[i] + fold);
        }
    for (auto [tag, base] : {std::pair{m_nMarkAchieve, m_vAchieveBase}, std::pair{m_nMarkMail, m_vMailBase}})
        if (eng::Node* n = getChildByTag(tag)) {
            n->setVisible(false);
            n->setPosition(base + fold);
        }
}

void MenuMapMain::showCenter() {
    // The marks' visibility is read anew here, since a reward or mail may have changed during the
    // slide.
    refreshMarks();
    for (int i = 0; i < kSundries; ++i)
        if (eng::Node* n = getChildByTag(m_nSundry + i)) {
            n->setVisible(true);
            n->setPosition(m_avSundryBase[i]);
        }
    if (eng::Node* n = getChildByTag(m_nMarkAchieve)) n->setPosition(m_vAchieveBase);
    if (eng::Node* n = getChildByTag(m_nMarkMail)) n->setPosition(m_vMailBase);
}

void MenuMapMain::showDragCenter() {
    // Opening always starts from the folded places, even when a close is under way.
    stopActionByTag(kTagSlide);
    // Puts every node exactly 88 to the right, so the slide by -88 ends on the recorded places.
    hideCenter();
    // Has to follow hideCenter, which has just hidden both marks.
    refreshMarks();
    for (int tag : {m_nMenu, m_nSundry, m_nSundry + 1, m_nSundry + 2}) changeVisible(tag, true);
    slide(this, {m_nMenu, m_nSundry, m_nSundry + 1, m_nSundry + 2, m_nMarkAchieve, m_nMarkMail}, -kFold,
          [this] { showCenter(); });
}

void MenuMapMain::hideDragCenter() {
    // The buttons must stay visible while they slide out; hideCenter hides the three side buttons
    // and the marks only at the end.
    for (int tag : {m_nMenu, m_nSundry, m_nSundry + 1, m_nSundry + 2}) changeVisible(tag, true);
    slide(this, {m_nMenu, m_nSundry, m_nSundry + 1, m_nSundry + 2, m_nMarkAchieve, m_nMarkMail}, kFold,
          [this] { hideCenter(); });
}

void MenuMapMain::onSundryOption(CRSprite*) { addPopup(PopupHomeOption::create(), kZOption); }

void MenuMapMain::onSundryMail(CRSprite*) { addPopup(eng::createAutoreleased<PopupMail>(), kZMail); }

void MenuMapMain::onSundryAchieve(CRSprite*) { addPopup(eng::createAutoreleased<PopupStroke>(), kZStroke); }

// --- tutorial ---

void MenuMapMain::postPopup() {
    MenuMap* m = map();
    // Without a map above the tab, or without a tab bar, the arrow is left out; the tutorial
    // comparisons below still run.
    if (PopupDaily::m_bShowed && tutorial(18))
        if (MenuMapUi* ui = m ? m->tabBar() : nullptr) ui->setTutoArrow();
    PopupTutorialDataManager* t = PopupTutorialDataManager::In();
    t->getTutorialDataComapre(18, 5);
    t->getTutorialDataComapre(11, 4);
    t->getTutorialDataComapre(19, 2);
}

void MenuMapMain::tutorialArrows() {
    // A done chapter first sets its arrow flag (once, saved, the tab bar's
    // stage-map arrow taken down), then shows the map arrow that follows it.
    struct Rule {
        int chapter, flag, needs, mapArrow;
    };
    // needs is the arrow flag that must already be set, -1 for none. In the second row, chapter 10
    // sets flag 5 only if flag 4 is set; until then map arrow 6 is not shown either.
    static constexpr Rule kRules[] = {{8, 2, -1, 7}, {10, 5, 4, 6}, {11, 12, -1, 13}, {16, 10, -1, 11}};
    MenuMap* m = map();
    MenuMapUi* ui = m ? m->tabBar() : nullptr;
    for (const Rule& r : kRules) {
        if (!tutorial(r.chapter)) continue;
        if (!arrow(r.flag) && (r.needs < 0 || arrow(r.needs))) {
            // Saved at once, so the tab bar's arrow is taken down only the first time; on later
            // visits the flag is found set and only the map arrow is shown.
            userInfo[kArrowFlags + r.flag] = 1;
            SaveManager::In()->saveDataStruct();
            if (ui) ui->clearTutoArrow(3);
        }
        // The flag is read again and not taken from before, so a flag set just above shows its map
        // arrow in the same pass.
        if (arrow(r.flag) && m) m->setTutoArrow(r.mapArrow);
    }
}
