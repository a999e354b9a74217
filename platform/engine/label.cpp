/*
 * Builds text labels and estimates their size from character counts, not from font metrics. The
 * create functions share make, and each setter that affects size calls relayout, which sets the
 * node's content size. Alignment and effect setters only store their values. Drawing queues a
 * renderer command that leaves a note with the text and opacity in the GL record.
 */
#include "platform/engine/label.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/renderer.h"

namespace eng {

namespace {

// Characters of the longest line and the number of lines, counting UTF-8 code points.
void measure(const std::string& text, std::size_t& longest, std::size_t& lines) {
    longest = 0;
    // Empty text still counts as one line. "ab\ncde" gives a longest line of 3 and 2 lines.
    lines = 1;
    std::size_t current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            longest = std::max(longest, current);
            current = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a code point and are passed over, so a two-byte
            // letter counts once.
            ++current;
        }
    }
    // The last line has no newline after it to trigger the comparison in the loop.
    longest = std::max(longest, current);
}

Label* make(const std::string& font, float size, const std::string& text) {
    auto* l = new Label();
    l->setAnchorPoint(Vec2(0.5f, 0.5f));
    l->setSystemFontName(font);
    l->setSystemFontSize(size);
    l->setString(text);
    l->autorelease();
    return l;
}

}  // namespace

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    Label* l = make(fontName, fontSize, text);
    l->kind_ = Kind::System;
    l->hAlign_ = h;
    l->vAlign_ = v;
    // Runs relayout once more with the final dimensions; zero in both leaves the size to the text.
    l->setDimensions(dimensions.width, dimensions.height);
    return l;
}

Label* Label::createWithBMFont(const std::string& fontFile, const std::string& text, TextHAlignment h,
                               float maxLineWidth) {
    if (!platform::Files::instance().assetExists(fontFile))
        platform::log(platform::LogLevel::Warn, "engine", "bitmap font %s missing", fontFile.c_str());
    // Size 0 makes relayout fall back to 20 points. A missing font file is only logged, and the
    // label is made all the same.
    Label* l = make(fontFile, 0, text);
    l->kind_ = Kind::BMFont;
    l->hAlign_ = h;
    l->setMaxLineWidth(maxLineWidth);
    return l;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    if (!platform::Files::instance().assetExists(fontFile))
        platform::log(platform::LogLevel::Warn, "engine", "font %s missing", fontFile.c_str());
    Label* l = createWithSystemFont(text, fontFile, fontSize, dimensions, h, v);
    // Must come after the call above, which sets the kind to System.
    l->kind_ = Kind::TTF;
    return l;
}

void Label::setSystemFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Label::setString(const std::string& text) {
    text_ = text;
    relayout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    relayout();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    relayout();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
}

void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = blurRadius;
}

void Label::enableGlow(const Color4B& color) {
    glow_ = true;
    glowColor_ = color;
}

void Label::disableEffect() {
    // The outline has no flag of its own, so width 0 stands for off. The stored colours stay.
    outlineWidth_ = 0;
    shadow_ = false;
    glow_ = false;
}

void Label::setAdditionalKerning(float kerning) {
    kerning_ = kerning;
    relayout();
}

void Label::relayout() {
    // With both dimensions fixed, the text has no influence on the size.
    if (dimensions_.width > 0 && dimensions_.height > 0) {
        setContentSize(dimensions_);
        return;
    }
    // A bitmap font's size is in its file, which the stand-in does not read: 20 points.
    float size = fontSize_ > 0 ? fontSize_ : 20;
    std::size_t longest = 0, lines = 0;
    measure(text_, longest, lines);
    // Half the font size per character, plus kerning between neighbours: 4 characters at size 20
    // with kerning 1 give 40 + 3 = 43. The test for more than one character keeps the unsigned
    // longest - 1 from wrapping on empty text.
    float width = float(longest) * size * 0.5f + (longest > 1 ? float(longest - 1) * kerning_ : 0);
    if (dimensions_.width > 0) width = dimensions_.width;
    // Applied last, so it also caps a fixed width.
    if (maxLineWidth_ > 0) width = std::min(width, maxLineWidth_);
    float height = dimensions_.height > 0 ? dimensions_.height : float(lines) * size * 1.25f;
    setContentSize(Size(width, height));
}

void Label::draw(Renderer& renderer, const AffineTransform&, std::uint32_t) {
    // Filled in now and copied into the command, which therefore does not need the label when it
    // runs and shows the text as it was at this call.
    DrawNote note{getClassName(), text_, getDisplayedOpacity()};
    renderer.addCommand(getGlobalZOrder(), [note] { GLRecord::instance().note(note); });
}

std::string Label::describe() const {
    // Indexed by the numeric value of Kind, so the order here must follow that enum.
    static const char* kinds[] = {"system", "bmfont", "ttf"};
    return std::string("text=\"") + text_ + "\" font=" + kinds[int(kind_)] + ":" + font_;
}

}  // namespace eng
