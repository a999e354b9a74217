// The animated decoration of the screens, built from the engine's timed
// actions: each effect runs by itself once started, and those that end take
// their node away (callBackRemove).
#include <algorithm>

#include "app/text/text_utils.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/scale9_sprite.h"
#include "platform/engine/skeleton.h"
#include "play/video/czemgrp.h"
#include "ui/core_layer.h"
#include "ui/menu_layer.h"

namespace {

// The default exponent of eased(), shared by the fades and loops that give no rate of their own.
constexpr float kRate = 1.8f;
constexpr float kButtonRate = 1.5f;
constexpr float kGlowRate = 2;
// Above all the popup parts, whose z values end at 500, so an effect is drawn over an open popup.
constexpr int kEffectZ = 999;
// The film's width and height in screens. With a screen 640 wide it is 12800 wide and starts at
// -6400, so it still covers when the layer is shrunk or moved.
constexpr float kFilmWindows = 20;
const eng::Color4B kFillColour(61, 40, 26, 255);

// Popup frame.
const char* const kPopupBox = "popup_9";
const char* const kPopupShadow = "popup_shadow";
const char* const kPopupClose = "popup_close";
const eng::Rect kPopupInsets(36, 36, 4, 4);
constexpr float kPopupFilmTime = 0.24f;
constexpr std::uint8_t kPopupFilmOpacity = 124;
// The popup stacks upwards from its film at z 1: box, shadow, then the close button.
constexpr int kPopupBoxZ = 11, kPopupShadowZ = 12, kPopupCloseZ = 500;
const eng::Vec2 kShadowFromCorner(-38, -3);
const eng::Vec2 kCloseFromShadow(2.5f, 2.5f);
constexpr float kCloseScale = 1.1f;
constexpr int kCloseKind = 0x13;

constexpr float kShineTurn = 9, kShinePulse = 1.2f, kLightTurn = 7;
constexpr float kFlickerTime = 1.1f;
constexpr std::uint8_t kClockOpacity = 160;
constexpr float kClockPeriod = 0.3f;
constexpr float kPokeTime = 0.3f, kPokeBackTime = 0.4f, kFingerEnd = 0.5f;
constexpr float kStarterLoop = 0.55f;
constexpr int kCloudFrames = 22;
constexpr float kCloudDelay = 1.0f / 30;
const char* const kArrowJson = "anim/arrow.json";
const char* const kArrowAtlas = "anim/arrow.atlas";
// Indexed by the direction given to addArrowAniCenter: 0 is down, 1 left, 2 right and 3 up. The
// order is part of that method's contract.
const char* const kArrowNames[] = {"down", "left", "right", "up"};

eng::ActionInterval* eased(eng::ActionInterval* a, float rate = kRate) { return eng::EaseInOut::create(a, rate); }

// A press guard on the node's button (its child 121), when it has one.
void guardButton(eng::Node* node, float t) {
    if (auto* button = dynamic_cast<CRSprite*>(node->getChildByTag(CoreLayer::kTagPicture))) button->noHit(t);
}

}  // namespace

// --- film and popup frame ---

void CoreLayer::addFilm(float t, std::uint8_t opacity, int z) {
    // One film at a time: a second call replaces the first, so two dark layers never add up.
    removeChildByTag(kTagFilm);
    const eng::Size& w = CZEMGrp::szWindow;
    eng::LayerColor* film =
        eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), w.width * kFilmWindows, w.height * kFilmWindows);
    // Covers the screen whatever the layer's scale and position.
    film->setPosition(eng::Vec2(-w.width * kFilmWindows / 2, -w.height * kFilmWindows / 2));
    // The sign of t picks the starting point. Positive fades from clear to opacity, negative fades
    // from solid black over -t seconds, and zero sets opacity at once. With t = -0.5 and opacity 0
    // the screen is uncovered in half a second; the film node itself stays until removeFilm or the
    // next addFilm.
    if (t > 0) {
        film->setOpacity(0);
        film->runAction(eng::FadeTo::create(t, opacity));
    } else if (t < 0) {
        film->setOpacity(255);
        film->runAction(eng::FadeTo::create(-t, opacity));
    } else {
        film->setOpacity(opacity);
    }
    addChild(film, z, kTagFilm);
}

