/*
 * Starts, advances and ends a wave effect by writing into the GridState held by the target node;
 * nothing is deformed here. startWithTarget fills in the state, update refreshes amplitude and
 * time at each step, and stop clears only the active flag.
 */
#include "platform/engine/grid.h"

#include <cstdio>

#include "platform/base/log.h"

namespace eng {

NodeGrid* NodeGrid::create() { return createAutoreleased<NodeGrid>(); }

std::string NodeGrid::describe() const {
    if (!grid_.active) return {};
    char buf[96];
    std::snprintf(buf, sizeof buf, "grid=%gx%g amplitude=%g", double(grid_.gridSize.width),
                  double(grid_.gridSize.height), double(grid_.amplitude));
    return buf;
}

Waves* Waves::create(float duration, const Size& gridSize, unsigned waves, float amplitude, bool horizontal,
                     bool vertical) {
    auto* a = new Waves();
    a->setDuration(duration);
    a->gridSize_ = gridSize;
    a->waves_ = waves;
    a->amplitude_ = amplitude;
    a->horizontal_ = horizontal;
    a->vertical_ = vertical;
    a->autorelease();
    return a;
}

Waves* Waves::clone() const {
    Waves* a = create(getDuration(), gridSize_, waves_, amplitude_, horizontal_, vertical_);
    // create takes no rate, so without this line the copy would run at the default rate of 1.
    a->rate_ = rate_;
    return a;
}

void Waves::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* node = dynamic_cast<NodeGrid*>(target);
    if (!node) {
        platform::log(platform::LogLevel::Warn, "engine", "grid effect on a node that carries no grid");
        return;
    }
    GridState& g = node->grid();
    g.active = true;
    g.gridSize = gridSize_;
    g.waves = int(waves_);
    g.amplitude = amplitude_ * rate_;
    g.time = 0;
}

void Waves::update(double t) {
    auto* node = dynamic_cast<NodeGrid*>(target_);
    if (!node) return;
    GridState& g = node->grid();
    // Worked out again at each step so that a changed amplitude or rate shows while the effect
    // runs: amplitude 4 at rate 0.5 gives 2.
    g.amplitude = amplitude_ * rate_;
    g.time = float(t * getDuration());
}

void Waves::stop() {
    if (auto* node = dynamic_cast<NodeGrid*>(target_)) node->grid().active = false;
    ActionInterval::stop();
}

}  // namespace eng
