/*
 * Runs the press cycle of a button: bigger() marks it pressed, then cancel() or choice() ends the
 * press. The looks are tagged actions on the parent, and each tag is used to stop the opposite
 * look; the press guard is an action on the button itself. choice() calls the press handler first,
 * lets the release handler follow from the action sequence for most kinds, and finishes with the
 * sound. The kind word selects the branch in these methods as well as the corner that hit testing
 * starts from. Guard, enabled and empty states are only recorded here, so the layer has to ask for
 * them before it presses.
 */
#include "ui/cr_sprite.h"

#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "play/video/czemgrp.h"
#include "ui/core_layer.h"
#include "ui/menu_layer.h"

namespace {

constexpr float kLookTime = 0.05f;     // the pressed and the released look
constexpr float kBounceTime = 0.025f;  // the release's first swell
// Equal to the bounce plus the return to normal, 0.025 + 0.05 s, so a release that waits on this
// delay comes as late as one at the end of the scale sequence.
constexpr float kReleaseDelay = 0.075f;
// Longer than the 0.075 s before the release handler runs. A new bigger() stops the released tag
// and would drop a release still waiting under it.
constexpr float kChoiceGuard = 0.1f;
constexpr float kEaseRate = 2;
constexpr float kFlashTime = 0.6f;
constexpr float kFlashRate = 1.8f;
constexpr float kFlashScale = 1.05f;
constexpr std::uint8_t kFlashOpacity = 204;
constexpr int kFlashZ = 1000;

eng::ActionInterval* easedScale(float t, float s) {
    return eng::EaseInOut::create(eng::ScaleTo::create(t, s), kEaseRate);
}

eng::ActionInterval* easedTurn(float t, float degrees) {
    return eng::EaseInOut::create(eng::RotateTo::create(t, degrees), kEaseRate);
}

}  // namespace

// Copied into each button as it is constructed, so a later change leaves existing buttons alone. A
// button built while this is 0 shrinks to nothing when pressed, unless setPressScale() follows.
float CRSprite::m_scaleBigger = 0;

CRSprite::CRSprite() : m_fScale(m_scaleBigger) {}

CRSprite* CRSprite::create(const std::string& file) {
    return eng::createWith<CRSprite>([&](CRSprite* s) {
        if (!s->initWithFile(file)) return false;
        s->noHit(kCreateGuard);
        return true;
    });
}

CRSprite* CRSprite::createWithSpriteFrame(eng::SpriteFrame* frame, int alignment) {
    if (!frame) return nullptr;
    return eng::createWith<CRSprite>([&](CRSprite* s) {
        if (!s->initLayout(alignment) || !s->initWithSpriteFrame(frame)) return false;
        s->noHit(kCreateGuard);
        return true;
    });
}

CRSprite* CRSprite::createWithSpriteFrameName(const std::string& name, int alignment) {
    return createWithSpriteFrame(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(name), alignment);
}

// The margin is 0, 1 or 2 times fMenuMargin: with a menu margin of 30, the column starts at 0, 30
// or 60. Any value other than left and centre counts as right.
bool CRSprite::initLayout(int alignment) {
    // Kept as they are now: the in-play screen moves the centre while a stage runs.
    m_fMargin = alignment == kAlignLeft ? 0 : alignment == kAlignCenter ? CZEMGrp::fMenuMargin : 2 * CZEMGrp::fMenuMargin;
    m_fSpaceT = CZEMGrp::fMenuSpaceT;
    m_fSpaceC = CZEMGrp::fMenuSpaceC;
    m_ptTop = CZEMGrp::ptMenuTop;
    m_ptCenter = CZEMGrp::ptMenuCenter;
    return true;
}

void CRSprite::visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform, std::uint32_t parentFlags) {
    if (m_bEmpty) return;
    eng::Sprite::visit(renderer, parentTransform, parentFlags);
}

