#pragma once
// The task pool and the task managers of the three game copies.
//
// Everything in the engine that outlives one call (script actors, fades,
// debris bursts, timed items) is an activity: one 2048-byte slot of the pool
// ActvBlank, shared by all three copies, linked into the run list of the copy
// that summoned it and into a tree of parent and child activities. An
// activity holds a stack of up to 16 tasks (a function and three words) and
// four 256-byte work blocks its tasks can borrow. Once per frame each copy's
// manager walks its run list, oldest activity first, and runs every task of
// every activity, newest task first.
//
// Each copy has its own run list, counters and functions, named with its
// suffix (_2_, none for copy 3, _4_); the slots all come from the one pool.
// Copy 2 reports broken invariants through AssertLog, copies 3 and 4 do not.
// Engine thread only; nothing here allocates once the pool exists.
#include <cstddef>
#include <cstdint>

struct ActvTask;
// A task, a pause action or a destructor: it finds its activity in the
// copy's NowActv, its entry in FuncWorkPtr and its function word in NowFunc.
using ActvFunc = void (*)();
// A constructor gets the new slot.
using ActvCtor = void (*)(ActvTask*);

// What an activity is made from; a constant table of its owner.
struct ActvDesc {
    ActvFunc action;      // always given
    ActvFunc pause;       // null: the copy's DummyFunc (not run while paused)
    ActvCtor constructor; // may be null
    ActvFunc destructor;  // null: the copy's DummyFunc
};

// One task: three parameter words and the function. Tasks that keep 16-bit
// values put them in bits 0..15 and 16..31 of a word (see ActvChkDel).
struct ActvTaskEntry {
    std::int64_t word[3];
    ActvFunc func;
};

inline constexpr int kActvSlots = 224;
inline constexpr std::size_t kActvSlotSize = 2048;
inline constexpr int kActvMaxTasks = 16;
inline constexpr int kActvWorkBlocks = 4;
inline constexpr std::size_t kActvWorkSize = 256;
inline constexpr std::size_t kActvOwnerOffset = 56;   // owner area, bytes 56..511
inline constexpr std::size_t kActvOwnerSize = 456;
inline constexpr std::size_t kActvWorkOffset = 512;   // work block b at 512 + 256 b
// Copies 2 and 3 take no more activities once they hold this many.
inline constexpr int kActvCopyLimit = 223;

// The slot layout is fixed byte for byte: owners overlay the owner area and
// the work blocks, and the task stack grows down from byte 1984 so that entry
// 15 shares bytes 1504..1535 with the tail of work block 3. The two are never
// in use together (see ActvAddTask).
struct ActvTask {
    ActvTask* parent;        // 0
    ActvTask* child;         // 8: first child
    ActvTask* prevSibling;   // 16
    ActvTask* nextSibling;   // 24
    ActvTask* prev;          // 32: toward the top of the run list (older)
    ActvTask* next;          // 40: toward the bottom (newer)
    std::uint16_t taskCount; // 48: entries in use, emptied ones below the top included
    std::uint16_t serial;    // 50: 0 marks a free slot
    std::uint8_t blockOwner[kActvWorkBlocks];  // 52: owning entry index + 1, 0 free
    std::uint8_t owner[kActvOwnerSize];        // 56..511
    std::uint8_t work[kActvWorkSize * kActvWorkBlocks - 32];  // 512..1503; ActvWork() for blocks
    ActvTaskEntry stack[kActvMaxTasks];        // 1504..2015: stack[15 - i] is entry i
    std::uint8_t spare[16];                    // 2016..2031
    ActvFunc pauseAction;                      // 2032
    ActvFunc destructor;                       // 2040
};
static_assert(sizeof(ActvTask) == kActvSlotSize);
static_assert(offsetof(ActvTask, taskCount) == 48 && offsetof(ActvTask, blockOwner) == 52);
static_assert(offsetof(ActvTask, owner) == kActvOwnerOffset);
static_assert(offsetof(ActvTask, stack) == 1504 && offsetof(ActvTask, pauseAction) == 2032);

// Entry i of the task stack (entry 0 is the main action, at byte 1984).
inline ActvTaskEntry* ActvEntry(ActvTask* a, int i) { return &a->stack[kActvMaxTasks - 1 - i]; }
// Work block b (0..3); block 3's last 32 bytes are entry 15's.
inline std::uint8_t* ActvWork(ActvTask* a, int b) {
    return reinterpret_cast<std::uint8_t*>(a) + kActvWorkOffset + kActvWorkSize * b;
}

