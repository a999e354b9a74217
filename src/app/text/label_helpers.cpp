/*
 * Draws a sprite's outline into a texture, and separately builds a block of mixed text and
 * pictures. For the block, the text is first cut into tokens that carry the colour in force, then
 * a layout object gathers tokens into words and words into lines by measured width, and last each
 * line becomes labels and sprites under one node. The laid-out pieces point back at the tokens, so
 * the token list has to stay alive and unchanged until the node is built. The outline borrows the
 * caller's sprite as its brush and puts its state back afterwards.
 */
#include "app/text/label_helpers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "app/core/host.h"
#include "app/text/text_utils.h"
#include "platform/base/log.h"

// --- the outline ---

eng::RenderTexture* createStroke(eng::Sprite* sprite, float size, const eng::Color4B& colour, bool flip) {
    if (!sprite) return nullptr;
    const eng::Size picture = sprite->getContentSize();
    // The rim reaches this far beyond the picture on each side, hence the size * 0.2 added to both
    // dimensions below.
    const float radius = size * 0.1f;
    eng::RenderTexture* texture = eng::RenderTexture::create(int(std::ceil(picture.width + size * 0.2f)),
                                                             int(std::ceil(picture.height + size * 0.2f)));
    if (!texture) return nullptr;
    if (flip) texture->getSprite()->setFlippedY(!texture->getSprite()->isFlippedY());

    // Saved before the first change, because the same sprite is restyled and moved for the drawing
    // and has to be restored from these values.
    const eng::Vec2 position = sprite->getPosition();
    const eng::Color3B color = sprite->getColor();
    const eng::BlendFunc blend = sprite->getBlendFunc();
    const bool visible = sprite->isVisible();
    const std::uint8_t opacity = sprite->getOpacity();

    // The copies add up into one solid rim of the colour.
    sprite->setColor(eng::Color3B(colour.r, colour.g, colour.b));
    sprite->setOpacity(colour.a);
    sprite->setBlendFunc(eng::BlendFunc::ADDITIVE);
    sprite->setVisible(true);
    // Centred: the sprite's anchor sits a radius in from the texture's lower-left corner.
    const eng::Vec2 anchor = sprite->getAnchorPointInPoints();
    const eng::Vec2 centre(anchor.x + radius, anchor.y + radius);
    texture->begin();
    // Steps of 30 degrees give 12 copies. With sine for x and cosine for y the first copy sits
    // straight above the centre and the rest follow clockwise.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const double a = degrees * std::numbers::pi / 180.0;
        sprite->setPosition(centre.x + radius * float(std::sin(a)), centre.y + radius * float(std::cos(a)));
        texture->visitNode(sprite);
    }
    texture->end();

    sprite->setPosition(position);
    sprite->setColor(color);
    sprite->setBlendFunc(blend);
    sprite->setVisible(visible);
    sprite->setOpacity(opacity);
    return texture;
}

