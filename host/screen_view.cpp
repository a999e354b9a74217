/*
 * Paints an engine node tree into an RGBA picture on the CPU. DrawRunningScene picks the scene and
 * size, DrawTree makes a black picture, and Painter walks the tree, passing a world transform and
 * a clip down and choosing a draw method by node type. Those methods mostly end in fillQuad, which
 * maps pixel centres back into a node's local space and asks a sampler for the colour, or in
 * DrawLine for text. Textures without a readable PNG become named, coloured boxes. Decoded
 * textures stay cached between pictures until ResetScreenView.
 */
#include "host/screen_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>

#include "host/screen_text.h"
#include "platform/base/files.h"
#include "platform/engine/engine.h"
#include "platform/engine/gl_record.h"
#include "play/main_layer_game.h"
#include "play/video/czemgrp.h"

namespace screen {

namespace {

using eng::AffineTransform;
using eng::Node;
using eng::Rect;
using eng::Size;
using eng::Vec2;

// Placeholder names are drawn this many pixels high, where the box has room.
constexpr float kNameSize = 11;

// Decoded textures by key; an empty picture for a key that is no PNG file.
std::map<std::string, PngImage>& decoded() {
    static std::map<std::string, PngImage> d;
    return d;
}

const PngImage* textureImage(const eng::Texture2D* texture) {
    if (!texture) return nullptr;
    auto& cache = decoded();
    auto it = cache.find(texture->getKey());
    // An empty picture is cached for a missing or unreadable file as well, so the disc is asked
    // once per key. The pointer returned below leads into the map and holds until ResetScreenView
    // clears it.
    if (it == cache.end()) {
        PngImage image;
        const std::filesystem::path file = platform::Files::instance().assetRoot() / texture->getKey();
        std::error_code ec;
        if (!texture->getKey().empty() && std::filesystem::is_regular_file(file, ec)) {
            std::string error;
            if (!PngRead(file.string(), image, error)) image = PngImage{};
        }
        it = cache.emplace(texture->getKey(), std::move(image)).first;
    }
    return it->second.width > 0 ? &it->second : nullptr;
}

// A colour of its own for each name, light enough for dark text.
Rgba nameColour(const std::string& name) {
    // Hashing the name's bytes gives the same colour on each run, so pictures can be compared.
    // Each channel takes seven bits of the hash on top of 96 and so lies between 96 and 223.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return Rgba{float(96 + (h & 127)) / 255.0f, float(96 + ((h >> 8) & 127)) / 255.0f,
                float(96 + ((h >> 16) & 127)) / 255.0f, 1};
}

Rgba tinted(Rgba c, const eng::Color3B& tint, float opacity) {
    c.r *= float(tint.r) / 255.0f;
    c.g *= float(tint.g) / 255.0f;
    c.b *= float(tint.b) / 255.0f;
    c.a *= opacity;
    return c;
}

Rgba grey(Rgba c) {
    // The weights add up to 1, so white stays white; alpha is left alone.
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return Rgba{y, y, y, c.a};
}

struct Canvas {
    PngImage& picture;
    // The picture's height in pixels, about which both conversions flip y. With a height of 640,
    // world y 640 is the top edge of row 0 and world y 0 the bottom edge of the last row.
    int height;
    // World (engine, y up) to picture pixels (y down).
    Vec2 toPicture(Vec2 p) const { return Vec2(p.x, float(height) - p.y); }
    Vec2 toWorld(float px, float py) const { return Vec2(px, float(height) - py); }
};

// The picture pixels a world-space rectangle's transformed box covers.
Clip boxClip(const Canvas& cv, const AffineTransform& t, const Rect& r) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const Vec2 corners[4] = {Vec2(r.origin.x, r.origin.y), Vec2(r.origin.x + r.size.width, r.origin.y),
                             Vec2(r.origin.x, r.origin.y + r.size.height),
                             Vec2(r.origin.x + r.size.width, r.origin.y + r.size.height)};
    // All four corners are needed because a rotation or a flip can make any of them the extreme
    // one. The result is the upright box around the shape, which for a rotated rectangle is larger
    // than the shape itself.
    for (const Vec2& c : corners) {
        const Vec2 p = cv.toPicture(t.apply(c));
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Rounding to the nearest edge matches the test on pixel centres: a box from 2.3 to 7.6 gives
    // [2, 8), and the centres 2.5 to 7.5 do lie inside it.
    return Clip{int(std::floor(x0 + 0.5f)), int(std::floor(y0 + 0.5f)), int(std::floor(x1 + 0.5f)),
                int(std::floor(y1 + 0.5f))};
}

// Fills the pixels whose centres fall in the local rectangle r under t.
template <class Sample>
void fillQuad(Canvas& cv, const Clip& clip, const AffineTransform& t, const Rect& r, bool additive,
              const Sample& sample) {
    if (r.size.width <= 0 || r.size.height <= 0) return;
    const float det = t.a * t.d - t.b * t.c;
    // A transform squeezed flat, such as a node scaled to zero on one axis, has no inverse and
    // covers no pixels.
    if (std::fabs(det) < 1e-9f) return;
    const AffineTransform inv = t.inverse();
    // The clip is what keeps the loops inside the picture; BlendPixel does not check.
    const Clip area = boxClip(cv, t, r).intersect(clip);
    for (int py = area.y0; py < area.y1; ++py) {
        // Along a row the local point moves by the inverse's first column.
        Vec2 local = inv.apply(cv.toWorld(float(area.x0) + 0.5f, float(py) + 0.5f));
        for (int px = area.x0; px < area.x1; ++px, local.x += inv.a, local.y += inv.b) {
            // Cuts off the corners of the box that a rotated rectangle leaves uncovered. The
            // half-open ranges keep two rectangles that share an edge from both painting a pixel
            // centred on it.
            if (local.x < r.origin.x || local.y < r.origin.y || local.x >= r.origin.x + r.size.width ||
                local.y >= r.origin.y + r.size.height)
                continue;
            Rgba c;
            // A sampler that returns false leaves the pixel as it was; the partly filled progress
            // shapes rely on this.
            if (sample(local, c)) BlendPixel(cv.picture, px, py, c, additive);
        }
    }
}

// fillQuad for one colour blended normally, its sums worked out once (the
// dims and colour layers cover whole screens).
void fillSolid(Canvas& cv, const Clip& clip, const AffineTransform& t, const Rect& r, const Rgba& c) {
    const int a = int(std::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
    if (a <= 0 || r.size.width <= 0 || r.size.height <= 0) return;
    const float det = t.a * t.d - t.b * t.c;
    if (std::fabs(det) < 1e-9f) return;
    // Holds colour times alpha plus the rounding 127, so the result equals BlendPixel's. The sum
    // cannot pass 255 * 255 + 127, which divides down to 255, so no clamp is needed.
    const unsigned src[3] = {unsigned(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f) * unsigned(a) + 127,
                             unsigned(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f) * unsigned(a) + 127,
                             unsigned(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f) * unsigned(a) + 127};
    const unsigned keep = 255u - unsigned(a);
    const AffineTransform inv = t.inverse();
    const Clip area = boxClip(cv, t, r).intersect(clip);
    const float x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    for (int py = area.y0; py < area.y1; ++py) {
        Vec2 local = inv.apply(cv.toWorld(float(area.x0) + 0.5f, float(py) + 0.5f));
        std::uint8_t* p = &cv.picture.rgba[(std::size_t(py) * std::size_t(cv.picture.width) + std::size_t(area.x0)) * 4];
        // p moves in the loop header together with px, so the continue for an outside pixel keeps
        // the two in step.
        for (int px = area.x0; px < area.x1; ++px, local.x += inv.a, local.y += inv.b, p += 4) {
            if (local.x < x0 || local.y < y0 || local.x >= x1 || local.y >= y1) continue;
            for (int k = 0; k < 3; ++k) p[k] = std::uint8_t((src[k] + unsigned(p[k]) * keep) / 255u);
            p[3] = 255;
        }
    }
}

// Local units a picture pixel spans, along x and y.
Vec2 pixelSpan(const AffineTransform& t) {
    // One step across the picture moves the local point by a column of the inverse, and that
    // column's length is the span. At scale 2 it is 0.5, so a one-pixel outline is half a unit
    // wide.
    const AffineTransform inv = t.inverse();
    return Vec2(std::hypot(inv.a, inv.b), std::hypot(inv.c, inv.d));
}

// The square root of the area factor gives one scale for text: 2 by 8 gives 4. A rotation does not
// change it, and the absolute value covers mirrored nodes, whose determinant is negative.
float drawnScale(const AffineTransform& t) { return std::sqrt(std::fabs(t.a * t.d - t.b * t.c)); }

Rgba texel(const PngImage& img, int x, int y) {
    // Samples can land just past the edge, for instance u equal to the width after a flip; they
    // take the nearest edge pixel.
    x = std::clamp(x, 0, img.width - 1);
    y = std::clamp(y, 0, img.height - 1);
    const std::uint8_t* p = &img.rgba[(std::size_t(y) * std::size_t(img.width) + std::size_t(x)) * 4];
    return Rgba{float(p[0]) / 255.0f, float(p[1]) / 255.0f, float(p[2]) / 255.0f, float(p[3]) / 255.0f};
}

// The frame's pixel at (u, v) of its visible part, v counted from the top.
Rgba frameTexel(const PngImage& img, const eng::Sprite& s, float u, float v) {
    const Rect& r = s.getTextureRect();
    const eng::SpriteFrame* f = s.getSpriteFrame();
    if (f && f->isRotated()) {
        // Packed a quarter turn clockwise: the frame's rows are the texture's columns.
        return texel(img, int(r.origin.x + r.size.height - v), int(r.origin.y + u));
    }
    return texel(img, int(r.origin.x + u), int(r.origin.y + v));
}

// The sprite's visible part in its own space.
Rect spriteQuad(const eng::Sprite& s) {
    return Rect(s.getOffsetPosition().x, s.getOffsetPosition().y, s.getTextureRect().size.width,
                s.getTextureRect().size.height);
}

std::string spriteName(const eng::Sprite& s) {
    std::string name = s.getSpriteFrameName();
    // A sprite without a frame name goes by its texture's key. The name is empty if there is no
    // texture either, and its placeholder box then has no text.
    return name.empty() && s.getTexture() ? s.getTexture()->getKey() : name;
}

// Transform and clip travel as arguments of the recursion, so leaving a subtree needs nothing
// restored. The picture is held by reference and must outlive the painter.
class Painter {
public:
    explicit Painter(PngImage& picture) : cv_{picture, picture.height} {}

    void visit(const Node* node, const AffineTransform& parent, const Clip& clip) {
        // A hidden node hides its whole subtree, since the children are reached from here.
        if (!node || !node->isVisible()) return;
        const AffineTransform t = parent * node->getNodeToParentTransform();
        if (auto* tr = dynamic_cast<const eng::TransitionScene*>(node)) {
            // The outgoing scene goes first so that the incoming one lies over it. The
            // transition's own children are still visited further down.
            visit(tr->getOutScene(), t, clip);
            visit(tr->getInScene(), t, clip);
        }
        Clip inner = clip;
        if (auto* c = dynamic_cast<const eng::ClippingRectangleNode*>(node)) {
            // The region is cut as its upright box, so a rotated clipping node clips by the box
            // around its region. The clip can only shrink on the way down, and it holds for the
            // node as well as its children.
            if (c->isClippingEnabled()) inner = clip.intersect(boxClip(cv_, t, c->getClippingRegion()));
        } else if (auto* sv = dynamic_cast<const eng::ScrollView*>(node)) {
            if (sv->isClippingToBounds())
                inner = clip.intersect(boxClip(cv_, t, Rect(0, 0, sv->getViewSize().width, sv->getViewSize().height)));
        }
        if (inner.empty()) return;
        const auto& children = node->getChildren();
        std::size_t i = 0;
        // Children below zero go behind the node, the others in front: with orders -1, 0 and 3 the
        // node is drawn after the first. The loop stops at the first order that is not negative,
        // so it counts on the list being sorted by order.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], t, inner);
        draw(node, t, inner);
        for (; i < children.size(); ++i) visit(children[i], t, inner);
    }

private:
    float opacity(const Node* n) const { return float(n->getDisplayedOpacity()) / 255.0f; }

    void draw(const Node* node, const AffineTransform& t, const Clip& clip) {
        if (auto* p = dynamic_cast<const eng::ProgressTimer*>(node)) return drawProgress(*p, t, clip);
        // Must be asked before Sprite: a Scale9Sprite is a Sprite too and would otherwise be drawn
        // without its stretched middle.
        if (auto* s9 = dynamic_cast<const eng::Scale9Sprite*>(node)) return drawScale9(*s9, t, clip);
        if (auto* s = dynamic_cast<const eng::Sprite*>(node)) {
            // Both the parent and the name must match, so an ordinary sprite placed under a
            // RenderTexture is still drawn as a sprite. The match is replaced by the drawings the
            // RenderTexture recorded.
            if (dynamic_cast<const eng::RenderTexture*>(s->getParent()) && spriteName(*s) == "(render texture)")
                return drawRenderTexture(*static_cast<const eng::RenderTexture*>(s->getParent()), t, clip);
            return drawSprite(*s, node, t, clip, nullptr);
        }
        if (auto* l = dynamic_cast<const eng::Label*>(node)) return drawLabel(*l, t, clip);
        if (auto* lc = dynamic_cast<const eng::LayerColor*>(node)) {
            // The default Rgba is opaque white, so tinting it yields the layer's own colour and
            // opacity.
            const Rgba c = tinted(Rgba{}, lc->getDisplayedColor(), opacity(lc));
            const Rect r(0, 0, lc->getContentSize().width, lc->getContentSize().height);
            return fillSolid(cv_, clip, t, r, c);
        }
        if (auto* sk = dynamic_cast<const eng::SkeletonAnimation*>(node)) return drawSkeleton(*sk, t, clip);
        // t is not passed because the arcade quad has its own corners. A node that matches none of
        // these types draws nothing itself, though its children are still visited.
        if (dynamic_cast<const MainLayerGame*>(node)) return drawArcade(clip);
    }

    // A placeholder box: fill, a darker outline one pixel wide, the name.
    void placeholder(const std::string& name, const AffineTransform& t, const Rect& r, const Clip& clip,
                     const eng::Color3B& tint, float alpha, bool additive, bool greyed,
                     const std::function<bool(Vec2)>& shown = nullptr) {
        Rgba fill = tinted(nameColour(name), tint, alpha);
        if (greyed) fill = grey(fill);
        Rgba edge = fill;
        edge.r *= 0.45f, edge.g *= 0.45f, edge.b *= 0.45f;
        const Vec2 span = pixelSpan(t);
        fillQuad(cv_, clip, t, r, additive, [&](Vec2 p, Rgba& out) {
            if (shown && !shown(p)) return false;
            // The near sides use < and the far sides <= so that the outline is one pixel wide even
            // when centres fall on whole units. In a box 10 wide at scale 1, centres 0 to 9 mark
            // just 0 and 9.
            const bool border = p.x - r.origin.x < span.x || r.origin.x + r.size.width - p.x <= span.x ||
                                p.y - r.origin.y < span.y || r.origin.y + r.size.height - p.y <= span.y;
            out = border ? edge : fill;
            return true;
        });
        const Clip box = boxClip(cv_, t, r).intersect(clip);
        // The name needs a box at least 15 pixels high and 12 wide.
        if (box.y1 - box.y0 < int(kNameSize) + 4 || box.x1 - box.x0 < 12 || name.empty()) return;
        Face* face = DefaultFace(false);
        Rgba ink{0.08f, 0.08f, 0.1f, alpha};
        // The name is placed by the upright box and not by t, so it stays level on a rotated node.
        // The clip is drawn in by one pixel to spare the outline. With no font at all DrawLine
        // gets a null face and draws nothing.
        DrawLine(cv_.picture, Clip{box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1}, face, name, kNameSize,
                 float(box.x0 + 3), float(box.y0 + 2) + Ascender(face, kNameSize), ink);
    }

    // Opacity and tint come from shownAs, which is the sprite itself or the ProgressTimer that
    // displays it. shown, when set, picks the local points to paint.
    void drawSprite(const eng::Sprite& s, const Node* shownAs, const AffineTransform& t, const Clip& clip,
                    const std::function<bool(Vec2)>& shown) {
        const Rect q = spriteQuad(s);
        // A destination factor of GL_ONE keeps what lies beneath in full, which BlendPixel
        // reproduces by adding.
        const bool additive = s.getBlendFunc().dst == GL_ONE;
        const bool greyed = s.getShaderName() == eng::kShaderGrey;
        const float alpha = opacity(shownAs);
        const eng::Color3B tint = shownAs->getDisplayedColor();
        const PngImage* img = textureImage(s.getTexture());
        if (!img) return placeholder(spriteName(s), t, q, clip, tint, alpha, additive, greyed, shown);
        fillQuad(cv_, clip, t, q, additive, [&](Vec2 p, Rgba& out) {
            if (shown && !shown(p)) return false;
            // Local y runs up while texture rows run down, so v is measured from the quad's top
            // edge. A flip mirrors within the quad: at width 10, u = 0.5 becomes 9.5.
            float u = p.x - q.origin.x, v = q.origin.y + q.size.height - p.y;
            if (s.isFlippedX()) u = q.size.width - u;
            if (s.isFlippedY()) v = q.size.height - v;
            out = tinted(frameTexel(*img, s, u, v), tint, alpha);
            if (greyed) out = grey(out);
            return true;
        });
    }

    void drawScale9(const eng::Scale9Sprite& s, const AffineTransform& t, const Clip& clip) {
        const Rect box(0, 0, s.getContentSize().width, s.getContentSize().height);
        const float alpha = opacity(&s);
        const PngImage* img = textureImage(s.getTexture());
        const bool additive = s.getBlendFunc().dst == GL_ONE;
        const bool greyed = s.getShaderName() == eng::kShaderGrey;
        if (!img) return placeholder(spriteName(s), t, box, clip, s.getDisplayedColor(), alpha, additive, greyed);
        const Size tex = s.getTextureRect().size;
        Rect caps = s.getCapInsets();
        // Without usable insets the texture is cut into equal thirds.
        if (caps.size.width <= 0 || caps.size.height <= 0)
            caps = Rect(tex.width / 3, tex.height / 3, tex.width / 3, tex.height / 3);
        // One axis: the border keeps its size, the middle stretches.
        auto slice = [](float p, float size, float lo, float mid, float full) {
            const float hi = full - lo - mid;
            if (p < lo) return p;
            if (p >= size - hi) return full - (size - p);
            const float stretch = size - lo - hi;
            return stretch > 0 ? lo + (p - lo) * mid / stretch : lo;
        };
        fillQuad(cv_, clip, t, box, additive, [&](Vec2 p, Rgba& out) {
            const float u = slice(p.x, box.size.width, caps.origin.x, caps.size.width, tex.width);
            // The insets count y from the texture's top but p.y runs from the bottom, so the low
            // border here is what remains beneath the middle part. For a texture 30 high with
            // insets at 5 and 15 high, it is 10.
            const float vUp = slice(p.y, box.size.height, tex.height - caps.origin.y - caps.size.height,
                                    caps.size.height, tex.height);
            out = tinted(frameTexel(*img, s, u, tex.height - vUp), s.getDisplayedColor(), alpha);
            if (greyed) out = grey(out);
            return true;
        });
    }

    void drawProgress(const eng::ProgressTimer& p, const AffineTransform& t, const Clip& clip) {
        const eng::Sprite* s = p.getSprite();
        if (!s) return;
        const float alpha = p.getPercentage() / 100.0f;
        const Size size = s->getContentSize();
        const Vec2 mid = p.getMidpoint();
        std::function<bool(Vec2)> shown;
        if (p.getType() == eng::ProgressTimer::Type::BAR) {
            const Vec2 rate = p.getBarChangeRate();
            // The share of each axis that stays visible; an axis with rate 0 stays whole. At 25
            // percent with midpoint (0, 0.5) and rate (1, 0), keep is (0.25, 1), and lo and hi
            // leave the left quarter at full height.
            const Vec2 keep(1 - rate.x + rate.x * alpha, 1 - rate.y + rate.y * alpha);
            const Vec2 lo(mid.x - keep.x * mid.x, mid.y - keep.y * mid.y);
            const Vec2 hi(mid.x + keep.x * (1 - mid.x), mid.y + keep.y * (1 - mid.y));
            // Captured by copy because shown is called after this block's locals are gone.
            shown = [=](Vec2 q) {
                const float u = size.width > 0 ? q.x / size.width : 0, v = size.height > 0 ? q.y / size.height : 0;
                return u >= lo.x && u < hi.x && v >= lo.y && v < hi.y;
            };
        } else {
            const bool reverse = p.isReverseDirection();
            shown = [=](Vec2 q) {
                // Clockwise from twelve o'clock (counter-clockwise reversed).
                const float dx = q.x - mid.x * size.width, dy = q.y - mid.y * size.height;
                // With dx as the first argument the angle starts at the top and grows clockwise: a
                // point to the right gives 0.25, and one to the left gives -0.25, which becomes
                // 0.75.
                float turn = float(std::atan2(dx, dy) / (2 * std::numbers::pi));
                if (turn < 0) turn += 1;
                // Zero stays zero so that the reversed sweep also starts at the top; 1 - 0 would
                // put that direction last.
                if (reverse) turn = turn == 0 ? 0 : 1 - turn;
                return turn < alpha;
            };
        }
        if (alpha <= 0) return;
        drawSprite(*s, &p, t, clip, shown);
    }

    void drawLabel(const eng::Label& l, const AffineTransform& t, const Clip& clip) {
        if (l.getString().empty()) return;
        Face* face = nullptr;
        const std::filesystem::path own = platform::Files::instance().assetRoot() / l.getFontName();
        std::error_code ec;
        // A bitmap font is not a file FreeType is asked to open here, so such labels take the
        // default face. So does a label whose own file is absent or unreadable.
        if (l.getKind() != eng::Label::Kind::BMFont && !l.getFontName().empty() &&
            std::filesystem::is_regular_file(own, ec))
            face = FaceOf(own.string());
        if (!face) face = DefaultFace(l.isBold());
        if (!face) return;
        const float scale = drawnScale(t);
        // A bitmap font's size is its file's; the label's estimate takes 20.
        const float px = (l.getFontSize() > 0 ? l.getFontSize() : 20) * scale;
        if (px < 1) return;
        const float kerning = l.getAdditionalKerning() * scale;
        const Clip box = boxClip(cv_, t, Rect(0, 0, l.getContentSize().width, l.getContentSize().height));
        // Fixed dimensions win over the maximum line width. When both are zero BreakLines splits
        // at line breaks alone.
        float wrap = l.getDimensions().width > 0 ? l.getDimensions().width : l.getMaxLineWidth();
        const std::vector<std::string> lines = BreakLines(face, l.getString(), px, wrap * scale, kerning);
        const float lineH = LineHeight(face, px);
        const float textH = lineH * float(lines.size());
        float top = float(box.y0);
        // Text taller than its box gets a negative shift and sticks out evenly: 60 in a box of 40
        // starts 10 pixels higher. The lines are cut by the node's clip, not by the label's box.
        if (l.getVerticalAlignment() == eng::TextVAlignment::CENTER) top += (float(box.y1 - box.y0) - textH) / 2;
        if (l.getVerticalAlignment() == eng::TextVAlignment::BOTTOM) top = float(box.y1) - textH;
        const float a = opacity(&l);
        const eng::Color3B tint = l.getDisplayedColor();
        auto colourOf = [&](const eng::Color4B& c) {
            return tinted(Rgba{float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f, float(c.a) / 255.0f},
                          tint, a);
        };
        const Rgba ink = colourOf(l.getTextColor());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const float w = MeasureLine(face, lines[i], px, kerning);
            float x = float(box.x0);
            if (l.getHorizontalAlignment() == eng::TextHAlignment::CENTER) x += (float(box.x1 - box.x0) - w) / 2;
            if (l.getHorizontalAlignment() == eng::TextHAlignment::RIGHT) x = float(box.x1) - w;
            const float base = top + lineH * float(i) + Ascender(face, px);
            // Shadow, outline and ink go down in this order so that the ink ends on top. The
            // shadow's height is subtracted because the engine's y runs up and picture rows run
            // down.
            if (l.isShadowEnabled())
                DrawLine(cv_.picture, clip, face, lines[i], px, x + l.getShadowOffset().width * scale,
                         base - l.getShadowOffset().height * scale, colourOf(l.getShadowColor()), kerning);
            if (l.isOutlineEnabled()) {
                const int r = std::max(1, int(std::lround(float(l.getOutlineSize()) * scale)));
                const Rgba edge = colourOf(l.getOutlineColor());
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx)
                        if ((dx || dy) && dx * dx + dy * dy <= r * r)
                            DrawLine(cv_.picture, clip, face, lines[i], px, x + float(dx), base + float(dy), edge,
                                     kerning);
            }
            DrawLine(cv_.picture, clip, face, lines[i], px, x, base, ink, kerning);
        }
    }