// The pool: allocated when the engine starts (not cleared: copy 3's ActvInit
// in the boot clears it) and freed when it stops. Null outside.
extern ActvTask* ActvBlank;
void ActvBlankAlloc();
// Frees the pool and empties the three run lists, which pointed into it.
void ActvBlankFree();

// Summon's parent argument for "the copy's current activity".
inline ActvTask* const ActvNowParent = reinterpret_cast<ActvTask*>(std::intptr_t{-1});
// ActvChkDel's answer when nothing matched.
inline constexpr std::uint16_t kActvNoEntry = 0xFFFF;
// ActvTaskSetWorkGet's answer when no work block could be had.
inline constexpr std::int64_t kActvNoBlock = -1;

// Levels at and above which a copy's activities are paused.
inline constexpr std::uint16_t kActvPauseAt_2_ = 31;
inline constexpr std::uint16_t kActvPauseAt = 40;
inline constexpr std::uint16_t kActvPauseAt_4_ = 35;

// Pause level of copies 2 and 3 (shared: a pause set by one holds for both)
// and copy 4's own.
extern std::uint16_t PrivatePause;
extern std::uint16_t PrivatePause_4_;
// The level of the copy whose manager ran last; read by the frame's later managers.
extern std::uint16_t NowPause;

// Per copy: run list (oldest at the top), live count, current activity,
// the manager's walk position, the running task's function word and entry,
// the serial counter and the flag that the current activity was dismissed.
extern ActvTask* ActivityTop_2_;
extern ActvTask* ActivityBottom_2_;
extern std::int16_t ActvCnt_2_;
extern ActvTask* NowActv_2_;
extern ActvTask* PrivateNowActv_2_;
extern ActvFunc* NowFunc_2_;
extern ActvTaskEntry* FuncWorkPtr_2_;
extern std::uint16_t ActvSerial_2_;
extern bool ActvDismissed_2_;

extern ActvTask* ActivityTop;
extern ActvTask* ActivityBottom;
extern std::int16_t ActvCnt;
extern ActvTask* NowActv;
extern ActvTask* PrivateNowActv;
extern ActvFunc* NowFunc;
extern ActvTaskEntry* FuncWorkPtr;
extern std::uint16_t ActvSerial;
extern bool ActvDismissed;

extern ActvTask* ActivityTop_4_;
extern ActvTask* ActivityBottom_4_;
extern std::int16_t ActvCnt_4_;
extern ActvTask* NowActv_4_;
extern ActvTask* PrivateNowActv_4_;
extern ActvFunc* NowFunc_4_;
extern ActvTaskEntry* FuncWorkPtr_4_;
extern std::uint16_t ActvSerial_4_;
extern bool ActvDismissed_4_;

// Do nothing; told apart by address: EmptyFunc marks a removed entry,
// DummyFunc a missing pause action or destructor.
void EmptyFunc_2_();
void DummyFunc_2_();
void EmptyFunc();
void DummyFunc();
void EmptyFunc_4_();
void DummyFunc_4_();

// Empties the copy's run list and clears its pause level. Copy 3's also
// clears the whole pool, which frees the slots of all three copies.
void ActvInit_2_();
void ActvInit();
void ActvInit_4_();

// A new activity in the lowest free slot, cleared, under the parent as its
// first child (ActvNowParent: the current activity; null: none), at the
// bottom of the run list; null when the pool or the copy is full.
ActvTask* Summon_2_(const ActvDesc* desc, ActvTask* parent);
ActvTask* Summon(const ActvDesc* desc, ActvTask* parent);
ActvTask* Summon_4_(const ActvDesc* desc, ActvTask* parent);

// The copy's per-frame walk.
void ActvManager_2_();
void ActvManager();
void ActvManager_4_();

// Adds a task in the first emptied entry, else on top; 1, or 0 when refused
// (16 entries, or 15 while work block 3 is owned).
int ActvAddTask_2_(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1, std::int64_t w2);
int ActvAddTask(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1, std::int64_t w2);
int ActvAddTask_4_(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1, std::int64_t w2);

