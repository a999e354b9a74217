#include "save/step_data.h"

#include <algorithm>
#include <cstring>
#include <memory>

std::uint8_t stepData[kStepDataBytes] = {};

namespace {

std::unique_ptr<StepPattern[]> g_patterns;
int g_patternCount = 0;

}  // namespace

std::span<const StepPattern> stepPatterns() {
    // The length word is the record's; a list shorter than it (a record
    // written by other code) is never read past its end.
    const int n = std::min<int>(stepU16(step_at::kPatterns), g_patternCount);
    return {g_patterns.get(), std::size_t(n)};
}

void stepDataClear() {
    g_patterns.reset();
    g_patternCount = 0;
    std::memset(stepData, 0, sizeof stepData);
}

std::span<StepPattern> stepDataNewPatterns(int count) {
    count = std::clamp(count, 0, kStepMaxPatterns);
    g_patterns.reset(count > 0 ? new StepPattern[std::size_t(count)]() : nullptr);
    g_patternCount = count;
    setStep16(step_at::kPatterns, count);
    return {g_patterns.get(), std::size_t(count)};
}
