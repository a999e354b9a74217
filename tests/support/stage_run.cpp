/*
 * Drives the whole application headless, from launch through the title into a chosen stage, and
 * then frame by frame under the test's control. start must succeed first; it leaves the run on the
 * first in-play frame. After that, step advances the frame loop, lets the watch read the trace and
 * collects the sounds of that frame. The accessors read the global player records and the layer
 * tree, so they show the state after the latest step.
 */
#include "support/stage_run.h"

#include <cstring>
#include <string_view>
#include <thread>

#include "app/core/app_exit.h"
#include "app/core/keys.h"
#include "app/core/values.h"
#include "app/entry/app_delegate.h"
#include "app/sound/sound.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/player/player.h"
#include "host/builtin_assets.h"
#include "host/stage_route.h"
#include "platform/base/files.h"
#include "platform/base/frame_loop.h"
#include "platform/base/handover.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/engine/touch_input.h"
#include "play/main_layer.h"
#include "play/video/gfx_windows.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "support/arcade_engine.h"
#include "support/fresh_platform.h"
#include "support/ui_fixture.h"
#include "ui/menu_door.h"
#include "ui/menu_layer.h"

namespace testing_support {

namespace {

// Counts calls of the exit handler. It is shared by all runs, and start sets it back to 0.
int g_stops = 0;

// Everything a run leaves behind, back to the start of a process.
void resetAll() {
    resetPlatform();
    clearArcadeEngine();
    resetKeys();
    resetSound();
    optionInfo = OptionInfo{};
    clearMenuState();
    MainLayer::touchPause = false;
    SaveManager::resetForTests();
    GfxWindowsReset();
}

// Turns "play2d wav/a.ogg loop=0" into "wav/a.ogg": the cut starts at 7, behind "play2d ", and
// ends before " loop=". Other calls give an empty view. The result points into `call`, so it must
// be copied before the call list is cleared.
std::string_view effectFile(std::string_view call) {
    constexpr std::string_view play = "play2d wav/";
    if (call.substr(0, play.size()) != play) return {};
    const std::size_t end = call.find(" loop=");
    return end == std::string_view::npos ? std::string_view{} : call.substr(7, end - 7);
}

}  // namespace

StageRun::StageRun() : dir_(std::make_unique<TempDir>()) {}

StageRun::~StageRun() {
    // Runs while the application object and the temporary directory still exist, as members are
    // destroyed after this body.
    resetAll();
    setExitHandler(nullptr);
}

int StageRun::stops() { return g_stops; }

bool StageRun::start(int stage, int planeCode, int bootLimit, int playLimit) {
    resetAll();
    g_stops = 0;
    setExitHandler([] { ++g_stops; });
    auto& files = platform::Files::instance();
    std::filesystem::create_directories(dir_->path() / "assets");
    std::filesystem::create_directories(dir_->path() / "writable");
    files.setAssetRoot(dir_->path() / "assets");
    files.setWritableDir(dir_->path() / "writable");
    registerBuiltinAssets();
    // The file roots are set and the application has not launched yet, so a test can plant its own
    // assets here.
    if (beforeLaunch) beforeLaunch();

    platform::setEngineThread(std::this_thread::get_id());
    app_ = std::make_unique<AppDelegate>();
    // The comma stores the reason in failure_ and then returns false; the later failures use the
    // same form.
    if (!app_->run()) return failure_ = "the launch failed", false;

    auto& loop = platform::FrameLoop::instance();
    // At any other interval the in-play driver would take catch-up steps.
    if (loop.intervalSeconds() != 1.0 / 60) return failure_ = "the frame clock does not run at 1/60 s", false;
    bool titled = false;
    for (int f = 0; f < bootLimit && !titled; ++f) {
        loop.step();
        titled = runningLayer() == "LogoTitle";
    }
    // Checked before the title, because a start-up that stopped would otherwise be reported as a
    // mere timeout.
    if (g_stops) return failure_ = "the start-up stopped", false;
    if (!titled) return failure_ = "the title did not run within " + std::to_string(bootLimit) + " frames", false;
    if (!routeIntoStage(stage, planeCode, &definitionFault_))
        return failure_ = "no plane has code " + std::to_string(planeCode), false;
    // Last chance to change state: the route is set, but no frame has run since.
    if (beforePlay) beforePlay();
    for (int f = 0; f < playLimit; ++f) {
        loop.step();
        watch_.afterFrame(loop.frames());
        if (!watch_.begun()) {
            eng::AudioEngine::clearCalls();  // sounds before the in-play layer are not the stage's
            continue;
        }
        // The frame in which play begins counts as the stage's first, so its sounds are kept.
        collect();
        return true;
    }
    return failure_ = "the in-play layer did not run within " + std::to_string(playLimit) + " frames", false;
}

void StageRun::collect() {
    for (const std::string& call : eng::AudioEngine::calls())
        if (std::string_view file = effectFile(call); !file.empty()) sounds_.push_back({frame(), std::string(file)});
    // Emptied after each frame, so a sound is recorded once, under the frame that played it.
    eng::AudioEngine::clearCalls();
    // A frame never takes as many steps as the trace keeps; if one did, a
    // GameEnd could go unseen.
    if (watch_.overflowed() && failure_.empty()) failure_ = "the frame trace overflowed";
}

void StageRun::step(int n) {
    auto& loop = platform::FrameLoop::instance();
    for (int i = 0; i < n; ++i) {
        loop.step();
        watch_.afterFrame(loop.frames());
        // Comes before collect, so any sound made by closing the intro is booked to this frame.
        closeMissionIntro();
        collect();
    }
}

// Returns how many frames were stepped, or -1 at the limit. The condition is tested after a step,
// so one that already holds still costs a frame and gives 1.
int StageRun::stepUntil(const std::function<bool()>& done, int limit) {
    for (int f = 1; f <= limit; ++f) {
        step();
        if (done()) return f;
    }
    return -1;
}

void StageRun::touchDown(eng::Vec2 p, int id) { eng::input::touchBegan(p, id); }
void StageRun::touchMove(eng::Vec2 p, int id) { eng::input::touchMoved(p, id); }
void StageRun::touchUp(eng::Vec2 p, int id) { eng::input::touchEnded(p, id); }

std::vector<std::int64_t> StageRun::soundFrames(int n) const {
    std::vector<std::int64_t> frames;
    // An effect number out of range or without a name gives an empty list, the same as an effect
    // that never played.
    if (n < 0 || n >= kEffectCount || !kEffectNames[n]) return frames;
    const std::string file = std::string("wav/") + kEffectNames[n] + ".ogg";
    for (const SoundPlay& s : sounds_)
        if (s.file == file) frames.push_back(s.frame);
    return frames;
}

// Null when there is no layer or when another kind of layer is current.
MainLayer* StageRun::mainLayer() { return dynamic_cast<MainLayer*>(MenuLayer::getLayer()); }

std::string StageRun::runningLayer() {
    MenuLayer* l = MenuLayer::getLayerNoTransition();
    return l ? l->getClassName() : "";
}

PlayerRec& StageRun::player(int i) { return Player[i]; }
std::int64_t StageRun::score(int i) { return getNMS(Player[i].ScoreSlot); }
std::int64_t StageRun::lives(int i) { return getNMS(Player[i].LivesSlot); }
std::int64_t StageRun::power(int i) { return getNMS(Player[i].PowerSlot); }

// Looks at the scene's direct children and takes the first closing door. 0 means no door, or no
// running scene.
int StageRun::doorScene() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return 0;
    for (eng::Node* child : scene->getChildren())
        if (auto* door = dynamic_cast<PopupDoorClose*>(child)) return door->sceneId();
    return 0;
}

// Keeps the whole part of a 16.16 position. The cast to 16 bits restores the sign: 0xFFF80000
// gives 0xFFF8, which is -8. Fractions round down, so -0.5 gives -1.
int StageRun::posX(int i) { return std::int16_t(std::uint32_t(Player[i].PosX) >> 16); }
int StageRun::posY(int i) { return std::int16_t(std::uint32_t(Player[i].PosY) >> 16); }

}  // namespace testing_support