void CoreLayer::removeFilm() {
    if (auto* film = dynamic_cast<eng::LayerColor*>(getChildByTag(kTagFilm))) film->removeFromParent();
}

// Puts a plain rectangle on the layer, centred on the holder's position. It has no tag and is not
// a child of the holder, so it does not follow when the holder is moved later.
void CoreLayer::addFill(int tag, float inset, int z) {
    eng::Node* holder = getChildByTag(tag);
    CRSprite* button = buttonOf(holder);
    if (!button) return;
    const eng::Size& v = button->getTextureRect().size;
    // The inset comes off both sides: a 100 by 60 picture with inset 4 gives 92 by 52. An inset
    // larger than half the picture ends at zero instead of a negative size.
    const float w = std::max(0.0f, v.width - 2 * inset), h = std::max(0.0f, v.height - 2 * inset);
    eng::LayerColor* fill = eng::LayerColor::create(kFillColour, w, h);
    // A colour layer is placed by its corner, so half its size is taken off to centre it.
    fill->setPosition(holder->getPosition() - eng::Vec2(w / 2, h / 2));
    addChild(fill, z);
}

// Answers the tag of the close button's holder, or 0 when no close button was asked for. The film
// goes in through addFilm, so it takes the place of one already there and can be taken away with
// removeFilm.
int CoreLayer::addPopupBackground(eng::Vec2 pos, eng::Size size, bool withClose, SEL_CRButton press,
                                  SEL_CRButton release) {
    addFilm(kPopupFilmTime, kPopupFilmOpacity, 1);
    const eng::Vec2 centre = CZEMGrp::ptMenuCenter + pos;
    if (eng::Scale9Sprite* box = eng::Scale9Sprite::createWithSpriteFrameName(kPopupBox, kPopupInsets)) {
        box->setPreferredSize(size);
        box->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        box->setPosition(centre);
        addChild(box, kPopupBoxZ);
    }
    if (!withClose) return 0;
    // Counts from the centre to the corner and then inwards. For a 400 by 300 box centred on (0,
    // 0) the corner is (200, 150), the shadow stands at (162, 147) and the close button at (164.5,
    // 149.5).
    const eng::Vec2 shadowAt = centre + eng::Vec2(size.width / 2, size.height / 2) + kShadowFromCorner;
    if (eng::Sprite* shadow = eng::Sprite::createWithSpriteFrameName(kPopupShadow)) {
        shadow->setPosition(shadowAt);
        addChild(shadow, kPopupShadowZ);
    }
    // This button alone grows to its own press scale; the screen's stays as it was.
    const float saved = CRSprite::m_scaleBigger;
    // The scale is a static that other buttons share, so it must go back directly after the
    // creation. Restoring it ahead of the null check covers a failed creation as well.
    CRSprite::m_scaleBigger = kCloseScale;
    CRSprite* button = CRSprite::createWithSpriteFrameName(kPopupClose, CRSprite::kAlignCenter);
    CRSprite::m_scaleBigger = saved;
    eng::Node* holder = eng::Node::create();
    // Lets a fade that runs on the holder reach the picture inside it.
    holder->setCascadeOpacityEnabled(true);
    holder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    holder->setPosition(shadowAt + kCloseFromShadow);
    // m_nTag hands out the tags of this layer's generated children; taking the value and advancing
    // it in one step keeps two of them from getting the same number.
    const int tag = m_nTag++;
    addChild(holder, kPopupCloseZ, tag);
    // Without its picture the holder is still on the layer, so the tag remains valid for the calls
    // that address a child.
    if (!button) return tag;
    button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    button->setPosition(eng::Vec2::ZERO);
    holder->addChild(button, 0, kTagPicture);
    // An empty press falls back to a MenuLayer method called on this object, so only a layer that
    // really is a MenuLayer may leave it out.
    button->setTarget(this, press ? press : crButton(&MenuLayer::onClose_B), release, kCloseKind);
    registerButton(button);
    return tag;
}

