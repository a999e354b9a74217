#pragma once
// Copy 3's pools read by the stage-run cases of its generated stage, and a
// damaged copy of its sequence image.
#include "platform/base/files.h"

namespace testing_support {

// Copy 3's shots, bullets, items and effects all gone, every animation
// object and activity back.
bool PoolsEmpty3();
// "rom/seq_3_.bin" of the generated set, enciphered as stored, with ship
// 1..6's entry of the ship list leading past the end of the image.
platform::Bytes SequenceWithShipOutside3(int ship);

}  // namespace testing_support