// The target must outlive the last handler call, since no reference is held. It must also really
// be of the class whose handlers went through crButton(), because the call goes through a cast
// member pointer.
void CRSprite::setTarget(CoreLayer* target, SEL_CRButton press, SEL_CRButton release, int kind) {
    m_pTarget = target;
    m_pfnPress = press;
    m_pfnRelease = release;
    m_nKind = kind;
}

void CRSprite::beginner() {
    if (m_pTarget && m_pfnPress) (m_pTarget->*m_pfnPress)(this);
}

void CRSprite::activate() {
    if (m_pTarget && m_pfnRelease) (m_pTarget->*m_pfnRelease)(this);
}

// The first three references use the layout values saved at creation and leave the holder's
// position out. The default case, reached by kRefHolder, centres the area on the holder: a holder
// at (100, 200), offset 0 and an 80 x 40 picture give the corner (60, 180).
eng::Vec2 CRSprite::corner(int ref) const {
    const eng::Vec2& o = getOffsetPosition();
    switch (ref) {
        case kRefTop: return eng::Vec2(m_fMargin + o.x, o.y - (m_fSpaceT - m_ptTop.y));
        case kRefCenter: return eng::Vec2(m_fMargin + o.x, o.y - (m_fSpaceC - m_ptCenter.y));
        case kRefBottom: return eng::Vec2(m_fMargin + o.x, o.y);
        default: {
            const eng::Size& v = getTextureRect().size;
            eng::Vec2 h = getParent() ? getParent()->getPosition() : eng::Vec2::ZERO;
            return eng::Vec2(h.x + o.x - v.width / 2, h.y + o.y - v.height / 2);
        }
    }
}

// Tests geometry alone; a guarded, disabled or empty button still reports a hit. The adjustment's
// origin moves the corner and its size adds to the picture's, so growing by 10 on every side takes
// origin -10 and size +20: an 80-wide area from x 60 then spans 50 to 150.
bool CRSprite::hitTest(const eng::Vec2& p) {
    const eng::Vec2 c = corner(reference());
    const eng::Size& v = getTextureRect().size;
    const float x0 = c.x + m_rcAdjust.origin.x, y0 = c.y + m_rcAdjust.origin.y;
    if (p.x < x0 || p.x > x0 + v.width + m_rcAdjust.size.width) return false;
    if (p.y < y0 || p.y > y0 + v.height + m_rcAdjust.size.height) return false;
    m_ptHit = p;
    return true;
}

eng::Vec2 CRSprite::getOffsetHit() const { return corner(reference()) + m_rcAdjust.origin; }

eng::Vec2 CRSprite::getOffsetCenterTop() const {
    const eng::Size& v = getTextureRect().size;
    return corner(kRefCenter) + eng::Vec2(v.width / 2, v.height);
}

eng::Vec2 CRSprite::getOffsetCenterBottom() const {
    return corner(kRefCenter) + eng::Vec2(getTextureRect().size.width / 2, 0);
}

void CRSprite::setEnable(bool on) {
    m_bEnable = on;
    if (on)
        colorful();
    else
        grayscale();
}

void CRSprite::setDisable(bool off) {
    // Enabled equal to off means the state is about to flip, so the frame changes only on a real
    // change. The test has to come before the flag is written.
    if (kind() == kKindSwap && getParent() && m_bEnable == off) showDigit(off ? 1 : 0);
    m_bEnable = !off;
}

void CRSprite::colorful() { setShaderName(eng::kShaderNormal); }

void CRSprite::grayscale() { setShaderName(eng::kShaderGrey); }

// The frame name is built from m_strName, so swap and radio buttons need setFrameName() before
// their first change of look.
void CRSprite::showDigit(int digit) { setSpriteFrame(strKind(m_strName, digit)); }

void CRSprite::change() { showDigit(m_bOff ? 0 : 1); }

