/*
 * Runs activities, small cooperative objects that each carry a list of task functions, in three
 * parallel copies (2, 3 and 4). The copies draw their activities from one shared pool of slots but
 * keep separate run lists, and the public functions merely pass the matching Copy to one common
 * implementation. ActvBlankAlloc must make the pool before summoning can succeed. After that, a
 * summon links an activity into its copy's run list and family tree, the manager calls its tasks,
 * and a dismissal unlinks it and frees the slot. Tasks take no arguments and find their activity
 * and words through the copy's "now" globals.
 */
#include "arcade/actv.h"

#include <cstring>
#include <initializer_list>

#include "arcade/assert_log.h"

// The pool all three copies share. A slot is free while its serial is 0, and null here means that
// no pool exists.
ActvTask* ActvBlank = nullptr;

// Copies 2 and 3 share this level and copy 4 has its own. NowPause holds the level seen by
// whichever manager started last.
std::uint16_t PrivatePause = 0;
std::uint16_t PrivatePause_4_ = 0;
std::uint16_t NowPause = 0;

ActvTask* ActivityTop_2_ = nullptr;
ActvTask* ActivityBottom_2_ = nullptr;
std::int16_t ActvCnt_2_ = 0;
// NowActv is the activity whose code is running, and summoning or dismissing moves it for a while.
// PrivateNowActv is the manager's own place in the run list and stays put meanwhile.
ActvTask* NowActv_2_ = nullptr;
ActvTask* PrivateNowActv_2_ = nullptr;
ActvFunc* NowFunc_2_ = nullptr;
ActvTaskEntry* FuncWorkPtr_2_ = nullptr;
// The number for the next activity. Since 0 marks a free slot, it is never handed out.
std::uint16_t ActvSerial_2_ = 0;
bool ActvDismissed_2_ = false;

ActvTask* ActivityTop = nullptr;
ActvTask* ActivityBottom = nullptr;
std::int16_t ActvCnt = 0;
ActvTask* NowActv = nullptr;
ActvTask* PrivateNowActv = nullptr;
ActvFunc* NowFunc = nullptr;
ActvTaskEntry* FuncWorkPtr = nullptr;
std::uint16_t ActvSerial = 0;
bool ActvDismissed = false;

ActvTask* ActivityTop_4_ = nullptr;
ActvTask* ActivityBottom_4_ = nullptr;
std::int16_t ActvCnt_4_ = 0;
ActvTask* NowActv_4_ = nullptr;
ActvTask* PrivateNowActv_4_ = nullptr;
ActvFunc* NowFunc_4_ = nullptr;
ActvTaskEntry* FuncWorkPtr_4_ = nullptr;
std::uint16_t ActvSerial_4_ = 0;
bool ActvDismissed_4_ = false;

// Empty bodies, but distinct functions: their addresses are what matters.
// The volatile store keeps a linker or compiler from folding them together.
namespace {
volatile int g_funcMark = 0;
}
void EmptyFunc_2_() { g_funcMark = 1; }
void DummyFunc_2_() { g_funcMark = 2; }
void EmptyFunc() { g_funcMark = 3; }
void DummyFunc() { g_funcMark = 4; }
void EmptyFunc_4_() { g_funcMark = 5; }
void DummyFunc_4_() { g_funcMark = 6; }