// --- the varied label ---

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// The value 0 to 15 of a hex digit in either case, or -1, which the colour parser takes as a
// broken code.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of the valid UTF-8 character at text[i], or 0 when the bytes
// there are not one (a stray continuation byte, a bad or overlong lead, a
// surrogate, a character cut off by the end of the text).
std::size_t utf8Length(std::string_view text, std::size_t i) {
    // Plain char may be signed, so bytes from 0x80 up are made unsigned before they are compared.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t n;
    // Only four leads narrow this range: E0 and F0 to shut out overlong forms, ED to shut out
    // surrogates, and F4 to stay at or below U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Has to come before the following bytes are read, since the text may end inside the
    // character.
    if (text.size() - i < n) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// One thing of the text: a character, a picture or a line break.
struct Token {
    enum Kind { Char, Picture, Break } kind;
    std::string text;  // the character, or the picture's file
    eng::Color3B colour;
};

// Walks the text once; each branch moves i forward by at least one byte, so malformed input cannot
// stall the loop. A colour code yields no token and only changes the colour given to later ones.
std::vector<Token> tokenize(std::string_view text, eng::Color3B colour) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == kVariedColour) {
            int rgb[6];
            // The code needs seven bytes in all, the control character and six digits. For FF8000
            // the pairs become 15 * 16 + 15 = 255, 8 * 16 + 0 = 128 and 0.
            bool ok = text.size() - i > 6;
            for (int k = 0; ok && k < 6; ++k) ok = (rgb[k] = hexDigit(text[i + 1 + k])) >= 0;
            if (ok) {
                colour = eng::Color3B(std::uint8_t(rgb[0] * 16 + rgb[1]), std::uint8_t(rgb[2] * 16 + rgb[3]),
                                      std::uint8_t(rgb[4] * 16 + rgb[5]));
                i += 7;
            } else {
                ++i;  // a lone 7: what follows is plain text
            }
        } else if (c >= 1 && c <= 4) {
            tokens.push_back({Token::Picture, strFormat("img/cut_%s.png", kVariedPictures[c - 1]), colour});
            ++i;
        } else if (c == kVariedBreak) {
            tokens.push_back({Token::Break, {}, colour});
            ++i;
        } else if (std::size_t n = utf8Length(text, i)) {
            tokens.push_back({Token::Char, std::string(text.substr(i, n)), colour});
            i += n;
        } else {
            // Only one byte is consumed, so the next one is judged afresh: a three-byte character
            // cut off after two bytes shows two replacement marks.
            tokens.push_back({Token::Char, kReplacement, colour});
            ++i;
        }
    }
    return tokens;
}

// A placed piece of a line: a character (merged into labels when built) or a picture.
struct Piece {
    // Points into the token vector; the piece does not own it.
    const Token* token;
    eng::Sprite* picture;  // for pictures
    float width;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0;
};

// Characters collect in word_ until a space, picture, break or the end of the text flushes them,
// because a word's width must be known before its line can be chosen. Lines are only ever added at
// the end, and the last one is the line being filled.
class Layout {
public:
    // Starts with one empty line, so lines_.back() is valid from the first token on.
    Layout(float width, float fontSize) : width_(width), fontSize_(fontSize) { lines_.emplace_back(); }

    void add(const Token& token) {
        if (token.kind == Token::Break) {
            newLine();
            return;
        }
        if (token.kind == Token::Char && token.text == " ") {
            // The waiting word goes first, since it may itself wrap and so change the line on
            // which the space is tested.
            flushWord();
            Piece space{&token, nullptr, measure(token.text)};
            if (wraps(space.width)) {
                wrapLine();  // the space is where the line wraps: it goes
            } else {
                place(space);
            }
            return;
        }
        if (token.kind == Token::Picture) {
            flushWord();
            eng::Sprite* sprite = eng::Sprite::create(token.text);
            if (!sprite) {
                platform::log(platform::LogLevel::Warn, "labels", "picture %s missing", token.text.c_str());
                return;
            }
            const float h = sprite->getContentSize().height;
            // Scales the picture to the font size in height, keeping its proportions: a 40 by 20
            // picture at size 30 gets scale 1.5 and takes 60 of the line. A height of zero would
            // divide by zero and keeps the scale as it is.
            if (h > 0) sprite->setScale(fontSize_ / h);
            word_.push_back({&token, sprite, sprite->getContentSize().width * sprite->getScale()});
            flushWord();  // a picture is a word of its own
            return;
        }
        word_.push_back({&token, nullptr, measure(token.text)});
    }

    // Call once, after the last token: the trailing word is still waiting until then, and the
    // lines are moved out, leaving none to add to.
    std::vector<Line> finish() {
        flushWord();
        return std::move(lines_);
    }

private:
    // An empty line never wraps, so a piece wider than the whole width is still placed instead of
    // producing blank lines. With width 100 and 80 used, a word of 20 fits exactly and one of 30
    // wraps.
    bool wraps(float w) const { return width_ > 0 && lines_.back().width > 0 && lines_.back().width + w > width_; }

    void place(const Piece& p) {
        lines_.back().pieces.push_back(p);
        lines_.back().width += p.width;
    }

