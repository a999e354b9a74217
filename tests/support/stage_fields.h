#pragma once
// Which bytes of the stage record belong to a field (header only, so that the
// fuzz targets can use it too). Every other byte must stay 0.
#include <array>

#include "save/step_data.h"

namespace testing_support {

inline std::array<bool, kStepDataBytes> stageFieldBytes() {
    struct Range {
        int from, to;  // inclusive
    };
    constexpr Range ranges[] = {{0, 14},    {16, 25},   {41, 50},   {52, 86},   {88, 116},
                                {118, 157}, {160, 182}, {184, 251}};
    std::array<bool, kStepDataBytes> mask{};
    for (const Range& r : ranges) {
        for (int at = r.from; at <= r.to; ++at) mask[std::size_t(at)] = true;
    }
    return mask;
}

}  // namespace testing_support
