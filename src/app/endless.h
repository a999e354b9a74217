#pragma once
// The Infinite Duel's run state that the arcade engine reads.
#include <cstdint>

extern std::int32_t endlessMode;   // nonzero while a run is played
extern std::int32_t endlessStage;  // the current run stage, from 1

// Loads the stage definition of run stage n into stepData. Least form for
// now: the stage loader is not built, so stepData stays as it is.
void fEndlessStage(int n);
