#pragma once
// What the collision layer's files share.
#include <algorithm>
#include <cstdint>

#include "arcade/hit/hit.h"

namespace hit_detail {
// The owner and area stacks back to 0..127 in order (owners from 1), the
// lists empty, every owner record cleared.
void ResetStacks();
// Takes an owner out of list `list` of the list heads `tops` (the shared
// layer's or copy 4's own) by its links of `chain`; an unlinked owner stays.
void Unlink(HitPointa* o, int chain, HitPointa** tops, int list);

// Frees `index` among the active entries first .. used - 1 of a free-index
// stack: the last active entry takes its place. False (nothing changed) when
// it is not among them.
inline bool FreeIndex(std::int16_t* stack, std::int16_t& used, int first, int index) {
    for (int i = first; i < used; ++i) {
        if (stack[i] != index) continue;
        const int last = --used;
        stack[i] = stack[last];
        stack[last] = std::int16_t(index);
        return true;
    }
    return false;
}

// The play field that attack boxes and shots are clipped to.
inline constexpr int kClipX0 = 4, kClipX1 = 220, kClipY0 = 4, kClipY1 = 314;

inline HitBox Absolute(const HitArea& a) {
    return {std::int16_t(a.x.get() + a.ox), std::int16_t(a.y.get() + a.oy), std::int16_t(a.w), std::int16_t(a.h)};
}

// One axis of the overlap test, in the 16-bit arithmetic every pass uses.
inline bool Overlap1(std::int16_t a, std::int16_t aw, std::int16_t b, std::int16_t bw) {
    const std::int16_t d = std::int16_t(a - b);
    return d < 0 ? std::int16_t(d + aw) > 0 : d < bw;
}

inline bool Overlap(const HitBox& a, const HitBox& b) {
    return Overlap1(a.x, a.w, b.x, b.w) && Overlap1(a.y, a.h, b.y, b.h);
}

// Records the overlap of the last hit for the spark spawners.
inline void Region(const HitBox& a, const HitBox& b) {
    HitRegion.x0 = std::max(a.x, b.x);
    HitRegion.y0 = std::max(a.y, b.y);
    HitRegion.x1 = std::min(std::int16_t(a.x + a.w), std::int16_t(b.x + b.w));
    HitRegion.y1 = std::min(std::int16_t(a.y + a.h), std::int16_t(b.y + b.h));
}

// Clips a box to the field (its low y end only when `lowY`); false when
// nothing is left.
inline bool Clip(HitBox& b, bool lowY) {
    const int x0 = std::max<int>(b.x, kClipX0), x1 = std::min<int>(std::int16_t(b.x + b.w), kClipX1);
    const int y0 = lowY ? std::max<int>(b.y, kClipY0) : b.y;
    const int y1 = std::min<int>(std::int16_t(b.y + b.h), kClipY1);
    if (x1 - x0 < 0 || y1 - y0 < 0) return false;
    b = {std::int16_t(x0), std::int16_t(y0), std::int16_t(x1 - x0), std::int16_t(y1 - y0)};
    return true;
}

inline void Call(HitPointa* own, int slot, HitPointa* other) {
    if (own->react && own->react->func[slot]) own->react->func[slot](other, own);
}

// A player-side damage area as the enemy attacks and bullets see it: `t`
// quarters of its data.
inline HitBox Scaled(const HitArea& a, int t) {
    auto q = [t](int v) { return std::int16_t(std::int16_t(t * v) >> 2); };
    return {std::int16_t(a.x.get() + q(a.ox)), std::int16_t(a.y.get() + q(a.oy)), q(std::int16_t(a.w)),
            q(std::int16_t(a.h))};
}

// The first of the victim's areas of `chain` that the box meets (scaled by
// `scale` quarters unless 0), or null; its rectangle goes to `hit`.
inline const HitArea* Meets(const HitPointa* victim, int chain, const HitBox& box, int scale, HitBox* hit) {
    for (const HitArea* d = victim->link[chain].chain; d; d = d->next) {
        const HitBox b = scale ? Scaled(*d, scale) : Absolute(*d);
        if (Overlap(box, b)) {
            *hit = b;
            return d;
        }
    }
    return nullptr;
}

// The player shots against the enemies' damage areas: copy 3's main-shot
// pool (which holds every copy's main shots), then the sub shots of copy 2,
// copy 3 and copy 4.
void MainShotPass();
void SubShotPass();
// Every item against the player-side bodies; player 1's ship picks up.
void ItemPass();
}  // namespace hit_detail
