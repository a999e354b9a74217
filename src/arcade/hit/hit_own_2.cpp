// Copy 2's own hit pool and hit manager.
#include "arcade/hit/hit_own_2.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "arcade/assert_log.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit_detail.h"
#include "arcade/player/player.h"

// Tests copy 2's active records against each other once per HitManager_2_ call. The records are
// first sorted into work lists of striking, struck and body entries, then the strike and body
// passes walk these lists and tell both owners of a hit through their functions. The lists keep
// the boxes as they were when built, so an owner moved by a reaction is still tested at its old
// place until the next call. They also stand apart from the index stack, whose order changes when
// a reaction frees a record.
HitRec_2_ HitBuf_2_[kHitIndices_2_];
HitRec_2_* HitPartner_2_ = nullptr;

namespace {

using hit_detail::Overlap;
using hit_detail::Region;

constexpr const char* kWhere = "hit_2_.c";
constexpr std::uint16_t kPauseLimit = 30;
// Codes handed to the owner functions: the struck side gets kDamage, the striking side kAttack,
// and both sides of a body contact kContact.
constexpr int kDamage = -1, kAttack = -2, kContact = -3;
// How close an enemy bullet must come to a live ship to be tested against it.
constexpr int kNear = 9;
// Striking boxes other than bullets are clipped to the field.
constexpr int kClipX0 = 4, kClipX1 = 220, kClipY1 = 316;
constexpr std::uint16_t kPlayAlive = 0x08;

// One entry of a work list.
struct Entry {
    HitRec_2_* rec = nullptr;
    HitBox box;
    std::int16_t count = 0;  // struck: the group's size in its first entry; striking: near
};

// An active record adds at most one entry to a list, so the pool size is enough for each of the
// four.
Entry struck[kHitIndices_2_];
Entry striking[kHitIndices_2_];
Entry playerBodies[kHitIndices_2_];
Entry otherBodies[kHitIndices_2_];
int struckCnt = 0, strikingCnt = 0, playerBodyCnt = 0, otherBodyCnt = 0;
// Where the player group starts in the struck list.
int playerFrom = 0;
std::uint16_t groupCount[kHitGroups_2_];
std::uint16_t groupStart[kHitGroups_2_];

struct Ship {
    int x = 0, y = 0;
    bool alive = false;
};
Ship ships[2];

// A player's record is told by its owner function, not by a flag or its group, so players may use
// any valid group number.
bool isPlayer(const HitRec_2_& r) {
    return r.owner.func == HitActP_2_;
}

HitBox boxOf(const HitRec_2_& r) {
    const std::int16_t x = r.x.p ? r.x.get() : 0, y = r.y.p ? r.y.get() : 0;
    return {std::int16_t(x + r.ox), std::int16_t(y + r.oy), r.w, r.h};
}

// False for a record whose group would index past the count tables.
bool usable(HitRec_2_& r) {
    // The flag on the record limits the log to one line until HitAwake_2_ clears the record; the
    // group is tested again on each run.
    if (r.group >= 0 && r.group < kHitGroups_2_) return true;
    if (!r.groupReported) {
        AssertLog(1, kWhere, "HitBuf_2_ Group out of range", r.group);
        r.groupReported = true;
    }
    return false;
}

// The partner is visible in HitPartner_2_ just while the function runs. It must not be null,
// because its owner is passed on as well.
void call(HitRec_2_* own, int code, HitRec_2_* partner) {
    HitPartner_2_ = partner;
    if (own->owner.func) own->owner.func(code, &own->owner, &partner->owner);
    HitPartner_2_ = nullptr;
}

void noteShips() {
    for (int i = 0; i < 2; ++i) {
        const PlayerRec* p = i == 0 ? Player1 : Player2;
        ships[i] = p ? Ship{std::int16_t(p->PosX >> 16), std::int16_t(p->PosY >> 16), (p->PlayFlags & kPlayAlive) != 0}
                     : Ship{};
    }
}

// Measures from the record's position, without its box offset, and needs both axes within range of
// the same ship. With a ship at x 100, a bullet at 109 is near and one at 110 is not.
bool nearShip(const HitRec_2_& r) {
    const int x = r.x.p ? r.x.get() : 0, y = r.y.p ? r.y.get() : 0;
    for (const Ship& s : ships) {
        if (s.alive && std::abs(x - s.x) <= kNear && std::abs(y - s.y) <= kNear) return true;
    }
    return false;
}

// Differs from hit_detail::Clip in leaving the low y end alone and in dropping a box of no width
// or height. x 215 with width 10 keeps a width of 5; x 220 is dropped.
bool clipStriking(HitBox& b) {
    const int x0 = std::max<int>(b.x, kClipX0), x1 = std::min<int>(std::int16_t(b.x + b.w), kClipX1);
    const int y1 = std::min<int>(std::int16_t(b.y + b.h), kClipY1);
    if (x1 - x0 <= 0 || y1 - b.y <= 0) return false;
    b = {std::int16_t(x0), b.y, std::int16_t(x1 - x0), std::int16_t(y1 - b.y)};
    return true;
}

// Steps 2 and 3: the group counts, then the lists.
void buildLists() {
    std::fill(std::begin(groupCount), std::end(groupCount), std::uint16_t(0));
    for (int i = 0; i < HitBlankPtr_2_; ++i) {
        HitRec_2_& r = HitBuf_2_[HitBlank_2_[i]];
        if (!usable(r)) continue;
        if ((r.flags & kHitStruck_2_) && !isPlayer(r)) ++groupCount[r.group];
    }
    // Running sums give each group its own stretch of `struck`, with the players behind the last.
    // Counts 2, 0, 3 give starts 0, 2, 2, and the players begin at 5.
    int sum = 0;
    for (int g = 0; g < kHitGroups_2_; ++g) {
        groupStart[g] = std::uint16_t(sum);
        sum += groupCount[g];
    }
    // A copy that moves on as entries are placed; strikePass still needs the untouched groupStart.
    std::uint16_t next[kHitGroups_2_];
    std::copy(std::begin(groupStart), std::end(groupStart), std::begin(next));
    int players = sum;
    struckCnt = strikingCnt = playerBodyCnt = otherBodyCnt = 0;
    for (int i = 0; i < HitBlankPtr_2_; ++i) {
        HitRec_2_& r = HitBuf_2_[HitBlank_2_[i]];
        // Must skip exactly the records that the counting loop skipped, or a group would outgrow
        // its stretch. No report here, as usable has already made it.
        if (r.group < 0 || r.group >= kHitGroups_2_) continue;
        const HitBox box = boxOf(r);
        if (r.flags & kHitStruck_2_) {
            const int at = isPlayer(r) ? players++ : next[r.group]++;
            struck[at] = {&r, box, 0};
        }
        if (r.flags & kHitStrike_2_) {
            if (r.owner.func == HitActF_2_) {
                // A bullet far from both ships stays in the list with 0, which spares just the
                // test against the players; the groups are still tested.
                striking[strikingCnt++] = {&r, box, std::int16_t(nearShip(r) ? 1 : 0)};
            } else {
                HitBox b = box;
                if (clipStriking(b)) striking[strikingCnt++] = {&r, b, 1};
            }
        }
        if (r.flags & kHitBody_2_) {
            // HitActH_2_ records count as player-side bodies here, though in the struck list they
            // are sorted by group like any other.
            if (isPlayer(r) || r.owner.func == HitActH_2_) playerBodies[playerBodyCnt++] = {&r, box, 0};
            else otherBodies[otherBodyCnt++] = {&r, box, 0};
        }
    }
    struckCnt = players;
    playerFrom = sum;
    for (int g = 0; g < kHitGroups_2_; ++g) {
        if (groupCount[g]) struck[groupStart[g]].count = std::int16_t(groupCount[g]);
    }
    if (players > sum) struck[sum].count = std::int16_t(players - sum);
}

// The first member of struck[from, to) the striking entry overlaps.
void hitFirst(Entry& s, int from, int to) {
    for (int k = from; k < to; ++k) {
        if (!Overlap(s.box, struck[k].box)) continue;
        Region(s.box, struck[k].box);
        call(s.rec, kAttack, struck[k].rec);
        call(struck[k].rec, kDamage, s.rec);
        return;
    }
}

void strikePass() {
    for (int i = 0; i < strikingCnt; ++i) {
        Entry& s = striking[i];
        // One striking entry may hit once in every group and once among the players: overlapping
        // two members of group 3 and one of group 5, it makes two hits.
        for (int g = 0; g < kHitGroups_2_; ++g) {
            if (groupCount[g]) hitFirst(s, groupStart[g], groupStart[g] + groupCount[g]);
        }
        if (s.count) hitFirst(s, playerFrom, struckCnt);
    }
}

// Unlike a strike, a body does not stop at its first contact: each overlapping pair is reported to
// both sides, except where the overlap begins at x 0 or y 0.
void bodyPass() {
    for (int i = 0; i < playerBodyCnt; ++i) {
        for (int k = 0; k < otherBodyCnt; ++k) {
            const HitBox& a = playerBodies[i].box;
            const HitBox& b = otherBodies[k].box;
            if (!Overlap(a, b)) continue;
            Region(a, b);
            if (HitRegion.x0 == 0 || HitRegion.y0 == 0) continue;
            call(playerBodies[i].rec, kContact, otherBodies[k].rec);
            call(otherBodies[k].rec, kContact, playerBodies[i].rec);
        }
    }
}

}  // namespace

// The record comes back cleared, so the caller has to fill in position, flags and owner after this
// call. A full pool gives kHitNone_2_ and changes nothing.
std::uint16_t HitAwake_2_() {
    if (HitBlankPtr_2_ < 0 || HitBlankPtr_2_ >= kHitIndices_2_) return kHitNone_2_;
    const std::int16_t i = HitBlank_2_[HitBlankPtr_2_++];
    HitBuf_2_[i] = HitRec_2_{};
    return std::uint16_t(i);
}

// The freed index lands on top of the stack and is the next one HitAwake_2_ hands out, so an index
// kept after this call may soon name another object's record.
void HitInawake_2_(int index) {
    // An index that is not active would take the count below 0.
    if (!hit_detail::FreeIndex(HitBlank_2_, HitBlankPtr_2_, 0, index)) AssertLog(1, kWhere, "HitBuf_2_ UnderFlow", index);
}

void HitManager_2_() {
    // Collisions go on while NowPause is 30 or less and stop from 31.
    if (NowPause > kPauseLimit) return;
    // Ship positions come first, because buildLists compares bullets with them. After StageEnd
    // strikes are left out, but body contacts are still reported.
    noteShips();
    buildLists();
    if (!StageEnd) strikePass();
    bodyPass();
}
