#pragma once
// Labels as records: what font, text, box, alignment, colour and effects a
// screen gave them, for tests to read back. Nothing is rasterised; the size
// of a label without a box is a fixed estimate (half the font size a
// character, plus the extra kerning, and 1.25 font sizes a line), so that
// layouts are repeatable.
#include <string>

#include "platform/engine/node.h"

namespace eng {

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

class Label : public Node {
public:
    enum class Kind { System, BMFont, TTF };

    // fontName: a family name or a font file's path.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // A bitmap font's description file ("fhd/x.txt"); a missing file is
    // logged and the label still made.
    static Label* createWithBMFont(const std::string& fontFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    Kind getKind() const { return kind_; }
    // The family or file of a system or TTF font; the description file of a bitmap font.
    const std::string& getFontName() const { return font_; }
    const std::string& getBMFontFilePath() const { return font_; }
    float getFontSize() const { return fontSize_; }
    void setSystemFontName(const std::string& name) { font_ = name; }
    void setSystemFontSize(float size);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    // A zero box fits the text.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    void enableBold() { bold_ = true; }
    void enableItalics() { italic_ = true; }
    bool isBold() const { return bold_; }
    bool isItalic() const { return italic_; }

    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    // Outline: its colour's alpha is kept with it.
    void enableOutline(const Color4B& color, int width);
    bool isOutlineEnabled() const { return outlineWidth_ > 0; }
    int getOutlineSize() const { return outlineWidth_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    void enableShadow(const Color4B& color = Color4B::BLACK, const Size& offset = Size(2, -2), int blurRadius = 0);
    bool isShadowEnabled() const { return shadow_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlur_; }
    void enableGlow(const Color4B& color);
    bool isGlowEnabled() const { return glow_; }
    const Color4B& getGlowColor() const { return glowColor_; }
    // Outline, shadow and glow off.
    void disableEffect();

    void setAdditionalKerning(float kerning);
    float getAdditionalKerning() const { return kerning_; }

    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override;
    std::string describe() const override;

private:
    void relayout();

    Kind kind_ = Kind::System;
    std::string font_;
    float fontSize_ = 12;
    std::string text_;
    Size dimensions_;
    float maxLineWidth_ = 0;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    bool bold_ = false, italic_ = false;
    Color4B textColor_ = Color4B::WHITE;
    int outlineWidth_ = 0;
    Color4B outlineColor_ = Color4B::BLACK;
    bool shadow_ = false;
    Color4B shadowColor_ = Color4B::BLACK;
    Size shadowOffset_;
    int shadowBlur_ = 0;
    bool glow_ = false;
    Color4B glowColor_ = Color4B::BLACK;
    float kerning_ = 0;
};

}  // namespace eng
