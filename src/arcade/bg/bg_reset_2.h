#pragma once
// Resets of copy 2's background layers. Least forms: there are no layers yet.

// The layers' video set-up at boot.
void BgInit_2_();
void BgManInit_2_();
