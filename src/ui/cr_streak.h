#pragma once
// A fixed quadratic curve drawn as a textured band 8 units wide, the texture
// flowing slowly from the start towards the end. The world map draws the
// paths between its stage points with it. The geometry is built once; a
// frame only shifts the v coordinates (while shown) and draws one strip.
#include <cstdint>
#include <vector>

#include "platform/engine/custom_command.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"

class CRStreak : public eng::Node, public eng::TextureProtocol {
public:
    static constexpr float kStrokeWidth = 8;
    static constexpr float kPointsPerUnit = 0.02f;  // of the curve's control polygon
    static constexpr float kVPerUnit = 0.0625f;     // the texture repeats every 16 units
    static constexpr float kFlowRate = 0.333f;      // texture lengths a second

    struct Tex2F {
        float u, v;
    };

    // An autoreleased streak, or null when it cannot be built.
    static CRStreak* create(eng::Vec2 start, eng::Vec2 control, eng::Vec2 end, eng::Texture2D* texture);
    ~CRStreak() override;
    bool initWithVec2(eng::Vec2 start, eng::Vec2 control, eng::Vec2 end, eng::Texture2D* texture);

    void draw(eng::Renderer& renderer, const eng::AffineTransform& transform, std::uint32_t flags) override;
    void update(float dt) override;
    // The band takes its look from the texture alone.
    std::uint8_t getOpacity() const override { return 0; }
    void setOpacity(std::uint8_t) override {}
    void setOpacityModifyRGB(bool) override {}
    bool isOpacityModifyRGB() const override { return false; }
    eng::Texture2D* getTexture() const override { return m_pTexture.get(); }
    void setTexture(eng::Texture2D* texture) override;
    void setBlendFunc(const eng::BlendFunc& blend) override { m_tBlendFunc = blend; }
    const eng::BlendFunc& getBlendFunc() const override { return m_tBlendFunc; }

    void onDraw(const eng::AffineTransform& transform, std::uint32_t flags);

    // --- read back ---
    std::uint32_t getPointCount() const { return m_uPointCount; }
    const std::vector<eng::Vec2>& getVertices() const { return m_pVertices; }
    const std::vector<Tex2F>& getTexCoords() const { return m_pTexCoords; }

private:
    eng::RefPtr<eng::Texture2D> m_pTexture;
    eng::BlendFunc m_tBlendFunc = eng::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    eng::Vec2 m_ptStart, m_ptControl, m_ptEnd;
    std::uint32_t m_uPointCount = 0;
    std::vector<eng::Vec2> m_pVertices;   // 2 x point count, in the node's own space
    std::vector<Tex2F> m_pTexCoords;      // one pair per vertex
    eng::CustomCommand m_customCommand;
};

// Two vertices a point, halfWidth either side of the line through the points:
// at each point across the direction from its neighbours. Equal neighbours
// give no direction, and the two vertices sit on the point.
void lineToPolygon(const eng::Vec2* points, std::uint32_t count, float halfWidth, eng::Vec2* vertices);
