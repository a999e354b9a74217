/*
 * Keeps the settings of a partly shown sprite and counts rebuilds of its geometry. setSprite,
 * setType, setReverseDirection and setPercentage return early on an unchanged value, so they raise
 * the count only for a real change. Drawing produces no pixels here: draw queues a note that
 * reaches the GL record when the renderer runs its queue.
 */
#include "platform/engine/progress_timer.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/renderer.h"

namespace eng {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createWith<ProgressTimer>([&](ProgressTimer* p) {
        p->setAnchorPoint(Vec2(0.5f, 0.5f));
        p->setSprite(sprite);
        return true;
    });
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // The new sprite is retained first, because dropping the old one could otherwise delete a
    // sprite that only the old one kept alive.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
    updateProgress();
}

void ProgressTimer::setType(Type type) {
    if (type == type_) return;
    type_ = type;
    updateProgress();
}

void ProgressTimer::setReverseDirection(bool reverse) {
    if (reverse == reverse_) return;
    reverse_ = reverse;
    updateProgress();
}

void ProgressTimer::setMidpoint(const Vec2& point) {
    midpoint_ = Vec2(std::clamp(point.x, 0.f, 1.f), std::clamp(point.y, 0.f, 1.f));
}

void ProgressTimer::setPercentage(float percentage) {
    // Clamping comes before the comparison, so 120 on a full gauge equals 100 and counts no
    // rebuild.
    percentage = std::clamp(percentage, 0.f, 100.f);
    if (percentage == percentage_) return;
    percentage_ = percentage;
    updateProgress();
}

void ProgressTimer::updateProgress() { ++rebuilds_; }

void ProgressTimer::draw(Renderer& renderer, const AffineTransform&, std::uint32_t) {
    if (!sprite_) return;
    DrawNote note{getClassName(), sprite_->getSpriteFrameName(), getDisplayedOpacity()};
    renderer.addCommand(getGlobalZOrder(), [note] { GLRecord::instance().note(note); });
}

std::string ProgressTimer::describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "%s%s %g%% mid=(%g, %g)", type_ == Type::RADIAL ? "radial" : "bar",
                  reverse_ ? " reverse" : "", double(percentage_), double(midpoint_.x), double(midpoint_.y));
    return std::string(sprite_ ? "frame=" + sprite_->getSpriteFrameName() + " " : "") + text;
}

}  // namespace eng
