#pragma once
// What the stage runs read of copy 3's pools and how they reach its
// power-up: the copy-3 parts of the stage-run rows and tests.
#include "platform/engine/types.h"

struct ItemWork;

namespace testing_support {

class StageRun;

// Main shots standing in copy 3's pool.
int LiveMainShots3();
// Copy 3's shot, bullet, item and effect pools empty, every animation object
// and activity back.
bool PoolsEmpty3();
// The copy-3 power-up standing in the item pool, or null.
ItemWork* StandingPowerUp3();
// The window point of an arcade point (origin bottom-left in both).
eng::Vec2 WindowPoint(int x, int y);
// Drags player 1 under the standing power-up until it is picked up, then
// lifts the finger; false when none stands or it was not picked up.
bool PickUpPowerUp3(StageRun& run);

}  // namespace testing_support
