/*
 * Builds the in-play HUD and opens the pause popup from it. init only resets state; the nodes are
 * made when the enter transition has finished, between GameDiplaySave and GameDiplayRestore. Most
 * nodes are remembered by the tag that the add calls return, with 0 meaning not made, and are
 * looked up again by that tag. The HUD starts hidden, and its per-frame update is scheduled once
 * everything is in place. initButton may run again later: it then only moves the buttons to the
 * chosen layout and hands their rectangles to the parent MainLayer.
 */
#include <algorithm>

#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/endless.h"
#include "app/rules/missions.h"
#include "app/rules/operators.h"
#include "app/rules/skill_value.h"
#include "app/text/text_utils.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "arcade/star_val.h"
#include "platform/engine/engine.h"
#include "play/bridge.h"
#include "play/host.h"
#include "play/main_inplay.h"
#include "play/main_inplay_detail.h"
#include "play/main_layer.h"
#include "play/popup_pause.h"
#include "play/stars_check.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/step_data.h"

using namespace inplay;

namespace {

constexpr int kSkillShields = 10;  // skillValue: shields the lead operator grants
constexpr int kGameSkillFixed = 13;

struct Layout {
    eng::Vec2 offset;
    eng::Vec2 bomb, skill;  // arcade points where a near ship fades the buttons
};
// Indexed by the saved button option: entries 2 and 3 move the buttons 519 units across, and odd
// entries use the offset 100 instead of 336. The fade points follow, with arcade x 24 or 200; only
// entry 0 has different points for bomb and skill.
constexpr Layout kLayouts[4] = {
    {{0, 336}, {24, 160}, {24, 170}},
    {{0, 100}, {24, 24}, {24, 24}},
    {{519, 336}, {200, 160}, {200, 160}},
    {{519, 100}, {200, 24}, {200, 24}},
};

bool tutorialInPlay() { return tutorialChapter() == 3; }

}  // namespace

namespace inplay {

eng::Sprite* frameSprite(const std::string& name) {
    if (eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name)) return s;
    return eng::Sprite::create();
}

eng::Vec2 layoutPoint(int layout, bool skill) {
    // An index outside the table is pulled to its nearest end, so the -1 that m_nLayout starts
    // with reads entry 0.
    const Layout& l = kLayouts[std::clamp(layout, 0, 3)];
    return skill ? l.skill : l.bomb;
}

bool percentKind(int kind) {
    switch (kind) {
    case 2: case 12: case 14: case 22: case 24: case 26: case 28: return true;
    default: return false;
    }
}

const char* progressText(int kind, int value, int target) {
    // The doubled percent sign prints one: kind 12 with 40 of 50 gives "40%/50%", while a kind
    // that is not in percentKind gives "40/50".
    return strFormat(percentKind(kind) ? "%d%%/%d%%" : "%d/%d", value, target);
}

// Kinds are signed bytes side by side, targets are 32-bit values 4 bytes apart: slot 2 reads kStar
// + 2 and kStarVal + 8.
std::int8_t starKind(int k) { return stepI8(step_at::kStar + k); }
std::int32_t starTarget(int k) { return stepI32(step_at::kStarVal + 4 * k); }

}  // namespace inplay

MainInplay::~MainInplay() { m_aItems.clear(); }

bool MainInplay::init() {
    if (!MenuLayer::init(kTag, false)) return false;
    m_bMultiTouch = true;
    // -1 stands for no layout applied yet, so the first initButton adds an offset without taking
    // an old one off.
    m_nLayout = -1;
    std::fill(std::begin(m_aBombCache), std::end(m_aBombCache), -1);
    m_nChargeLevel = m_nChargeStep = -1;
    m_bIntroPending = true;
    m_bBanner = false;
    m_bNameRunning = true;
    m_nHp = kHpFirst;
    return true;
}

// Looked up by tag on each call instead of being kept as a pointer; the result is null while the
// box or the gauge is missing.
eng::ProgressTimer* MainInplay::hpGauge() const {
    eng::Node* box = getChildByTag(m_nHpBox);
    return box ? dynamic_cast<eng::ProgressTimer*>(box->getChildByTag(kTagHpGauge)) : nullptr;
}

