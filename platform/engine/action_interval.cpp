/*
 * Turns a progress value t, going from 0 to 1, into positions, scales, angles, colours and sprite
 * frames on a target node. A create call stores the parameters and the duration; startWithTarget,
 * where an action depends on the node's present state, reads that state, and update works out the
 * value for t from both. Starting must therefore come before the first update, and starting again
 * overwrites what the last run recorded. clone and reverse build new actions from the stored
 * parameters and carry over no progress.
 */
#include "platform/engine/action_interval.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/engine/node.h"
#include "platform/engine/sprite.h"

namespace eng {

namespace {
// Passes the new action to autorelease, so a caller that wants to keep it must retain it.
template <class T>
T* withDuration(T* a, float duration) {
    a->setDuration(duration);
    a->autorelease();
    return a;
}

// The cast drops the fraction, so 127.5 becomes 127. The clamp has to come first: converting a
// double outside the byte's range is undefined in C++, and TintBy can reach past either end.
std::uint8_t clampByte(double v) { return std::uint8_t(std::clamp(v, 0.0, 255.0)); }

float lerp(float a, float b, double t) { return float(a + (b - a) * t); }
}  // namespace

// --- moves ---

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    a->delta_ = delta;
    return withDuration(a, duration);
}

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), -delta_); }

// previous_ begins equal to start_, so the first update counts as outside movement just what
// happened to the node after this point.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(double t) {
    if (!target_) return;
    // Another action may have moved the node since the last step: keep its share.
    Vec2 current = target_->getPosition();
    // Shifts the base by whatever moved the node since our last write. With x starting at 0 and a
    // delta of 100, t = 0.5 writes 50; if another action then adds 10, current is 60, start_
    // becomes 10 and t = 0.6 writes 70.
    start_ += current - previous_;
    Vec2 next(float(start_.x + delta_.x * t), float(start_.y + delta_.y * t));
    target_->setPosition(next);
    previous_ = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    a->end_ = position;
    return withDuration(a, duration);
}

MoveTo* MoveTo::clone() const { return create(getDuration(), end_); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Turns the end point into a distance, which MoveBy::update then covers: from 30 to 100 gives
    // 70. The distance is fixed here, so movement by another action shifts the final point too.
    delta_ = end_ - target->getPosition();
}

// --- scales ---

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* a = new ScaleTo();
    a->endX_ = sx;
    a->endY_ = sy;
    return withDuration(a, duration);
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

// Unlike a move, this writes from the start values alone, so a scale set by something else during
// the run is overwritten at the next step.
void ScaleTo::update(double t) {
    if (!target_) return;
    target_->setScaleX(float(startX_ + deltaX_ * t));
    target_->setScaleY(float(startY_ + deltaY_ * t));
}

// Here endX_ and endY_ hold factors, not final scales as in ScaleTo.
ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    auto* a = new ScaleBy();
    a->endX_ = sx;
    a->endY_ = sy;
    return withDuration(a, duration);
}

ScaleBy* ScaleBy::clone() const { return create(getDuration(), endX_, endY_); }

// Factors are undone by their reciprocals: growing by 4 reverses to 0.25.
ScaleBy* ScaleBy::reverse() const { return create(getDuration(), 1 / endX_, 1 / endY_); }

// The base start records the present scale but treats the factors as final scales, so both deltas
// are worked out again after it. A scale of 3 with factor 2 gives 3 * 2 - 3 = 3 and ends at 6.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

// --- rotations ---

RotateTo* RotateTo::create(float duration, float angle) {
    auto* a = new RotateTo();
    a->end_ = angle;
    return withDuration(a, duration);
}

RotateTo* RotateTo::clone() const { return create(getDuration(), end_); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.f);
    // Brings the turn into -180 to 180. From 350 to 10 the difference is -340, which becomes +20,
    // so the node turns through 360 to 370 and the last step writes 10.
    delta_ = std::fmod(end_ - start_, 360.f);
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(double t) {
    // The end is the angle asked for, not the equal angle the shorter turn reaches.
    if (target_) target_->setRotation(t == 1 ? end_ : lerp(start_, start_ + delta_, t));
}