    // Unlike a wrap, an explicit break keeps the spaces at the end of the line, and they count in
    // its width when aligning.
    void newLine() {
        flushWord();
        lines_.emplace_back();
    }

    // A word moves to the next line when it does not fit; one longer than the
    // width is broken between characters.
    void flushWord() {
        if (word_.empty()) return;
        std::vector<Piece> word;
        word.swap(word_);
        float w = 0;
        for (const Piece& p : word) w += p.width;
        if (wraps(w)) wrapLine();
        for (const Piece& p : word) {
            // Takes effect for a word too long for one line: five characters of 30 in a width of
            // 100 end up as three on one line and two on the next.
            if (wraps(p.width)) wrapLine();
            place(p);
        }
    }

    // A wrapped line ends without its trailing spaces.
    void wrapLine() {
        Line& line = lines_.back();
        while (!line.pieces.empty() && !line.pieces.back().picture && line.pieces.back().token->text == " ") {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
        // Adding a line may move the stored ones, so the reference above must not be used after
        // this.
        lines_.emplace_back();
    }

    // The width of one character as the label would show it.
    float measure(const std::string& ch) {
        // Measuring builds a whole label, so each distinct character is measured once per layout.
        // The text alone can be the key because the font size is fixed for the object's life.
        auto it = widths_.find(ch);
        if (it != widths_.end()) return it->second;
        float w = eng::Label::createWithTTF(ch, labelFont(), fontSize_)->getContentSize().width;
        widths_.emplace(ch, w);
        return w;
    }

    float width_, fontSize_;
    std::vector<Line> lines_;
    std::vector<Piece> word_;
    std::map<std::string, float> widths_;
};

}  // namespace

eng::Node* createVariedLabelTTF(std::string_view text, float width, float fontSize, const eng::Color3B& colour,
                                eng::TextHAlignment alignment) {
    const std::vector<Token> tokens = tokenize(text, colour);
    Layout layout(width, fontSize);
    for (const Token& token : tokens) layout.add(token);
    std::vector<Line> lines = layout.finish();
    // The layout holds one empty line even for an empty text; dropping it gives the node a height
    // of zero.
    if (tokens.empty()) lines.clear();

    const float lineHeight = eng::Label::createWithTTF("", labelFont(), fontSize)->getContentSize().height;
    float boxWidth = width;
    if (boxWidth <= 0) {
        boxWidth = 0;
        for (const Line& line : lines) boxWidth = std::max(boxWidth, line.width);
    }
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(boxWidth, lineHeight * float(lines.size())));

    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        float x = 0;
        if (alignment == eng::TextHAlignment::CENTER) x = (boxWidth - line.width) / 2;
        if (alignment == eng::TextHAlignment::RIGHT) x = boxWidth - line.width;
        // Rows are placed by their middle, counted down from the top: three lines of height 20 sit
        // at 50, 30 and 10.
        const float y = node->getContentSize().height - (float(row) + 0.5f) * lineHeight;
        // No step in the loop header: a run of characters advances k past itself, and a picture
        // advances it by one.
        for (std::size_t k = 0; k < line.pieces.size();) {
            const Piece& p = line.pieces[k];
            eng::Node* item = p.picture;
            if (!item) {
                // Neighbouring characters of one colour make one label.
                std::string run;
                const eng::Color3B c = p.token->colour;
                for (; k < line.pieces.size() && !line.pieces[k].picture && line.pieces[k].token->colour == c; ++k)
                    run += line.pieces[k].token->text;
                eng::Label* label = eng::Label::createWithTTF(run, labelFont(), fontSize);
                label->setTextColor(eng::Color4B(c.r, c.g, c.b, 255));
                item = label;
            } else {
                ++k;
            }
            item->setAnchorPoint(eng::Vec2(0, 0.5f));
            item->setPosition(x, y);
            // Advances by the width of the finished item, which for a run may differ from the sum
            // of its separately measured characters.
            x += item->getContentSize().width * item->getScaleX();
            node->addChild(item);
        }
    }
    return node;
}