void MainInplay::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    CZEMGrp::GameDiplaySave();
    // Set before initButton, because handRects multiplies the button sizes by this scale.
    setScaleX(CZEMGrp::fGameScaleX);
    setScaleY(CZEMGrp::fGameScaleY);
    buildState();
    if (endlessMode) {
        m_bRankUp = false;
        buildRival();
    }
    buildMissions();
    buildCharges();
    m_nHitFlash = addSpriteCenter("ingame_spr_hit", 300);
    if (eng::Node* flash = getChildByTag(m_nHitFlash)) {
        flash->setScaleX(2.5f);
        flash->setScaleY(3.5703125f);
        flash->setVisible(false);
    }
    // A value of the class, not of one button: it stays in force for other CRSprite users until it
    // is written again.
    CRSprite::m_scaleBigger = 1.01f;
    // The tutorial chapter gets no pause button, and onPause_B refuses there as well, which also
    // covers the back key.
    if (!tutorialInPlay())
        addButtonCenter("ingame_btn_pause", 500, crButton(&MenuLayer::onNull), crButton(&MainInplay::onPause_B), false,
                        eng::Rect(-2, -2, 4, 4));
    initButton();
    initMark();
    CZEMGrp::GameDiplayRestore();
    setVisible(false);
    // Scheduled last, so that the first refresh finds the nodes and tags made above.
    scheduleUpdate();
}

void MainInplay::buildState() {
    m_nStateBox = addSpriteCenter("ingame_state_box", 301);
    m_nFaceBox = addSpriteCenter("ingame_face_box", 351);
    if (eng::Node* box = getChildByTag(m_nFaceBox)) box->addChild(frameSprite(strKind("+/ingame_face00", fOperatorFace())));
    m_nHpBox = addSpriteCenter("ingame_hp_center", 311);
    changeEmpty(m_nHpBox);
    if (eng::Node* box = getChildByTag(m_nHpBox)) {
        eng::ProgressTimer* gauge = eng::ProgressTimer::create(frameSprite("+/ingame_hp"));
        gauge->setType(eng::ProgressTimer::Type::RADIAL);
        gauge->setReverseDirection(true);
        // The radial sweep turns about a point on the picture's right edge, near its top, instead
        // of the middle. The percentage is therefore a share of the full turn about that point,
        // not the share of HP left.
        gauge->setMidpoint(eng::Vec2(1.0f, 0.99f));
        gauge->setPercentage(49.25f);
        box->addChild(gauge, 0, kTagHpGauge);
    }
    addSpriteCenter("ingame_hp_txt", 312);
    // Marks the base HP on a bar of 286 units: HpBase 100 of HpMax 200 puts it at 143. The HpMax
    // test keeps the division from a zero, and a base equal to the maximum needs no mark.
    if (Player1 && Player1->HpMax > 0 && Player1->HpBase < Player1->HpMax)
        addSpriteCenter("ingame_hp_bar", 313, eng::Vec2(float(Player1->HpBase) / float(Player1->HpMax) * 286.0f, 0));
    m_nHp = kHpFirst;
    m_nScore = 0;
    m_nScoreLabel = addLabelCenter("s0", "ingame_score", m_nStateBox, 5, eng::Vec2(-80, -26));
    m_nChain = chainValue();
    m_nChainLabel = addLabelCenter(intToStr(m_nChain), "ingame_stage", m_nStateBox, 5, eng::Vec2(180, 33));
    // Noted along with the label below, so that updateRival rewrites the stage only after
    // endlessStage has changed.
    m_nRankRound = endlessStage;
    const int stage = endlessMode ? endlessStage : int(stepU16(step_at::kStage));
    m_nStageLabel = addLabelCenter(strFormat("s%d", stage), "ingame_stage", m_nStateBox, 5, eng::Vec2(-80, 0));
}