namespace {

// One copy's globals and rules; every operation below is written once over it.
struct Copy {
    int id;  // 2, 3 or 4
    ActvTask*& top;
    ActvTask*& bottom;
    std::int16_t& count;
    ActvTask*& now;
    // The manager's place in the run list, from which it finds the next activity.
    ActvTask*& walk;
    ActvFunc*& nowFunc;
    ActvTaskEntry*& funcWork;
    std::uint16_t& pause;
    std::uint16_t& serial;
    bool& dismissed;
    // The empty function marks a vacant entry inside the task list; the dummy stands in for a
    // callback that the descriptor leaves out. The two must differ, or freeEntry would take a main
    // action that was left out for a vacancy.
    ActvFunc empty;
    ActvFunc dummy;
    // From this pause level on, the manager treats the copy as paused.
    std::uint16_t pauseAt;
    bool reports;  // copy 2 reports its broken invariants
};

// The members are references to the globals above, so code working through a constant Copy still
// changes the live state.
constexpr Copy kCopy2{2,           ActivityTop_2_,    ActivityBottom_2_, ActvCnt_2_,
                      NowActv_2_,  PrivateNowActv_2_, NowFunc_2_,        FuncWorkPtr_2_,
                      PrivatePause, ActvSerial_2_,    ActvDismissed_2_,  EmptyFunc_2_,
                      DummyFunc_2_, kActvPauseAt_2_,  true};
constexpr Copy kCopy3{3,         ActivityTop,    ActivityBottom, ActvCnt,
                      NowActv,   PrivateNowActv, NowFunc,        FuncWorkPtr,
                      PrivatePause, ActvSerial,  ActvDismissed,  EmptyFunc,
                      DummyFunc, kActvPauseAt,   false};
constexpr Copy kCopy4{4,            ActivityTop_4_,    ActivityBottom_4_, ActvCnt_4_,
                      NowActv_4_,   PrivateNowActv_4_, NowFunc_4_,        FuncWorkPtr_4_,
                      PrivatePause_4_, ActvSerial_4_,  ActvDismissed_4_,  EmptyFunc_4_,
                      DummyFunc_4_, kActvPauseAt_4_,   false};

// The location texts passed in name copy 2's functions even in shared code, which fits because
// only that copy reports.
void report(const Copy& c, bool failed, const char* location, const char* message,
            std::int64_t value) {
    if (c.reports) AssertLog(failed ? 1 : 0, location, message, value);
}

std::int64_t addressOf(const void* p) { return std::int64_t(reinterpret_cast<std::intptr_t>(p)); }

// Forgets the links only. The slots keep their serials and so stay taken until something clears
// the pool.
void emptyRunList(const Copy& c) {
    c.top = nullptr;
    c.bottom = nullptr;
    c.count = 0;
}

void init(const Copy& c) {
    emptyRunList(c);
    c.pause = 0;
}

bool holds(ActvTask* a, ActvFunc f) {
    for (int i = 0; i < a->taskCount; ++i) {
        if (ActvEntry(a, i)->func == f) return true;
    }
    return false;
}

// The entry a new task goes into, or -1 when the activity is full. Entry 15
// lies on the tail of work block 3, so it cannot be opened while block 3 is
// owned.
int freeEntry(const Copy& c, ActvTask* a) {
    // The lowest vacancy is reused before the list grows: with 5 entries and entry 2 vacant the
    // result is 2, with none vacant it is 5.
    for (int i = 0; i < a->taskCount; ++i) {
        if (ActvEntry(a, i)->func == c.empty) return i;
    }
    const int top = a->taskCount;
    if (top >= kActvMaxTasks) return -1;
    if (top == kActvMaxTasks - 1 && a->blockOwner[kActvWorkBlocks - 1] != 0) return -1;
    return top;
}

void fillEntry(ActvTask* a, int i, ActvFunc f, std::int64_t w0, std::int64_t w1,
               std::int64_t w2) {
    // Only an entry just past the end lengthens the list; filling a vacancy leaves the count as it
    // was.
    if (i == a->taskCount) ++a->taskCount;
    ActvTaskEntry* e = ActvEntry(a, i);
    e->func = f;
    e->word[0] = w0;
    e->word[1] = w1;
    e->word[2] = w2;
}

int addTask(const Copy& c, ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1,
            std::int64_t w2) {
    const int i = freeEntry(c, a);
    if (i < 0) {
        report(c, true, "ActvAddTask_2_", "Task is Too Many", a->taskCount);
        return 0;
    }
    fillEntry(a, i, f, w0, w1, w2);
    return 1;
}

// Gives a new task a zeroed work block, whose address is both returned and kept in the task's
// third word. Block and entry are both found before anything is changed, so a refusal leaves the
// activity as it was.
std::int64_t taskSetWorkGet(const Copy& c, ActvTask* a, ActvFunc f, std::int64_t w0,
                            std::int64_t w1, std::int32_t* block) {
    int b = 0;
    while (b < kActvWorkBlocks && a->blockOwner[b] != 0) ++b;
    if (b == kActvWorkBlocks) return kActvNoBlock;
    const int i = freeEntry(c, a);
    if (i < 0) {
        report(c, true, "ActvAddTask_2_", "Task is Too Many", a->taskCount);
        return kActvNoBlock;
    }
    // Block 3 is refused while entry 15 is (or would now be) in use.
    const int countAfter = i == a->taskCount ? i + 1 : a->taskCount;
    // freeEntry refuses entry 15 only when block 3 is already owned. Here block 3 is still free:
    // with 15 entries and no vacancy, i is 15 and countAfter 16, so this test has to refuse.
    if (b == kActvWorkBlocks - 1 && countAfter == kActvMaxTasks) return kActvNoBlock;

    // A vacant entry should own no block, since deleting a task releases its block. A leftover
    // owner is reported, but the work goes on.
    bool alreadyOwns = false;
    for (int k = 0; k < kActvWorkBlocks; ++k) alreadyOwns |= a->blockOwner[k] == i + 1;
    report(c, alreadyOwns, "Error", "Error", i);

    std::uint8_t* work = ActvWork(a, b);
    // Owners are stored as entry number plus one, so that 0 can mean a free block; entry 0 is
    // owner 1.
    a->blockOwner[b] = std::uint8_t(i + 1);
    if (block) *block = b;
    std::memset(work, 0, kActvWorkSize);
    fillEntry(a, i, f, w0, w1, addressOf(work));
    return addressOf(work);
}

void delAllTask(const Copy& c, ActvTask* a) {
    // runEntries may be in the middle of this list when a task calls this. It goes on down by its
    // own index, so the lower entries must hold a harmless function and not just fall outside the
    // count.
    for (int i = 0; i < a->taskCount; ++i) ActvEntry(a, i)->func = c.empty;
    a->taskCount = 0;
    std::memset(a->blockOwner, 0, sizeof a->blockOwner);
}

// The index of the entry whose function word this is, counted down from
// entry 0 (floor division, so a word above entry 0 gives a negative index).
int entryIndex(ActvTask* a, ActvFunc* funcWord) {
    const auto base = reinterpret_cast<std::intptr_t>(&ActvEntry(a, 0)->func);
    const auto word = reinterpret_cast<std::intptr_t>(funcWord);
    // Entries lie downwards in memory from entry 0, hence base minus word: two entry sizes below
    // gives 2. Plain division would round half a size above entry 0 to 0, so the negative branch
    // rounds away from zero and gives -1.
    const std::intptr_t diff = base - word;
    const std::intptr_t size = std::intptr_t(sizeof(ActvTaskEntry));
    return int(diff >= 0 ? diff / size : -((-diff + size - 1) / size));
}

void delTaskDirect(const Copy& c, ActvTask* a, ActvFunc* funcWord) {
    const int i = entryIndex(a, funcWord);
    // Deleting entry 0, the main action, is reported but still carried out.
    report(c, i == 0, "actv.c  ActvDelTaskDirect_2_()", "Illegal Function Deleting!", i);
    *funcWord = c.empty;
    // The word itself is already emptied here, even if it is no entry of this activity; only the
    // count and the blocks are left alone in that case.
    if (i < 0 || i >= kActvMaxTasks) return;
    // Only deleting the last entry shortens the list. With 5 entries, deleting 3 and then 4 leaves
    // a count of 4, with entry 3 as a vacancy inside it.
    if (i == a->taskCount - 1) --a->taskCount;
    for (int b = 0; b < kActvWorkBlocks; ++b) {
        if (a->blockOwner[b] == i + 1) {
            a->blockOwner[b] = 0;
            break;
        }
    }
}

// Returns the address of the function word, the form delTaskDirect takes, for the lowest matching
// entry, or null.
ActvFunc* chkTask(ActvTask* a, ActvFunc f) {
    for (int i = 0; i < a->taskCount; ++i) {
        if (ActvEntry(a, i)->func == f) return &ActvEntry(a, i)->func;
    }
    return nullptr;
}

// Removes one entry at most, even when several hold the same function. An unknown function changes
// nothing.
void delTask(const Copy& c, ActvTask* a, ActvFunc f) {
    ActvFunc* word = chkTask(a, f);
    report(c, word == nullptr, "ActvDelTask_2_", "Process is Unknown", 0);
    if (word) delTaskDirect(c, a, word);
}

// With word 0x00050003 the low half is 3 and the high half 5. The wanted value is cut to 16 bits
// as well, so -1 matches 0xFFFF.
bool halfMatches(std::int64_t word, bool high, int want) {
    const auto half = std::uint16_t(std::uint64_t(word) >> (high ? 16 : 0));
    return half == std::uint16_t(want);
}

// Deletes the first task of the current activity that has this function and the wanted halves, and
// returns its entry number. It reads the "now" pointer without a test, so it must be called while
// an activity is current.
std::uint16_t chkDel(const Copy& c, ActvFunc fn, int flags, const int (&want)[6]) {
    ActvTask* a = c.now;
    for (int i = 0; i < a->taskCount; ++i) {
        ActvTaskEntry* e = ActvEntry(a, i);
        if (e->func != fn) continue;
        bool match = true;
        // Bit k of flags selects half k: bit 3 tests the high half of word 1 against want[3]. With
        // flags 0 the function alone decides.
        for (int k = 0; k < 6 && match; ++k) {
            if (flags & (1 << k)) match = halfMatches(e->word[k / 2], k % 2 == 1, want[k]);
        }
        if (match) {
            delTaskDirect(c, a, &e->func);
            return std::uint16_t(i);
        }
    }
    return kActvNoEntry;
}

ActvTask* summon(const Copy& c, const ActvDesc* desc, ActvTask* parent) {
    // Copies 2 and 3 keep a slot in reserve. Copy 2 tests before it takes or
    // links anything, so a refusal leaves no half-made activity behind.
    if (c.id != 4 && c.count >= kActvCopyLimit) return nullptr;
    // Before the pool is made (or after it is freed) nothing can be summoned.
    if (!ActvBlank) return nullptr;
    ActvTask* a = nullptr;
    for (int s = 0; s < kActvSlots; ++s) {
        if (ActvBlank[s].serial == 0) {
            a = &ActvBlank[s];
            break;
        }
    }
    if (!a) return nullptr;
    // Clears what the slot's last user left behind, such as links, work blocks and block owners;
    // the code below sets only some of the fields.
    std::memset(static_cast<void*>(a), 0, sizeof *a);

    // ActvNowParent is a marker, not an activity. When nothing is current it turns into null, and
    // the new activity has no parent.
    if (parent == ActvNowParent) parent = c.now;
    if (parent) {
        a->parent = parent;
        // A new child goes to the front, so siblings stand newest first, while the run list below
        // keeps the order of summoning.
        a->nextSibling = parent->child;
        if (parent->child) parent->child->prevSibling = a;
        parent->child = a;
    }
    a->prev = c.bottom;
    if (c.bottom) {
        c.bottom->next = a;
    } else {
        c.top = a;
    }
    c.bottom = a;

    // The 16-bit counter wraps from 65535 to 0; an activity given 0 would look like a free slot
    // and be overwritten by the next summon.
    if (c.serial == 0) c.serial = 1;
    a->serial = c.serial++;
    ++c.count;

    // The new activity is current while its constructor runs, so a summon with ActvNowParent in
    // there makes a child of it. The caller's activity is put back afterwards.
    ActvTask* const before = c.now;
    c.now = a;
    // Callbacks are never left null: the manager and dismissImpl call them untested, and the
    // manager compares with the dummy to see whether a pause action was given.
    a->destructor = desc->destructor ? desc->destructor : c.dummy;
    a->pauseAction = desc->pause ? desc->pause : c.dummy;
    ActvEntry(a, 0)->func = desc->action ? desc->action : c.dummy;
    a->taskCount = 1;
    // Runs last, with entry 0 already taken by the main action, so tasks added by the constructor
    // start at entry 1.
    if (desc->constructor) desc->constructor(a);
    c.now = before;
    return a;
}

// Runs entries top down to `last`, stopping once the activity is dismissed.
void runEntries(const Copy& c, ActvTask* a, int last) {
    // The count is read once. A task appended during the run waits for the next pass, while one
    // put into a lower vacancy still runs in this one. The main action in entry 0 comes last.
    for (int i = a->taskCount - 1; i >= last; --i) {
        ActvTaskEntry* e = ActvEntry(a, i);
        c.nowFunc = &e->func;
        c.funcWork = e;
        e->func();
        if (c.dismissed) return;
    }
}

void manager(const Copy& c) {
    NowPause = c.pause;
    if (!c.top) return;
    // The next link is read after the tasks have run, so an activity appended meanwhile is still
    // reached. Dismissal leaves the slot's own next link in place, which lets the walk go on from
    // an activity that has just removed itself.
    for (ActvTask* a = c.top; a; a = c.walk->next) {
        c.walk = a;
        c.now = a;
        c.dismissed = false;
        // The level is read anew for each activity, so a pause set by one task already holds for
        // the activities after it. While copy 3 or 4 is paused, an activity without a pause action
        // does not run at all.
        if (c.pause < c.pauseAt) {
            runEntries(c, a, 0);
        } else if (c.id == 2) {
            // Paused activities of copy 2 run this alone; none of their tasks is called.
            a->pauseAction();
        } else if (a->pauseAction != c.dummy) {
            // The main action waits; the other tasks and the pause action go on.
            runEntries(c, a, 1);
            // One of the tasks may have dismissed the activity, and its pause action must not run
            // after its destructor.
            if (!c.dismissed) {
                c.nowFunc = &a->pauseAction;
                a->pauseAction();
            }
        }
        report(c, c.now != c.walk, "ActvManager_2_()", "NowActv_2_ is Changed", addressOf(c.now));
    }
}

// Takes an activity out of the family tree without losing its children. If B among siblings A, B,
// C has children X and Y, the result is A, X, Y, C; without children it is A, C. Children of an
// activity without a parent end up with no parent either.
void unlinkFamily(ActvTask* a) {
    ActvTask* const parent = a->parent;
    ActvTask* first = a->child;
    ActvTask* last = a->child;
    if (first) {
        // The children take its place among its siblings, in their order.
        for (ActvTask* ch = first; ch; ch = ch->nextSibling) {
            ch->parent = parent;
            last = ch;
        }
        first->prevSibling = a->prevSibling;
        last->nextSibling = a->nextSibling;
    } else {
        first = a->nextSibling;
        last = a->prevSibling;
    }
    // Only the first sibling is pointed at by the parent, so the parent's link changes just when
    // nothing stands before this activity.
    if (a->prevSibling) {
        a->prevSibling->nextSibling = first;
    } else if (parent && parent->child == a) {
        parent->child = first;
    }
    if (a->nextSibling) a->nextSibling->prevSibling = last;
}

void unlinkRunList(const Copy& c, ActvTask* a) {
    if (a->prev) {
        a->prev->next = a->next;
    } else {
        c.top = a->next;
    }
    if (a->next) {
        a->next->prev = a->prev;
    } else {
        c.bottom = a->prev;
    }
    // From here on the next summon in any copy may take the slot. The activity's own next link is
    // kept on purpose, as the walks still read it.
    a->serial = 0;
    --c.count;
    report(c, c.count < 0, "ActvInawake_2_()", "Activity Underflow", c.count);
}

void dismissImpl(const Copy& c, ActvTask* a) {
    if (!a) {
        report(c, true, "dismiss_2_()", "NULL DELETED", 0);
        return;
    }
    // A free slot: never made, or dismissed already. Dismissing it again
    // would unlink it twice and count it down twice.
    if (!a->destructor || a->serial == 0) return;
    ActvTask* const before = c.now;
    c.now = a;
    // Runs while the activity is current and still linked, so the destructor can reach its parent
    // and children. It must not dismiss its own activity: the serial is not yet 0, so the call
    // would start over.
    a->destructor();
    unlinkFamily(a);
    unlinkRunList(c, a);
    c.now = before;
    // Set only when the current activity dismissed itself; runEntries then skips its remaining
    // tasks. Dismissing another activity does not stop the caller.
    if (before == a) c.dismissed = true;
}

template <typename Pred>
void removeWhere(const Copy& c, Pred pick) {
    // Taken before the dismissal, which frees the slot, so that the walk does not depend on it
    // afterwards.
    ActvTask* next = nullptr;
    for (ActvTask* a = c.top; a; a = next) {
        next = a->next;
        if (pick(a)) dismissImpl(c, a);
    }
}

// The callback gets no argument and finds its activity through the "now" global. It is called once
// per activity, even if several entries hold the function.
void allProcess(const Copy& c, ActvFunc f, ActvFunc callback) {
    ActvTask* const before = c.now;
    // The walk advances through the "now" pointer, so a callback has to leave it on an activity of
    // this run list.
    for (ActvTask* a = c.top; a; a = c.now->next) {
        c.now = a;
        if (holds(a, f)) callback();
    }
    c.now = before;
}

// Swaps the function only: words, work blocks and the entry count stay. Changing to the empty
// function therefore makes a vacancy whose block is still owned, unlike delTaskDirect.
void allProcessChange(const Copy& c, ActvFunc oldFunc, ActvFunc newFunc) {
    for (ActvTask* a = c.top; a; a = a->next) {
        for (int i = 0; i < a->taskCount; ++i) {
            if (ActvEntry(a, i)->func == oldFunc) ActvEntry(a, i)->func = newFunc;
        }
    }
}

void clearCopy(const Copy& c) {
    init(c);
    c.now = nullptr;
    c.walk = nullptr;
    c.nowFunc = nullptr;
    c.funcWork = nullptr;
    c.serial = 0;
    c.dismissed = false;
}

}  // namespace

