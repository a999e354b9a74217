#pragma once
// Ending the application when start-up cannot go on. The handler is a seam:
// the default ends the process at once; tests put in one that records the call
// and returns, and the caller then stops what it was doing.
using ExitHandler = void (*)();

void exitApplication();

// Installs a handler and returns the one before it; null puts the default back.
ExitHandler setExitHandler(ExitHandler handler);
