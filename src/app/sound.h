#pragma once
// Sound of the app and the arcade copies. Only what the engine asks of it so far.

// Requests arcade effect n (0 to 791) for this frame.
void Effect(int n);
