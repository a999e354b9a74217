#pragma once
// The progress timer: a sprite shown in part, as a radial wedge or a bar.
// A record of its settings; every change that makes the real one build its
// geometry again counts a rebuild, so tests can see that a gauge was redrawn.
#include "platform/engine/sprite.h"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    void setType(Type type);
    Type getType() const { return type_; }
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return reverse_; }
    // Clamped to 0..1; stored only: the geometry follows at the next rebuild.
    void setMidpoint(const Vec2& point);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate) { barChangeRate_ = rate; }
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Clamped to 0..100; a change rebuilds.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    // Builds the geometry again from the settings as they stand.
    void updateProgress();
    int getRebuildCount() const { return rebuilds_; }

    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override;
    std::string describe() const override;

private:
    Sprite* sprite_ = nullptr;  // a counted reference
    Type type_ = Type::RADIAL;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    float percentage_ = 0;
    int rebuilds_ = 0;
};

}  // namespace eng
