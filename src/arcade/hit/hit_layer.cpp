// The collision layer's pools, lists and owner registration.
#include <cstddef>

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/game/frame_trace.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_detail.h"
#include "arcade/phoneptr.h"

// Registers colliding objects as owners with up to three chains of areas, taken from two fixed
// pools, and threads them on the lists that the hit passes walk. Each pool has an index stack
// whose entries below its pointer are in use, and an inverse array telling where an index stands,
// so a release is one swap without a search. The stack and its inverse must change together.
// Registration runs through awake, which checks the table, takes an owner and its areas and then
// links the owner; inawake undoes this in the order unlink, areas, owner.
HitPointa HitPointaBuf[kHitOwners];
HitArea HitBuf[kHitAreas];
std::int16_t HitPointaBlank[kHitOwners];
// Starts at 1 because entry 0 stays below the pointer for good: index 0 is never handed out, and
// inUse and inawake refuse it.
std::int16_t HitPointaBlankPtr = 1;
std::int16_t HitBlank[kHitAreas];
std::int16_t HitBlankPtr = 0;
HitPointa* HitListTop[kHitLists];
HitRegionRec HitRegion;
HitBox FireHitArea[kHitBulletBoxes];
HitBox ItemHitArea[kHitItemBoxes];
HitBox ItemHitArea_4_[kHitItemBoxes_4_];
HitReaction HitReactTbl[kHitTypes];
HitFunc HitEnemyDamage = nullptr;
HitPointa ItemProxy, ShotProxy, FireProxy, ItemProxy_4_;

std::int16_t HitBlank_2_[kHitIndices_2_];
std::int16_t HitBlankPtr_2_ = 0;
std::int16_t HitPointaBlank_4_[kHitOwners];
std::int16_t HitPointaBlankPtr_4_ = 1;
std::int16_t HitBlank_4_[kHitAreas];
std::int16_t HitBlankPtr_4_ = 0;
HitPointa* HitListTop_4_[kHitLists];
HitBox FireHitArea_4_[kHitBulletBoxes_4_];

