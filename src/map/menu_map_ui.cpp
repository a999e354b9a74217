/*
 * Builds the row of five tabs along the bottom of the map scene, slides it in and out, and keeps
 * its new marks and tutorial arrows current. onEnter creates the nodes once and keeps just the
 * first tag of each group; a tab's button, label or mark is then found by adding the tab index to
 * that tag. A press goes to the parent MenuMap's viewSubLayer, while showUiLow and hideUiLow move
 * the nodes. Marks and arrows are worked out from shared records such as userInfo and strokeData.
 */
#include "map/menu_map_ui.h"

#include <algorithm>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/missions.h"
#include "app/rules/purse.h"
#include "app/rules/stage_score.h"
#include "app/text/text_utils.h"
#include "map/menu_map.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"

namespace {

constexpr const char* kTag = "MenuMapUi";
// The tab index is added to the button, label and mark bases, so buttons take 831 to 835 and
// labels 841 to 845. Bases less than five apart would make the groups interleave.
constexpr int kBoxZ = 801, kButtonZ = 831, kLabelZ = 841, kMarkZ = 901, kArrowZ = 999;
constexpr int kArrowDown = 0;
constexpr int kTouchTaller = 60;
constexpr float kSlide = 0.33f, kLabelSlide = 0.44f, kRate = 1.8f;
constexpr float kLabelLift = 7, kHiddenDrop = -128;
constexpr float kHoverDistance = 3, kHoverPeriod = 1.55f;
constexpr float kPressGuard = 0.1f;
// Entry 1 repeats the home picture just so that the stage-map tab gets a node; onEnter empties it.
// Dropping the entry would break the tag sum m_nLowMark + i.
const char* const kMarks[MenuMapUi::kTabs] = {"ui_new_sundry_home", "ui_new_sundry_home", "ui_new_sundry_fighter",
                                             "ui_new_sundry_operator", "ui_new_sundry_item"};

// userInfo: "tutorial" flag n at 23 + n, "tutorialArrow" flag k at 43 + k.
bool tutorial(int n) { return userInfo[23 + n] != 0; }
bool arrow(int k) { return userInfo[43 + k] != 0; }
int limStage() { return scoreInfo[kScoreLimStage]; }

// Item counters the marks read.
constexpr int kItemPieces = 20, kItemTickets = 10, kItemLuckyBoxes = 43;
constexpr int kFirstSlotTimer = 34, kLastSlotTimer = 42;
constexpr int kPiecesForMark = 11;

// True when one of the first kStrokeRows rows has state 2; a null strokeData gives false.
bool rewardReady() {
    const int rows = std::min(strokeCount, kStrokeRows);
    for (int i = 0; strokeData && i < rows; ++i)
        if (strokeData[i].state == 2) return true;
    return false;
}

bool finishedJob() {
    for (int k = kFirstSlotTimer; k <= kLastSlotTimer; ++k)
        if (getNMS64(itemInfo[k]) < 0) return true;
    return false;
}

eng::ActionInterval* eased(eng::ActionInterval* a) { return eng::EaseInOut::create(a, kRate); }

// Home + offset (design units), over t when animated; a hidden end hides the node.
void slideFromHome(eng::Node* node, eng::Vec2 offset, float t, bool animate, bool hide) {
    if (!node) return;
    // The anchor point serves as the node's home position. The target is worked out from home, not
    // from where the node stands, so repeated calls don't add up.
    const eng::Vec2 to = node->getAnchorPoint() + CZEMGrp::ccpRate(offset.x, offset.y);
    if (!animate) {
        node->setPosition(to);
        if (hide) node->setVisible(false);
        return;
    }
    // When hiding, Hide is the last step of the sequence, so the node stays visible while it
    // slides.
    eng::ActionInterval* move = eased(eng::MoveTo::create(t, to));
    if (hide)
        node->runAction(eng::Sequence::create(move, eng::Hide::create()));
    else
        node->runAction(move);
}

}  // namespace

bool MenuMapUi::init() {
    if (!MenuLayer::init(kId, true)) return false;
    initOn();
    return true;
}

MenuMap* MenuMapUi::map() const { return dynamic_cast<MenuMap*>(getParent()); }

