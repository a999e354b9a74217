#pragma once
// Player 1 brought under the standing power-up of a stage run the way a
// player does it: one finger put down low in the window and dragged, the
// in-play scene turning its moves into the ship's touch target.
namespace testing_support {

class StageRun;

// Waits for a power-up to stand in the item pool, then drags until player 1
// has picked it up (the pool holds no power-up any more) and lifts the
// finger; false when none stood or it was never reached within the limits.
bool DragToPowerUp(StageRun& run, int waitLimit = 600, int dragLimit = 600);

}  // namespace testing_support
