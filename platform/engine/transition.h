#pragma once
// Scene transitions. While a transition runs it is the running scene; the
// incoming scene gets `onEnter` when the transition starts and
// `onEnterTransitionDidFinish` when it finishes, the outgoing scene
// `onExitTransitionDidStart` at the start and `onExit` at the finish, and both
// run their actions and updates in between. A transition ends only through
// `finish()`, which its subclass calls when its effect is over.
#include "platform/engine/scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    ~TransitionScene() override;

    // The outgoing scene is the scene running when the transition is made (an
    // empty scene when none runs). False for a null scene or the running scene itself.
    virtual bool initWithDuration(float duration, Scene* scene);

    float getDuration() const { return duration_; }
    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    bool isInSceneOnTop() const { return inSceneOnTop_; }
    bool isFinished() const { return finished_; }

    // Replaces the transition by the incoming scene (in this frame when called
    // from an action or timer). Later calls do nothing.
    void finish();

    void onEnter() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

    // The director's side of leaving a transition for next: the outgoing scene
    // leaves, and the incoming one is told its transition finished when it is
    // next. True when next is the incoming scene (already entered).
    bool leaveFor(Scene* next);

protected:
    // Which scene is drawn on top: the incoming one unless overridden.
    virtual void sceneOrder() { inSceneOnTop_ = true; }
    bool inSceneOnTop_ = true;

private:
    float duration_ = 0;
    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    bool finished_ = false;
    bool outLeft_ = false;
};

// Fades the outgoing scene out to a colour (black by default) over the first
// half, then the incoming scene in from it over the second half.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool initWithDuration(float duration, Scene* scene) override {
        return initWithDuration(duration, scene, Color3B::BLACK);
    }
    virtual bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    void onEnter() override;

    // The colour layer of the fade, while it runs.
    LayerColor* getFadeLayer() const;

private:
    Color3B color_;
};

// A true cross-fade: the incoming scene, drawn above, fades in while the
// outgoing one fades out beneath it, both over the whole duration.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);
    void onEnter() override;
};

}  // namespace eng
