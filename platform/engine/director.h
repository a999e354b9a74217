#pragma once
// The director: the GL view and window metrics, the running scene and its
// replacement, the animation switch, and the frame.
//
// One frame, as FrameLoop::step runs it once the director has been created:
//   1. nothing at all while the animation is stopped;
//   2. the scheduler: actions advance, per-frame updates run (by priority,
//      then in order of scheduling), keyed and interval timers run, then the
//      hand-over queue drains;
//   3. a pending scene change is applied;
//   4. the running scene is visited (children with z below 0, the node, the
//      other children) and the queued draw commands run;
//   5. the autorelease pool drains.
// A scene change asked for during a frame is therefore applied in the same
// frame, after the scheduler: what the new scene schedules in `onEnter` first
// runs in the next frame.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/types.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

enum class ResolutionPolicy { EXACT_FIT };

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

// The drawing surface. Headless: a name, a frame size in pixels and the
// design resolution that scenes are laid out in.
class GLView : public Ref {
public:
    static constexpr float kDefaultWidth = 720, kDefaultHeight = 1280;

    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    const std::string& getViewName() const { return name_; }
    const Size& getFrameSize() const { return frameSize_; }
    void setFrameSize(float width, float height);
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // A rectangle of design points as the scissor box in pixels.
    void setScissorInPoints(float x, float y, float w, float h) const;

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

private:
    void updateScale();
    std::string name_;
    Size frameSize_{kDefaultWidth, kDefaultHeight};
    Size designSize_{kDefaultWidth, kDefaultHeight};
    float scaleX_ = 1, scaleY_ = 1;
};

class Director {
public:
    static Director* getInstance();
    // The director when it exists, without making it.
    static Director* peekInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    Renderer* getRenderer() const { return renderer_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    GLView* getOpenGLView() const { return view_; }
    void setOpenGLView(GLView* view);
    // The design resolution (zero without a view).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // Recorded: the host ends the process when it sees it.
    void end();
    bool isEnded() const { return ended_; }

    // The first scene; applied in the next frame like a replacement.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // During a transition, the transition itself.
    Scene* getRunningScene() const { return running_; }
    Scene* getPendingScene() const { return pending_; }

    // Drops the cached sprite frames and textures.
    void purgeCachedData();

    std::uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // One frame (see the top of this file); the frame loop calls it.
    void mainLoop(double dt);

    // Back to the start state: the running and pending scenes leave (their
    // exit handlers run), every action and timer is dropped, the caches and
    // the pool are emptied and the live-object count starts again at zero.
    void reset();

private:
    Director();
    void install();
    void applyPendingScene();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    GLView* view_ = nullptr;
    Scene* running_ = nullptr;
    Scene* pending_ = nullptr;
    bool displayStats_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool installed_ = false;
    std::uint64_t totalFrames_ = 0;
    float deltaTime_ = 0;
};

// The application hooks the engine calls: before the drawing surface is made
// (GL attributes), once launching has finished, and when the app goes to the
// background and comes back. The game derives its hooks object from it.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void setAnimationInterval(float seconds);

    // The engine's side: the start (GL attributes, then launch; its result),
    // and the moves to the background and back.
    bool run();
    void enterBackground() { applicationDidEnterBackground(); }
    void enterForeground() { applicationWillEnterForeground(); }

    // The device language as the platform numbers it (0 English, 1 Chinese,
    // ... 8 Korean, ... 18 Bulgarian); settable by tests and the host.
    int getCurrentLanguage() const { return deviceLanguage(); }
    static int deviceLanguage();
    static void setDeviceLanguage(int language);
};

// Resets the whole engine (see Director::reset).
void resetEngine();

}  // namespace eng
