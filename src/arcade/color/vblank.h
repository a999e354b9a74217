#pragma once
// The vblank queue of each copy: palette, line-table and background-layer
// changes asked for during a frame are queued and run together at the end of
// the frame, after every task and sprite manager, first in, first out.
//
// Each copy has its own queue, named with its suffix (_2_, none for copy 3,
// _4_). Engine thread only.
#include <cstdint>

// A queued function gets the three words it was queued with.
using VblankFunc = void (*)(std::int64_t, std::int64_t, std::int64_t);

struct VblankEntry {
    VblankFunc func;
    std::int64_t arg[3];
};

inline constexpr int kVblankEntries = 32;

extern VblankEntry V_FuncBuf_2_[kVblankEntries];
extern std::uint16_t V_FuncNo_2_;
extern VblankEntry V_FuncBuf[kVblankEntries];
extern std::uint16_t V_FuncNo;
extern VblankEntry V_FuncBuf_4_[kVblankEntries];
extern std::uint16_t V_FuncNo_4_;

// Queues one entry; 1, or 0 (reported, nothing queued) when the copy's queue
// already holds 32 entries this frame.
int VblankFuncSet_2_(VblankFunc f, std::int64_t a0 = 0, std::int64_t a1 = 0, std::int64_t a2 = 0);
int VblankFuncSet(VblankFunc f, std::int64_t a0 = 0, std::int64_t a1 = 0, std::int64_t a2 = 0);
int VblankFuncSet_4_(VblankFunc f, std::int64_t a0 = 0, std::int64_t a1 = 0, std::int64_t a2 = 0);

// Runs the queued entries in order and empties the queue. Entries queued
// while it runs are dropped with the rest.
void VblankManager_2_();
void VblankManager();
void VblankManager_4_();

// Drops what is queued.
void VblankFuncClear_2_();
void VblankFuncClear();
void VblankFuncClear_4_();

// Pointers travel through the queue as words.
inline std::int64_t VblankArg(const void* p) {
    return std::int64_t(reinterpret_cast<std::intptr_t>(p));
}
inline const std::uint8_t* VblankBytes(std::int64_t w) {
    return reinterpret_cast<const std::uint8_t*>(std::intptr_t(w));
}
