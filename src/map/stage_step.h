#pragma once
// The stage definition of a stage index loaded into the stage record before
// its ready screen opens: the hard-mode definition while the profile's hard
// mode is set, the normal one otherwise.

// A definition that does not load leaves the record's stage number 0; the
// ready screen, the stage start and the result read the stage index as that
// number minus 1, so the number is taken from the index instead.
void loadStageStep(int stageIndex);
