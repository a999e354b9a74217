/*
 * Keeps three fixed arrays of callbacks, each with its own counter, and runs them in the order
 * they were added. The public functions pass their copy's Queue to the shared queue() and run(),
 * which hold the logic; the Clear functions only zero the counter and leave old entries in the
 * array.
 */
#include "arcade/color/vblank.h"

#include "arcade/assert_log.h"

VblankEntry V_FuncBuf_2_[kVblankEntries] = {};
std::uint16_t V_FuncNo_2_ = 0;
VblankEntry V_FuncBuf[kVblankEntries] = {};
std::uint16_t V_FuncNo = 0;
VblankEntry V_FuncBuf_4_[kVblankEntries] = {};
std::uint16_t V_FuncNo_4_ = 0;

namespace {

// count is a reference, so the shared code moves the public counter itself and not a copy of it.
struct Queue {
    VblankEntry* buf;
    std::uint16_t& count;
    const char* setLocation;
};

const Queue kQueue2{V_FuncBuf_2_, V_FuncNo_2_, "color.c  VblankFuncSet_2_()"};
const Queue kQueue3{V_FuncBuf, V_FuncNo, "color.c  VblankFuncSet()"};
const Queue kQueue4{V_FuncBuf_4_, V_FuncNo_4_, "color.c  VblankFuncSet_4_()"};

int queue(const Queue& q, VblankFunc f, std::int64_t a0, std::int64_t a1, std::int64_t a2) {
    // A full queue refuses: writing on would run past its 32 entries.
    if (q.count >= kVblankEntries) {
        AssertLog(1, q.setLocation, "Vblank Function is too many", q.count);
        return 0;
    }
    q.buf[q.count++] = VblankEntry{f, {a0, a1, a2}};
    return 1;
}

void run(const Queue& q) {
    // The length is taken once, so an entry added by a callback is not reached before the counter
    // returns to 0.
    int n = q.count;
    if (n > kVblankEntries) n = kVblankEntries;
    for (int i = 0; i < n; ++i) {
        const VblankEntry& e = q.buf[i];
        if (e.func) e.func(e.arg[0], e.arg[1], e.arg[2]);
    }
    q.count = 0;
}

}  // namespace

int VblankFuncSet_2_(VblankFunc f, std::int64_t a0, std::int64_t a1, std::int64_t a2) {
    return queue(kQueue2, f, a0, a1, a2);
}
int VblankFuncSet(VblankFunc f, std::int64_t a0, std::int64_t a1, std::int64_t a2) {
    return queue(kQueue3, f, a0, a1, a2);
}
int VblankFuncSet_4_(VblankFunc f, std::int64_t a0, std::int64_t a1, std::int64_t a2) {
    return queue(kQueue4, f, a0, a1, a2);
}

void VblankManager_2_() {
    // Has to come before run(), which clamps its own length and then zeroes the counter.
    AssertLog(V_FuncNo_2_ > kVblankEntries, "color.c  VblankManager_2_()", "Vblank Function is too many",
              V_FuncNo_2_);
    run(kQueue2);
}
void VblankManager() {
    run(kQueue3);
}
void VblankManager_4_() {
    run(kQueue4);
}

void VblankFuncClear_2_() {
    V_FuncNo_2_ = 0;
}
void VblankFuncClear() {
    V_FuncNo = 0;
}
void VblankFuncClear_4_() {
    V_FuncNo_4_ = 0;
}