    // What was drawn into the texture, each frame as a box of its size
    // centred where the node stood.
    void drawRenderTexture(const eng::RenderTexture& rt, const AffineTransform& t, const Clip& clip) {
        for (const auto& d : rt.getDrawn()) {
            // The cache is asked whether it has the frame before the frame is fetched; a name it
            // does not have gets a 16 x 16 box.
            const eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->hasSpriteFrame(d.name)
                                            ? eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(d.name)
                                            : nullptr;
            const Size size = f ? f->getOriginalSize() : Size(16, 16);
            const Rect r(d.position.x - size.width / 2, d.position.y - size.height / 2, size.width, size.height);
            placeholder(d.name, t, r, clip, d.color, float(d.opacity) / 255.0f * opacity(&rt), d.blend.dst == GL_ONE,
                        false);
        }
    }

    void drawSkeleton(const eng::SkeletonAnimation& sk, const AffineTransform& t, const Clip& clip) {
        // Without the skeleton's parts, one box of its size (60 units when
        // it has none) centred on it, named by its file and animation.
        Size size = sk.getContentSize();
        if (size.width <= 0 || size.height <= 0) size = Size(60, 60);
        const Rect r(-size.width / 2, -size.height / 2, size.width, size.height);
        const eng::TrackEntry* e = sk.getCurrent(0);
        std::string name = std::filesystem::path(sk.getJsonFile()).stem().string();
        // With no animation on track 0 the file's name stands alone.
        if (e) name += " " + e->animation;
        placeholder(name, t, r, clip, sk.getDisplayedColor(), opacity(&sk), false, false);
    }

