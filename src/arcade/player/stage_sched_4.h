#pragma once
// Copy 4's stage schedule. Least form for now: the call is traced.

// Starts copy 4's stage schedule script for the current map.
void StageSchedAwake_4_();