// --- fades ---

void CoreLayer::fadeIn(eng::Node* node, float t) {
    if (!node) return;
    // Both kinds of fade are stopped first. A fade-out left running would go on to hide or remove
    // the node after it has been shown again.
    node->stopActionByTag(kTagFadeIn);
    node->stopActionByTag(kTagFadeOut);
    // Undoes the pause that fadeOut leaves on a hidden node; without it the new fade would not
    // advance.
    node->resume();
    node->setVisible(true);
    if (t == 0) {
        node->setOpacity(255);
        return;
    }
    node->setOpacity(0);
    eng::Action* fade = eased(eng::FadeIn::create(t));
    // The tag goes on the outer, eased action, since that is the one the node runs and the one a
    // later stop by tag has to find.
    fade->setTag(kTagFadeIn);
    node->runAction(fade);
    // Presses are held off for as long as the fade lasts. The immediate path above returns before
    // this and sets no guard.
    guardButton(node, t);
}

// With remove the node is taken out of the tree at the end; otherwise it is hidden and paused,
// ready for fadeIn to bring it back. A t of 0 does the same at once, without an action.
void CoreLayer::fadeOut(eng::Node* node, float t, bool remove) {
    if (!node) return;
    node->stopActionByTag(kTagFadeIn);
    node->stopActionByTag(kTagFadeOut);
    auto done = [remove](eng::Node* n) {
        if (remove) {
            // The removal may drop the last reference to the node, so nothing may touch n after
            // it.
            n->removeFromParent();
            return;
        }
        n->setVisible(false);
        n->pause();
    };
    if (t == 0) {
        done(node);
        return;
    }
    eng::Action* fade = eng::Sequence::create(eased(eng::FadeTo::create(t, 0)),
                                              remove ? static_cast<eng::FiniteTimeAction*>(eng::RemoveSelf::create())
                                                     : eng::CallFuncN::create(done));
    // The whole sequence carries the tag, not just its fade. isVisibled thus sees the node as
    // leaving until the last step, and stopping by tag cancels the hiding or removal together with
    // the fade.
    fade->setTag(kTagFadeOut);
    node->runAction(fade);
    guardButton(node, t);
}

namespace {
// Builds a fresh sequence on each call, because one running action cannot be shared between nodes.
// It lasts in + hold + out seconds.
eng::Sequence* inHoldOut(float in, float hold, float out) {
    return eng::Sequence::create(eased(eng::FadeIn::create(in)), eng::DelayTime::create(hold),
                                 eased(eng::FadeOut::create(out)));
}
}  // namespace

void CoreLayer::fadeInOut(int tag, float in, float hold, float out) {
    // Zero is what addPopupBackground and addAnimation answer when there is nothing to address, so
    // such a result can be passed in unchecked.
    if (tag <= 0) return;
    eng::Node* child = getChildByTag(tag);
    if (!child) return;
    child->setVisible(true);
    child->setOpacity(0);
    // Only this top node gets a removal step; everything below leaves the tree with it.
    eng::Action* seq = eng::Sequence::create(inHoldOut(in, hold, out), eng::RemoveSelf::create());
    seq->setTag(kTagFadeInOut);
    child->runAction(seq);
    // A sprite added directly needs just its own fade, so the walk through the children and the
    // guard are for holders.
    if (dynamic_cast<CRSprite*>(child)) return;
    fadeInOutSub(child, in, hold, out);
    // The guard spans the whole show: 0.3 in, 1 hold and 0.4 out block presses for 1.7 seconds.
    if (CRSprite* button = buttonOf(child)) button->noHit(in + hold + out);
}

