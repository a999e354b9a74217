#pragma once
// The test runs' ways into play once the title runs, shared by the host's
// options and the in-process stage runs: the stage record set up, then
// scene 2 through the loading scene, as the ready screen's start does, but
// without spending a wing; and the watch over the stage that follows.
#include <cstdint>
#include <string>

// Marks an owned plane of the code (10 x (copy - 2) + ship - 1) as the one
// in use, adding one when none is owned, since the stage start takes player
// 1's plane from there. False for a code no plane has.
bool usePlaneOfCode(int code);

// Stage definition number as the record; with a plane code of 0 or more that
// plane is marked as the one in use first. False, with nothing changed, for a
// code no plane has. A definition that cannot be used leaves the defaults
// (the stage still starts) and its reason in *fault; "" when it was used.
bool routeIntoStage(int stage, int planeCode, std::string* fault = nullptr);

// The stage's mission intro, which opens a second into play, closed as a
// player can close it without its pictures: the back key shows the missions
// at once, a second press closes them. Called after every frame of a test
// run, so no play frame waits on it; nothing when no intro is open.
void closeMissionIntro();

// What a stage run shows at its end.
struct StageOutcome {
    std::int64_t frames = 0;  // frames since the in-play layer first ran
    std::int64_t score = 0;   // player 1's
    std::int64_t lives = 0;
    std::uint16_t playFlags = 0;
    bool gameEnded = false;
    bool operator==(const StageOutcome&) const = default;
};

// "outcome: frames 900, score 1200, lives 3, PlayFlags 9, GameEnd yes"
std::string outcomeLine(const StageOutcome& o);

// Follows a stage from the frame its in-play layer first runs: the frames
// since then and GameEnd, seen through the frame trace (on from the first
// frame watched, emptied after every frame).
class StageWatch {
public:
    // After every frame once the route is taken.
    void afterFrame(std::int64_t loopFrame);
    bool begun() const { return start_ >= 0; }
    // Frames since the in-play layer first ran (0 in that frame), -1 before.
    std::int64_t frame() const { return frame_; }
    int gameEnds() const { return gameEnds_; }
    std::int64_t gameEndFrame() const { return gameEndFrame_; }  // -1 none
    // A frame took more steps than the trace keeps, so a GameEnd may have gone unseen.
    bool overflowed() const { return overflowed_; }
    // Score, lives and PlayFlags as they stood in the frame GameEnd ran (the
    // result screen that follows resets them), else as they stand now.
    StageOutcome outcome() const;

private:
    void latch();
    StageOutcome atEnd_;
    std::int64_t start_ = -1;
    std::int64_t frame_ = -1;
    int gameEnds_ = 0;
    std::int64_t gameEndFrame_ = -1;
    bool overflowed_ = false;
};
