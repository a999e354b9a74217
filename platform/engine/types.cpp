/*
 * Holds the shared constants, the rectangle and affine arithmetic, and the conversions between
 * these values and text. Parsing goes through numbersOf, which flattens a brace text to a list of
 * floats; each reader then accepts the list only if its length fits. Failures give zero values and
 * are not reported.
 */
#include "platform/engine/types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace eng {

// The points, sizes, rectangles and colours have constexpr constructors, so these are set before
// any dynamic initializer in another file can read them.
const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const BlendFunc BlendFunc::DISABLE{GL_ONE, GL_ZERO};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{GL_SRC_ALPHA, GL_ONE};
const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::containsPoint(Vec2 p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
             o.getMaxY() < getMinY());
}

// Stricter than intersectsRect: (0,0,10,10) and (10,0,5,5) share an edge, so that test is true,
// yet x0 and x1 are both 10 here and the result is zero.
Rect Rect::intersection(const Rect& o) const {
    float x0 = std::max(getMinX(), o.getMinX());
    float y0 = std::max(getMinY(), o.getMinY());
    float x1 = std::min(getMaxX(), o.getMaxX());
    float y1 = std::min(getMaxY(), o.getMaxY());
    if (x1 <= x0 || y1 <= y0) return Rect::ZERO;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    // The translation of o passes through this transform's linear part first: scaling by 2 after a
    // move of 3 gives tx = 2 * 3 = 6.
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

// Scale 2 with tx 6 has det 4 and inverts to scale 0.5 with tx -12 / 4 = -3, so 1 goes to 8 and
// back to 1. A transform with no inverse gives all zeros, which sends every point to the origin.
AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    if (det == 0) return AffineTransform{0, 0, 0, 0, 0, 0};
    AffineTransform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
}

// All four corners are needed because a rotation can make any of them the extreme. A quarter turn
// takes (0,0,2,1) to (-1,0,1,2).
Rect AffineTransform::apply(const Rect& rect) const {
    Vec2 p[4] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                 apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    // Starts from a real corner; starting from 0 would stretch the box to the origin.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

namespace {
// The numbers of a brace text, in order; empty when the text holds anything else.
std::vector<float> numbersOf(const std::string& text) {
    std::vector<float> out;
    const char* p = text.c_str();
    while (*p) {
        // Braces and commas count as mere separators, so nesting is not checked: "{{1,2},{3,4}}"
        // and "1 2 3 4" read alike.
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') {
            ++p;
            continue;
        }
        char* end = nullptr;
        float v = std::strtof(p, &end);
        // strtof leaves end at p when it finds no number; going on would loop forever.
        if (end == p) return {};
        out.push_back(v);
        p = end;
    }
    return out;
}
}  // namespace

Vec2 vec2FromString(const std::string& text) {
    auto n = numbersOf(text);
    // Exactly two numbers are required: "{1,2,3}" gives zero, not its first two.
    return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2::ZERO;
}

Size sizeFromString(const std::string& text) {
    auto n = numbersOf(text);
    return n.size() == 2 ? Size(n[0], n[1]) : Size::ZERO;
}

Rect rectFromString(const std::string& text) {
    auto n = numbersOf(text);
    return n.size() == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect::ZERO;
}

std::string toString(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", double(p.x), double(p.y));
    return buf;
}

std::string toString(const Rect& r) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%g, %g, %g, %g)", double(r.origin.x), double(r.origin.y),
                  double(r.size.width), double(r.size.height));
    return buf;
}

}  // namespace eng
