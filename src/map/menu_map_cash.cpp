/*
 * Builds the three currency buttons on the first entry and keeps their texts current along two
 * paths. The frame update polls the wing count and refill time until that time turns negative,
 * while gold and ruby texts are rewritten through editGoods. That method compares the held count
 * with the last shown value in userInfo, floats the difference over the button and then stores the
 * new value, so the comparison has to come before the store. The wing's flight stands apart from
 * the counts: it adds a sprite to the bar, moves it along a curve and ends in an effect and a
 * sound.
 */
#include "map/menu_map_cash.h"

#include <cstdint>
#include <string>

#include "app/core/records.h"
#include "app/rules/purse.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"

namespace {

constexpr const char* kTag = "MenuMapCash";
const char* const kButtons[MenuMapCash::kGoods] = {"cash_btn_1wing", "cash_btn_2gold", "cash_btn_3ruby"};
// The buttons take z 811 to 813, so a flying wing at 999 passes over them.
constexpr int kButtonZ = 811, kFlyZ = 999;
constexpr float kPressScale = 1.01f;
constexpr float kFontSize = 16;
constexpr LabelAlign kLeft = 1, kRight = 9;
const eng::Vec2 kWingCountAt(-40, 2.5f), kCountAt(70, 2.5f);

// The floating change text and the pulse.
const eng::Color3B kRise(123, 230, 27), kFall(250, 38, 3);
constexpr float kChangeX = 84, kRiseY = -40, kFallY = 2.5f, kDrift = 40, kDriftTime = 1;
constexpr float kRate = 1.8f;
constexpr float kPulseUp = 1.1f, kPulseDown = 0.9f, kPulseUpTime = 0.2f, kPulseDownTime = 0.2f, kPulseEndTime = 0.1f;

// The spent wing.
constexpr float kFlyTime = 0.55f, kFadeTime = 0.3f;
constexpr float kFirstControl = 0.7f, kSecondControl = 0.9f;

eng::ActionInterval* eased(eng::ActionInterval* a) { return eng::EaseInOut::create(a, kRate); }

std::string font() { return fontFile("ui_number"); }

}  // namespace

bool MenuMapCash::init() {
    if (!MenuLayer::init(kIdCashBar, true)) return false;
    initOn();
    return true;
}

void MenuMapCash::onEnter() {
    MenuLayer::onEnter();
    // Built once for the scene's life.
    if (!m_nButton) {
        initCash();
        scheduleUpdate();
    }
    initOff();
}

// Just the first button's tag is kept; gold and ruby are reached as m_nButton + 1 and + 2. The
// three buttons must therefore be added back to back, with nothing else taking a tag between them.
void MenuMapCash::initCash() {
    m_nWingSec = fWingCalcSec();
    // The press scale is a static shared by other sprites, so it is set for these buttons and put
    // back to 1 after the loop.
    CRSprite::m_scaleBigger = kPressScale;
    const SEL_CRButton press[kGoods] = {crButton(&MenuLayer::onWing_B), crButton(&MenuLayer::onGold_B),
                                        crButton(&MenuLayer::onRuby_B)};
    for (int k = 0; k < kGoods; ++k) {
        const int tag = addButtonTopLeft(kButtons[k], kButtonZ + k, press[k], nullptr);
        if (k == 0) m_nButton = tag;
    }
    CRSprite::m_scaleBigger = 1;
    const std::string f = font();
    m_anCount[0] = addLabelCenter("", f, m_nButton, kLeft, kWingCountAt);
    m_nCountdown = addLabelCenter("", f, m_nButton, kRight, kCountAt);
    for (int k = 1; k < kGoods; ++k) m_anCount[k] = addLabelCenter("", f, m_nButton + k, kRight, kCountAt);
    for (int k = 0; k < kGoods; ++k)
        if (eng::Label* l = getLabel(m_nButton + k, m_anCount[k])) l->setSystemFontSize(kFontSize);
    if (eng::Label* l = getLabel(m_nButton, m_nCountdown)) l->setSystemFontSize(kFontSize);
    showCounts();
}

void MenuMapCash::showWings() {
    changeLabelString(m_nButton, m_anCount[0], strFormat("x%s", intToComma(fItemCountFast(kItemWings))));
    changeLabelString(m_nButton, m_nCountdown, intToTime(m_nWingSec, false));
}

void MenuMapCash::showCounts() {
    showWings();
    changeLabelString(m_nButton + 1, m_anCount[1], intToComma(fItemCountFast(kItemGold)));
    changeLabelString(m_nButton + 2, m_anCount[2], intToComma(fItemCountFast(kItemRubies)));
}

void MenuMapCash::update(float) {
    m_nWingSec = fWingCalcSec();
    showWings();
    // Once full the countdown stops for the life of the bar.
    if (m_nWingSec < 0) unscheduleUpdate();
}

