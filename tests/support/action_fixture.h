#pragma once
// The player managers' surroundings with the script actors of the three
// copies ready to start, the mission counters, the script work words and the
// sound requests cleared: for the bombs, charge and melee attacks and the pods.
#include <cstdint>

#include "arcade/actv.h"
#include "support/manager_fixture.h"

struct SeqActv;

namespace testing_support {

class ActionTest : public ManagerTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The actor of the copy started last, or null.
    static SeqActv* Newest(int copy);
    // Player n's keys: `now` this frame, `old` the last one.
    static void Keys(PlayerRec& p, std::uint16_t now, std::uint16_t old);
    // Whether effect n was asked for in this frame; the next frame's stamp.
    static bool Sounded(int n);
    static void NextSoundFrame();
    // The gauge's integer part, and setting it.
    static std::int32_t GaugeOf(const PlayerRec& p) { return p.ChargeValue >> 16; }
    static void SetGaugeOf(PlayerRec& p, std::int32_t v) { p.ChargeValue = std::int32_t(std::uint32_t(v) << 16); }

  private:
    bool ownPool_ = false;
};

}  // namespace testing_support
