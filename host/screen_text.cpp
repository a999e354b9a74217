/*
 * Turns UTF-8 strings into blended pixels by way of FreeType. One process-wide Library holds the
 * FreeType handle, the faces by file and the default font paths, and a Face holds its own rendered
 * glyphs. FaceOf and DefaultFace hand out borrowed Face pointers, which the measuring, breaking
 * and drawing functions take. Those share codePoints and glyph, so a line is measured with the
 * same advances it is drawn with. ResetText destroys the faces, after which pointers obtained
 * earlier must not be used.
 */
#include "host/screen_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <tuple>

namespace screen {

namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Glyph {
    int width = 0, rows = 0, left = 0, top = 0;
    float advance = 0;
    std::vector<std::uint8_t> coverage;
};

}  // namespace

struct Face {
    FT_Face face = nullptr;
    std::map<std::pair<int, std::uint32_t>, Glyph> glyphs;  // (size in 1/4 pixels, code point)
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

namespace {

struct Library {
    FT_Library library = nullptr;
    std::map<std::string, std::unique_ptr<Face>> faces;
    std::set<std::string> failed;
    std::string regular = kRegular, bold = kBold;
    Library() { FT_Init_FreeType(&library); }
    ~Library() {
        // Each Face calls FT_Done_Face, which needs a live library. Left to the member
        // destructors, the faces would go after FT_Done_FreeType had already freed them.
        faces.clear();
        if (library) FT_Done_FreeType(library);
    }
};

Library& lib() {
    static Library l;
    return l;
}

// Code points of UTF-8 text; a broken sequence gives one U+FFFD per byte.
std::vector<std::uint32_t> codePoints(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // n is the number of bytes that follow the lead byte, told by its high bits; -1 marks a
        // byte that cannot start a sequence, such as a stray continuation byte.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || i + std::size_t(n) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: five bits for n = 1, four for 2, three for 3.
        // The bytes E2 82 AC give 2, then 0x82, then 0x20AC.
        std::uint32_t cp = n == 0 ? c : c & (0x3F >> n);
        bool ok = true;
        for (int k = 1; k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((d & 0xC0) != 0x80) ok = false;
            cp = cp << 6 | (d & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Stepping one byte, not n + 1, lets a good character right after a cut-off sequence
            // still be read.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += std::size_t(n) + 1;
    }
    return out;
}

const Glyph& glyph(Face* face, float pixelSize, std::uint32_t cp) {
    // Sizes are rounded to quarter pixels so that nearly equal sizes share cached glyphs. 12.3
    // becomes 49 quarters, which is 784 in FreeType's 1/64 units, or 12.25 pixels; at 72 dpi a
    // point is a pixel.
    const int quarter = std::max(1, int(std::lround(pixelSize * 4)));
    auto key = std::make_pair(quarter, cp);
    auto it = face->glyphs.find(key);
    if (it != face->glyphs.end()) return it->second;
    Glyph g;
    FT_Set_Char_Size(face->face, 0, FT_F26Dot6(quarter * 16), 72, 72);
    if (FT_Load_Char(face->face, cp, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot s = face->face->glyph;
        g.width = int(s->bitmap.width);
        g.rows = int(s->bitmap.rows);
        g.left = s->bitmap_left;
        g.top = s->bitmap_top;
        g.advance = float(s->advance.x) / 64.0f;
        g.coverage.resize(std::size_t(g.width) * std::size_t(g.rows));
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.width; ++c)
                g.coverage[std::size_t(r * g.width + c)] = s->bitmap.buffer[r * s->bitmap.pitch + c];
    }
    // A glyph that failed to load is stored too, empty and with no advance, so it is not tried
    // again. Map nodes do not move, so the returned reference outlasts later insertions.
    return face->glyphs.emplace(key, std::move(g)).first->second;
}

}  // namespace

Clip Clip::intersect(const Clip& o) const {
    // Clips that do not overlap come out with x0 >= x1 or y0 >= y1, which empty() reports.
    return Clip{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void BlendPixel(PngImage& picture, int x, int y, const Rgba& colour, bool additive) {
    const int a = int(std::clamp(colour.a, 0.0f, 1.0f) * 255.0f + 0.5f);
    if (a <= 0) return;
    // There is no bounds check here: x and y must lie inside the picture, which callers ensure
    // through their clip.
    std::uint8_t* p = &picture.rgba[(std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 4];
    const float src[3] = {colour.r, colour.g, colour.b};
    for (int k = 0; k < 3; ++k) {
        const int s = int(std::clamp(src[k], 0.0f, 1.0f) * 255.0f + 0.5f);
        // Adding 127 rounds the division by 255. Colour 200 at alpha 128 over 100 gives (25600 +
        // 12700 + 127) / 255 = 150. The additive sum can pass 255, hence the min below.
        const int v = additive ? p[k] + (s * a + 127) / 255 : (s * a + p[k] * (255 - a) + 127) / 255;
        p[k] = std::uint8_t(std::min(v, 255));
    }
    p[3] = 255;
}

void SetDefaultFonts(const std::string& regular, const std::string& bold) {
    // Just the paths change; DefaultFace looks them up at its next call, and faces already loaded
    // stay cached under their own files.
    lib().regular = regular;
    lib().bold = bold;
}

Face* FaceOf(const std::string& file) {
    Library& l = lib();
    auto it = l.faces.find(file);
    if (it != l.faces.end()) return it->second.get();
    if (l.failed.count(file) || !l.library) return nullptr;
    auto face = std::make_unique<Face>();
    if (FT_New_Face(l.library, file.c_str(), 0, &face->face) != 0) {
        face->face = nullptr;
        // Remembering the file keeps later calls from opening it again and repeating the message.
        l.failed.insert(file);
        std::fprintf(stderr, "screen pictures: cannot read the font %s; its text is not drawn\n", file.c_str());
        return nullptr;
    }
    return l.faces.emplace(file, std::move(face)).first->second.get();
}

Face* DefaultFace(bool bold) {
    Face* f = FaceOf(bold ? lib().bold : lib().regular);
    // A missing bold font falls back to the regular one; null comes back when that fails as well.
    return f ? f : bold ? FaceOf(lib().regular) : nullptr;
}

float MeasureLine(Face* face, const std::string& utf8, float pixelSize, float kerning) {
    if (!face) return 0;
    float w = 0;
    // Kerning is added after the last code point too, so three characters carry three kernings.
    for (std::uint32_t cp : codePoints(utf8)) w += glyph(face, pixelSize, cp).advance + kerning;
    return w;
}

float LineHeight(Face* face, float pixelSize) {
    // Without an em size there is nothing to scale by, so the height is estimated from the pixel
    // size.
    if (!face || !face->face->units_per_EM) return pixelSize * 1.25f;
    return float(face->face->height) * pixelSize / float(face->face->units_per_EM);
}

float Ascender(Face* face, float pixelSize) {
    if (!face || !face->face->units_per_EM) return pixelSize;
    return float(face->face->ascender) * pixelSize / float(face->face->units_per_EM);
}

std::vector<std::string> BreakLines(Face* face, const std::string& utf8, float pixelSize, float width,
                                    float kerning) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = utf8.find('\n', start);
        std::string para = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (width <= 0) {
            out.push_back(para);
        } else {
            std::string line;
            std::size_t i = 0;
            // The <= admits one last empty word, so an empty paragraph still yields a line: "a",
            // two line breaks and "b" give three lines. A trailing space is kept for the same
            // reason, while leading spaces are lost when wrapping.
            while (i <= para.size()) {
                const std::size_t sp = std::min(para.find(' ', i), para.size());
                const std::string word = para.substr(i, sp - i);
                const std::string tryLine = line.empty() ? word : line + " " + word;
                // An empty line takes its word whatever the width, so an overlong word cannot keep
                // the loop from moving on.
                if (!line.empty() && MeasureLine(face, tryLine, pixelSize, kerning) > width) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = tryLine;
                }
                i = sp + 1;
            }
            out.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

void DrawLine(PngImage& picture, const Clip& clip, Face* face, const std::string& utf8, float pixelSize,
              float x, float baseline, const Rgba& colour, float kerning) {
    if (!face || clip.empty()) return;
    float pen = x;
    // The baseline is rounded once so all glyphs sit on the same row. The pen stays fractional and
    // is rounded per glyph, which keeps rounding errors from adding up along the line.
    const int base = int(std::lround(baseline));
    for (std::uint32_t cp : codePoints(utf8)) {
        const Glyph& g = glyph(face, pixelSize, cp);
        const int gx = int(std::lround(pen)) + g.left;
        const int gy = base - g.top;
        for (int r = 0; r < g.rows; ++r) {
            const int py = gy + r;
            if (py < clip.y0 || py >= clip.y1) continue;
            for (int c = 0; c < g.width; ++c) {
                const int px = gx + c;
                if (px < clip.x0 || px >= clip.x1) continue;
                const std::uint8_t cov = g.coverage[std::size_t(r * g.width + c)];
                if (!cov) continue;
                Rgba k = colour;
                k.a *= float(cov) / 255.0f;
                BlendPixel(picture, px, py, k, false);
            }
        }
        pen += g.advance + kerning;
    }
}

void ResetText() {
    Library& l = lib();
    // Destroys the glyphs with their faces but leaves the FreeType library open for the next
    // FaceOf. Clearing failed lets an unreadable file be tried, and reported, again.
    l.faces.clear();
    l.failed.clear();
    l.regular = kRegular;
    l.bold = kBold;
}

}  // namespace screen
