/*
 * Runs a change of scenes as a scene of its own, which holds a counted reference to both the
 * outgoing and the incoming one. initWithDuration picks the pair, onEnter starts the incoming
 * scene beside the outgoing one, and visit draws both with the transition's own children after
 * them. Subclasses add an effect in onEnter whose last action calls finish, which asks the
 * director for the incoming scene. leaveFor then settles which of the two scenes exits and is
 * cleaned up.
 */
#include "platform/engine/transition.h"

#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/director.h"

namespace eng {

namespace {
// Set in onEnter and looked up in getFadeLayer, whose static_cast is unchecked, so no other child
// of a fade may carry this tag.
constexpr int kFadeLayerTag = 0x7F1ADE;
}

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
    return createWith<TransitionScene>([&](TransitionScene* t) { return t->initWithDuration(duration, scene); });
}

TransitionScene::~TransitionScene() {
    // Both stay null when initWithDuration refuses the scene, hence the checks.
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    if (!scene) {
        platform::log(platform::LogLevel::Error, "engine", "transition to a null scene");
        return false;
    }
    Scene* running = Director::getInstance()->getRunningScene();
    if (scene == running) {
        platform::log(platform::LogLevel::Error, "engine", "transition to the scene that is running");
        return false;
    }
    if (!Scene::init()) return false;
    duration_ = duration;
    inScene_ = scene;
    inScene_->retain();
    // With nothing running, an empty scene stands in, so the later code needs no null checks. It
    // is never entered, which is why leaveFor tests isRunning before calling onExit.
    outScene_ = running ? running : Scene::create();
    outScene_->retain();
    // Called from init and not from a constructor, so that a subclass's override is the one that
    // runs.
    sceneOrder();
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
}

// The flag is set before replaceScene, so a nested or repeated call returns at once. The incoming
// scene is shown again here because an effect such as TransitionFade may still have it hidden.
void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    inScene_->setVisible(true);
    Director::getInstance()->replaceScene(inScene_);
}

bool TransitionScene::leaveFor(Scene* next) {
    if (!outLeft_) {
        outLeft_ = true;
        // Going back to the outgoing scene itself must not exit it or clean it up.
        if (outScene_ != next) {
            if (outScene_->isRunning()) outScene_->onExit();
            outScene_->cleanup();
        }
    }
    if (next == inScene_) {
        inScene_->onEnterTransitionDidFinish();
        return true;
    }
    // Left for some other scene before finishing: the incoming scene goes too.
    if (inScene_->isRunning()) {
        inScene_->onExitTransitionDidStart();
        inScene_->onExit();
    }
    inScene_->cleanup();
    return next == outScene_ && next->isRunning();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) {
    if (inSceneOnTop_) {
        outScene_->visit(renderer, parentTransform, parentFlags);
        inScene_->visit(renderer, parentTransform, parentFlags);
    } else {
        inScene_->visit(renderer, parentTransform, parentFlags);
        outScene_->visit(renderer, parentTransform, parentFlags);
    }
    // The transition's own children are visited last, so the fade layer covers both scenes.
    Scene::visit(renderer, parentTransform, parentFlags);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createWith<TransitionFade>([&](TransitionFade* t) { return t->initWithDuration(duration, scene, color); });
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    color_ = color;
    // The qualified call is needed: a virtual one would reach the two-argument override, which
    // calls back into this method without end.
    return TransitionScene::initWithDuration(duration, scene);
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    auto* layer = LayerColor::create(Color4B(color_.r, color_.g, color_.b, 0));
    addChild(layer, 2, kFadeLayerTag);
    // The incoming scene has already entered and runs, but stays unseen until the colour covers
    // everything.
    getInScene()->setVisible(false);
    float half = getDuration() / 2;
    // A duration of 1 gives 0.5 to cover and 0.5 to uncover. The scenes are swapped between the
    // two, when the layer is opaque and the switch cannot be seen.
    layer->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] {
                                          getInScene()->setVisible(true);
                                          getOutScene()->setVisible(false);
                                      }),
                                      FadeOut::create(half), CallFunc::create([this] { finish(); })));
}

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    return createWith<TransitionCrossFade>([&](TransitionCrossFade* t) { return t->initWithDuration(duration, scene); });
}

void TransitionCrossFade::onEnter() {
    TransitionScene::onEnter();
    Scene* in = getInScene();
    Scene* out = getOutScene();
    // Without cascading, a scene's opacity would not reach the nodes inside it and the fades would
    // not show.
    in->setCascadeOpacityEnabled(true);
    out->setCascadeOpacityEnabled(true);
    in->setOpacity(0);
    out->runAction(FadeOut::create(getDuration()));
    // The finish rides on the incoming scene's fade, so that scene ends fully opaque.
    in->runAction(Sequence::create(FadeIn::create(getDuration()), CallFunc::create([this] { finish(); })));
}

LayerColor* TransitionFade::getFadeLayer() const { return static_cast<LayerColor*>(getChildByTag(kFadeLayerTag)); }

}  // namespace eng
