#pragma once
// Copy 3's pools read by the stage-run cases of its generated stage.
namespace testing_support {

// Main shots standing in copy 3's main-shot pool.
int LiveMainShots3();
// Copy 3's shots, bullets, items and effects all gone, every animation
// object and activity back.
bool PoolsEmpty3();

}  // namespace testing_support
