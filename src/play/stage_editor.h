#pragma once
// The stage editor's conversions between its working copy (stepInfo) and the
// stage record (stepData). No screen of this build calls them, and how the
// two records map onto each other is not settled, so both only log their call.
void CopyGameData(int which);
void RestoreGameData();