// Gives every descendant the same timeline as the top node, level by level. No step here removes a
// node, so the list of children does not change while it is walked.
void CoreLayer::fadeInOutSub(eng::Node* node, float in, float hold, float out) {
    for (eng::Node* child : node->getChildren()) {
        child->setOpacity(0);
        // Must come before runAction, as it would otherwise stop the new fade too. Any loop the
        // child was running ends here.
        child->stopAllActions();
        eng::Action* seq = inHoldOut(in, hold, out);
        seq->setTag(kTagFadeInOut);
        child->runAction(seq);
        fadeInOutSub(child, in, hold, out);
    }
}

// --- glows and stamps ---

void CoreLayer::addEffectGlow(const std::string& name, float duration, float endScale, bool repeat, float delay,
                              std::uint8_t opacity, float startScale) {
    CRSprite* sprite = nullptr;
    eng::Node* holder = makePicture(name, {}, {}, CRSprite::kRefCenter, CRSprite::kAlignCenter, sprite);
    holder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    holder->setScale(startScale);
    addChild(holder, kEffectZ);
    if (!sprite) return;
    // callBackRepeat finds the picture in the holder by this tag.
    sprite->setTag(kTagGlow);
    sprite->setBlendFunc(eng::BlendFunc::ADDITIVE);
    // A repeating glow passes its settings through the layer's fields, and callBackRepeat builds
    // them into the actions straight away. A later glow can overwrite the fields without changing
    // one that already runs. opacity is used only by the single run, and the loop starts from
    // scale 1 whatever startScale was.
    if (repeat) {
        m_fGlowDuration = duration;
        m_fGlowDelay = delay;
        m_fGlowScale = endScale;
        callBackRepeat(holder);
        return;
    }
    // The growth runs on the holder and the fade on the picture, both for the same duration. The
    // holder is removed once it is full size, which is when the picture has become clear.
    holder->runAction(eng::Sequence::create(eng::EaseOut::create(eng::ScaleTo::create(duration, endScale), kGlowRate),
                                            eng::CallFuncN::create(this, &CoreLayer::callBackRemove)));
    sprite->setOpacity(opacity);
    sprite->runAction(eng::FadeTo::create(duration, 0));
}

// Starts two endless loops, one for size and one for visibility, on two nodes. They stay in step
// only because both rounds last d + delay: with 0.8 and 0.4 each takes 1.2 seconds. A step with a
// duration added to one must be matched in the other.
void CoreLayer::callBackRepeat(eng::Node* holder) {
    if (!holder) return;
    const float d = m_fGlowDuration, delay = m_fGlowDelay, s = m_fGlowScale;
    holder->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::CallFuncN::create([](eng::Node* n) { n->setScale(1); }),
        eng::EaseOut::create(eng::ScaleTo::create(d, s), kGlowRate), eng::DelayTime::create(delay))));
    if (eng::Node* sprite = holder->getChildByTag(kTagGlow))
        sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::Show::create(), eng::FadeOut::create(d), eng::Hide::create(), eng::DelayTime::create(delay))));
}

int CoreLayer::addEffectReward(const std::string& name, float t) {
    CRSprite* sprite = nullptr;
    eng::Node* holder = makePicture(name, {}, {}, CRSprite::kRefCenter, CRSprite::kAlignCenter, sprite);
    holder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    holder->setScale(2);
    holder->runAction(eng::Sequence::create(eng::EaseIn::create(eng::ScaleTo::create(t, 1), t),
                                            eng::CallFuncN::create(this, &CoreLayer::callBackRemove)));
    // The fade belongs to the picture, while the scaling and the removal sit on the holder, so the
    // holder goes after t seconds even when no picture was made.
    if (sprite) {
        sprite->setOpacity(0);
        sprite->runAction(eng::FadeTo::create(t, 100));
    }
    // The tag is good only while the effect runs, since the holder removes itself after t seconds.
    const int tag = m_nTag++;
    addChild(holder, kEffectZ, tag);
    return tag;
}

