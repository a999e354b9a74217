#pragma once
// The colour layer of the arcade engine: palette memory loads, the vblank
// queues, the screen fades and the line-colour table, palette blends and
// colour cycles of the three copies.
#include "arcade/color/blend.h"    // IWYU pragma: export
#include "arcade/color/cycle.h"    // IWYU pragma: export
#include "arcade/color/fade.h"     // IWYU pragma: export
#include "arcade/color/palette.h"  // IWYU pragma: export
#include "arcade/color/screen.h"   // IWYU pragma: export
#include "arcade/color/vblank.h"   // IWYU pragma: export

// Every global of the layer back to the state after the boots: queues empty,
// no fade, every blend and cycle stopped and freed (tests).
void ColorStateClear();
