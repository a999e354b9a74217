#pragma once
// A test fixture for runs of the whole engine: the video memory and the task
// pool exist, every piece of engine state the boot, the game-mode machine and
// the stage set-up touch is back at its start, the value store is open with a
// score slot for player 1, gameInfo points at cells of the fixture, and the
// frame trace is on. The stage record is empty (one map, bank 0) and MapVer 2.
#include <cstdint>
#include <string>
#include <vector>

#include "support/fresh_platform.h"

namespace testing_support {

// Every piece of engine state the fixture puts back at its start (also used
// between stage runs in one process).
void clearArcadeEngine();

class ArcadeEngineTest : public FreshPlatform {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Boots as the in-play scene does: GameMain_2_, then SystemMode 1 and
    // game mode 0.
    static void Boot();
    // One engine step with an empty trace first; the trace of the step, ending
    // in kTraceCut when the step ran past the trace's end.
    static constexpr const char* kTraceCut = "(trace cut)";
    static std::vector<std::string> Step();
    // How often a trace entry appears.
    static int Count(const std::vector<std::string>& trace, const std::string& name);
    // Frames run in a trace, and the drawn ones among them.
    static int Frames(const std::vector<std::string>& trace);
    static int DrawnFrames(const std::vector<std::string>& trace);

    // The stage record: map i's bank byte, flags byte and skip word.
    static void SetMap(int map, int bank, std::uint8_t flags = 0, std::uint16_t skip = 0);

    std::int32_t scoreSlot = -1;
    std::int32_t stageScoreSlot = -1;

  private:
    std::int32_t cells_[64] = {};
};

}  // namespace testing_support
