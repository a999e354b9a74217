#pragma once
// Two label helpers kept for screens that want them: an outline of a sprite
// drawn into a render texture, and a block of TTF labels and small pictures
// built from a text with control characters.
#include <string_view>

#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "platform/engine/widgets.h"

// The sprite, tinted with the colour's red, green and blue at the colour's
// alpha, drawn 12 times around a circle of radius size x 0.1 into a new
// texture size x 0.2 larger than the sprite in width and height (shown upside
// down when flip is set). The sprite is left as it was. Null for a null
// sprite or an empty texture.
eng::RenderTexture* createStroke(eng::Sprite* sprite, float size, const eng::Color4B& colour, bool flip);

// Control characters of the varied label's text.
inline constexpr char kVariedColour = 7;  // followed by six hex digits RRGGBB: the colour of what follows
inline constexpr char kVariedBreak = 10;  // a new line
// Characters 1 to 4 insert the small picture "img/cut_NAME.png" with these names.
inline constexpr const char* kVariedPictures[4] = {"wing", "gold", "ruby", "bomb"};

// A node of TTF labels in the screen font and small pictures (scaled to the
// font size), laid out in lines from the top: a line breaks at character 10
// and wraps before a word that would pass the width (a word longer than the
// width is broken between characters; 0 or less: no wrapping). Each line is
// aligned inside the width. The node's size is the width (or the widest line
// when there is no width) by the lines' height.
//
// Text that does not follow the rules is shown plainly: a 7 without six hex
// digits after it is dropped and what follows is ordinary text; a byte that
// is not part of a valid UTF-8 character shows as U+FFFD; a missing picture
// is logged and left out.
eng::Node* createVariedLabelTTF(std::string_view text, float width, float fontSize, const eng::Color3B& colour,
                                eng::TextHAlignment alignment);
