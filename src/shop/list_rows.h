#pragma once
// What the mailbox and the achievements list share: their rows 129 units
// apart in a list 12 units shorter than its rows, one row background per row
// anchored at its top-left corner, and the pictures of a row.
#include <string>

#include "platform/engine/sprite.h"
#include "ui/core_layer.h"

namespace shop {

inline constexpr int kListPitch = 129;
inline constexpr int kListRowHeight = 117;  // a row's picture; the rest of the pitch is the gap
inline constexpr int kListZ = 401;
inline constexpr int kListFilmZ = 1;
inline constexpr float kListFilmTime = 0.24f;
inline constexpr std::uint8_t kListFilmOpacity = 124;

inline float listHeight(int count) { return float(count * kListPitch - 12); }

// A new scroll view of count rows on layer (the old one removed); its tag is
// the layer's m_nScrollTag. The rows are background sprites of frame under
// tags 0 .. count - 1, hidden until the list fills them.
void addListRows(CoreLayer* layer, const std::string& frame, int count);
// Puts the rows of frame back into the view, resized to count rows.
void resetListRows(CoreLayer* layer, const std::string& frame, int count);

// The frame's sprite, or an empty sprite when the frame is missing (logged by the cache).
eng::Sprite* frameSprite(const std::string& name);
// A system-font label of size (language-scaled) in box, left-aligned and
// centred vertically, its left middle at pos; added to parent under tag.
eng::Label* addRowLabel(eng::Node* parent, const std::string& text, float size, eng::Vec2 pos, eng::Size box,
                        int tag, bool centred = false);
// Scales sprite to height units high (kept when it has no height).
void scaleToHeight(eng::Node* sprite, float height);

}  // namespace shop
