/*
 * Clips a subtree by queueing one draw command before the children's commands and one after them:
 * the first sets the scissor box, the second puts back what the first found. Both use the node's
 * own global z, so a descendant must share it for its drawing to fall between them.
 */
#include "platform/engine/clipping.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/director.h"
#include "platform/engine/renderer.h"

namespace eng {

ClippingRectangleNode* ClippingRectangleNode::create() { return createAutoreleased<ClippingRectangleNode>(); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    ClippingRectangleNode* node = create();
    if (node) node->setClippingRegion(clippingRegion);
    return node;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentTransform,
                                  std::uint32_t parentFlags) {
    if (!isVisible() || !enabled_) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    Rect world = (parentTransform * getNodeToParentTransform()).apply(region_);
    // The commands run after the visit, so each holds a reference that keeps the node and its
    // saved state alive.
    RefPtr<ClippingRectangleNode> self(this);
    renderer.addCommand(getGlobalZOrder(), [self, world] {
        ClippingRectangleNode* n = self.get();
        n->wasOn_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        glGetIntegerv(GL_SCISSOR_BOX, n->oldBox_);
        GLView* view = Director::getInstance()->getOpenGLView();
        float sx = view ? view->getScaleX() : 1, sy = view ? view->getScaleY() : 1;
        GLint x0 = GLint(std::floor(world.getMinX() * sx)), y0 = GLint(std::floor(world.getMinY() * sy));
        GLint x1 = GLint(std::ceil(world.getMaxX() * sx)), y1 = GLint(std::ceil(world.getMaxY() * sy));
        // The old box holds x, y, width and height. With an outer box from 0 to 100 and this one
        // from 80 to 150, x runs from 80 to 100. With this one from 120 to 150, x1 - x0 is -20 and
        // the width becomes 0, as glScissor refuses a negative size.
        if (n->wasOn_) {
            x0 = std::max(x0, n->oldBox_[0]);
            y0 = std::max(y0, n->oldBox_[1]);
            x1 = std::min(x1, n->oldBox_[0] + n->oldBox_[2]);
            y1 = std::min(y1, n->oldBox_[1] + n->oldBox_[3]);
        }
        if (!n->wasOn_) glEnable(GL_SCISSOR_TEST);
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    });
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.addCommand(getGlobalZOrder(), [self] {
        ClippingRectangleNode* n = self.get();
        if (n->wasOn_) {
            glScissor(n->oldBox_[0], n->oldBox_[1], n->oldBox_[2], n->oldBox_[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
    });
}

std::string ClippingRectangleNode::describe() const {
    return std::string("clip=") + toString(region_) + (enabled_ ? "" : " off");
}

}  // namespace eng
