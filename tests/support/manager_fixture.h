#pragma once
// The player-data images with the player managers' surroundings at their
// start: value slots for every record, the retry timers, the script work,
// the host's counts and the game's flow words; the frame trace on. The
// restart's invincibility words: copy 3 120, copy 2 60, copy 4 30.
#include <string>

#include "support/player_data.h"

namespace testing_support {

class ManagerTest : public PlayerDataTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The task pool for a test that starts actors, the three run lists
    // empty; made here when none exists and then freed at the tear-down.
    void UseActorPool();

    // How often `name` is in the frame trace.
    static int Traced(const std::string& name);
    // The slots of player n: lives, sub power and power.
    static void SetSlots(int n, int lives, int subPower, int power);

  private:
    bool ownPool_ = false;
};

}  // namespace testing_support
