#pragma once
// Grid effects: a node that carries a grid, and the wave effect that runs on
// it. Headless, the grid is its state: the grid size, whether an effect is on
// it, and the effect's current amplitude and time, which the GL stand-in can
// read when it draws the node.
#include "platform/engine/action_interval.h"
#include "platform/engine/node.h"

namespace eng {

struct GridState {
    bool active = false;
    Size gridSize;
    float amplitude = 0;  // amplitude × amplitude rate, as last applied
    float time = 0;       // seconds into the effect
    int waves = 0;
};

class NodeGrid : public Node {
public:
    static NodeGrid* create();
    const GridState& getGrid() const { return grid_; }
    GridState& grid() { return grid_; }
    std::string describe() const override;

private:
    GridState grid_;
};

// Waves running over a grid node; the amplitude can be changed while it runs
// (a float tween setting it each step makes the waves settle).
class Waves : public ActionInterval {
public:
    static Waves* create(float duration, const Size& gridSize, unsigned waves, float amplitude, bool horizontal,
                         bool vertical);
    Waves* clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;
    void stop() override;

    float getAmplitude() const { return amplitude_; }
    void setAmplitude(float a) { amplitude_ = a; }
    float getAmplitudeRate() const { return rate_; }
    void setAmplitudeRate(float r) { rate_ = r; }

private:
    Size gridSize_;
    unsigned waves_ = 0;
    float amplitude_ = 0, rate_ = 1;
    bool horizontal_ = true, vertical_ = true;
};

}  // namespace eng