void MenuMapUi::onEnter() {
    MenuLayer::onEnter();
    if (m_nLowButton) return;  // built once for the scene's life
    addButtonTopLeft("ui_box_cash", kBoxZ, nullptr, crButton(&MenuLayer::onNull));

    CRSprite::m_scaleBigger = 1;
    for (int i = 0; i < kTabs; ++i) {
        // Tags are expected to run in a row, so nothing else that takes a tag in this layer may be
        // added inside this loop or the two below.
        const int tag = addButtonBottom(strFormat("ui_btn_low%d0", i), kButtonZ + i,
                                        crButton(&MenuMapUi::onLowButton_B), nullptr, false,
                                        eng::Rect(0, 0, 0, kTouchTaller));
        if (i == 0) m_nLowButton = tag;
        changeEffectSoundNum(tag, 0);
        eng::Node* holder = getChildByTag(tag);
        if (!holder) continue;
        if (eng::Sprite* spot = eng::Sprite::createWithSpriteFrameName(strKind("+/ui_spot_low0", i))) {
            spot->setVisible(false);
            holder->addChild(spot, 0, kTagSpot);
        }
        if (eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(strKind("+/ui_icon_low0", i)))
            holder->addChild(icon, 1, kTagIcon);
    }
    for (int i = 0; i < kTabs; ++i) {
        const int tag = addSpriteBottom(strFormat("ui_txt_low%d0", i), kLabelZ + i);
        if (i == 0) m_nLowLabel = tag;
    }
    for (int i = 0; i < kTabs; ++i) {
        const int tag = addButtonBottom(kMarks[i], kMarkZ + i, nullptr, crButton(&MenuLayer::onNull));
        if (i == 0) m_nLowMark = tag;
        if (i == kTabMap) changeEmpty(tag);
    }
    // initOff has to come first: changeSundryNewMark does nothing while noInit() holds.
    initOff();
    changeSundryNewMark();
}

eng::Node* MenuMapUi::icon(int i) const {
    eng::Node* holder = getChildByTag(m_nLowButton + i);
    return holder ? holder->getChildByTag(kTagIcon) : nullptr;
}

void MenuMapUi::onLowButton_B(CRSprite* button) {
    const int i = pushButton(m_nLowButton, button);
    if (i < 0 || i >= kTabs) return;
    if (MenuMap* m = map()) m->viewSubLayer(i, true);
    initOn(kPressGuard);
}

void MenuMapUi::showUiLow(int tab, bool animate) {
    platform::log(platform::LogLevel::Debug, kTag, "showUiLow %d %d", tab, animate ? 1 : 0);
    // Decides which marks are visible. The loop below brings back buttons and labels but leaves
    // mark visibility alone, so after hideUiLow the marks would otherwise stay hidden.
    changeSundryNewMark();
    const float t = animate ? kSlide : 0;
    for (int i = 0; i < kTabs; ++i) {
        eng::Node* button = getChildByTag(m_nLowButton + i);
        eng::Node* label = getChildByTag(m_nLowLabel + i);
        // The stage-map mark is a placeholder: it is left where it is.
        eng::Node* mark = i == kTabMap ? nullptr : getChildByTag(m_nLowMark + i);
        // A slide-out still running ends in Hide; unless stopped here, it would make the node
        // vanish after being shown.
        for (eng::Node* n : {button, label, mark})
            if (n) n->stopAllActions();
        if (button) button->setVisible(true);
        if (label) label->setVisible(true);

        const bool selected = i == tab;
        // The selected tab is disabled while it is open. The last digit of a frame name is the
        // state: with tab 3 selected, button 3 gets ui_btn_low31 and button 0 gets ui_btn_low00.
        changeDisable(m_nLowButton + i, selected);
        changeSprite(m_nLowButton + i, strFormat("ui_btn_low%d%d", i, selected ? 1 : 0));
        changeSprite(m_nLowLabel + i, strFormat("ui_txt_low%d%d", i, selected ? 1 : 0));
        if (button)
            if (eng::Node* spot = button->getChildByTag(kTagSpot)) spot->setVisible(selected);

        eng::Node* picture = icon(i);
        if (picture) {
            // A hover already running is restarted from the middle, never stacked.
            picture->stopAllActions();
            picture->setPosition(eng::Vec2::ZERO);
        }
        resetPosition(m_nLowButton + i, t);
        if (mark) resetPosition(m_nLowMark + i, t);
        if (!selected) {
            resetPosition(m_nLowLabel + i, t);
            continue;
        }
        slideFromHome(label, eng::Vec2(0, kLabelLift), kLabelSlide, animate, false);
        addAnimHero(picture, kHoverDistance, kHoverPeriod);
    }
    showArrows(true);
}

