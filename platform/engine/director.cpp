/*
 * Drives the frame and swaps scenes. A requested scene stays pending until mainLoop applies it
 * between the scheduler and the drawing, which keeps the swap out of a visit. The director holds
 * one counted reference each to the view, the running scene and the pending scene. The frame loop
 * reaches mainLoop through the body set by install. GLView scales design points to pixels, and
 * Application registers the object whose hooks run at launch.
 */
#include "platform/engine/director.h"

#include <cmath>

#include "platform/base/frame_loop.h"
#include "platform/base/log.h"
#include "platform/engine/action_manager.h"
#include "platform/engine/engine_services.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transition.h"

namespace eng {

// --- GLView ---

namespace {
GLContextAttrs g_glAttrs;
Application* g_application = nullptr;
int g_deviceLanguage = 0;
Director* g_director = nullptr;
}  // namespace

GLView* GLView::create(const std::string& viewName) {
    auto* view = new GLView();
    view->name_ = viewName;
    view->autorelease();
    return view;
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    GLView* view = create(viewName);
    view->setFrameSize(rect.size.width, rect.size.height);
    // The design size equals the frame size here, so both scales come out as 1 until one of the
    // sizes is changed.
    view->designSize_ = view->frameSize_;
    view->updateScale();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    // Written as negated tests so that NaN is refused too, not only zero and negative sizes.
    if (!(width > 0) || !(height > 0)) {
        platform::log(platform::LogLevel::Error, "engine", "design resolution %gx%g refused", double(width),
                      double(height));
        return;
    }
    designSize_ = Size(width, height);
    updateScale();
}

void GLView::updateScale() {
    // Each axis has its own scale: a 1080x1280 frame over a 720x1280 design gives 1.5 across and 1
    // down. An empty design size falls back to 1 rather than dividing by zero.
    scaleX_ = designSize_.width > 0 ? frameSize_.width / designSize_.width : 1;
    scaleY_ = designSize_.height > 0 ? frameSize_.height / designSize_.height : 1;
}

void GLView::setScissorInPoints(float x, float y, float w, float h) const {
    glScissor(GLint(std::floor(x * scaleX_)), GLint(std::floor(y * scaleY_)), GLsizei(std::ceil(w * scaleX_)),
              GLsizei(std::ceil(h * scaleY_)));
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_glAttrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return g_glAttrs; }

// --- Director ---

Director* Director::getInstance() {
    // Made once and kept for the process, so that nodes destroyed late can
    // still unschedule themselves.
    if (!g_director) g_director = new Director();
    // reset clears the mark, so the first call after it puts the frame body back.
    if (!g_director->installed_) g_director->install();
    return g_director;
}

Director* Director::peekInstance() { return g_director; }

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      renderer_(std::make_unique<Renderer>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
    scheduler_->setActionManager(actionManager_.get());
}

void Director::install() {
    installed_ = true;
    platform::FrameLoop::instance().setFrameBody([](double dt) {
        if (Director* d = Director::peekInstance()) d->mainLoop(dt);
    });
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size::ZERO; }

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

void Director::setAnimationInterval(double seconds) { platform::FrameLoop::instance().setIntervalSeconds(seconds); }

double Director::getAnimationInterval() const { return platform::FrameLoop::instance().intervalSeconds(); }

void Director::startAnimation() {
    animating_ = true;
    if (!installed_) install();
}

void Director::end() {
    // Only a mark: mainLoop does not look at it, so frames go on until the host acts.
    ended_ = true;
    platform::log(platform::LogLevel::Info, "engine", "director end");
}

void Director::runWithScene(Scene* scene) {
    if (running_) platform::log(platform::LogLevel::Warn, "engine", "runWithScene while a scene runs: replacing it");
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        platform::log(platform::LogLevel::Error, "engine", "replaceScene with a null scene");
        return;
    }
    // Asking again for the same scene must not add a second reference. With a different one the
    // last request wins, and the earlier scene is released without being applied.
    if (scene == pending_) return;
    scene->retain();
    if (pending_) pending_->release();
    pending_ = scene;
}