bool CoreLayer::addShine(int tag, const std::string& name, std::uint8_t low, std::uint8_t high) {
    eng::Node* holder = getChildByTag(tag);
    if (!holder) return false;
    eng::Sprite* shine = eng::Sprite::createWithSpriteFrameName(name);
    if (!shine) return false;
    // The negative z draws the shine behind the holder's picture.
    holder->addChild(shine, -1);
    shine->runAction(eng::RepeatForever::create(eng::RotateBy::create(kShineTurn, 360)));
    // Starting from clear lets the first pulse rise from nothing. After that it swings between
    // high and low, 1.2 seconds each way, independently of the turning.
    shine->setOpacity(0);
    shine->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eased(eng::FadeTo::create(kShinePulse, high)), eased(eng::FadeTo::create(kShinePulse, low)))));
    return true;
}

int CoreLayer::addLight(const std::string& name, int z) {
    CRSprite* sprite = nullptr;
    eng::Node* holder = makePicture(name, {}, {}, CRSprite::kRefCenter, CRSprite::kAlignCenter, sprite);
    holder->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Has no end of its own: the light turns at an even speed until the caller removes the child
    // by the tag.
    holder->runAction(eng::RepeatForever::create(eng::RotateBy::create(kLightTurn, 360)));
    const int tag = m_nTag++;
    addChild(holder, z, tag);
    return tag;
}

// --- motion loops ---

void CoreLayer::addEffectRotate(eng::Node* node, float a, float b, float t) {
    if (!node) return;
    // The angles are absolute. The first swing goes from wherever the node stands to a, then it
    // moves between b and a, so a full round takes 2 * t seconds.
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eased(eng::RotateTo::create(t, a)), eased(eng::RotateTo::create(t, b)))));
}

// Here the angle is relative and adds up from round to round. There is no ease, so the speed stays
// even where one round meets the next.
bool CoreLayer::addEffectRotate(int tag, float angle, float t) {
    eng::Node* child = getChildByTag(tag);
    if (!child) return false;
    child->runAction(eng::RepeatForever::create(eng::RotateBy::create(t, angle)));
    return true;
}

bool CoreLayer::addEffectScaleBy(int tag, float factor, float t) {
    eng::Node* child = getChildByTag(tag);
    if (!child) return false;
    eng::ScaleBy* grow = eng::ScaleBy::create(t, factor);
    // The reverse scales by 1 / factor, so each round ends at the scale it began with: 1.2 is
    // followed by 1 / 1.2. The factor must not be zero.
    child->runAction(eng::RepeatForever::create(eng::Sequence::create(eased(grow), eased(grow->reverse()))));
    return true;
}

bool CoreLayer::addEffectMoveBy(int tag, eng::Vec2 offset, float t) {
    eng::Node* child = getChildByTag(tag);
    if (!child) return false;
    // The two moves cancel out, so the child comes back to its starting place every 2 * t seconds
    // and does not drift.
    child->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eased(eng::MoveBy::create(t, offset)), eased(eng::MoveBy::create(t, -offset)))));
    return true;
}

// Makes the node hover around the place where it stands. It first rises half the distance in half
// the period, then callAnimHero takes over from that top point. With distance 20 and period 2 it
// goes up 10 in one second and then swings between 10 above and 10 below, two seconds each way.
void CoreLayer::addAnimHero(eng::Node* node, float distance, float period) {
    if (!node) return;
    node->runAction(eng::Sequence::create(
        eased(eng::MoveBy::create(period / 2, eng::Vec2(0, distance / 2))),
        eng::CallFuncN::create([distance, period](eng::Node* n) { callAnimHero(n, distance, period); })));
}

// Expects the node at the top of its swing, as it begins by moving down the full distance.
void CoreLayer::callAnimHero(eng::Node* node, float distance, float period) {
    if (!node) return;
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eased(eng::MoveBy::create(period, eng::Vec2(0, -distance))),
                              eased(eng::MoveBy::create(period, eng::Vec2(0, distance))))));
}

void CoreLayer::callEffectFlicker(eng::Node* node) {
    if (node) node->runAction(eng::RepeatForever::create(eng::Blink::create(kFlickerTime, 1)));
}

// --- one-shot motions ---

