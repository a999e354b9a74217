#pragma once
// Scripts for the script-actor tests: a world with small images, and probe
// instructions put into the copies' tables (each test starts from tables of
// do-nothing entries).
#include <gtest/gtest.h>

#include <cstdint>

#include "arcade/seq/seq.h"
#include "support/seq_harness.h"

namespace seq_test {

// Probe opcodes, the same in every copy.
inline constexpr std::uint16_t kCount = 0x0002;    // counts its runs
inline constexpr std::uint16_t kNullCur = 0x0003;  // cursor := null (a jump to 0)
inline constexpr std::uint16_t kDismiss = 0x0004;  // dismisses its own actor, cursor kept
inline constexpr std::uint16_t kLook = 0x0005;     // records the actor's signals and work pointer
inline constexpr std::uint16_t kEnd = 0x0001;
inline constexpr std::uint16_t kWait1 = 0xFFFF;
inline constexpr std::uint16_t kWaitLong = 0x8000;

struct Probe {
    int count = 0;
    int opZero = 0;
    std::uint16_t signals = 0;
    const SeqWork* work = nullptr;
};
extern Probe probe;

ActvTask* runningOf(int copy);
void installProbes();

class SeqTest : public ::testing::Test {
  protected:
    void SetUp() override {
        probe = Probe{};
        installProbes();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) testing_support::SeqWorld::frame();
    }
    testing_support::SeqWorld world;
};

}  // namespace seq_test
