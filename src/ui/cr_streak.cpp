/*
 * Turns a quadratic curve into a triangle strip once, then animates it by moving texture
 * coordinates only. initWithVec2() samples the curve, centres the points on the node and has
 * lineToPolygon() widen them; update() shifts the v values, and draw() queues a command that calls
 * onDraw() when the renderer reaches it. Vertices and texture coordinates share one index, two
 * entries per curve point, and must stay the same length.
 */
#include "ui/cr_streak.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/director.h"
#include "platform/engine/gl_calls.h"
#include "platform/engine/gl_program.h"
#include "platform/engine/renderer.h"

// The output needs room for 2 x count vertices. An end point stands in for its own missing
// neighbour. Points (0, 0) and (10, 0) with half width 4 give (0, 4), (0, -4), (10, 4), (10, -4),
// the order a triangle strip needs.
void lineToPolygon(const eng::Vec2* points, std::uint32_t count, float halfWidth, eng::Vec2* vertices) {
    for (std::uint32_t i = 0; i < count; ++i) {
        const eng::Vec2 before = points[i == 0 ? 0 : i - 1];
        const eng::Vec2 after = points[i + 1 < count ? i + 1 : i];
        const eng::Vec2 d = after - before;
        const float len = d.length();
        eng::Vec2 across;
        if (len > 0) across = eng::Vec2(-d.y / len, d.x / len) * halfWidth;
        vertices[2 * i] = points[i] + across;
        vertices[2 * i + 1] = points[i] - across;
    }
}

CRStreak* CRStreak::create(eng::Vec2 start, eng::Vec2 control, eng::Vec2 end, eng::Texture2D* texture) {
    return eng::createWith<CRStreak>([&](CRStreak* s) { return s->initWithVec2(start, control, end, texture); });
}

CRStreak::~CRStreak() = default;

bool CRStreak::initWithVec2(eng::Vec2 start, eng::Vec2 control, eng::Vec2 end, eng::Texture2D* texture) {
    setPosition(eng::Vec2::ZERO);
    setAnchorPoint(eng::Vec2::ZERO);
    ignoreAnchorPointForPosition(true);
    m_ptStart = start;
    m_ptControl = control;
    m_ptEnd = end;

    // Counts the points between the two ends: a control polygon of 520 units gives 10, so 12 in
    // all. Below 50 units it is 0 and the band runs straight from start to end.
    const int n = int(kPointsPerUnit * (start.distance(control) + control.distance(end)));
    m_uPointCount = std::uint32_t(n + 2);
    m_tBlendFunc = eng::BlendFunc::ALPHA_NON_PREMULTIPLIED;

    std::vector<eng::Vec2> points(m_uPointCount);
    points[0] = start;
    // Dividing by n + 1 is never a division by zero and makes t exactly 1 at the last point, which
    // lands on the end.
    for (int i = 1; i <= n + 1; ++i) {
        const float t = float(i) / float(n + 1), s = 1 - t;
        points[std::size_t(i)] = start * (s * s) + control * (2 * t * s) + end * (t * t);
    }

    eng::Vec2 lo = points[0], hi = points[0];
    for (const eng::Vec2& p : points) {
        lo = eng::Vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = eng::Vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    // The node sits at the centre of the points' box and the points become relative to it, so both
    // steps belong together. A line from (100, 50) to (300, 50) gets position (200, 50), x from
    // -100 to 100 and size 208 x 8.
    const eng::Vec2 centre = (lo + hi) / 2;
    setPosition(centre);
    setContentSize(eng::Size(hi.x - lo.x + kStrokeWidth, hi.y - lo.y + kStrokeWidth));
    for (eng::Vec2& p : points) p -= centre;

    m_pVertices.assign(2 * m_uPointCount, eng::Vec2::ZERO);
    lineToPolygon(points.data(), m_uPointCount, kStrokeWidth / 2, m_pVertices.data());

    m_pTexCoords.assign(2 * m_uPointCount, Tex2F{0, 0});
    float v = 0;
    for (std::uint32_t j = 0; j < m_uPointCount; ++j) {
        // Adding up real distances keeps the pattern even however the points are spaced. The v
        // values run past 1, so the texture has to use repeat wrapping.
        if (j > 0) v += kVPerUnit * points[j - 1].distance(points[j]);
        m_pTexCoords[2 * j] = Tex2F{0, v};
        m_pTexCoords[2 * j + 1] = Tex2F{1, v};
    }

    setColor(eng::Color3B::WHITE);
    setTexture(texture);
    m_customCommand.func = [this] { onDraw(m_customCommand.getTransform(), m_customCommand.getFlags()); };
    scheduleUpdate();
    return true;
}

void CRStreak::setTexture(eng::Texture2D* texture) {
    if (texture == m_pTexture.get()) return;
    m_pTexture = eng::RefPtr<eng::Texture2D>(texture);
}

void CRStreak::update(float dt) {
    if (!isVisible() || m_pTexCoords.empty()) return;
    // Lowering v carries the pattern towards the end. From a first v of -0.9, a step of 0.1665
    // would reach -1.0665, so the step becomes -0.8335 and v ends at -0.0665.
    float d = kFlowRate * dt;
    // A whole texture length further on looks the same: the v stay near 0.
    if (m_pTexCoords[0].v - d < -1) d -= 1;
    for (Tex2F& t : m_pTexCoords) t.v -= d;
}

void CRStreak::draw(eng::Renderer& renderer, const eng::AffineTransform& transform, std::uint32_t flags) {
    m_customCommand.init(getGlobalZOrder(), transform, flags);
    // The renderer gets the address of a member, so the streak must stay alive until the queued
    // command has run.
    renderer.addCommand(&m_customCommand);
}

void CRStreak::onDraw(const eng::AffineTransform& transform, std::uint32_t) {
    eng::GLProgram* program = eng::GLProgramCache::getInstance()->getGLProgram(eng::kShaderPositionTexture);
    program->use();
    program->setUniformsForBuiltins(transform);
    eng::gl::enableVertexAttribs(eng::kAttribFlagPosTexCoord);
    eng::gl::blendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    eng::gl::bindTexture2D(m_pTexture ? m_pTexture->getName() : 0);
    // These are pointers into client memory, which OpenGL reads as such only while no array buffer
    // is bound. Stride 0 means tightly packed pairs of floats.
    glVertexAttribPointer(eng::kAttribPosition, 2, GL_FLOAT, GL_FALSE, 0, m_pVertices.data());
    glVertexAttribPointer(eng::kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, 0, m_pTexCoords.data());
    const auto count = GLsizei(2 * m_uPointCount);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, count);
    if (eng::Renderer* renderer = eng::Director::getInstance()->getRenderer()) {
        renderer->addDrawnBatches(1);
        renderer->addDrawnVertices(count);
    }
}
