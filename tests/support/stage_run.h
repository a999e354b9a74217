#pragma once
// A stage of the generated assets played in process, as the host plays it:
// the platform reset, the host's built-in assets, fresh asset and writable
// folders, the app launched on this thread as the engine thread, frames at
// exactly 1/60 s (one engine step a frame, never a catch-up step). Once the
// title runs, stage definition N becomes the stage record, the plane of a
// code becomes the one in use and scene 2 starts through the loading scene;
// start() returns once the in-play layer runs.
//
// Input goes through the stand-in engine's touch injection at window points;
// the arcade effects that sounded are read back from the stand-in audio
// engine, each with the frame it sounded in; GameEnd is watched through the
// frame trace (StageWatch, as the host does). Free of the test framework so that benchmarks can use it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/stage_route.h"
#include "platform/engine/types.h"

class AppDelegate;
class MainLayer;
struct PlayerRec;

namespace testing_support {

class TempDir;

struct SoundPlay {
    std::int64_t frame;  // play frame (see StageRun::frame)
    std::string file;    // "wav/NAME.ogg"
    bool operator==(const SoundPlay&) const = default;
};

class StageRun {
public:
    StageRun();
    ~StageRun();
    StageRun(const StageRun&) = delete;
    StageRun& operator=(const StageRun&) = delete;

    // Called after the assets are registered and before the launch: a case
    // may damage or replace a generated file there.
    std::function<void()> beforeLaunch;
    // Called once the title runs, after the stage record is loaded and before
    // the scene change: a case may change the record or the value slots.
    std::function<void()> beforePlay;

    // Boots and routes into the stage; false (see failure()) when the title
    // or the in-play layer did not come within their frame limits, the
    // start-up stopped, or the plane code is unknown.
    bool start(int stage, int planeCode, int bootLimit = 1200, int playLimit = 600);
    const std::string& failure() const { return failure_; }

    // n frames; each records the sounds and GameEnd of its frame.
    void step(int n = 1);
    // Steps until done() holds, at most limit frames; the frames it took, -1 when it never held.
    int stepUntil(const std::function<bool()>& done, int limit);

    // Touches at window points (origin bottom-left), one finger.
    static void touchDown(eng::Vec2 p, int id = 0);
    static void touchMove(eng::Vec2 p, int id = 0);
    static void touchUp(eng::Vec2 p, int id = 0);

    // Frames stepped since the in-play layer first ran (0 on the frame it ran in).
    std::int64_t frame() const { return watch_.frame(); }
    // The arcade effects played, in order.
    const std::vector<SoundPlay>& sounds() const { return sounds_; }
    // The play frames in which effect n's file played.
    std::vector<std::int64_t> soundFrames(int n) const;
    bool sounded(int n) const { return !soundFrames(n).empty(); }
    // GameEnd calls so far, and the play frame of the first (-1 none).
    int gameEnds() const { return watch_.gameEnds(); }
    std::int64_t gameEndFrame() const { return watch_.gameEndFrame(); }
    // Times the app asked to stop.
    static int stops();

    StageOutcome outcome() const { return watch_.outcome(); }
    // The stage definition's fault, "" when it was used.
    const std::string& definitionFault() const { return definitionFault_; }

    // The running in-play root, or null.
    static MainLayer* mainLayer();
    // The running layer's class ("" none or during a transition).
    static std::string runningLayer();
    static PlayerRec& player(int i = 0);
    static std::int64_t score(int i = 0);
    static std::int64_t lives(int i = 0);
    static std::int64_t power(int i = 0);  // the power slot's value
    // The scene the door popup over the running scene closes toward; 0 none.
    static int doorScene();
    // Player i's position in whole arcade pixels (the 16.16 fields' integer halves).
    static int posX(int i = 0);
    static int posY(int i = 0);

private:
    void collect();

    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<AppDelegate> app_;
    std::string failure_;
    std::string definitionFault_;
    StageWatch watch_;
    std::vector<SoundPlay> sounds_;
};

}  // namespace testing_support
