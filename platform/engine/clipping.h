#pragma once
// A node that clips its children's drawing to a rectangle of its own space,
// without scrolling them (card and plane panels). Drawn as a scissor box:
// inside another clip the box is the overlap of the two; afterwards the box
// and the switch of the scissor test are put back as they were.
#include "platform/engine/node.h"

namespace eng {

class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    const Rect& getClippingRegion() const { return region_; }
    void setClippingRegion(const Rect& region) { region_ = region; }
    bool isClippingEnabled() const { return enabled_; }
    void setClippingEnabled(bool on) { enabled_ = on; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;
    std::string describe() const override;

private:
    Rect region_;
    bool enabled_ = true;
    // The scissor state found when the clip began, put back when it ends.
    bool wasOn_ = false;
    GLint oldBox_[4] = {0, 0, 0, 0};
};

}  // namespace eng
