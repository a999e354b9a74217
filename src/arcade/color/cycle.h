#pragma once
// Colour cycles: a slot steps one palette entry through a list of colours,
// one list word every interval frames, paused or not (the item glow). A list
// is 32-bit colour words in memory order; a word whose low byte is not 0 is
// the last, and every word is written with its low byte cleared.
//
// Each copy has 32 slots. Copies 2 and 4 start a cycle in the first free slot;
// copy 3 takes over the slot already cycling the same entry. A start with a
// colour above 15, or with every slot taken, is refused and reported.
#include <cstdint>

struct CycleSlot {
    const std::uint8_t* list;  // null: free
    std::uint8_t* target;      // the palette entry written
    std::int16_t interval;
    std::uint16_t countdown;
    std::uint16_t index;  // the list word written next
};

inline constexpr int kCycleSlots = 32;

extern CycleSlot CycleWork_2_[kCycleSlots];
extern CycleSlot CycleWork[kCycleSlots];
extern CycleSlot CycleWork_4_[kCycleSlots];

// Once per frame, after the copy's vblank queue.
void CycleManager_2_();
void CycleManager();
void CycleManager_4_();
// Every slot free.
void CycleInit_2_();
void CycleInit();
void CycleInit_4_();
// Cycles colour n of palette p (bytes) through the list; the first change
// comes interval frames later.
void CycleColorSet_2_(int palette, int color, int interval, const std::uint8_t* list);
void CycleColorSet(int palette, int color, int interval, const std::uint8_t* list);
void CycleColorSet_4_(int palette, int color, int interval, const std::uint8_t* list);
// Frees the slot cycling colour n of palette p; the entry keeps its colour.
void CycleColorStop_2_(int palette, int color);
void CycleColorStop(int palette, int color);
void CycleColorStop_4_(int palette, int color);