namespace {

// Where each owner's and area's index stands in its stack.
std::int16_t ownerAt[kHitOwners];
std::int16_t areaAt[kHitAreas];

// Defined for its side effect: without it the stacks would hold nothing but zeros at start-up. It
// has to stay below the pools and the two inverse arrays, since dynamic initialisation within a
// file runs in order of definition.
const bool kStacksFilled = [] {
    hit_detail::ResetStacks();
    return true;
}();

constexpr const char* kWhere = "hit.c  HitAwake()";

// Taking an area just moves the pointer past it. Its place in the stack stays the same, so areaAt
// needs no update.
int takeArea() {
    if (HitBlankPtr >= kHitAreas) return -1;
    return HitBlank[HitBlankPtr++];
}

// The area must be in use, as this is not tested. With 0, 1, 2 in use, releasing 0 moves 2 into
// its place and gives 2, 1 in use and 0 as the next to be taken. Releasing the last one swaps it
// with itself.
void releaseArea(int a) {
    const int pos = areaAt[a];
    const int last = --HitBlankPtr;
    const std::int16_t moved = HitBlank[last];
    HitBlank[pos] = moved, areaAt[moved] = std::int16_t(pos);
    HitBlank[last] = std::int16_t(a), areaAt[a] = std::int16_t(last);
}

void releaseAreas(HitPointa& o) {
    for (auto& l : o.link) {
        for (HitArea* a = l.chain; a;) {
            // Read before the link is cleared, or the rest of the chain would be lost and its
            // areas never released.
            HitArea* next = a->next;
            releaseArea(a->index);
            a->next = nullptr;
            a = next;
        }
        l.chain = nullptr;
    }
}

// The same swap as releaseArea, with the same precondition, which inawake tests through inUse. The
// record itself keeps its old contents until awake takes it again.
void releaseOwner(int i) {
    const int pos = ownerAt[i];
    const int last = --HitPointaBlankPtr;
    const std::int16_t moved = HitPointaBlank[last];
    HitPointaBlank[pos] = moved, ownerAt[moved] = std::int16_t(pos);
    HitPointaBlank[last] = std::int16_t(i), ownerAt[i] = std::int16_t(last);
}

bool inUse(int i) {
    return i > 0 && i < kHitOwners && ownerAt[i] < HitPointaBlankPtr;
}

// An area entry of either form, read big-endian.
struct Entry {
    std::int16_t ox, oy;
    std::uint16_t w, h;
    std::uint8_t flags;
};

// Byte 6 is not read here, because in a table's first entry it holds the number of entries, which
// awake takes from there.
Entry entry8(const std::uint8_t* e) {
    return {std::int16_t(ReadBE16(e)), std::int16_t(ReadBE16(e + 2)), e[5], e[7], e[4]};
}
Entry entry12(const std::uint8_t* e) {
    return {std::int16_t(ReadBE16(e)), std::int16_t(ReadBE16(e + 2)), ReadBE16(e + 4), ReadBE16(e + 6),
            std::uint8_t(ReadBE16(e + 8))};
}

// A table in one of the data images must end inside it; one built in memory
// (the ships' and the tests') is taken as it is.
bool fits(const void* p, std::size_t size) {
    // The first image that contains the pointer decides; a pointer in none of the three falls
    // through to true.
    for (int copy = 2; copy <= 4; ++copy) {
        if (DataImageRoom(copy, p) > 0) return DataImageHolds(copy, p, size);
    }
    return true;
}

void linkHead(HitPointa* o, int chain, int list) {
    auto& l = o->link[chain];
    l.prev = nullptr;
    l.next = HitListTop[list];
    if (l.next) l.next->link[chain].prev = o;
    HitListTop[list] = o;
    l.linked = true;
}

// Ship owners go behind all others. ItemPass stops at the first owner whose body an item meets, so
// this order decides which of two overlapping owners reacts.
void linkTail(HitPointa* o, int chain, int list) {
    auto& l = o->link[chain];
    l.next = nullptr;
    l.prev = nullptr;
    if (!HitListTop[list]) {
        HitListTop[list] = o;
    } else {
        HitPointa* t = HitListTop[list];
        while (t->link[chain].next) t = t->link[chain].next;
        t->link[chain].next = o;
        l.prev = t;
    }
    l.linked = true;
}

void unlink(HitPointa* o, int chain, int list) {
    hit_detail::Unlink(o, chain, HitListTop, list);
}

// Short and Ship tables have 8-byte entries, Long ones 12-byte entries. Ship also changes the
// linking: tail instead of head, and no attack list.
enum class Form { Short, Long, Ship };

int awake(Form form, const std::uint8_t* table, const std::uint8_t* atb, void* work, HitPos x, HitPos y) {
    const std::size_t size = form == Form::Long ? 12 : 8;
    // The first entry has to be inside the image before the count can be read out of it; the whole
    // table is checked after that.
    if (!table || !atb || !fits(atb, 8) || !fits(table, size)) {
        AssertLog(1, kWhere, "Illegal Hit Table", 0);
        return -1;
    }
    // A count of 0 or less passes and gives an owner without areas, which is in no list but must
    // still be released. The n > 0 test below also keeps a negative count from turning into a huge
    // size.
    const int n = form == Form::Long ? std::int16_t(ReadBE16(table + 10)) : table[6];
    if (n > 0 && !fits(table, size * std::size_t(n))) {
        AssertLog(1, kWhere, "Hit Table outside image", n);
        return -1;
    }
    if (HitPointaBlankPtr >= kHitOwners) {
        AssertLog(1, kWhere, "HitPointa OverFlow", HitPointaBlankPtr);
        return -1;
    }
    const int index = HitPointaBlank[HitPointaBlankPtr++];
    HitPointa& o = HitPointaBuf[index];
    o = HitPointa{};
    o.index = std::int16_t(index);
    for (int i = 0; i < n; ++i) {
        const Entry e = form == Form::Long ? entry12(table + 12 * i) : entry8(table + 8 * i);
        for (int c = 0; c < 3; ++c) {
            // An entry takes one area per flag bit, since an area has a single `next` and can
            // stand in one chain. Flags 5 take two areas, for chains 0 and 2.
            if (!(e.flags & (1 << c))) continue;
            const int a = takeArea();
            if (a < 0) {
                AssertLog(1, kWhere, "HitArea OverFlow", index);
                // The owner is in no list yet, so giving back the areas taken so far and the owner
                // itself undoes everything.
                releaseAreas(o);
                releaseOwner(index);
                return -1;
            }
            HitArea& r = HitBuf[a];
            // Each area goes in front of its chain, so entries 0, 1, 2 are walked as 2, 1, 0, and
            // Meets returns the last matching table entry first.
            r = {x, y, e.ox, e.oy, e.w, e.h, o.link[c].chain, std::int16_t(a)};
            o.link[c].chain = &r;
        }
    }
    o.atb = atb;
    o.side = std::int16_t(ReadBE16(atb + kHitAtbSide));
    o.subKind = std::int16_t(ReadBE16(atb + kHitAtbSubKind));
    int type = std::int16_t(ReadBE16(atb + kHitAtbType));
    if (type < 0 || type >= kHitTypes) {
        AssertLog(1, kWhere, "Illegal Hit Type", type);
        type = 0;
    }
    o.type = std::int16_t(type);
    o.react = &HitReactTbl[type];
    o.work = work;
    const bool player = o.side == std::int16_t(kHitSidePlayer);
    for (int c = 0; c < 3; ++c) {
        if (!o.link[c].chain) continue;
        if (form == Form::Ship) {
            // A ship's attack areas are taken and chained but put in no list, so passes that start
            // from the list heads do not see them.
            if (c != kHitAttack) linkTail(&o, c, kHitPAtk + c);
        } else {
            linkHead(&o, c, (player ? kHitPAtk : kHitEAtk) + c);
        }
    }
    return index;
}

// `firstList` must belong to the side the owner was linked on. Unlink moves a list head only if it
// finds the owner there, so the wrong side would leave the right head pointing at a released
// owner.
void inawake(std::int16_t owner, int firstList) {
    if (owner <= 0 || owner >= kHitOwners) return;
    if (!inUse(owner)) {
        AssertLog(1, "hit.c  HitInawake()", "Free HitPointa released", owner);
        return;
    }
    HitPointa& o = HitPointaBuf[owner];
    // Unlinking comes before the release: once the index is free, the next awake may clear the
    // record and would cut a list still running through it.
    for (int c = 0; c < 3; ++c) unlink(&o, c, firstList + c);
    releaseAreas(o);
    releaseOwner(owner);
}

}  // namespace

