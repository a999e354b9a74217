/*
 * Collects draw functions and runs them sorted by global z.
 */
#include "platform/engine/renderer.h"

#include <algorithm>

namespace eng {

void Renderer::addCommand(float globalZ, std::function<void()> fn) {
    commands_.push_back(Command{globalZ, std::move(fn)});
}

void Renderer::render() {
    std::vector<Command> run;
    // Taking the queue first means commands added while running wait for the next render.
    run.swap(commands_);
    std::stable_sort(run.begin(), run.end(),
                     [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; });
    for (auto& c : run)
        if (c.fn) c.fn();
}

}  // namespace eng