bool CoreLayer::addEffectClock(int tag, eng::Vec2 offset, float t) {
    eng::Node* holder = getChildByTag(tag);
    if (!holder) return false;
    for (eng::Node* child : holder->getChildren()) {
        child->setOpacity(kClockOpacity);
        // Each child is set back by the offset and then moved forward by it, so it lands where it
        // stood at the time of the call. A child at (0, 0) with offset (0, 20) starts at (0, -20).
        // The elastic ease overshoots on the way but ends on that place.
        child->setPosition(child->getPosition() - offset);
        child->runAction(eng::Spawn::create(eng::EaseElasticOut::create(eng::MoveBy::create(t, offset), kClockPeriod),
                                            eng::FadeTo::create(t, 255)));
    }
    return true;
}

bool CoreLayer::addEffectFinger(int tag, eng::Vec2 offset, float delay) {
    eng::Node* child = getChildByTag(tag);
    if (!child) return false;
    child->setVisible(false);
    // The child's present position is the point to be touched; it is moved back by the offset so
    // that each poke ends there.
    child->setPosition(child->getPosition() - offset);
    // Both helpers make a new action per call, since one object cannot serve as several steps of a
    // sequence. They are called before the method returns, which is why capturing offset by
    // reference is enough.
    auto poke = [&] { return eng::EaseBackOut::create(eng::MoveBy::create(kPokeTime, offset)); };
    auto back = [&] { return eased(eng::MoveBy::create(kPokeBackTime, -offset)); };
    // Three pokes with two returns between them leave the finger on its target for the final wait.
    // The child is removed delay + 2.2 seconds after the start: 3 * 0.3 + 2 * 0.4 + 0.5.
    child->runAction(eng::Sequence::createWithVector(
        {eng::DelayTime::create(delay), eng::Show::create(), poke(), back(), poke(), back(), poke(),
         eng::DelayTime::create(kFingerEnd), eng::CallFuncN::create(this, &CoreLayer::callBackRemove)}));
    return true;
}

bool CoreLayer::addEffectStarter(int tag, eng::Vec2 offset, float delay) {
    eng::Node* child = getChildByTag(tag);
    if (!child) return false;
    child->setVisible(false);
    child->setPosition(child->getPosition() - offset);
    // Both curves are relative and closed, ending at the point they start from, so running them in
    // turn causes no drift. The second mirrors the first in x.
    const eng::BezierConfig first{eng::Vec2::ZERO, offset, eng::Vec2(offset.x, -offset.y)};
    const eng::BezierConfig second{eng::Vec2::ZERO, eng::Vec2(-offset.x, offset.y), eng::Vec2(-offset.x, -offset.y)};
    auto loop = [](const eng::BezierConfig& c) { return eng::BezierBy::create(kStarterLoop, c); };
    // Four loops of 0.55 seconds make 2.2 seconds after the delay, and then the child is removed.
    child->runAction(eng::Sequence::createWithVector({eng::DelayTime::create(delay), eng::Show::create(),
                                                      loop(first), loop(second), loop(first), loop(second),
                                                      eng::CallFuncN::create(this, &CoreLayer::callBackRemove)}));
    return true;
}

bool CoreLayer::addEffectFlicker(int tag, const std::string& name, float delay) {
    eng::Node* child = getChildByTag(tag);
    if (!child) return false;
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(name);
    if (!sprite) return false;
    // Hidden through the delay; from then on the blinking controls whether it is seen.
    sprite->setVisible(false);
    child->addChild(sprite);
    sprite->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFuncN::create(&callEffectFlicker)));
    return true;
}