void Director::applyPendingScene() {
    Scene* next = pending_;
    // Cleared before any handler runs, so a replaceScene from an exit or enter handler is kept for
    // the next frame. The reference held by pending_ passes to running_ below.
    pending_ = nullptr;
    Scene* old = running_;
    if (next == old) {
        // The running scene keeps its own reference; only the one taken by replaceScene is given
        // back, and no handlers run.
        next->release();
        return;
    }
    auto* oldTransition = dynamic_cast<TransitionScene*>(old);
    auto* newTransition = dynamic_cast<TransitionScene*>(next);
    bool nextEntered = false;
    if (oldTransition) {
        if (oldTransition->isRunning()) oldTransition->onExit();
        oldTransition->cleanup();
        // The result says whether the transition has already entered next, which must then not be
        // entered again below.
        nextEntered = oldTransition->leaveFor(next);
    } else if (old && !(newTransition && newTransition->getOutScene() == old)) {
        // A scene that the new transition names as its out scene skips this exit, so it is still
        // entered when the transition starts.
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    // Switched between the exit and the enter handlers, so getRunningScene gives the old scene to
    // the former and the new one to the latter.
    running_ = next;
    if (old) old->release();
    if (newTransition) {
        newTransition->onEnter();
    } else if (!nextEntered) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::purgeCachedData() {
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
}

void Director::mainLoop(double dt) {
    if (!animating_) return;
    ++totalFrames_;
    deltaTime_ = float(dt);
    scheduler_->update(dt);
    if (pending_) applyPendingScene();
    GLRecord::instance().beginFrame();
    if (running_) {
        // Keeps the scene alive through visit and render even if the director's own reference is
        // released meanwhile.
        RefPtr<Scene> hold(running_);
        running_->visit(*renderer_, AffineTransform::IDENTITY, 0);
        renderer_->render();
    }
    renderer_->clear();
    // Comes after the queued commands are cleared, so autoreleased objects made in this frame live
    // until its drawing is done.
    AutoreleasePool::instance().drain();
}

void Director::reset() {
    if (pending_) {
        Scene* p = pending_;
        pending_ = nullptr;
        p->release();
    }
    if (running_) {
        Scene* old = running_;
        // Cleared first, so exit handlers already see no running scene.
        running_ = nullptr;
        if (auto* t = dynamic_cast<TransitionScene*>(old)) {
            if (t->isRunning()) t->onExit();
            t->cleanup();
            t->leaveFor(nullptr);
        } else if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup();
        old->release();
    }
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    resetEngineServices();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    AutoreleasePool::instance().drain();
    // A second sweep drops whatever the resets and destructors above have scheduled since the
    // first one.
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    eventDispatcher_->setEnabled(true);
    setOpenGLView(nullptr);
    renderer_->clear();
    GLRecord::instance().reset();
    GLView::setGLContextAttrs(GLContextAttrs{});
    displayStats_ = false;
    animating_ = true;
    ended_ = false;
    totalFrames_ = 0;
    deltaTime_ = 0;
    installed_ = false;  // the frame loop's body is put back by its own reset
    Ref::resetLiveCount();
}

// --- Application ---

Application::Application() {
    if (g_application) platform::log(platform::LogLevel::Warn, "engine", "a second application object replaces the first");
    g_application = this;
}

Application::~Application() {
    // A later object may have taken this one's place; its registration must stay.
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

void Application::setAnimationInterval(float seconds) { Director::getInstance()->setAnimationInterval(seconds); }

bool Application::run() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

int Application::deviceLanguage() { return g_deviceLanguage; }

void Application::setDeviceLanguage(int language) { g_deviceLanguage = language; }

void resetEngine() {
    Director::getInstance()->reset();
    // The device language lies outside the director, so it is put back here.
    Application::setDeviceLanguage(0);
}

}  // namespace eng