    // The last upload of the arcade screen's texture on its quad.
    void drawArcade(const Clip& clip) {
        if (!g_pGrp || !g_pGrp->texture()) return;
        const auto& textures = eng::GLRecord::instance().gl.textures;
        // The upload is found by the texture's GL name. With no record, or one without pixels, the
        // area keeps what was drawn before.
        auto it = textures.find(g_pGrp->texture()->getName());
        if (it == textures.end() || it->second.pixels.empty()) return;
        const eng::GLTextureRecord& tex = it->second;
        const Vec2* c = g_pGrp->corners();
        // Strip order: (0,1) (1,1) (0,0) (1,0) in texture coordinates.
        AffineTransform t;
        // Maps the unit square onto the quad: corner 2 is the origin, corner 3 ends the x axis and
        // corner 0 the y axis. Corner 1 is not read, so the quad is taken to be a parallelogram.
        // The corners are used as world positions.
        t.a = c[3].x - c[2].x, t.b = c[3].y - c[2].y;
        t.c = c[0].x - c[2].x, t.d = c[0].y - c[2].y;
        t.tx = c[2].x, t.ty = c[2].y;
        const int w = tex.width, h = tex.height;
        fillQuad(cv_, clip, t, Rect(0, 0, 1, 1), false, [&](Vec2 p, Rgba& out) {
            const int x = std::clamp(int(p.x * float(w)), 0, w - 1), y = std::clamp(int(p.y * float(h)), 0, h - 1);
            const std::uint8_t* px = &tex.pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            // The fourth byte is ignored and alpha set to 1, so the arcade screen covers what lies
            // behind it.
            out = Rgba{float(px[0]) / 255.0f, float(px[1]) / 255.0f, float(px[2]) / 255.0f, 1};
            return true;
        });
    }