// Stops the opposite look so two actions don't pull at the same scale, and leaves a look already
// running under this tag alone, so repeated calls don't restart it. The release sequence of
// choice() carries the released tag too, so smaller() doesn't disturb it.
void CRSprite::runLook(int tag, int stopTag, float scale, float rotation) {
    eng::Node* h = getParent();
    if (!h) return;
    h->stopActionByTag(stopTag);
    if (h->getActionByTag(tag)) return;
    eng::Action* look = easedScale(kLookTime, scale);
    if (kind() == kKindTurn) look = eng::Spawn::create(easedScale(kLookTime, scale), easedTurn(kLookTime, rotation));
    look->setTag(tag);
    h->runAction(look);
}

void CRSprite::bigger() {
    m_bPressed = true;
    switch (kind()) {
        case kKindScale:
        case kKindPress:
        case kKindTurn: runLook(kTagPressed, kTagReleased, m_fScale, m_fRotate); break;
        case kKindSwap: showDigit(1); break;
        default: break;
    }
}

// Changes the look only; the pressed flag is cleared by cancel() and choice().
void CRSprite::smaller() {
    switch (kind()) {
        case kKindScale:
        case kKindPress:
        case kKindTurn: runLook(kTagReleased, kTagPressed, 1, 0); break;
        case kKindSwap: showDigit(0); break;
        default: break;
    }
}

void CRSprite::cancel() {
    m_bPressed = false;
    switch (kind()) {
        case kKindScale:
        case kKindTurn:
        case kKindSwap: smaller(); break;
        // A press button counts a cancelled press as a choice.
        case kKindPress: choice(); break;
        default: break;
    }
}

void CRSprite::choice() {
    // The handlers may remove this button, its holder or the whole layer; both
    // stay alive for the call, and a holder taken off the scene gets no release.
    eng::RefPtr<CRSprite> self(this);
    eng::RefPtr<eng::Node> h(getParent());
    auto holderStays = [&] { return h && getParent() == h.get() && h->isRunning(); };
    // The captured reference keeps the button alive as long as the waiting action exists, even if
    // it leaves its holder in the meantime.
    auto release = [self] { self->activate(); };
    m_bPressed = false;
    switch (kind()) {
        case kKindScale:
        case kKindPress: {
            // Set ahead of the press handler, so a guard the handler sets itself replaces this
            // one. In the swap case the order is reversed and the 0.1 s guard has the last word.
            noHit(kChoiceGuard);
            beginner();
            // Must be asked after the handler, which may have changed the scene. The break leaves
            // only the switch, so effect() still runs.
            if (!holderStays()) break;
            h->stopActionByTag(kTagPressed);
            h->stopActionByTag(kTagReleased);
            eng::Action* seq = eng::Sequence::create(easedScale(kBounceTime, m_fScale), easedScale(kLookTime, 1),
                                                     eng::CallFunc::create(release));
            seq->setTag(kTagReleased);
            h->runAction(seq);
            if (m_nKind & kStart) startFlash();
            break;
        }
        case kKindSwap: {
            beginner();
            if (holderStays()) {
                eng::Action* seq = eng::Sequence::create(eng::DelayTime::create(kReleaseDelay), eng::CallFunc::create(release));
                seq->setTag(kTagReleased);
                h->runAction(seq);
            }
            noHit(kChoiceGuard);
            showDigit(0);
            break;
        }
        case kKindRadio: {
            // Choosing the selected button again calls no handler, but the sound still plays
            // below.
            if (!m_bOff) break;
            m_bOff = false;
            change();
            if (h) {
                const int group = m_nKind & kGroupMask;
                for (eng::Node* child : std::vector<eng::Node*>(h->getChildren())) {
                    auto* other = dynamic_cast<CRSprite*>(child);
                    if (!other || other == this || other->kind() != kKindRadio) continue;
                    // Kind words 0x1040 and 0x2040 are both radio buttons but of different groups,
                    // so neither switches the other off.
                    if ((other->m_nKind & kGroupMask) != group) continue;
                    other->m_bOff = true;
                    other->change();
                }
            }
            // Radio buttons have no press call and no delay; the release handler runs at once,
            // after the whole group has its new state.
            activate();
            noHit(kChoiceGuard);
            break;
        }
        case kKindTurn: {
            noHit(kChoiceGuard);
            beginner();
            if (!holderStays()) break;
            h->stopActionByTag(kTagPressed);
            h->stopActionByTag(kTagReleased);
            auto* callback = eng::Sequence::create(eng::DelayTime::create(kReleaseDelay), eng::CallFunc::create(release));
            auto* look = eng::Sequence::create(easedScale(kBounceTime, m_fScale), eng::DelayTime::create(m_fHold),
                                               eng::Spawn::create(easedScale(kLookTime, 1), easedTurn(kLookTime, 0)));
            // Side by side, so the hold time doesn't delay the handler: with a hold of 1 s the
            // release comes after 0.075 s while the look lasts 1.075 s. One tag on the pair stops
            // both together.
            eng::Action* both = eng::Spawn::create(callback, look);
            both->setTag(kTagReleased);
            h->runAction(both);
            break;
        }
        default: break;
    }
    effect();
}