// Adds a task that owns the first free work block, cleared; its address goes
// in word 2 and is returned, its number to *block when given. kActvNoBlock,
// with nothing added, when no block or no entry can be had (block 3 is not
// given while entry 15 is in use).
std::int64_t ActvTaskSetWorkGet_2_(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1,
                                   std::int32_t* block = nullptr);
std::int64_t ActvTaskSetWorkGet(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1,
                                std::int32_t* block = nullptr);
std::int64_t ActvTaskSetWorkGet_4_(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1,
                                   std::int32_t* block = nullptr);

// Every entry emptied, count 0, every work block free (contents kept).
void ActvDelAllTask_2_(ActvTask* a);
void ActvDelAllTask(ActvTask* a);
void ActvDelAllTask_4_(ActvTask* a);
// Removes the first entry with the function.
void ActvDelTask_2_(ActvTask* a, ActvFunc f);
void ActvDelTask(ActvTask* a, ActvFunc f);
void ActvDelTask_4_(ActvTask* a, ActvFunc f);
// Removes the entry whose function word this is: it becomes EmptyFunc, the
// count drops only for the topmost entry, its work block is freed.
void ActvDelTaskDirect_2_(ActvTask* a, ActvFunc* funcWord);
void ActvDelTaskDirect(ActvTask* a, ActvFunc* funcWord);
void ActvDelTaskDirect_4_(ActvTask* a, ActvFunc* funcWord);
// The function word of the first entry with the function, or null.
ActvFunc* ActvChkTask_2_(ActvTask* a, ActvFunc f);
ActvFunc* ActvChkTask(ActvTask* a, ActvFunc f);
ActvFunc* ActvChkTask_4_(ActvTask* a, ActvFunc f);

// In the current activity, removes the first entry with the function whose
// 16-bit halves match those the flags select (bit 0: word 0 low = a, 1: word
// 0 high = b, 2: word 1 low = c, 3: word 1 high = d, 4: word 2 low = e,
// 5: word 2 high = f); its index, or kActvNoEntry.
std::uint16_t ActvChkDel_2_(ActvFunc fn, int flags, int a = 0, int b = 0, int c = 0, int d = 0,
                            int e = 0, int f = 0);
std::uint16_t ActvChkDel(ActvFunc fn, int flags, int a = 0, int b = 0, int c = 0, int d = 0,
                         int e = 0, int f = 0);
std::uint16_t ActvChkDel_4_(ActvFunc fn, int flags, int a = 0, int b = 0, int c = 0, int d = 0,
                            int e = 0, int f = 0);

// Runs the destructor (as the current activity), hands the children to the
// parent in its place, unlinks it and frees the slot. A running activity's
// remaining tasks do not run. Null or a free slot: nothing.
void dismiss_2_(ActvTask* a);
void dismiss(ActvTask* a);
void dismiss_4_(ActvTask* a);
// Dismisses every activity of the copy.
void RemoveAllProcess_2_();
void RemoveAllProcess();
void RemoveAllProcess_4_();
// Dismisses every activity of the copy with the function in an entry
// (copy 2: the descriptor's action).
void RemoveProcess_2_(ActvDesc desc);
void RemoveProcess(ActvFunc f);
void RemoveProcess_4_(ActvFunc f);

// Calls the callback once for each activity with the function in an entry,
// that activity being current.
void AllActvProcess_2_(ActvFunc f, ActvFunc callback);
void AllActvProcess(ActvFunc f, ActvFunc callback);
void AllActvProcess_4_(ActvFunc f, ActvFunc callback);
// Every entry with the old function gets the new one.
void AllActvProcessChange_2_(ActvFunc oldFunc, ActvFunc newFunc);
void AllActvProcessChange(ActvFunc oldFunc, ActvFunc newFunc);
void AllActvProcessChange_4_(ActvFunc oldFunc, ActvFunc newFunc);

// The copy's pause level (copies 2 and 3 write the same one).
void SetPause_2_(std::uint16_t level);
void SetPause(std::uint16_t level);
void SetPause_4_(std::uint16_t level);
void DisPause_2_();
void DisPause();
void DisPause_4_();
std::uint16_t GetPause();
std::uint16_t GetPause_4_();

// Every global above back to its fresh-process value; the pool is left as
// it is (tests).
void ActvStateClear();