// Frees an earlier pool first, so a repeated call replaces it and drops all activities in it.
void ActvBlankAlloc() {
    ActvBlankFree();
    ActvBlank = new ActvTask[kActvSlots];
}

// The activities' destructors are not called; a caller that needs them must dismiss everything
// first. The run lists are emptied because they would point into freed memory. Pause levels and
// serial counters stay.
void ActvBlankFree() {
    delete[] ActvBlank;
    ActvBlank = nullptr;
    for (const Copy* c : {&kCopy2, &kCopy3, &kCopy4}) {
        emptyRunList(*c);
        c->now = nullptr;
        c->walk = nullptr;
    }
}

// Resets the globals and leaves the pool and its slots alone.
void ActvStateClear() {
    clearCopy(kCopy2);
    clearCopy(kCopy3);
    clearCopy(kCopy4);
    NowPause = 0;
}

void ActvInit_2_() { init(kCopy2); }
// Clears the slots of all three copies but empties only copy 3's run list, so it belongs before
// the other copies summon anything.
void ActvInit() {
    if (ActvBlank) std::memset(static_cast<void*>(ActvBlank), 0, sizeof(ActvTask) * kActvSlots);
    init(kCopy3);
}
void ActvInit_4_() { init(kCopy4); }

ActvTask* Summon_2_(const ActvDesc* desc, ActvTask* parent) { return summon(kCopy2, desc, parent); }
ActvTask* Summon(const ActvDesc* desc, ActvTask* parent) { return summon(kCopy3, desc, parent); }
ActvTask* Summon_4_(const ActvDesc* desc, ActvTask* parent) { return summon(kCopy4, desc, parent); }

