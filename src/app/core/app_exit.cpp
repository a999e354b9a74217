/*
 * Routes the end of the application through one replaceable handler, which is never null because
 * setExitHandler swaps null for endProcess.
 */
#include "app/core/app_exit.h"

#include <cstdlib>

namespace {

// _Exit runs no static destructors or atexit functions.
[[noreturn]] void endProcess() { std::_Exit(EXIT_FAILURE); }

ExitHandler g_handler = endProcess;

}  // namespace

void exitApplication() { g_handler(); }

ExitHandler setExitHandler(ExitHandler handler) {
    ExitHandler before = g_handler;
    g_handler = handler ? handler : endProcess;
    return before;
}