// Fades the button itself, not its holder, and keeps it disabled from the call on, through both
// the delay and the fade. The bool tells whether a fade was started.
bool CoreLayer::effectButtonVisible(int tag, bool show, float delay, float t) {
    CRSprite* button = getButton(tag);
    if (!button) return false;
    if (show) {
        button->setVisible(true);
        button->setOpacity(0);
        changeDisable(tag, true);
        // callButtonOn lifts the disable only as the last step, so a half-shown button does not
        // react.
        button->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                                eased(eng::FadeIn::create(t), kButtonRate),
                                                eng::CallFuncN::create(this, &CoreLayer::callButtonOn)));
        return true;
    }
    // A button that is already hidden has nothing to fade, and it is left without a change to its
    // disabled state.
    if (!button->isVisible()) return false;
    changeDisable(tag, true);
    // Nothing at the end of this sequence enables the button again. It stays disabled while
    // hidden, until a later show or changeDisable.
    button->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                            eased(eng::FadeTo::create(t, 0), kButtonRate),
                                            eng::CallFuncN::create(this, &CoreLayer::callButtonOff)));
    return true;
}

void CoreLayer::callButtonOn(eng::Node* button) {
    if (auto* b = dynamic_cast<CRSprite*>(button)) b->setDisable(false);
}

// Takes a holder as well as a plain node: when buttonOf finds a button that one is hidden,
// otherwise the node itself.
void CoreLayer::callButtonOff(eng::Node* child) {
    if (!child) return;
    if (CRSprite* button = buttonOf(child))
        button->setVisible(false);
    else
        child->setVisible(false);
}

// --- frame animations ---

int CoreLayer::addAnimation(const std::string& prefix, int first, int last, int mode, eng::Vec2 pos, float delay,
                            int place, int tag) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    // A last number below first plays the series backwards: 5 to 3 gives 5, 4, 3. Both ends are
    // included, so the loops test for last after using it and not in their heads.
    const int step = last < first ? -1 : 1;
    auto frameAt = [&](int i) -> eng::SpriteFrame* {
        // Numbers are padded to two digits, so prefix "boom_" with 7 asks for "boom_07".
        const char* name = strFormat("%s%02d", prefix.c_str(), i);
        return cache->hasSpriteFrame(name) ? cache->getSpriteFrameByName(name) : nullptr;
    };
    eng::SpriteFrame* start = nullptr;
    // Looks for the first frame that exists. It becomes the sprite's opening picture and also
    // fills any gap at the front.
    for (int i = first;; i += step) {
        if ((start = frameAt(i))) break;
        if (i == last) break;
    }
    if (!start) {
        platform::log(platform::LogLevel::Warn, "CoreLayer", "animation %s has no frames", prefix.c_str());
        return 0;
    }
    std::vector<eng::SpriteFrame*> frames;
    eng::SpriteFrame* previous = start;
    for (int i = first;; i += step) {
        // A missing number repeats the frame before it, so the animation keeps its length. If 1
        // and 3 are missing from 1 to 5, the list is 2, 2, 2, 4, 5.
        if (eng::SpriteFrame* f = frameAt(i)) previous = f;
        frames.push_back(previous);
        if (i == last) break;
    }

    struct Place {
        eng::Vec2 anchor, at;
        int z;
    };
    Place where;
    // Zero and the negative values from -1 to -3 choose a point on the screen, while a positive
    // place is the tag of the child to attach to. Any other negative value is answered as it is,
    // before a sprite has been made.
    switch (place) {
        case 0: where = {eng::Vec2(0.5f, 0.5f), CZEMGrp::ptMenuCenter + pos, kEffectZ}; break;
        case -3: where = {eng::Vec2(0.5f, 0.5f), CZEMGrp::ptMenuCenter + pos, 392}; break;
        case -1: where = {eng::Vec2(0.5f, 0), CZEMGrp::ptMenuBottom + pos, 300}; break;
        case -2: where = {eng::Vec2(0.5f, 0), CZEMGrp::ptMenuTop + pos, 300}; break;
        default:
            if (place < 0) return place;
            where = {eng::Vec2(-1, -1), pos, kEffectZ};
            break;
    }
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(start);
    // An anchor of -1 marks the case of a parent child, where the sprite keeps its own default
    // anchor.
    if (where.anchor.x >= 0) sprite->setAnchorPoint(where.anchor);
    sprite->setPosition(where.at);
    // Mode 5 plays five times and is then removed, and mode 0 plays once and is removed. Mode 2
    // runs forever. Any other mode plays once and leaves the sprite in the tree.
    eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, delay, mode == 5 ? 5 : 1);
    eng::Animate* play = eng::Animate::create(animation);
    if (mode == 2)
        sprite->runAction(eng::RepeatForever::create(play));
    else if (mode == 0 || mode == 5)
        sprite->runAction(eng::Sequence::create(play, eng::CallFuncN::create(this, &CoreLayer::callBackRemove)));
    else
        sprite->runAction(play);
    // On a child the caller's own tag is used and m_nTag does not advance. That tag is looked up
    // among the child's children, not the layer's.
    if (place > 0) {
        eng::Node* parent = getChildByTag(place);
        if (parent)
            parent->addChild(sprite, kEffectZ, tag);
        else
            platform::log(platform::LogLevel::Warn, "CoreLayer", "animation %s: no child %d", prefix.c_str(), place);
        return tag;
    }
    const int used = m_nTag++;
    addChild(sprite, where.z, used);
    return used;
}