void MenuMapCash::editGoods(int kind) {
    platform::log(platform::LogLevel::Debug, kTag, "editGoods %d", kind);
    // Past this point kind is an item index, an offset into userInfo and an offset from the first
    // button's tag, so the three orders must agree and a value outside 0 to 2 must not get
    // through.
    if (kind < 0 || kind >= kGoods) return;
    const std::int32_t v = fItemCountFast(kind);
    // A reference into userInfo: the assignment at the end of the method stores the value for the
    // next comparison.
    std::int32_t& shown = userInfo[kUserShownWings + kind];
    // Widened to 64 bits before subtracting, so two distant 32-bit counts cannot overflow.
    const std::int64_t change = std::int64_t(v) - shown;
    const bool rise = change > 0;
    if (eng::Node* holder = getChildByTag(m_nButton + kind)) {
        // A negative number brings its own sign, so just the plus is added: shown 500 and held 650
        // give "+150", shown 500 and held 380 give a change of -120.
        const std::string text = rise ? std::string("+") + intToComma(change) : std::string(intToComma(change));
        eng::Label* label = eng::Label::createWithBMFont(font(), text);
        // A gain starts at y -40 and drifts up 40 to 0; a loss starts at 2.5 and drifts down to
        // -37.5.
        label->setPosition(eng::Vec2(kind == 0 ? 0 : kChangeX, rise ? kRiseY : kFallY));
        const eng::Color3B& c = rise ? kRise : kFall;
        label->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
        holder->addChild(label, 2);
        // The label fades while it moves and then removes itself, so nothing has to keep track of
        // it.
        label->runAction(eng::Sequence::create(
            eng::Spawn::create(eased(eng::MoveBy::create(kDriftTime, eng::Vec2(0, rise ? kDrift : -kDrift))),
                               eased(eng::FadeOut::create(kDriftTime))),
            eng::RemoveSelf::create()));
        // The steps scale to absolute sizes and end at 1, so pulses that overlap do not leave the
        // button enlarged.
        if (rise)
            holder->runAction(eng::Sequence::create(eased(eng::ScaleTo::create(kPulseUpTime, kPulseUp)),
                                                    eased(eng::ScaleTo::create(kPulseDownTime, kPulseDown)),
                                                    eased(eng::ScaleTo::create(kPulseEndTime, 1))));
    }
    // The refill time is read again first, because showCounts prints m_nWingSec along with the
    // counts.
    if (kind == kItemWings) m_nWingSec = fWingCalcSec();
    showCounts();
    shown = v;
}

void MenuMapCash::drawWing(eng::Vec2 target) {
    platform::log(platform::LogLevel::Debug, kTag, "drawWing %.0f %.0f", double(target.x), double(target.y));
    eng::Node* button = getChildByTag(m_nButton);
    const eng::Vec2 from = button ? button->getPosition() : eng::Vec2::ZERO;
    // Without its frame the wing still flies, unseen, so the effect and its sound keep their time.
    eng::Sprite* wing = eng::Sprite::createWithSpriteFrameName("cash_icon_wing");
    if (!wing) wing = eng::Sprite::create();
    wing->setPosition(from);
    addChild(wing, kFlyZ);

    const eng::Vec2 c = CZEMGrp::ptMenuCenter;
    const float m = CZEMGrp::fMenuMargin;
    eng::BezierConfig path;
    // The target comes in world coordinates, but the wing is a child of this bar and moves in the
    // bar's space, as does the start point taken from the button.
    path.endPosition = convertToNodeSpace(target);
    // With a centre of (240, 400), a margin of 0 and a start height of 760, the control points are
    // (168, 580) and (216, 400): the wing bends towards mid-screen before it turns to the target.
    path.controlPoint_1 = eng::Vec2(kFirstControl * c.x + m, (c.y + from.y) / 2);
    path.controlPoint_2 = eng::Vec2(kSecondControl * c.x + m, c.y);
    wing->runAction(eng::Sequence::create(eased(eng::BezierTo::create(kFlyTime, path)),
                                          eng::CallFuncN::create([](eng::Node* w) {
                                              // The effect is placed where the wing landed. If it
                                              // cannot be created, the sound and the wing's fade
                                              // still follow.
                                              eng::SkeletonAnimation* effect =
                                                  eng::SkeletonAnimation::createWithJsonFile("anim/skeleton.json",
                                                                                            "anim/skeleton.atlas");
                                              if (effect && w->getParent()) {
                                                  effect->setPosition(w->getPosition());
                                                  w->getParent()->addChild(effect, kFlyZ);
                                                  effect->setAnimation(0, "start_ef", false);
                                              }
                                              EffectPlayNew(kSoundWing, false);
                                              w->runAction(eng::Sequence::create(eng::FadeOut::create(kFadeTime),
                                                                                 eng::RemoveSelf::create()));
                                          })));
}