void MainInplay::buildMissions() {
    // Slot 0 counts even without a kind: kinds 5, 3 and 0 give 1 + 1 + 0 = 2, which picks the
    // frame picture.
    const int n = 1 + (starKind(1) > 0) + (starKind(2) > 0);
    m_nFailId = fGetMissionFailId(starKind(0));
    m_nMissionFrame = addSpriteCenter(strKind("ingame_mission_1", n), 301);
    if (endlessMode) changeVisible(m_nMissionFrame, false);
    int shown = 0;
    // k is the slot in the stage record, shown the row on screen. When slot 1 is skipped, slot 2
    // takes the pictures of row 1, so the rows close up, while m_mission stays indexed by slot.
    for (int k = 0; k < kStarMissions; ++k) {
        Mission& m = m_mission[k];
        // Cleared before the skip below, so a slot that is not shown keeps bar 0; onPause_B tells
        // by that to pass 0 for its value and target.
        m = Mission{};
        m.kind = starKind(k);
        if (k != 0 && !starDisplay(m.kind)) continue;
        m.value = starValue(m.kind);
        m.clearId = fGetMissionClearId(m.kind);
        // A main mission without a kind gets the target 1 in place of the record's number.
        m.target = (k == 0 && m.kind <= 0) ? 1 : starTarget(k);
        m.bar = addSpriteCenter(strKind("ingame_mission_bar_00", shown), 321 + k);
        m.shortLabel = addLabelCenter(fMissionShort(m.kind), 15, m.bar, 5, eng::Vec2(9, 0), eng::Size(), 5);
        m.progressLabel =
            addLabelCenter(progressText(m.kind, m.value, m.target), "ingame_num", m.bar, 5, eng::Vec2(0, -29));
        m.icon = addSpriteCenter(strKind("ingame_mission_icon_00", shown), 326 + k);
        changeEmpty(m.icon);
        if (eng::Node* icon = getChildByTag(m.icon)) icon->addChild(frameSprite(strFormat("mission/%02d", m.kind)));
        m.clearMark = addSpriteCenter(strKind("ingame_mission_clear00", shown), 331 + k);
        changeVisible(m.clearMark, false);
        // In the Infinite Duel the row is built all the same and then hidden: its tags stay valid,
        // and onPause_B still hands its value and target to the popup.
        if (endlessMode) {
            changeVisible(m.bar, false);
            changeVisible(m.icon, false);
        }
        ++shown;
    }
}

void MainInplay::buildCharges() {
    for (int k = 0; k < 3; ++k) {
        Charge& c = m_charge[k];
        const char* gage = strKind("+/ingame_skill_gage0", k);
        // The name is needed again after another strKind call, so the text is held in a string of
        // its own.
        const std::string gageName = gage;
        c.off = addSpriteCenter(strKind("ingame_skill_off0", k), 321);
        if (eng::Node* off = getChildByTag(c.off)) {
            eng::Sprite* picture = frameSprite(gageName);
            // The uncut picture rectangle, kept as the full size of the gauge.
            c.rect = picture->getTextureRect();
            c.bar = eng::ProgressTimer::create(picture);
            c.bar->setType(eng::ProgressTimer::Type::BAR);
            // With midpoint y 0 and a change rate of 0 across and 1 upwards, the bar keeps its
            // full width and grows from the bottom.
            c.bar->setMidpoint(eng::Vec2(1, 0));
            c.bar->setBarChangeRate(eng::Vec2(0, 1));
            c.bar->setAnchorPoint(eng::Vec2(0, 0));
            c.bar->setPosition(eng::Vec2(-13.5f, -14));
            off->addChild(c.bar);
        }
        c.on = addSpriteCenter(strKind("ingame_skill_on0", k), 322);
        if (eng::Node* on = getChildByTag(c.on)) {
            c.blink = frameSprite(gageName);
            c.blink->setAnchorPoint(eng::Vec2(0, 0));
            c.blink->setPosition(eng::Vec2(-13.5f, -14.5f));
            c.blink->setBlendFunc(eng::BlendFunc::ADDITIVE);
            c.blink->setOpacity(100);
            c.blink->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::DelayTime::create(0.05f), eng::Hide::create(), eng::DelayTime::create(0.05f),
                                      eng::Show::create())));
            // The blink takes 0.1 s a round and waits here until it is resumed. Paused before its
            // first Hide, the picture is left visible.
            c.blink->pause();
            on->addChild(c.blink);
        }
    }
}

void MainInplay::initButton() {
    // Nodes are made on the first call only; later calls go straight to the layout check.
    if (m_nBombTag == 0) {
        m_nBombTag = addSpriteCenter("ingame_btn_bomb_x1", 401);
        m_nBombLabel = addLabelCenter("0", "ingame_bomb", m_nBombTag, 5, eng::Vec2(23, -23));
        // Mission kind 52 takes precedence over the gameInfo entry. Either one fixes the skill
        // picture, and gameInfo may be null.
        if (starKind(0) == 52) {
            m_nSkillTag = addSpriteCenter("ingame_btn_skill_x", 402);
            m_bSkillFixed = true;
        } else if (gameInfo && gameInfo[kGameSkillFixed] != 0) {
            m_nSkillTag = addSpriteCenter("ingame_btn_skill_infin0", 402);
            m_bSkillFixed = true;
        } else {
            m_nSkillTag = addSpriteCenter("ingame_btn_skill00", 402);
            m_bSkillFixed = false;
        }
        m_nTameTag = addSpriteCenter("ingame_btn_hit0", 403);
        m_bChargeRead = false;
    }
    const int layout = std::clamp(int(optionInfo.button), 0, 3);
    if (layout != m_nLayout) {
        for (int tag : {m_nBombTag, m_nSkillTag, m_nTameTag}) {
            // Offsets are added to the current position, so the old one must come off first: going
            // from layout 0 to 3 moves a button by (519, 100 - 336) = (519, -236).
            if (m_nLayout >= 0) changePosition(tag, -kLayouts[m_nLayout].offset);
            changePosition(tag, kLayouts[layout].offset);
        }
        m_nLayout = layout;
    }
    // Comes after the move, since the rectangles are measured from where the buttons now stand.
    handRects();
}