void ActvManager_2_() { manager(kCopy2); }
void ActvManager() { manager(kCopy3); }
void ActvManager_4_() { manager(kCopy4); }

int ActvAddTask_2_(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1, std::int64_t w2) {
    return addTask(kCopy2, a, f, w0, w1, w2);
}
int ActvAddTask(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1, std::int64_t w2) {
    return addTask(kCopy3, a, f, w0, w1, w2);
}
int ActvAddTask_4_(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1, std::int64_t w2) {
    return addTask(kCopy4, a, f, w0, w1, w2);
}

std::int64_t ActvTaskSetWorkGet_2_(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1,
                                   std::int32_t* block) {
    return taskSetWorkGet(kCopy2, a, f, w0, w1, block);
}
std::int64_t ActvTaskSetWorkGet(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1,
                                std::int32_t* block) {
    return taskSetWorkGet(kCopy3, a, f, w0, w1, block);
}
std::int64_t ActvTaskSetWorkGet_4_(ActvTask* a, ActvFunc f, std::int64_t w0, std::int64_t w1,
                                   std::int32_t* block) {
    return taskSetWorkGet(kCopy4, a, f, w0, w1, block);
}

void ActvDelAllTask_2_(ActvTask* a) { delAllTask(kCopy2, a); }
void ActvDelAllTask(ActvTask* a) { delAllTask(kCopy3, a); }
void ActvDelAllTask_4_(ActvTask* a) { delAllTask(kCopy4, a); }