// Lays an additive copy of the picture over the button, which fades out while its carrier grows to
// 1.05. A button made from a file may have no sprite frame, and then the copy takes the texture.
void CRSprite::startFlash() {
    eng::Sprite* ghost = getSpriteFrame() ? eng::Sprite::createWithSpriteFrame(getSpriteFrame())
                                          : eng::Sprite::createWithTexture(getTexture());
    eng::Node* h = getParent();
    if (!ghost || !h) return;
    ghost->setAnchorPoint(getAnchorPoint());
    ghost->setPosition(getPosition());
    ghost->setBlendFunc(eng::BlendFunc::ADDITIVE);
    ghost->setOpacity(kFlashOpacity);
    ghost->runAction(eng::EaseIn::create(eng::FadeTo::create(kFlashTime, 0), kFlashRate));
    eng::Node* carrier = eng::Node::create();
    carrier->addChild(ghost);
    h->addChild(carrier, kFlashZ);
    eng::RefPtr<eng::Sprite> held(ghost);
    carrier->runAction(eng::Sequence::create(eng::EaseIn::create(eng::ScaleTo::create(kFlashTime, kFlashScale), kFlashRate),
                                             eng::CallFunc::create([held] { held->removeFromParent(); })));
}

// The order of the tests matters: a release handler of onNull silences every kind, and a
// holder-referenced button plays the cancel sound whatever its kind. The sound number is consulted
// for scale and press buttons only.
void CRSprite::effect() {
    if (m_pfnRelease == crButton(&MenuLayer::onNull)) return;
    if (reference() == kRefHolder) {
        buttonCancel();
        return;
    }
    switch (kind()) {
        case kKindScale:
        case kKindPress:
            if ((m_pfnPress || m_pfnRelease) && m_nEffectSound == 1) {
                if (m_nKind & kStart)
                    buttonStart();
                else
                    buttonClick();
            }
            break;
        case kKindRadio: radioClick(); break;
        case kKindTurn: buttonPicture(); break;
        default: break;
    }
}

// A new guard replaces the running one, even a longer one: noHit(0.1) right after creation cuts
// the 0.3 s guard short.
void CRSprite::noHit(float t) {
    stopActionByTag(kTagGuard);
    m_bNoHit = true;
    // A plain this is enough because the action runs on the button itself; a counted reference
    // would let the guard hold its own button.
    eng::Action* guard = eng::Sequence::create(eng::DelayTime::create(t), eng::CallFunc::create([this] { callHitOn(); }));
    guard->setTag(kTagGuard);
    runAction(guard);
}

void CRSprite::callHitOn() { m_bNoHit = false; }

void CRAsyncSprite::ProfileAsyncCallBack(eng::Texture2D* texture) {
    // A null texture leaves the sprite as it was.
    if (texture) initWithTexture(texture);
}