int CoreLayer::addCloud(eng::Vec2 pos, int type) {
    eng::SpriteFrameCache* cache = eng::SpriteFrameCache::getInstance();
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 0; i < kCloudFrames; ++i) {
        const char* name = strKind("cloud_00", i);
        // Missing pictures are left out here and not filled as in addAnimation, so each one
        // shortens the loop by a frame.
        if (!cache->hasSpriteFrame(name)) continue;
        eng::SpriteFrame* f = cache->getSpriteFrameByName(name);
        eng::Rect r = f->getRect();
        // The texture's rows run downwards: the lower part starts further in.
        if (type == 1 || type == 2) {
            // Type 1 keeps the lower half and type 2 the lower three sixteenths. With a height of
            // 160 type 1 keeps 80 and starts 80 further in; type 2 keeps 30 and starts 130 further
            // in.
            const float keep = type == 1 ? r.size.height / 2 : r.size.height * 3 / 16;
            r.origin.y += r.size.height - keep;
            r.size.height = keep;
            // The cut goes into a new frame over the same texture, so the cached one stays whole
            // for its other users.
            f = eng::SpriteFrame::createWithTexture(f->getTexture(), r);
        }
        frames.push_back(f);
    }
    if (frames.empty()) {
        platform::log(platform::LogLevel::Warn, "CoreLayer", "cloud has no frames");
        return 0;
    }
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrame(frames.front());
    sprite->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    sprite->setPosition(CZEMGrp::ptMenuCenter + pos);
    // With all 22 pictures one round takes about 0.73 seconds.
    sprite->runAction(
        eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, kCloudDelay))));
    const int tag = m_nTag++;
    addChild(sprite, 0, tag);
    return tag;
}

// --- the arrow ---

int CoreLayer::addArrowAniCenter(eng::Node* node, int z, int direction, eng::Vec2 pos) {
    if (!node) return 0;
    // A holder keeps its home in its anchor point; another node's home is where it stands.
    const bool holder = node->getContentSize().width == 0 && node->getContentSize().height == 0;
    const eng::Vec2 at = (holder ? node->getAnchorPoint() : node->getPosition()) + pos;
    eng::Node* arrowHolder = makeHolder(at);
    const int tag = m_nTag++;
    addChild(arrowHolder, z, tag);
    eng::SkeletonAnimation* arrow = eng::SkeletonAnimation::createWithJsonFile(kArrowJson, kArrowAtlas, 1);
    // The holder is already on the layer, so its tag is answered even when the skeleton could not
    // be loaded.
    if (!arrow) return tag;
    arrowHolder->addChild(arrow, 0, kTagArrow);
    // The check must come before the name table is indexed. With an unknown direction the arrow
    // stays attached, but no animation is started.
    if (direction < 0 || direction > 3) {
        platform::log(platform::LogLevel::Warn, "CoreLayer", "arrow direction %d is unknown", direction);
        return tag;
    }
    arrow->setAnimation(0, kArrowNames[direction], true);
    return tag;
}