void ActvDelTask_2_(ActvTask* a, ActvFunc f) { delTask(kCopy2, a, f); }
void ActvDelTask(ActvTask* a, ActvFunc f) { delTask(kCopy3, a, f); }
void ActvDelTask_4_(ActvTask* a, ActvFunc f) { delTask(kCopy4, a, f); }

void ActvDelTaskDirect_2_(ActvTask* a, ActvFunc* w) { delTaskDirect(kCopy2, a, w); }
void ActvDelTaskDirect(ActvTask* a, ActvFunc* w) { delTaskDirect(kCopy3, a, w); }
void ActvDelTaskDirect_4_(ActvTask* a, ActvFunc* w) { delTaskDirect(kCopy4, a, w); }

ActvFunc* ActvChkTask_2_(ActvTask* a, ActvFunc f) { return chkTask(a, f); }
ActvFunc* ActvChkTask(ActvTask* a, ActvFunc f) { return chkTask(a, f); }
ActvFunc* ActvChkTask_4_(ActvTask* a, ActvFunc f) { return chkTask(a, f); }

// The six values are the low and high halves of words 0, 1 and 2 in turn. Flags 5 compares a with
// the low half of word 0 and c with that of word 1.
std::uint16_t ActvChkDel_2_(ActvFunc fn, int flags, int a, int b, int c, int d, int e, int f) {
    return chkDel(kCopy2, fn, flags, {a, b, c, d, e, f});
}
std::uint16_t ActvChkDel(ActvFunc fn, int flags, int a, int b, int c, int d, int e, int f) {
    return chkDel(kCopy3, fn, flags, {a, b, c, d, e, f});
}
std::uint16_t ActvChkDel_4_(ActvFunc fn, int flags, int a, int b, int c, int d, int e, int f) {
    return chkDel(kCopy4, fn, flags, {a, b, c, d, e, f});
}

