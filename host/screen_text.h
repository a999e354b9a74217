#pragma once
// Text for the screen pictures: FreeType glyphs of a TrueType font drawn
// into an RGBA picture, measured and laid out in lines. Faces and glyphs are
// kept once loaded, so a picture redrawn costs no font work.
#include <cstdint>
#include <string>
#include <vector>

#include "host/png_io.h"

namespace screen {

// The pixels a draw may touch: x in [x0, x1), y in [y0, y1), picture rows
// counted from the top.
struct Clip {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    Clip intersect(const Clip& o) const;
};

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;  // 0..1, not premultiplied
};

// Blends one colour over a picture pixel, normally or additively.
void BlendPixel(PngImage& picture, int x, int y, const Rgba& colour, bool additive);

// The fonts pictures are drawn with when a label's own font file is absent.
// Settings, with the Debian locations of the DejaVu fonts as defaults.
void SetDefaultFonts(const std::string& regular, const std::string& bold);

// A face by file; null when the file cannot be read as a font (told once).
struct Face;
Face* FaceOf(const std::string& file);
Face* DefaultFace(bool bold);

// Width in pixels of one line at a pixel size.
float MeasureLine(Face* face, const std::string& utf8, float pixelSize, float kerning = 0);
// The line's height (ascender to descender plus gap) and ascender in pixels.
float LineHeight(Face* face, float pixelSize);
float Ascender(Face* face, float pixelSize);

// Splits text at its line breaks and, with a width above zero, at the last
// space before a word that would pass it (a word longer than the width keeps
// its line).
std::vector<std::string> BreakLines(Face* face, const std::string& utf8, float pixelSize, float width,
                                    float kerning = 0);

// Draws one line with its pen starting at (x, baseline), in picture pixels.
void DrawLine(PngImage& picture, const Clip& clip, Face* face, const std::string& utf8, float pixelSize,
              float x, float baseline, const Rgba& colour, float kerning = 0);

// Forgets every face and glyph and the default fonts' settings.
void ResetText();

}  // namespace screen