RotateBy* RotateBy::create(float duration, float angle) {
    auto* a = new RotateBy();
    a->delta_ = angle;
    return withDuration(a, duration);
}

RotateBy* RotateBy::clone() const { return create(getDuration(), delta_); }

RotateBy* RotateBy::reverse() const { return create(getDuration(), -delta_); }

// The start angle is not wrapped and the delta is not shortened, so an angle of 720 makes two full
// turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double t) {
    if (target_) target_->setRotation(lerp(start_, start_ + delta_, t));
}

// --- fades and tints ---

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* a = new FadeTo();
    a->to_ = opacity;
    return withDuration(a, duration);
}

FadeTo* FadeTo::clone() const { return create(getDuration(), to_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(double t) {
    if (target_) target_->setOpacity(clampByte(from_ + (double(to_) - from_) * t));
}

// The end value alone is fixed; the start is the opacity the target has when the action begins. A
// node already at 255 therefore shows no change.
FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    a->to_ = 255;
    return withDuration(a, duration);
}

FadeIn* FadeIn::clone() const { return create(getDuration()); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    a->to_ = 0;
    return withDuration(a, duration);
}

FadeOut* FadeOut::clone() const { return create(getDuration()); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto* a = new TintTo();
    a->to_ = Color3B(r, g, b);
    return withDuration(a, duration);
}

TintTo* TintTo::clone() const { return create(getDuration(), to_.r, to_.g, to_.b); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(double t) {
    if (!target_) return;
    target_->setColor(Color3B(clampByte(from_.r + (double(to_.r) - from_.r) * t),
                              clampByte(from_.g + (double(to_.g) - from_.g) * t),
                              clampByte(from_.b + (double(to_.b) - from_.b) * t)));
}

TintBy* TintBy::create(float duration, std::int16_t dr, std::int16_t dg, std::int16_t db) {
    auto* a = new TintBy();
    a->dr_ = dr;
    a->dg_ = dg;
    a->db_ = db;
    return withDuration(a, duration);
}

TintBy* TintBy::clone() const { return create(getDuration(), dr_, dg_, db_); }

TintBy* TintBy::reverse() const {
    return create(getDuration(), std::int16_t(-dr_), std::int16_t(-dg_), std::int16_t(-db_));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Color3B c = target->getColor();
    fromR_ = c.r;
    fromG_ = c.g;
    fromB_ = c.b;
}

// Each step starts from the recorded colour, so a clamped channel does not affect later steps. Red
// 200 with an offset of 100 gives 250 at t = 0.5 and is held at 255 at the end.
void TintBy::update(double t) {
    if (!target_) return;
    target_->setColor(Color3B(clampByte(fromR_ + dr_ * t), clampByte(fromG_ + dg_ * t), clampByte(fromB_ + db_ * t)));
}

// --- delay and blink ---

DelayTime* DelayTime::create(float duration) { return withDuration(new DelayTime(), duration); }

DelayTime* DelayTime::clone() const { return create(getDuration()); }

Blink* Blink::create(float duration, int times) {
    auto* a = new Blink();
    // update divides by times_, so zero and negative counts become 1.
    a->times_ = std::max(times, 1);
    return withDuration(a, duration);
}

Blink* Blink::clone() const { return create(getDuration(), times_); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::update(double t) {
    if (!target_) return;
    // The end is handled apart: with two blinks fmod(1, 0.5) is 0, which the test below would read
    // as hidden.
    if (t >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    double slice = 1.0 / times_;
    double m = std::fmod(t, slice);
    // Each slice is hidden in its first half and visible in its second. With two blinks a slice is
    // 0.5, so t = 0.1 hides the target, 0.3 shows it and 0.6 hides it again.
    target_->setVisible(m > slice / 2);
}

// Covers a blink cut short in a hidden half. The visibility is put back before the base stop runs,
// while target_ is still as the run left it.
void Blink::stop() {
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

// --- Bezier paths ---

namespace {
// Weights the four points so that t = 0 gives a and t = 1 gives d; at t = 0.5 the weights are 1/8,
// 3/8, 3/8 and 1/8.
float cubic(float a, float b, float c, float d, double t) {
    double u = 1 - t;
    return float(u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d);
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* a = new BezierBy();
    a->config_ = config;
    return withDuration(a, duration);
}

BezierBy* BezierBy::clone() const { return create(getDuration(), config_); }

// Walks the same curve backwards: the control points swap places and all points are measured from
// the old end. End (100, 0) with controls (20, 50) and (80, 50) becomes end (-100, 0) with
// controls (-20, 50) and (-80, 50).
BezierBy* BezierBy::reverse() const {
    const BezierConfig& c = config_;
    BezierConfig r{-c.endPosition, c.controlPoint_2 - c.endPosition, c.controlPoint_1 - c.endPosition};
    return create(getDuration(), r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(double t) {
    if (!target_) return;
    const BezierConfig& c = config_;
    Vec2 p(cubic(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
           cubic(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t));
    Vec2 current = target_->getPosition();
    // Takes in outside movement as MoveBy::update does; p is the offset along the curve, not a
    // position.
    start_ += current - previous_;
    Vec2 next = start_ + p;
    target_->setPosition(next);
    previous_ = next;
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo();
    a->absolute_ = config;
    return withDuration(a, duration);
}

BezierTo* BezierTo::clone() const { return create(getDuration(), absolute_); }

// BezierBy::update reads config_ as offsets, so the absolute points are converted from where the
// target stands now. absolute_ stays unchanged, which lets clone and a later start work from
// another position.
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 from = target->getPosition();
    config_ = BezierConfig{absolute_.endPosition - from, absolute_.controlPoint_1 - from,
                           absolute_.controlPoint_2 - from};
}

// --- float tween ---

ActionFloat* ActionFloat::create(float duration, float from, float to, Callback callback) {
    auto* a = new ActionFloat();
    a->from_ = from;
    a->to_ = to;
    a->callback_ = std::move(callback);
    return withDuration(a, duration);
}

ActionFloat* ActionFloat::clone() const { return create(getDuration(), from_, to_, callback_); }

void ActionFloat::update(double t) {
    if (callback_) callback_(lerp(from_, to_, t));
}

// --- frame animation ---

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delay_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

// Gives back the reference addSpriteFrame took for each entry; a frame listed twice was retained
// twice and is released twice.
Animation::~Animation() {
    for (SpriteFrame* f : frames_) f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    frames_.push_back(frame);
}

// The duration is taken from the animation once, here. Changing its delay, loops or frames
// afterwards does not alter the length of this action, though update does read the current frames
// and loops.
Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate();
    a->animation_ = animation;
    animation->retain();
    return withDuration(a, animation->getDuration());
}

Animate::~Animate() {
    if (animation_) animation_->release();
    if (original_) original_->release();
}

// The clone shares the Animation object and takes its duration afresh.
Animate* Animate::clone() const { return create(animation_); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Forgets the former run: -1 makes the first update set a frame, and the old saved frame is
    // released before another is taken.
    shown_ = -1;
    if (original_) original_->release();
    original_ = nullptr;
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) {
        platform::log(platform::LogLevel::Warn, "engine", "frame animation on a node that is not a sprite");
        return;
    }
    if (animation_->getRestoreOriginalFrame() && sprite->getSpriteFrame()) {
        // Retained because the sprite is about to be given other frames and stop still needs this
        // one.
        original_ = sprite->getSpriteFrame();
        original_->retain();
    }
}

void Animate::update(double t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    double loops = std::max(1u, animation_->getLoops());
    // Splits progress into loops. With 4 frames and 2 loops, t = 0.625 gives 1.25, so 0.25 of the
    // second loop is done and index 1 is shown.
    double local = std::clamp(t, 0.0, 1.0) * loops;
    double whole = std::floor(local);
    if (whole >= loops) local = 1;  // the very end shows the last frame
    else local -= whole;
    int n = int(frames.size());
    // At the very end local * n equals n, one past the last index, hence the min.
    int index = std::min(n - 1, int(local * n));
    if (index != shown_) {
        shown_ = index;
        sprite->setSpriteFrame(frames[std::size_t(index)]);
    }
}

// original_ is set just when restoring was asked for at the start; otherwise the sprite keeps the
// last frame shown.
void Animate::stop() {
    if (original_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(original_);
    }
    ActionInterval::stop();
}

}  // namespace eng