namespace hit_detail {

void Unlink(HitPointa* o, int chain, HitPointa** tops, int list) {
    auto& l = o->link[chain];
    if (!l.linked) return;
    if (l.prev) {
        l.prev->link[chain].next = l.next;
    } else if (tops[list] == o) {
        tops[list] = l.next;
    }
    if (l.next) l.next->link[chain].prev = l.prev;
    l.prev = l.next = nullptr;
    l.linked = false;
}

void ResetStacks() {
    for (int i = 0; i < kHitOwners; ++i) HitPointaBlank[i] = std::int16_t(i), ownerAt[i] = std::int16_t(i);
    for (int i = 0; i < kHitAreas; ++i) HitBlank[i] = std::int16_t(i), areaAt[i] = std::int16_t(i);
    HitPointaBlankPtr = 1;
    HitBlankPtr = 0;
    for (auto& h : HitListTop) h = nullptr;
    for (auto& o : HitPointaBuf) o = HitPointa{};
}

}  // namespace hit_detail

int HitAwake(const std::uint8_t* table, const std::uint8_t* atb, void* work, std::int16_t* xptr,
             std::int16_t* yptr) {
    return awake(Form::Short, table, atb, work, {xptr, false}, {yptr, false});
}

int HitAwakeEX(const std::uint8_t* table, const std::uint8_t* atb, void* work, std::int16_t* xptr,
               std::int16_t* yptr) {
    return awake(Form::Long, table, atb, work, {xptr, false}, {yptr, false});
}

int JikiHitAwake(const std::uint8_t* table, const std::uint8_t* atb, void* work, std::int32_t* xptr,
                 std::int32_t* yptr) {
    FrameTrace("JikiHitAwake");
    return awake(Form::Ship, table, atb, work, {xptr, true}, {yptr, true});
}

void HitInawake(std::int16_t owner) {
    FrameTrace("HitInawake");
    if (owner <= 0 || owner >= kHitOwners) return;
    // The side is read only from an owner in use, as a released record still holds its old one. A
    // free index goes on to inawake, which reports it.
    if (inUse(owner) && HitPointaBuf[owner].side != std::int16_t(kHitSidePlayer)) {
        HitEnemyInawake(owner);
        return;
    }
    inawake(owner, kHitPAtk);
}

void HitEnemyInawake(std::int16_t owner) {
    inawake(owner, kHitEAtk);
}

void HitOwnerInawake_2_(std::int16_t owner) {
    HitInawake(owner);
}

void HitInawake_4_(std::int16_t owner) {
    HitInawake(owner);
}
