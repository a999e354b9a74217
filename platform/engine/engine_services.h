#pragma once
// Puts the engine's input, media and network services back to their start
// state: fingers down, audio plays and files, HTTP requests and time-outs,
// shader programs, the missing-frame switch, the off-thread count. Called by
// the director's reset.
namespace eng {

void resetEngineServices();

}  // namespace eng
