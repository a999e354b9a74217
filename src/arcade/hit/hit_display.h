#pragma once
// The hit-region displays: every hit box on screen outlined by four 16 x 16
// corner sprites at (left, top), (right - 16, top), (left, bottom - 16) and
// (right - 16, bottom - 16), the right corners mirrored and the bottom ones
// the lower corner picture, the palette telling the kind of box. Nothing in
// the running frame draws them; they belong to the debug switches.
//
// A display stops before a box whose four records or list entries would not
// fit (reported once per call as "Debug Display Over").

// The corner pictures.
inline constexpr unsigned kHitCornerCode = 15;
inline constexpr unsigned kHitCornerLowCode = 16;
// At most this many enemy bullets and items are outlined.
inline constexpr int kHitDisplayMost = 51;

// Copy 2's active hit records (striking 32, struck 48, body 0); each record
// is also listed in Hit_Prt_2_.
void DisplayHit_2_();
// The shared layer at copy 3's priority 126: player attack areas, main shots,
// the extra shots' areas, player damage and body areas, enemy attack, damage
// and body areas, bullets, items (attack, shots and bullets 32, damage 10,
// body and items 0).
void DisplayHitManager();
// Copy 4's own layer, listed in VDCPrt_Addr from `index` (attack, shots and
// bullets 32, damage 73, body and items 0); the next free list index.
int DisplayHit_4_(int index);
// One box from (x1, y1) to (x2, y2) in colour `type`, listed from `index`;
// the next free list index.
int DisplayHitSub_4_(int index, int x1, int y1, int x2, int y2, int type);
