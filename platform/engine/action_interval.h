#pragma once
// Actions that take time: moves, scales, rotations, fades, tints, delays,
// blinks, Bezier paths, a float tween and frame animations. "By" actions have
// a reverse; "to" actions read the target's state when they start. Moves and
// Bezier paths add up when several run at once on one node.
#include <functional>
#include <vector>

#include "platform/engine/action.h"
#include "platform/engine/types.h"

namespace eng {

class SpriteFrame;

template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    Vec2 delta_, start_, previous_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s) { return create(duration, s, s); }
    static ScaleTo* create(float duration, float sx, float sy);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    float endX_ = 1, endY_ = 1, startX_ = 1, startY_ = 1, deltaX_ = 0, deltaY_ = 0;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float s) { return create(duration, s, s); }
    static ScaleBy* create(float duration, float sx, float sy);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;
};

// Turns the shorter way to the angle (degrees, clockwise).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    float end_ = 0, start_ = 0, delta_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    float delta_ = 0, start_ = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    std::uint8_t to_ = 255, from_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    Color3B to_, from_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, std::int16_t dr, std::int16_t dg, std::int16_t db);
    TintBy* clone() const override;
    TintBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    std::int16_t dr_ = 0, dg_ = 0, db_ = 0;
    std::int16_t fromR_ = 0, fromG_ = 0, fromB_ = 0;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
};

// Shows and hides the target `times` times over the duration; stopping puts
// back the visibility it had at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

private:
    int times_ = 1;
    bool originalVisible_ = true;
};

struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// A cubic Bezier path relative to the start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    BezierConfig config_;
    Vec2 start_, previous_;
};

// The same with absolute points.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    BezierConfig absolute_;
};

// Calls back with a value going from `from` to `to`.
class ActionFloat : public ActionInterval {
public:
    using Callback = std::function<void(float value)>;
    static ActionFloat* create(float duration, float from, float to, Callback callback);
    ActionFloat* clone() const override;
    void update(double t) override;

private:
    float from_ = 0, to_ = 0;
    Callback callback_;
};

// A list of frames shown one after another, `delayPerUnit` seconds each,
// played `loops` times.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    ~Animation() override;
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }
    void setDelayPerUnit(float d) { delay_ = d; }
    float getDelayPerUnit() const { return delay_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // Put the sprite's frame back when the animation ends or is stopped.
    void setRestoreOriginalFrame(bool on) { restore_ = on; }
    bool getRestoreOriginalFrame() const { return restore_; }
    float getDuration() const { return delay_ * float(frames_.size()) * float(loops_); }

private:
    std::vector<SpriteFrame*> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restore_ = false;
};

// Plays an animation on a sprite.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;
    Animation* getAnimation() const { return animation_; }
    // Index of the frame last shown, −1 before the first.
    int getCurrentFrameIndex() const { return shown_; }

private:
    Animation* animation_ = nullptr;
    SpriteFrame* original_ = nullptr;
    int shown_ = -1;
};

}  // namespace eng