// Works only while the HUD is a child of a MainLayer; with another parent, or none, no rectangles
// are handed over.
void MainInplay::handRects() {
    auto* play = dynamic_cast<MainLayer*>(getParent());
    if (!play) return;
    auto rectOf = [this](int tag) {
        CRSprite* picture = getButton(tag);
        // A missing button gives an empty rectangle.
        if (!picture) return eng::Rect();
        const eng::Size size(picture->getContentSize().width * getScaleX(),
                             picture->getContentSize().height * getScaleY());
        // The anchor point in world space is taken as the centre, so the pictures must be anchored
        // in their middle. A centre of (100, 80) with size 60 x 40 gives the corner (70, 60).
        const eng::Vec2 centre = picture->convertToWorldSpaceAR(eng::Vec2());
        return eng::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    };
    play->rcBomb = rectOf(m_nBombTag);
    play->rcCharge = rectOf(m_nSkillTag);
    play->rcTame = rectOf(m_nTameTag);
}

// Has no first-time check like the one in initButton: a second call would add another set of
// markers and shields.
void MainInplay::initMark() {
    for (eng::Sprite*& marker : m_pMarker) {
        marker = frameSprite("+/ingame_part_hp_frm");
        eng::Sprite* gauge = frameSprite("+/ingame_part_hp_gage");
        gauge->setAnchorPoint(eng::Vec2(0, 0));
        gauge->setPosition(eng::Vec2(2, 2));
        m_rcMarkGauge = gauge->getTextureRect();
        marker->addChild(gauge, 0, kTagMarkGauge);
        marker->setVisible(false);
        addChild(marker);
    }
    std::vector<eng::SpriteFrame*> frames;
    // Frames that are not loaded are left out, so the animation may have fewer than six pictures;
    // with all six a round takes 0.2 s.
    for (int f = 0; f < 6; ++f)
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(strKind("+/ingame_shield00", f)))
            frames.push_back(frame);
    eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, 1.0f / 30, 1);
    for (eng::Sprite*& shield : m_pShield) {
        shield = eng::Sprite::create();
        shield->setVisible(false);
        shield->setScale(1.2f);
        // The four shields share the frame list, but each runs its own Animate. They start hidden.
        shield->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
        addChild(shield);
    }
    if (!multiMode && Player1) setNMS(Player1->ShieldSlot, skillValue[kSkillShields]);
}

void MainInplay::onPause_B(CRSprite* button) {
    if (m_bBanner || tutorialInPlay()) return;
    // A count-down still running from an earlier resume is dropped, so that it cannot go on under
    // the popup.
    if (m_nContinueTag) {
        removeChildByTag(m_nContinueTag);
        m_nContinueTag = 0;
        unschedule("_show_continue");
    }
    MainLayer::touchPause = true;
    // Only a call without a button, as from the back key, can open the intro form; a tap on the
    // pause button does not, even while the intro is pending.
    const bool intro = button == nullptr && m_bIntroPending;
    int values[3], targets[3];
    for (int k = 0; k < 3; ++k) {
        values[k] = m_mission[k].bar ? m_mission[k].value : 0;
        targets[k] = m_mission[k].bar ? m_mission[k].target : 0;
    }
    if (auto* popup = eng::createAutoreleased<PopupPause>(values, targets, intro)) childPopup(popup, kTagPause);
}

void MainInplay::onBackPressed() {
    // In the Infinite Duel the back key does nothing until CheckTimer reaches 63. The pause button
    // is not held back by this.
    if (endlessMode && CheckTimer < 63) return;
    onPause_B(nullptr);
}

// The tag test matters before initButton has run: 0 names no button, whatever the visibility
// lookup answers for it.
bool MainInplay::showBomb() { return isVisibled(m_nBombTag) && m_nBombTag != 0; }
bool MainInplay::showCharge() { return isVisibled(m_nSkillTag) && m_nSkillTag != 0; }
bool MainInplay::showTame() { return isVisibled(m_nTameTag) && m_nTameTag != 0; }
