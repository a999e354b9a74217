#include "arcade/hit/hit_reset.h"

#include <cstddef>

#include "arcade/bigendian.h"
#include "arcade/fire/fire_detail.h"
#include "arcade/gamedata.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_detail.h"
#include "arcade/hit/hit_own_2.h"
#include "arcade/hit/hit_own_4.h"
#include "arcade/phoneptr.h"
#include "arcade/star_val.h"

namespace {

// An explosion descriptor's bytes.
constexpr std::size_t kExplosionDtSize = 10;

// The box of an 8-byte area entry at word `word` of a system-graphics table;
// all zero when the entry is missing or past its image.
HitBox boxAt(int copy, const std::uint8_t* table, int word) {
    const std::uint8_t* e = fire_detail::SysGraphWord(copy, table, word);
    if (!e || !DataImageHolds(copy, e, 8)) return {};
    return {std::int16_t(ReadBE16(e)), std::int16_t(ReadBE16(e + 2)), e[5], e[7]};
}

// The system-graphics entries of the ships' small explosion descriptors,
// which the ship explosion tasks spawn on their first run. No table of the
// images names them; copy 3's sits in the one gap of its ship-shot records
// (entries 80 to 85), copy 4's just before its ship piece list (entry 25),
// as copy 2's sit beside its own.
constexpr int kJikiSmallExpEntry = 81;
constexpr int kJikiSmallExpEntry_4_ = 24;

// An explosion descriptor a system-graphics entry names, or null when the
// entry or its record lies outside the image.
const std::uint8_t* explosionAt(int copy, const std::uint8_t* table, int word) {
    const std::uint8_t* d = fire_detail::SysGraphWord(copy, table, word);
    return d && DataImageHolds(copy, d, kExplosionDtSize) ? d : nullptr;
}

void proxy(HitPointa& p, std::int16_t type, std::int16_t subKind) {
    p = HitPointa{};
    p.type = type;
    p.subKind = subKind;
    p.react = &HitReactTbl[0];
}

}  // namespace

void HitManagerInit_2_() {
    for (int i = 0; i < kHitIndices_2_; ++i) HitBlank_2_[i] = std::int16_t(i);
    HitBlankPtr_2_ = 0;
    for (auto& r : HitBuf_2_) r = HitRec_2_{};
    HitPartner_2_ = nullptr;
}

void HitManagerInit() {
    hit_detail::ResetStacks();
    HitEffect = 0;
    HitPlayer = 0;
    for (int i = 0; i < kHitBulletBoxes; ++i) FireHitArea[i] = boxAt(3, SysGraph, 60 + i);
    static const int itemWords[kHitItemBoxes] = {57, 58, 59, 59, 57};
    for (int i = 0; i < kHitItemBoxes; ++i) ItemHitArea[i] = boxAt(3, SysGraph, itemWords[i]);
    proxy(ItemProxy, kHitTypeItem, 0);
    proxy(ShotProxy, kHitTypeMainShot, 0);
    proxy(FireProxy, kHitTypeBullet, 0);
    HitRegion = {};
    JikiSmallExp = explosionAt(3, SysGraph, kJikiSmallExpEntry);
}

void HitManagerInit_4_() {
    for (int i = 0; i < kHitOwners; ++i) HitPointaBlank_4_[i] = std::int16_t(i);
    for (int i = 0; i < kHitAreas; ++i) HitBlank_4_[i] = std::int16_t(i);
    HitPointaBlankPtr_4_ = 1;
    HitBlankPtr_4_ = 0;
    for (auto& h : HitListTop_4_) h = nullptr;
    for (auto& o : HitPointaBuf_4_) o = HitPointa{};
    for (auto& a : HitBuf_4_) a = HitArea{};
    for (int i = 0; i < kHitBulletBoxes_4_; ++i) FireHitArea_4_[i] = boxAt(4, SysGraph_4_, 73 + i);
    for (int i = 0; i < kHitItemBoxes_4_; ++i) ItemHitArea_4_[i] = boxAt(4, SysGraph_4_, 47 + i);
    proxy(ItemProxy_4_, kHitTypeItem, 0);
    JikiSmallExp_4_ = explosionAt(4, SysGraph_4_, kJikiSmallExpEntry_4_);
}