void MenuMapUi::hideUiLow(bool animate) {
    platform::log(platform::LogLevel::Debug, kTag, "hideUiLow %d", animate ? 1 : 0);
    for (int i = 0; i < kTabs; ++i) {
        eng::Node* button = getChildByTag(m_nLowButton + i);
        eng::Node* label = getChildByTag(m_nLowLabel + i);
        eng::Node* mark = i == kTabMap ? nullptr : getChildByTag(m_nLowMark + i);
        for (eng::Node* n : {button, label, mark}) {
            if (!n) continue;
            n->stopAllActions();
            slideFromHome(n, eng::Vec2(0, kHiddenDrop), kSlide, animate, true);
        }
    }
    showArrows(false);
}

void MenuMapUi::showArrows(bool on) {
    for (int tag : {m_nArrowOperators, m_nArrowMap})
        if (tag) changeVisible(tag, on);
}

void MenuMapUi::changeSundryNewMark() {
    if (noInit()) return;
    refreshMarks();
}

void MenuMapUi::refreshMarks() {
    hStrokeCalc();
    // Listed in tab order. The planes mark needs 12 pieces or more, since 11 isn't above
    // kPiecesForMark, or one slot timer below zero.
    const bool on[kTabs] = {optionInfo.mailNew != 0 || rewardReady(), false,
                            fItemCountFast(kItemPieces) > kPiecesForMark || finishedJob(),
                            fItemCountFast(kItemTickets) != 0, fItemCountFast(kItemLuckyBoxes) != 0};
    for (int i = 0; i < kTabs; ++i)
        if (i != kTabMap) changeVisible(m_nLowMark + i, on[i]);
}

int MenuMapUi::addArrow(int tab) {
    eng::Node* holder = getChildByTag(m_nLowButton + tab);
    eng::Node* picture = icon(tab);
    const float height = picture ? picture->getContentSize().height : 0;
    return addArrowAniCenter(holder, kArrowZ, kArrowDown, eng::Vec2(0, height));
}

void MenuMapUi::setTutoArrow() {
    platform::log(platform::LogLevel::Debug, kTag, "setTutoArrow");
    const int lim = limStage();
    // Tested before the m_nArrowMap return, so a standing stage-map arrow doesn't keep this one
    // from being added. MenuMapUnit sets arrow flag 1 when its tab is entered, which ends this
    // case.
    if (!arrow(1) && lim <= 0 && !m_nArrowOperators) m_nArrowOperators = addArrow(kTabOperators);
    if (m_nArrowMap) return;
    // Each alternative belongs to one stage limit. With lim 1, tutorial flag 10 and arrow flag 4
    // must be set and arrow flag 5 still clear.
    const bool wanted = (tutorial(5) && !arrow(2) && lim <= 0) ||
                        (tutorial(10) && arrow(4) && !arrow(5) && lim == 1) ||
                        (tutorial(11) && !arrow(12) && lim == 2) || (arrow(9) && !arrow(10) && lim == 3);
    if (wanted) m_nArrowMap = addArrow(kTabMap);
}

void MenuMapUi::clearTutoArrow(int which) {
    platform::log(platform::LogLevel::Debug, kTag, "clearTutoArrow %d", which);
    int* tag = which == 3 ? &m_nArrowMap : which == 2 ? &m_nArrowOperators : nullptr;
    if (!tag || !*tag) return;
    // Clearing the tag along with the node lets setTutoArrow add the arrow again and makes
    // showArrows skip it.
    removeChildByTag(*tag);
    *tag = 0;
}
