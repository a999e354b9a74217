#pragma once
// Copy 2's own collision, which the running frame does not call (the shared
// layer of hit.h serves every copy in play): a pool of 256 hit records, one
// box each, and a hit manager that sorts them into work lists every frame and
// calls the records' actions with the codes -1 (struck), -2 (striking) and -3
// (body contact). The actions are copy 2's reaction set (HitActP_2_ ... of
// hit.h).
#include <cstdint>

#include "arcade/hit/hit.h"

// Flag bits of a record.
inline constexpr std::uint16_t kHitStrike_2_ = 0x1;
inline constexpr std::uint16_t kHitStruck_2_ = 0x2;
inline constexpr std::uint16_t kHitBody_2_ = 0x4;
inline constexpr int kHitGroups_2_ = 256;
inline constexpr std::uint16_t kHitNone_2_ = 0xFFFF;

struct HitRec_2_ {
    HitOwner_2_ owner;  // the action and the data it is handed
    HitPos x, y;        // the owner's position words
    std::int16_t ox = 0, oy = 0;
    std::int16_t w = 0, h = 0;
    std::uint16_t flags = 0;
    std::int16_t group = 0;  // 0..255, set by the caller from script data
    bool groupReported = false;
};

// The records; the first HitBlankPtr_2_ entries of HitBlank_2_ (hit.h) are
// the active ones, packed at the front.
extern HitRec_2_ HitBuf_2_[kHitIndices_2_];
// The other record of the pair whose action is being called.
extern HitRec_2_* HitPartner_2_;

// A free record's index, its record cleared; kHitNone_2_ when all are in use.
std::uint16_t HitAwake_2_();
// Frees an active index: the last active index takes its place. An index
// that is not active is reported ("HitBuf_2_ UnderFlow") and nothing changes.
void HitInawake_2_(int index);

// One frame of copy 2's own collision; nothing while NowPause is above 30.
// Striking boxes against struck boxes (unless StageEnd), at most one member
// of each group per striking box; player-side bodies against the others.
// HitRegion holds the intersection of the last overlap. A record whose group
// lies outside 0..255 takes part in no pass (reported once).
void HitManager_2_();
