#pragma once
// Reads of a stage run's arcade state that do not depend on which copy's
// stage or ship is running: each looks in the pools of the copy concerned.
#include <optional>
#include <vector>

struct PlayerRec;
struct SeqActv;

namespace testing_support {

// The first enemy actor standing in any copy's activity list; null none.
SeqActv* StageEnemy();

// Main shots (any copy's) standing in the shared main-shot pool.
int LiveMainShots();

// The main shots (any copy's) that the collision pass marked this frame,
// by index in the main-shot pool.
std::vector<int> HitMainShots();
// Whether main shot i still stands marked as hit (the shot manager frees a
// marked shot in the frame after its hit).
bool HitShotStands(int i);

// Effects standing in the effect pool of copy 2, 3 or 4.
int EffectsStanding(int copy);

// A power mark (rising or falling) in the effect pool of copy 2, 3 or 4.
bool PowerMarkShown(int copy);

// Every copy's animation objects and activities back in their free stacks.
bool AllObjectsBack();

// Where player p's body sprite record stands in its copy's sprite list, in
// whole pixels; none when the player has no body sprite or no such copy.
struct SpriteAt {
    int x, y;
    bool operator==(const SpriteAt&) const = default;
};
std::optional<SpriteAt> BodySpriteAt(const PlayerRec& p);

}  // namespace testing_support
