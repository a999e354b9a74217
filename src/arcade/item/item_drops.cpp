/*
 * Drops a series of items from a short-lived actor, one at a time. The four actor kinds share run
 * and differ only in their Drops entry, which names the copy's running actor, spawner, record
 * table and entries. Each actor's countdown and remaining counts live in its own owner bytes as an
 * ItemInTimeTask, which must be filled before the first step because run never sets it up. The
 * actor dismisses itself with its last drop.
 */
#include "app/core/random.h"
#include "arcade/assert_log.h"
#include "arcade/directory.h"
#include "arcade/gamedata.h"
#include "arcade/item/item_detail.h"
#include "arcade/item/new_item.h"

// The task is laid over the actor's owner bytes, so a larger one would overwrite what follows
// them.
static_assert(sizeof(ItemInTimeTask) <= kActvOwnerSize);

namespace {

constexpr std::int16_t kDropInterval = 10;  // frames between drops, less one
constexpr std::int16_t kSlotCountA = 3;
constexpr std::int16_t kSlotCountB = 5;

using Spawner = ItemWork* (*)(const std::uint8_t*, int, int, std::int16_t*, std::int16_t*);

struct Drops {
    int copy;
    ActvTask** now;
    void (*dismiss)(ActvTask*);
    Spawner spawn;
    // A function, so that the table's address is fetched at each drop and not fixed at program
    // start.
    const std::uint8_t* (*table)();
    int entryA, entryB;
    bool scatter;  // ±16 round the point
    const char* where;
};

const Drops kDrops2 = {2, &NowActv_2_, dismiss_2_, NewItem_2_, []() -> const std::uint8_t* { return SysGraph_2_; },
                       59, 58, true, "item_2.c  NewItemInTime_2_()"};
const Drops kDrops3 = {3, &NowActv, dismiss, NewItem, []() -> const std::uint8_t* { return SEQPTR_SYSGRP; },
                       75, 76, true, "item.c  NewItemInTime()"};
const Drops kDrops4 = {4, &NowActv_4_, dismiss_4_, NewItem_4_,
                       []() -> const std::uint8_t* { return Sequence_Ptr_4_; }, 19, 20, true,
                       "item_4.c  NewItemInTime_4_()"};
// Same spawner and entries as kDrops3, but with every item on the exact point.
const Drops kSlot = {3, &NowActv, dismiss, NewItem, []() -> const std::uint8_t* { return SEQPTR_SYSGRP; },
                     75, 76, false, "item.c  SlotItemInTime()"};

// The record at an entry of the copy's table (not a picture: only its own
// size must lie in the image).
const std::uint8_t* record(const Drops& d, int entry) {
    const std::uint8_t* table = d.table();
    if (!table || !DataImageHolds(d.copy, table + 4 * entry, 4)) {
        AssertLog(1, d.where, "item record entry outside the data image", entry);
        return nullptr;
    }
    return DataImageAddressAt(d.copy, table + 4 * entry);
}

// Uses up countA before countB. Started by SlotItemAwake with 3, 5 and an interval of 10, it drops
// on every 11th step: three of entry A, five of entry B, the last on step 88.
void run(const Drops& d) {
    ActvTask* a = *d.now;
    if (!a) return;
    ItemInTimeTask& t = *ItemInTimeOf(a);
    if (--t.countdown >= 0) return;
    t.countdown = kDropInterval;
    int entry;
    if (t.countA > 0) {
        --t.countA;
        entry = d.entryA;
    } else if (t.countB > 0) {
        --t.countB;
        entry = d.entryB;
    } else {
        // Reached only when the actor was started with both counts at zero.
        d.dismiss(a);
        return;
    }
    int x = t.x, y = t.y;
    if (d.scatter) {
        x += RandomRange(-16, 15);
        y += RandomRange(-16, 15);
    }
    // The count is already lowered, so an unreadable record costs one drop and the actor still
    // comes to its end.
    if (const std::uint8_t* r = record(d, entry)) d.spawn(r, x, y, nullptr, nullptr);
    if (t.countA <= 0 && t.countB <= 0) d.dismiss(a);
}

void inTime_2_() { run(kDrops2); }
void inTime() { run(kDrops3); }
void inTime_4_() { run(kDrops4); }
void slotInTime() { run(kSlot); }

}  // namespace

const ActvDesc NewItemInTime_2_ = {inTime_2_, inTime_2_, nullptr, nullptr};
const ActvDesc NewItemInTime = {inTime, inTime, nullptr, nullptr};
const ActvDesc NewItemInTime_4_ = {inTime_4_, inTime_4_, nullptr, nullptr};
const ActvDesc SlotItemInTime = {slotInTime, slotInTime, nullptr, nullptr};

ItemInTimeTask* ItemInTimeOf(ActvTask* a) {
    return reinterpret_cast<ItemInTimeTask*>(a->owner);
}

// Null when no actor could be summoned; nothing is dropped then.
ActvTask* SlotItemAwake(std::int16_t x, std::int16_t y) {
    ActvTask* a = Summon(&SlotItemInTime, nullptr);
    if (!a) return nullptr;
    *ItemInTimeOf(a) = ItemInTimeTask{x, y, kSlotCountA, kSlotCountB, kDropInterval};
    return a;
}
