#pragma once
// The arcade picture of a frame: the renderer's output shown by the screen
// object. Both do nothing without a screen object.

// Renders the video memory into the frame (clip 0..319 x 0..223) and shows it.
void DisplayUpdate();
// Shows the frame as it is (paused).
void PauseUpdate();
