#pragma once
// A draw command of a node that draws itself with GL calls: the node fills in
// the command in `draw` and queues it; the function runs after the visit, in
// the queue's order (global z, then queueing order).
#include <cstdint>
#include <functional>

#include "platform/engine/types.h"

namespace eng {

class CustomCommand {
public:
    void init(float globalZ) { init(globalZ, AffineTransform::IDENTITY, 0); }
    void init(float globalZ, const AffineTransform& transform, std::uint32_t flags) {
        globalZ_ = globalZ;
        transform_ = transform;
        flags_ = flags;
    }
    float getGlobalOrder() const { return globalZ_; }
    const AffineTransform& getTransform() const { return transform_; }
    std::uint32_t getFlags() const { return flags_; }

    std::function<void()> func;

private:
    float globalZ_ = 0;
    AffineTransform transform_;
    std::uint32_t flags_ = 0;
};

}  // namespace eng
