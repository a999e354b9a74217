#pragma once
// The nine-slice sprite: a frame stretched to a preferred size with its cap
// insets (the border that keeps its size) left as they are. A record: the
// content size is the preferred size; frame name, tint, shader, flips and
// texture rectangle read back as for any sprite.
#include "platform/engine/sprite.h"

namespace eng {

class Scale9Sprite : public Sprite {
public:
    // An empty nine-slice (no frame), of size 0.
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);

    // Zero insets mean the middle third of the frame.
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    // The frame's own full size.
    const Size& getOriginalSize() const { return originalSize_; }

    // Keeps the preferred size when a new frame is shown.
    void setSpriteFrame(SpriteFrame* frame) override;
    using Sprite::setSpriteFrame;
    std::string describe() const override;

private:
    Rect capInsets_;
    Size originalSize_;
    bool sized_ = false;
};

}  // namespace eng