void dismiss_2_(ActvTask* a) { dismissImpl(kCopy2, a); }
void dismiss(ActvTask* a) { dismissImpl(kCopy3, a); }
void dismiss_4_(ActvTask* a) { dismissImpl(kCopy4, a); }

void RemoveAllProcess_2_() { removeWhere(kCopy2, [](ActvTask*) { return true; }); }
void RemoveAllProcess() { removeWhere(kCopy3, [](ActvTask*) { return true; }); }
void RemoveAllProcess_4_() { removeWhere(kCopy4, [](ActvTask*) { return true; }); }

// Only the descriptor's action is used. An activity goes when any of its entries holds that
// function, not just its main one.
void RemoveProcess_2_(ActvDesc desc) {
    removeWhere(kCopy2, [&](ActvTask* a) { return holds(a, desc.action); });
}
void RemoveProcess(ActvFunc f) {
    removeWhere(kCopy3, [&](ActvTask* a) { return holds(a, f); });
}
void RemoveProcess_4_(ActvFunc f) {
    removeWhere(kCopy4, [&](ActvTask* a) { return holds(a, f); });
}

void AllActvProcess_2_(ActvFunc f, ActvFunc cb) { allProcess(kCopy2, f, cb); }
void AllActvProcess(ActvFunc f, ActvFunc cb) { allProcess(kCopy3, f, cb); }
void AllActvProcess_4_(ActvFunc f, ActvFunc cb) { allProcess(kCopy4, f, cb); }

void AllActvProcessChange_2_(ActvFunc o, ActvFunc n) { allProcessChange(kCopy2, o, n); }
void AllActvProcessChange(ActvFunc o, ActvFunc n) { allProcessChange(kCopy3, o, n); }
void AllActvProcessChange_4_(ActvFunc o, ActvFunc n) { allProcessChange(kCopy4, o, n); }

// Copies 2 and 3 write the same level, so pausing or resuming one also moves the other; each still
// compares it with its own threshold.
void SetPause_2_(std::uint16_t level) { PrivatePause = level; }
void SetPause(std::uint16_t level) { PrivatePause = level; }
void SetPause_4_(std::uint16_t level) { PrivatePause_4_ = level; }
void DisPause_2_() { PrivatePause = 0; }
void DisPause() { PrivatePause = 0; }
void DisPause_4_() { PrivatePause_4_ = 0; }
std::uint16_t GetPause() { return PrivatePause; }
std::uint16_t GetPause_4_() { return PrivatePause_4_; }