    Canvas cv_;
};

}  // namespace

PngImage DrawTree(const eng::Node* root, int width, int height) {
    PngImage picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    static const std::uint8_t kBlack[4] = {0, 0, 0, 255};
    // The picture starts opaque, and the blending writes alpha 255, so it stays opaque throughout.
    // A null root leaves it black.
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) std::memcpy(&picture.rgba[i], kBlack, 4);
    // The starting clip is the whole picture, and the clips below are intersected with it;
    // widening it would let the fills write outside rgba.
    Painter(picture).visit(root, AffineTransform::IDENTITY, Clip{0, 0, width, height});
    return picture;
}

PngImage DrawRunningScene() {
    eng::Director* d = eng::Director::getInstance();
    eng::Size size = d->getWinSize();
    // A director without a usable window size gets the view's default one, so that the picture is
    // not empty.
    if (size.width <= 0 || size.height <= 0) size = eng::Size(eng::GLView::kDefaultWidth, eng::GLView::kDefaultHeight);
    return DrawTree(d->getRunningScene(), int(std::lround(size.width)), int(std::lround(size.height)));
}

void ResetScreenView() {
    // The next picture reads its textures from disc again. The fonts go too, along with any paths
    // given to SetDefaultFonts, which must then be set anew.
    decoded().clear();
    ResetText();
}

}  // namespace screen
