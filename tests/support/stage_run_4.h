#pragma once
// Copy 4's pools read by the stage-run cases of its generated stage.
namespace testing_support {

// Copy 4's shots, effects, the items and the enemy bullets all gone.
bool PoolsEmpty4();

}  // namespace testing_support
