/*
 * Runs three parallel sets of activity functions, suffixed _2_, unsuffixed and _4_, which keep
 * separate run lists, counts and serial counters but take their slots from the one ActvBlank pool.
 * Behaviour they share goes through a table of function and global pointers, one row per copy, and
 * is tested once per row; behaviour that crosses copies sits in plain fixture tests. Task
 * functions take no arguments, so they reach the copy under test through g_api and append to
 * g_log, where the running activity's letter is followed by the task's mark. A test that works on
 * several copies must therefore switch g_api before anything that logs runs.
 */
#include "arcade/actv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "arcade/assert_log.h"

namespace {

// One copy's functions and globals, so that behaviour all copies share is
// tested once for each.
struct CopyApi {
    // Becomes the suffix of the parameterised test's name, so GoogleTest needs it to be unique and
    // made of letters, digits or underscores.
    const char* name;
    // Tested where the copies differ: copy 2 writes to the assert log in cases the others pass
    // over silently, and copy 4 may fill the whole pool.
    int id;
    ActvTask* (*summon)(const ActvDesc*, ActvTask*);
    void (*manager)();
    int (*addTask)(ActvTask*, ActvFunc, std::int64_t, std::int64_t, std::int64_t);
    // Returns the block's address as an integer, or kActvNoBlock when refused. The last argument
    // may be null; otherwise it receives the block's index, and a refusal leaves it untouched.
    std::int64_t (*workGet)(ActvTask*, ActvFunc, std::int64_t, std::int64_t, std::int32_t*);
    void (*delAll)(ActvTask*);
    void (*delTask)(ActvTask*, ActvFunc);
    void (*delDirect)(ActvTask*, ActvFunc*);
    ActvFunc* (*chkTask)(ActvTask*, ActvFunc);
    // Takes the function, the flags and six half-word values. It has no activity parameter: it
    // searches the current activity and returns the index of the entry it removed, or
    // kActvNoEntry.
    std::uint16_t (*chkDel)(ActvFunc, int, int, int, int, int, int, int);
    void (*dismiss)(ActvTask*);
    void (*removeAll)();
    void (*allProcess)(ActvFunc, ActvFunc);
    void (*allChange)(ActvFunc, ActvFunc);
    void (*init)();
    void (*setPause)(std::uint16_t);
    // These point at the copy's globals instead of holding their values, so a test reads live
    // state through a const row and can also set it, as it does with now and serial.
    ActvTask** top;
    ActvTask** bottom;
    std::int16_t* count;
    ActvTask** now;
    ActvFunc** nowFunc;
    ActvTaskEntry** funcWork;
    std::uint16_t* serial;
    // Marks a removed entry, while dummy fills in for a missing pause action or destructor. Both
    // are recognised by address, so they must differ.
    ActvFunc empty;
    ActvFunc dummy;
};

// The order matters: plain tests use kCopies[0], [1] and [2] as copies 2, 3 and 4, and the pause
// test pairs the same index with its expected results.
const CopyApi kCopies[] = {
    {"copy2", 2, Summon_2_, ActvManager_2_, ActvAddTask_2_, ActvTaskSetWorkGet_2_,
     ActvDelAllTask_2_, ActvDelTask_2_, ActvDelTaskDirect_2_, ActvChkTask_2_, ActvChkDel_2_,
     dismiss_2_, RemoveAllProcess_2_, AllActvProcess_2_, AllActvProcessChange_2_, ActvInit_2_,
     SetPause_2_, &ActivityTop_2_, &ActivityBottom_2_, &ActvCnt_2_, &NowActv_2_, &NowFunc_2_,
     &FuncWorkPtr_2_, &ActvSerial_2_, EmptyFunc_2_, DummyFunc_2_},
    {"copy3", 3, Summon, ActvManager, ActvAddTask, ActvTaskSetWorkGet, ActvDelAllTask,
     ActvDelTask, ActvDelTaskDirect, ActvChkTask, ActvChkDel, dismiss, RemoveAllProcess,
     AllActvProcess, AllActvProcessChange, ActvInit, SetPause, &ActivityTop, &ActivityBottom,
     &ActvCnt, &NowActv, &NowFunc, &FuncWorkPtr, &ActvSerial, EmptyFunc, DummyFunc},
    {"copy4", 4, Summon_4_, ActvManager_4_, ActvAddTask_4_, ActvTaskSetWorkGet_4_,
     ActvDelAllTask_4_, ActvDelTask_4_, ActvDelTaskDirect_4_, ActvChkTask_4_, ActvChkDel_4_,
     dismiss_4_, RemoveAllProcess_4_, AllActvProcess_4_, AllActvProcessChange_4_, ActvInit_4_,
     SetPause_4_, &ActivityTop_4_, &ActivityBottom_4_, &ActvCnt_4_, &NowActv_4_, &NowFunc_4_,
     &FuncWorkPtr_4_, &ActvSerial_4_, EmptyFunc_4_, DummyFunc_4_},
};

// What the tasks below saw. The copy under test tells them where to look.
const CopyApi* g_api = nullptr;
// Entries are kept in the order in which they were made, so comparing the joined text checks the
// running order as well as what ran.
std::vector<std::string> g_log;
ActvTask* g_ctorSlot = nullptr;
ActvTask* g_ctorNow = nullptr;
ActvTask* g_dtorNow = nullptr;
// An input, not a result: the test sets it before the manager runs TaskDismissOther. resetAll puts
// it back to null.
ActvTask* g_toDismiss = nullptr;
const ActvDesc* g_toSummon = nullptr;

// The activity's tag: the first byte of its owner area, set by the test.
std::string tag() { return std::string(1, char((*g_api->now)->owner[0])); }

// Running this for an activity tagged 'a' logs "aA". As tag() dereferences the current activity,
// the logging tasks may only run while one is set.
void TaskA() { g_log.push_back(tag() + "A"); }
void TaskB() { g_log.push_back(tag() + "B"); }
void TaskC() { g_log.push_back(tag() + "C"); }
void TaskWords() {
    // The manager points at the running entry and its function word.
    ActvTaskEntry* e = *g_api->funcWork;
    EXPECT_EQ(&e->func, *g_api->nowFunc);
    EXPECT_EQ(*g_api->nowFunc, &e->func);
    g_log.push_back(tag() + "W" + std::to_string(e->word[0]));
}
// Passes the address of the running function word, not the function, so exactly this entry goes
// even if another entry holds the same function.
void TaskRemoveSelf() {
    g_log.push_back(tag() + "R");
    g_api->delDirect(*g_api->now, *g_api->nowFunc);
}
// Logs before dismissing, while the activity is still the live, current one that tag() reads.
void TaskDismissSelf() {
    g_log.push_back(tag() + "X");
    g_api->dismiss(*g_api->now);
}
void TaskDismissOther() {
    g_log.push_back(tag() + "O");
    g_api->dismiss(g_toDismiss);
}
void TaskSummon() {
    g_log.push_back(tag() + "S");
    ActvTask* a = g_api->summon(g_toSummon, nullptr);
    // Summon returns a cleared slot, so the tag can only be written afterwards. That is early
    // enough, as the new activity first runs when the walk reaches it.
    if (a) a->owner[0] = 'n';
}
void PauseP() { g_log.push_back(tag() + "P"); }
// Does not log: the slot has just been cleared and gets its tag only after summon returns, so
// tag() would give a zero byte here.
void Ctor(ActvTask* slot) {
    g_ctorSlot = slot;
    g_ctorNow = *g_api->now;
}
// Reading the tag here relies on the destructor running while the slot is current and its owner
// area still intact.
void Dtor() {
    g_dtorNow = *g_api->now;
    g_log.push_back(tag() + "~");
}

// The fields are, in order, the action, the pause action, the constructor and the destructor.
const ActvDesc kPlain{TaskA, nullptr, nullptr, nullptr};
const ActvDesc kWithDtor{TaskA, nullptr, nullptr, Dtor};
const ActvDesc kPausable{TaskA, PauseP, nullptr, nullptr};
const ActvDesc kFull{TaskA, PauseP, Ctor, Dtor};
const ActvDesc kKeepsGoing{TaskA, TaskA, nullptr, nullptr};  // like a fade: pause action = action

// Also called between the cases of table-driven tests. Copy 3's init frees the slots of all
// copies, so each case starts with an unused pool. The logs are emptied after the inits, so
// nothing they report counts against the test.
void resetAll() {
    ActvStateClear();
    ActvInit_2_();
    ActvInit();
    ActvInit_4_();
    AssertLogClear();
    g_log.clear();
    g_ctorSlot = g_ctorNow = g_dtorNow = g_toDismiss = nullptr;
    g_toSummon = &kPlain;
}

class ActvTest : public ::testing::Test {
protected:
    // The pool has to exist before resetAll, since ActvInit clears its slots. Copy 3 is the
    // default for g_api, so that a plain test without a choice of its own still has a valid row.
    void SetUp() override {
        ActvBlankAlloc();
        resetAll();
        g_api = &kCopies[1];
    }
    void TearDown() override {
        ActvBlankFree();
        ActvStateClear();
    }
};

class ActvCopyTest : public ActvTest, public ::testing::WithParamInterface<CopyApi> {
protected:
    void SetUp() override {
        ActvTest::SetUp();
        // Has to follow the base SetUp, which points g_api at copy 3 whatever the parameter is.
        g_api = &GetParam();
    }
    const CopyApi& api() const { return GetParam(); }
    ActvTask* make(char name, const ActvDesc& desc = kPlain, ActvTask* parent = nullptr) {
        ActvTask* a = api().summon(&desc, parent);
        // EXPECT, because ASSERT macros return without a value and so cannot be used in a function
        // that returns a pointer. A failed summon is recorded and null goes back to the caller.
        EXPECT_NE(a, nullptr);
        if (a) a->owner[0] = std::uint8_t(name);
        return a;
    }
    // Joins the entries with single spaces: {"aB", "aA"} becomes "aB aA".
    std::string log() const {
        std::string s;
        for (const auto& e : g_log) s += (s.empty() ? "" : " ") + e;
        return s;
    }
    // Pointer subtraction counts in whole ActvTask slots, so the argument must point into the
    // pool.
    int slotOf(const ActvTask* a) const { return int(a - ActvBlank); }
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would print the
// raw bytes of the struct.
void PrintTo(const CopyApi& c, std::ostream* os) { *os << c.name; }

std::string copyName(const ::testing::TestParamInfo<CopyApi>& info) { return info.param.name; }

// ---- Summon ---------------------------------------------------------------

TEST_P(ActvCopyTest, SummonTakesTheLowestFreeSlotClearedAndBuildsItFromTheDescriptor) {
    std::memset(static_cast<void*>(&ActvBlank[0]), 0xCD, sizeof(ActvTask));
    // Serial 0 is what marks a slot as free; with the fill pattern left in it, summon would take
    // the slot for a used one and pass it over.
    ActvBlank[0].serial = 0;  // free, but every other byte dirty
    ActvTask* a = api().summon(&kFull, nullptr);
    ASSERT_EQ(a, &ActvBlank[0]);
    EXPECT_NE(a->serial, 0);
    EXPECT_EQ(a->taskCount, 1);
    EXPECT_EQ(ActvEntry(a, 0)->func, TaskA);
    EXPECT_EQ(a->pauseAction, PauseP);
    EXPECT_EQ(a->destructor, Dtor);
    EXPECT_EQ(a->parent, nullptr);
    EXPECT_EQ(a->next, nullptr);
    for (std::size_t i = kActvOwnerOffset; i < 2032; ++i) {
        // 1984 + 24 is 2008, so bytes 2008 to 2015 are skipped because they hold TaskA's address.
        // The rest, from the owner area up to byte 2031, must be zero.
        if (i >= 1984 + 24 && i < 2016) continue;  // entry 0's function word
        ASSERT_EQ(reinterpret_cast<std::uint8_t*>(a)[i], 0) << i;
    }
    // The constructor gets the slot while it is the current activity.
    EXPECT_EQ(g_ctorSlot, a);
    EXPECT_EQ(g_ctorNow, a);
    EXPECT_EQ(*api().now, nullptr);

    ActvTask* b = make('b');
    ActvTask* c = make('c');
    EXPECT_EQ(slotOf(b), 1);
    EXPECT_EQ(slotOf(c), 2);
    EXPECT_EQ(b->pauseAction, api().dummy);  // missing pause action and destructor
    EXPECT_EQ(b->destructor, api().dummy);
    api().dismiss(b);
    // Slots 0 and 2 are still taken, so the lowest free one is the slot b gave back, not slot 3.
    // The count of 3 is a, c and d.
    EXPECT_EQ(slotOf(make('d')), 1);
    EXPECT_EQ(*api().count, 3);
}

TEST_P(ActvCopyTest, NothingIsSummonedWithoutThePool) {
    ActvBlankFree();
    EXPECT_EQ(api().summon(&kFull, nullptr), nullptr);
    ActvBlankAlloc();
}

TEST_P(ActvCopyTest, SerialsAreNeverZeroAcrossTheCounterWrap) {
    *api().serial = 0xFFFE;
    // The counter's value is handed out as it stands and then advanced. After 0xFFFF the 16-bit
    // counter would give 0, which would mark the new slot as free, so that value is skipped and c
    // gets 1.
    EXPECT_EQ(make('a')->serial, 0xFFFE);
    EXPECT_EQ(make('b')->serial, 0xFFFF);
    EXPECT_EQ(make('c')->serial, 1);
    EXPECT_EQ(make('d')->serial, 2);
}

TEST_P(ActvCopyTest, ANewActivityIsItsParentsFirstChildAndTheBottomOfTheRunList) {
    ActvTask* p = make('p');
    // Children go in at the front and the run list grows at the back: p's children end up as y, x
    // while the run list reads p, x, y, z.
    ActvTask* x = make('x', kPlain, p);
    *api().now = p;
    // ActvNowParent is a marker that summon resolves through the copy's now at the time of the
    // call, so the global has to be set beforehand.
    ActvTask* y = make('y', kPlain, ActvNowParent);  // the current activity
    *api().now = nullptr;
    ActvTask* z = make('z', kPlain, ActvNowParent);  // no current activity: no parent
    EXPECT_EQ(p->child, y);
    EXPECT_EQ(y->nextSibling, x);
    EXPECT_EQ(x->prevSibling, y);
    EXPECT_EQ(x->parent, p);
    EXPECT_EQ(y->parent, p);
    EXPECT_EQ(z->parent, nullptr);
    EXPECT_EQ(*api().top, p);
    EXPECT_EQ(*api().bottom, z);
    EXPECT_EQ(p->next, x);
    EXPECT_EQ(z->prev, y);
}

TEST_P(ActvCopyTest, CopiesTwoAndThreeHoldAtMost223AndAFullPoolGivesNull) {
    // Copy 4 can take every slot, while copies 2 and 3 stop at their own limit with part of the
    // pool still free.
    const int limit = api().id == 4 ? kActvSlots : kActvCopyLimit;
    for (int i = 0; i < limit; ++i) ASSERT_NE(api().summon(&kPlain, nullptr), nullptr) << i;
    ActvTask* const bottom = *api().bottom;
    const std::uint16_t serial = *api().serial;
    EXPECT_EQ(api().summon(&kPlain, nullptr), nullptr);
    // Refused with nothing taken or linked.
    EXPECT_EQ(*api().count, limit);
    EXPECT_EQ(*api().bottom, bottom);
    EXPECT_EQ(bottom->next, nullptr);
    EXPECT_EQ(*api().serial, serial);
    // A copy stopped by its own limit leaves a free slot at index limit, the one the refused call
    // would have taken. A copy that filled the pool has no such index to look at.
    if (limit < kActvSlots) {
        EXPECT_EQ(ActvBlank[limit].serial, 0);
    }
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(ActvTest, ThePoolIsSharedSoOneCopyCanFillItForTheOthers) {
    // 223 slots for copy 4 and one for copy 2 make 224, the whole pool. The refusals that follow
    // come from the pool and not from a copy's limit: copy 3 holds none and copy 2 only one.
    for (int i = 0; i < 223; ++i) ASSERT_NE(Summon_4_(&kPlain, nullptr), nullptr);
    ASSERT_NE(Summon_2_(&kPlain, nullptr), nullptr);
    EXPECT_EQ(Summon(&kPlain, nullptr), nullptr);
    EXPECT_EQ(Summon_2_(&kPlain, nullptr), nullptr);
    EXPECT_EQ(Summon_4_(&kPlain, nullptr), nullptr);
    EXPECT_EQ(ActvCnt_4_ + ActvCnt_2_, 224);
}

// ---- the manager ----------------------------------------------------------

TEST_P(ActvCopyTest, TheManagerRunsOldestActivityFirstAndNewestTaskFirst) {
    ActvTask* a = make('a');
    // TaskA is entry 0 from the descriptor, TaskB becomes entry 1 and TaskWords entry 2. The
    // manager goes from the top entry down, hence W, B, A for a before b gets its turn.
    api().addTask(a, TaskB, 0, 0, 0);
    api().addTask(a, TaskWords, 7, 0, 0);
    ActvTask* b = make('b');
    api().addTask(b, TaskC, 0, 0, 0);
    // A value the manager must overwrite: it publishes its pause level in NowPause, and that level
    // is 0 here.
    NowPause = 99;
    api().manager();
    EXPECT_EQ(log(), "aW7 aB aA bC bA");
    EXPECT_EQ(NowPause, 0);
}

TEST_P(ActvCopyTest, ATaskThatDismissesItsActivityEndsItsRunAndTheWalkGoesOn) {
    ActvTask* a = make('a', kWithDtor);
    // The entries are TaskA, TaskDismissSelf, TaskB. Running downwards, TaskB is done before the
    // dismissal, and TaskA in entry 0 must not run after it.
    api().addTask(a, TaskDismissSelf, 0, 0, 0);
    api().addTask(a, TaskB, 0, 0, 0);
    make('b');
    api().manager();
    EXPECT_EQ(log(), "aB aX a~ bA");
    EXPECT_EQ(a->serial, 0);
    EXPECT_EQ(*api().count, 1);
    g_log.clear();
    api().manager();
    EXPECT_EQ(log(), "bA");
}

TEST_P(ActvCopyTest, DismissingAnotherActivityDoesNotStopTheRunningOne) {
    ActvTask* a = make('a');
    // b is still waiting when a's task dismisses it, so it never runs, while a carries on with its
    // main action and the walk goes from a to c.
    g_toDismiss = make('b');
    api().addTask(a, TaskDismissOther, 0, 0, 0);
    make('c');
    api().manager();
    EXPECT_EQ(log(), "aO aA cA");
}

TEST_P(ActvCopyTest, AnActivitySummonedDuringTheWalkRunsInTheSameFrame) {
    ActvTask* a = make('a');
    api().addTask(a, TaskSummon, 0, 0, 0);
    make('b');
    api().manager();
    // The new activity is linked at the bottom of the run list, so the walk already under way
    // reaches it after b.
    EXPECT_EQ(log(), "aS aA bA nA");
    EXPECT_EQ(*api().count, 3);
}

TEST_P(ActvCopyTest, ATaskRemovingItselfRunsOnceAndTheActivityGoesOn) {
    ActvTask* a = make('a');
    api().addTask(a, TaskRemoveSelf, 0, 0, 0);
    api().manager();
    // The removed entry was the topmost, so the count falls from 2 to 1 and the next frame runs
    // just the main action.
    EXPECT_EQ(a->taskCount, 1);
    g_log.clear();
    api().manager();
    EXPECT_EQ(log(), "aA");
}

struct PauseCase {
    std::uint16_t shared;  // PrivatePause, copies 2 and 3
    std::uint16_t own4;    // copy 4's level
    bool paused2, paused3, paused4;
};

TEST_F(ActvTest, PauseThresholdsWithTheLevelSharedByCopiesTwoAndThree) {
    // The values sit on both sides of each threshold: copy 2 runs at 30 and stops at 31, copy 3
    // runs at 39 and stops at 40, copy 4 runs at 34 and stops at 35. The pair 0/200 shows that
    // copy 4's level leaves the other two running.
    const PauseCase cases[] = {
        {30, 34, false, false, false}, {31, 0, true, false, false}, {35, 35, true, false, true},
        {39, 0, true, false, false},   {40, 0, true, true, false},  {0, 200, false, false, true},
    };
    for (const PauseCase& pc : cases) {
        SCOPED_TRACE(std::to_string(pc.shared) + "/" + std::to_string(pc.own4));
        resetAll();
        const bool paused[] = {pc.paused2, pc.paused3, pc.paused4};
        for (int k = 0; k < 3; ++k) {
            g_api = &kCopies[k];
            ActvTask* a = g_api->summon(&kPlain, nullptr);
            a->owner[0] = std::uint8_t('2' + k);
        }
        PrivatePause = pc.shared;
        PrivatePause_4_ = pc.own4;
        for (int k = 0; k < 3; ++k) {
            g_api = &kCopies[k];
            g_log.clear();
            g_api->manager();
            // kPlain has no pause action, so a paused copy logs nothing at all. The log is cleared
            // for each copy, which makes an empty one mean that this copy was paused.
            EXPECT_EQ(g_log.empty(), paused[k]) << kCopies[k].name;
            // NowPause is one variable for all three managers; each overwrites it with the level
            // it works from.
            EXPECT_EQ(NowPause, k == 2 ? pc.own4 : pc.shared);
        }
    }
}

TEST_F(ActvTest, SetPauseOfCopyTwoOrThreeHoldsForBoth) {
    // Set through copy 2 and read back through copy 3. Further down DisPause_2_ clears what copy
    // 3's SetPause stored, while copy 4's 36 stays until its own DisPause_4_.
    SetPause_2_(40);
    EXPECT_EQ(GetPause(), 40);
    DisPause();
    EXPECT_EQ(PrivatePause, 0);
    SetPause(33);
    SetPause_4_(36);
    EXPECT_EQ(GetPause(), 33);
    EXPECT_EQ(GetPause_4_(), 36);
    DisPause_2_();
    EXPECT_EQ(GetPause(), 0);
    DisPause_4_();
    EXPECT_EQ(GetPause_4_(), 0);
}

TEST_P(ActvCopyTest, WhilePausedOnlyThePauseWorkRuns) {
    ActvTask* plain = make('a');  // no pause action
    api().addTask(plain, TaskB, 0, 0, 0);
    ActvTask* boss = make('b', kPausable);
    api().addTask(boss, TaskC, 0, 0, 0);
    ActvTask* fade = make('f', kKeepsGoing);
    api().addTask(fade, TaskB, 0, 0, 0);
    // High enough to pause any of the copies, whose thresholds lie between 31 and 40.
    api().setPause(200);
    api().manager();
    if (api().id == 2) {
        // Copy 2 calls only the pause action of each activity.
        EXPECT_EQ(log(), "bP fA");
    } else {
        // Copies 3 and 4 skip activities without a pause action and run the
        // others' tasks but the main action, then the pause action; one whose
        // pause action is its action keeps running everything.
        EXPECT_EQ(log(), "bC bP fB fA");
    }
}

TEST_F(ActvTest, CopyTwoReportsACurrentActivityChangedBehindTheManager) {
    g_api = &kCopies[0];
    // Static, because a lambda that captures nothing is needed to convert to a plain function
    // pointer, and such a lambda can still use static variables.
    static ActvTask* other;
    other = Summon_2_(&kPlain, nullptr);
    ActvTask* a = Summon_2_(&kPlain, nullptr);
    ActvAddTask_2_(a, [] { NowActv_2_ = other; }, 0, 0, 0);
    ActvManager_2_();
    EXPECT_EQ(AssertLogCount(), 1);
    EXPECT_STREQ(AssertLogLast()->location, "ActvManager_2_()");
    EXPECT_STREQ(AssertLogLast()->message, "NowActv_2_ is Changed");
}

// ---- tasks and work blocks --------------------------------------------------

TEST_P(ActvCopyTest, ARemovedMiddleEntryKeepsTheCountAndIsReusedFirst) {
    ActvTask* a = make('a');
    api().addTask(a, TaskB, 0, 0, 0);
    api().addTask(a, TaskC, 0, 0, 0);
    // Entry 2 above it is still in use, so the count cannot drop. The gap is marked with the empty
    // function and the next task added goes there.
    api().delDirect(a, &ActvEntry(a, 1)->func);
    EXPECT_EQ(a->taskCount, 3);
    EXPECT_EQ(ActvEntry(a, 1)->func, api().empty);
    // The 1 means that the task was added; it is not the entry's index. Filling all the entries in
    // the next test gives 1 each time.
    EXPECT_EQ(api().addTask(a, TaskWords, 5, 6, 7), 1);
    EXPECT_EQ(a->taskCount, 3);
    EXPECT_EQ(ActvEntry(a, 1)->func, TaskWords);
    EXPECT_EQ(ActvEntry(a, 1)->word[2], 7);
    api().delDirect(a, &ActvEntry(a, 2)->func);  // the topmost lowers the count
    EXPECT_EQ(a->taskCount, 2);
    api().manager();
    EXPECT_EQ(log(), "aW5 aA");
}

TEST_P(ActvCopyTest, TheSeventeenthTaskIsRefusedAndOnlyCopyTwoReportsIt) {
    ActvTask* a = make('a');
    // Starts at 1 because summon has already put the main action in entry 0, so fifteen additions
    // make sixteen entries.
    for (int i = 1; i < kActvMaxTasks; ++i) ASSERT_EQ(api().addTask(a, TaskB, i, 0, 0), 1);
    EXPECT_EQ(a->taskCount, 16);
    EXPECT_EQ(api().addTask(a, TaskC, 0, 0, 0), 0);
    EXPECT_EQ(a->taskCount, 16);
    EXPECT_EQ(AssertLogHas("Task is Too Many"), api().id == 2);
    EXPECT_EQ(api().chkTask(a, TaskC), nullptr);
}

TEST_P(ActvCopyTest, TheSixteenthEntryAndWorkBlockThreeAreNeverInUseTogether) {
    // Block 3 owned: the sixteenth entry cannot be opened (it would overwrite
    // the tail of the block), though an emptied lower entry can be reused.
    ActvTask* a = make('a');
    // The main action and four block owners use entries 0 to 4. The ten tasks added next bring the
    // count to 15, so one more would need entry 15.
    for (int b = 0; b < 4; ++b) ASSERT_NE(api().workGet(a, TaskB, 0, 0, nullptr), kActvNoBlock);
    for (int i = 5; i < 15; ++i) ASSERT_EQ(api().addTask(a, TaskC, 0, 0, 0), 1);
    EXPECT_EQ(a->taskCount, 15);
    // A pattern over the whole block, so that a task entry written into its tail would show.
    std::memset(ActvWork(a, 3), 0x5A, kActvWorkSize);
    EXPECT_EQ(api().addTask(a, TaskC, 0, 0, 0), 0);
    EXPECT_EQ(a->taskCount, 15);
    for (std::size_t i = 0; i < kActvWorkSize; ++i) ASSERT_EQ(ActvWork(a, 3)[i], 0x5A) << i;
    // Leaves a gap below the top. The next task goes into entry 7, so entry 15 and the block stay
    // untouched.
    api().delDirect(a, &ActvEntry(a, 7)->func);
    EXPECT_EQ(api().addTask(a, TaskC, 0, 0, 0), 1);

    // Sixteen entries in use: block 3 is not given, nothing is added.
    ActvTask* b = make('b');
    for (int i = 1; i < 16; ++i) ASSERT_EQ(api().addTask(b, TaskC, 0, 0, 0), 1);
    // The count stays at 16 because entry 15 is still on top. The three calls that follow fill
    // three of the four gaps and take blocks 0 to 2.
    for (int i = 1; i <= 4; ++i) api().delDirect(b, &ActvEntry(b, i)->func);
    for (int k = 0; k < 3; ++k) ASSERT_NE(api().workGet(b, TaskB, 0, 0, nullptr), kActvNoBlock);
    // Entry 4 is free, but entry 15 is in use.
    std::int32_t block = -7;
    EXPECT_EQ(api().workGet(b, TaskB, 0, 0, &block), kActvNoBlock);
    // The starting value is still there: a refused request does not write to the out parameter.
    EXPECT_EQ(block, -7);
    EXPECT_EQ(b->blockOwner[3], 0);
    EXPECT_EQ(ActvEntry(b, 4)->func, api().empty);
    EXPECT_EQ(b->taskCount, 16);

    // Fifteen entries with blocks 0..2 owned: taking block 3 would open entry 15.
    ActvTask* c = make('c');
    for (int k = 0; k < 3; ++k) ASSERT_NE(api().workGet(c, TaskB, 0, 0, nullptr), kActvNoBlock);
    for (int i = 4; i < 15; ++i) ASSERT_EQ(api().addTask(c, TaskC, 0, 0, 0), 1);
    EXPECT_EQ(api().workGet(c, TaskB, 0, 0, nullptr), kActvNoBlock);
    EXPECT_EQ(c->taskCount, 15);
    // Removing the topmost entry lowers the count to 14. The block's owner then goes into entry
    // 14, recorded as 14 + 1 = 15, and entry 15 stays closed.
    api().delDirect(c, &ActvEntry(c, 14)->func);  // now 14 entries: block 3 can be had
    EXPECT_NE(api().workGet(c, TaskB, 0, 0, nullptr), kActvNoBlock);
    EXPECT_EQ(c->blockOwner[3], 15);
}

TEST_P(ActvCopyTest, AWorkBlockIsClearedOwnedByItsEntryAndFreedWithIt) {
    ActvTask* a = make('a');
    // Fills blocks 0 and 1, so that the checks below show block 1 being cleared on allocation and
    // the reserved block 0 being left alone.
    std::memset(ActvWork(a, 0), 0xEE, 2 * kActvWorkSize);
    a->blockOwner[0] = 255;  // a script actor keeps block 0 for its main script
    std::int32_t block = -1;
    const std::int64_t addr = api().workGet(a, TaskB, 11, 22, &block);
    EXPECT_EQ(block, 1);
    EXPECT_EQ(addr, std::int64_t(reinterpret_cast<std::intptr_t>(ActvWork(a, 1))));
    EXPECT_EQ(a->blockOwner[1], 2);  // entry 1, plus one
    ActvTaskEntry* e = ActvEntry(a, 1);
    EXPECT_EQ(e->func, TaskB);
    EXPECT_EQ(e->word[0], 11);
    EXPECT_EQ(e->word[1], 22);
    EXPECT_EQ(e->word[2], addr);
    for (std::size_t i = 0; i < kActvWorkSize; ++i) ASSERT_EQ(ActvWork(a, 1)[i], 0);
    EXPECT_EQ(ActvWork(a, 0)[0], 0xEE);

    // Block 0 is reserved and block 1 taken, so these two calls use up blocks 2 and 3. The count
    // of 4 is the main action plus three owners.
    api().workGet(a, TaskB, 0, 0, nullptr);
    api().workGet(a, TaskB, 0, 0, nullptr);
    EXPECT_EQ(api().workGet(a, TaskC, 0, 0, nullptr), kActvNoBlock);  // all four taken
    EXPECT_EQ(a->taskCount, 4);
    EXPECT_EQ(api().chkTask(a, TaskC), nullptr);

    // Removing the entry frees the block whose owner number matches it, here block 1. The 255 in
    // block 0 matches no entry and stays, so the next request gets the same address as before.
    api().delDirect(a, &e->func);
    EXPECT_EQ(a->blockOwner[1], 0);
    EXPECT_EQ(a->blockOwner[0], 255);
    EXPECT_EQ(api().workGet(a, TaskC, 0, 0, &block), addr);
    EXPECT_EQ(block, 1);
}

TEST_P(ActvCopyTest, DelAllTaskEmptiesEveryEntryAndBlockButKeepsTheContents) {
    ActvTask* a = make('a');
    api().workGet(a, TaskB, 0, 0, nullptr);
    // Survives delAll: blocks are cleared when they are handed out, not when they are given up.
    ActvWork(a, 0)[3] = 9;
    api().delAll(a);
    EXPECT_EQ(a->taskCount, 0);
    EXPECT_EQ(ActvEntry(a, 0)->func, api().empty);
    EXPECT_EQ(ActvEntry(a, 1)->func, api().empty);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(a->blockOwner[b], 0);
    EXPECT_EQ(ActvWork(a, 0)[3], 9);
    // The activity is still in the run list but has no entries left, so the manager has nothing to
    // call for it.
    api().manager();
    EXPECT_TRUE(g_log.empty());
}

TEST_P(ActvCopyTest, FindingAndRemovingByFunctionTakesTheFirstFromEntryZero) {
    ActvTask* a = make('a');
    api().addTask(a, TaskB, 1, 0, 0);
    api().addTask(a, TaskB, 2, 0, 0);
    // The search starts at entry 0, the opposite of the manager's running order, so it finds the
    // older TaskB in entry 1. The result is the address of the function word, which delDirect
    // accepts.
    EXPECT_EQ(api().chkTask(a, TaskB), &ActvEntry(a, 1)->func);
    EXPECT_EQ(api().chkTask(a, TaskC), nullptr);
    api().delTask(a, TaskB);
    EXPECT_EQ(ActvEntry(a, 1)->func, api().empty);
    EXPECT_EQ(ActvEntry(a, 2)->func, TaskB);
    api().delTask(a, TaskC);
    EXPECT_EQ(AssertLogHas("Process is Unknown"), api().id == 2);
}

TEST_P(ActvCopyTest, RemovingTheMainActionIsDoneAndOnlyCopyTwoReportsIt) {
    ActvTask* a = make('a');
    // Entry 0 gets no protection: the removal is carried out in each copy, and copy 2 also reports
    // it.
    api().delDirect(a, &ActvEntry(a, 0)->func);
    EXPECT_EQ(a->taskCount, 0);
    EXPECT_EQ(ActvEntry(a, 0)->func, api().empty);
    EXPECT_EQ(AssertLogCount(), api().id == 2 ? 1 : 0);
    if (api().id == 2) {
        EXPECT_STREQ(AssertLogLast()->location, "actv.c  ActvDelTaskDirect_2_()");
        EXPECT_STREQ(AssertLogLast()->message, "Illegal Function Deleting!");
    }
}

TEST_P(ActvCopyTest, ChkDelComparesTheHalvesTheFlagsSelect) {
    // Packs two 16-bit halves into one word: w(1, 10) is 10 * 65536 + 1 = 655361.
    const auto w = [](int lo, int hi) { return std::int64_t((hi << 16) | lo); };
    struct Case {
        int flags, a, b, c, d, e, f;
        std::uint16_t want;  // entry removed
    };
    // Flag bits 0 to 5 select a to f in that order: the low then the high half of word 0, of word
    // 1 and of word 2. With 1 | 16, a = 1 and e = 3, entries 1 and 3 both match on word 0, but
    // only entry 3 has 3 in the low half of word 2.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 1},         // any entry of the function
        {1, 2, 0, 0, 0, 0, 0, 2},         // word 0 low
        {2, 0, 30, 0, 0, 0, 0, 3},        // word 0 high
        {4 | 8, 0, 0, 5, 6, 0, 0, 2},     // word 1 both halves
        {16, 0, 0, 0, 0, 3, 0, 3},        // word 2 low: a work block number
        {32, 0, 0, 0, 0, 0, 9, 1},        // word 2 high
        {1 | 16, 1, 0, 0, 0, 3, 0, 3},    // every selected half must match
        {1 | 16, 1, 0, 0, 0, 4, 0, kActvNoEntry},
        {1, 7, 0, 0, 0, 0, 0, kActvNoEntry},
        {64, 7, 7, 7, 7, 7, 7, 1},        // bits beyond 5 select nothing
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flags);
        resetAll();
        ActvTask* a = make('a');
        api().addTask(a, TaskB, w(1, 10), w(0, 0), w(0, 9));
        api().addTask(a, TaskB, w(2, 20), w(5, 6), w(0, 0));
        api().addTask(a, TaskB, w(1, 30), w(0, 0), w(3, 0));
        // Has halves that several cases look for but holds another function, so it must survive
        // each of them.
        api().addTask(a, TaskC, w(2, 20), w(5, 6), w(3, 9));
        *api().now = a;
        EXPECT_EQ(api().chkDel(TaskB, k.flags, k.a, k.b, k.c, k.d, k.e, k.f), k.want);
        // Checks the entries themselves and not just the returned index. kActvNoEntry equals none
        // of these indices, so in those cases all four must still be there.
        for (int i = 1; i <= 4; ++i) {
            const bool removed = i == k.want;
            EXPECT_EQ(ActvEntry(a, i)->func == api().empty, removed) << i;
        }
    }
}

// ---- dismiss and the walks --------------------------------------------------

TEST_P(ActvCopyTest, DismissHandsTheChildrenToTheGrandparentInItsPlace) {
    ActvTask* p = make('p');
    ActvTask* y = make('y', kPlain, p);
    ActvTask* d = make('d', kWithDtor, p);
    ActvTask* x = make('x', kPlain, p);  // p's children: x d y
    ActvTask* d2 = make('2', kPlain, d);
    ActvTask* d1 = make('1', kPlain, d);  // d's children: 1 2
    *api().now = x;
    // d stands between x and y, so its children 1 and 2 take that place in p's list, in their own
    // order. x is current meanwhile, to show that dismiss makes d current for the destructor and
    // then puts x back.
    api().dismiss(d);
    EXPECT_EQ(g_dtorNow, d);
    EXPECT_EQ(*api().now, x);  // restored
    std::string order;
    for (ActvTask* c = p->child; c; c = c->nextSibling) {
        order += char(c->owner[0]);
        EXPECT_EQ(c->parent, p);
        if (c->nextSibling) {
            EXPECT_EQ(c->nextSibling->prevSibling, c);
        }
    }
    EXPECT_EQ(order, "x12y");
    EXPECT_EQ(p->child->prevSibling, nullptr);
    EXPECT_EQ(d->serial, 0);
    EXPECT_EQ(*api().count, 5);

    // Without children it is simply unlinked; a root's children become roots.
    api().dismiss(x);
    // x was the first child, so p's child pointer has to move on to d1, whose prevSibling becomes
    // null.
    EXPECT_EQ(p->child, d1);
    EXPECT_EQ(d1->prevSibling, nullptr);
    api().dismiss(p);
    EXPECT_EQ(d1->parent, nullptr);
    EXPECT_EQ(d2->parent, nullptr);
    EXPECT_EQ(y->parent, nullptr);
}

TEST_P(ActvCopyTest, DismissUnlinksFromTheRunListAtTopMiddleAndBottom) {
    ActvTask* a = make('a');
    ActvTask* b = make('b');
    ActvTask* c = make('c');
    ActvTask* d = make('d');
    // The list is a, b, c, d. Taking b, a, d and then c covers the middle, the top, the bottom and
    // the last one left.
    api().dismiss(b);
    EXPECT_EQ(a->next, c);
    EXPECT_EQ(c->prev, a);
    EXPECT_EQ(b->next, c);  // its own links stay, for a walk standing on it
    api().dismiss(a);
    EXPECT_EQ(*api().top, c);
    api().dismiss(d);
    EXPECT_EQ(*api().bottom, c);
    api().dismiss(c);
    EXPECT_EQ(*api().top, nullptr);
    EXPECT_EQ(*api().bottom, nullptr);
    EXPECT_EQ(*api().count, 0);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_P(ActvCopyTest, DismissOfNullOrOfAFreeSlotDoesNothing) {
    ActvTask* a = make('a', kWithDtor);
    make('b');
    api().dismiss(nullptr);
    EXPECT_EQ(*api().count, 2);
    EXPECT_EQ(AssertLogCount(), api().id == 2 ? 1 : 0);
    if (api().id == 2) {
        EXPECT_STREQ(AssertLogLast()->location, "dismiss_2_()");
        EXPECT_STREQ(AssertLogLast()->message, "NULL DELETED");
    }
    AssertLogClear();
    api().dismiss(&ActvBlank[100]);  // never used: cleared
    api().dismiss(a);
    api().dismiss(a);                // dismissed already: destructor word still set
    // The destructor ran once and the count still includes b: the zero serial left by the first
    // dismissal makes the second call return without effect.
    EXPECT_EQ(log(), "a~");
    EXPECT_EQ(*api().count, 1);
    EXPECT_EQ(AssertLogCount(), 0);
}

TEST_F(ActvTest, CopyTwoReportsItsCountFallingBelowZero) {
    ActvTask* a = Summon_2_(&kPlain, nullptr);
    // Set to 0 while an activity is still alive, so the dismissal takes the count to -1. Copy 2
    // reports that but leaves the negative value.
    ActvCnt_2_ = 0;
    dismiss_2_(a);
    EXPECT_EQ(ActvCnt_2_, -1);
    EXPECT_STREQ(AssertLogLast()->location, "ActvInawake_2_()");
    EXPECT_STREQ(AssertLogLast()->message, "Activity Underflow");
}

TEST_P(ActvCopyTest, RemoveAllProcessDismissesEveryActivityOfTheCopy) {
    ActvTask* p = make('p', kWithDtor);
    make('c', kWithDtor, p);
    make('d', kWithDtor);
    api().removeAll();
    // The walk follows the run list from the oldest. Dismissing p turns c into a root but does not
    // take it off the run list, so its turn still comes.
    EXPECT_EQ(log(), "p~ c~ d~");
    EXPECT_EQ(*api().count, 0);
    EXPECT_EQ(*api().top, nullptr);
}

TEST_F(ActvTest, RemoveProcessDismissesTheActivitiesHoldingTheFunction) {
    g_api = &kCopies[0];
    // TaskB is the main action here, so the two burst activities match the removal below and the
    // one built from kWithDtor does not.
    const ActvDesc burst{TaskB, nullptr, nullptr, Dtor};
    Summon_2_(&burst, nullptr)->owner[0] = 'x';
    Summon_2_(&kWithDtor, nullptr)->owner[0] = 'a';
    Summon_2_(&burst, nullptr)->owner[0] = 'y';
    RemoveProcess_2_(burst);  // by the descriptor's action
    EXPECT_EQ(ActvCnt_2_, 1);

    // Dtor reads its tag through g_api, so the row must be switched before this copy dismisses
    // anything.
    g_api = &kCopies[1];
    g_log.clear();
    ActvTask* a = Summon(&kWithDtor, nullptr);
    a->owner[0] = 'a';
    ActvAddTask(a, TaskC, 0, 0, 0);  // in any entry
    Summon(&kWithDtor, nullptr)->owner[0] = 'b';
    // Copies 3 and 4 take the function itself where copy 2 takes a descriptor. TaskC is in a's
    // entry 1, so the search covers more than the main action.
    RemoveProcess(TaskC);
    EXPECT_EQ(ActvCnt, 1);
    EXPECT_EQ(ActivityTop->owner[0], 'b');

    g_api = &kCopies[2];
    Summon_4_(&kWithDtor, nullptr)->owner[0] = 'c';
    RemoveProcess_4_(TaskA);
    EXPECT_EQ(ActvCnt_4_, 0);
    // The log was not cleared between copies 3 and 4, so it holds the destructor of each.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a~", "c~"}));
}

TEST_P(ActvCopyTest, AllActvProcessCallsBackForEachHolderAsTheCurrentActivity) {
    static std::string seen;
    // Static, so that the lambda can use it without capturing; it keeps its contents from one
    // copy's run to the next and so has to be emptied.
    seen.clear();
    ActvTask* a = make('a');
    api().addTask(a, TaskC, 0, 0, 0);
    make('b');
    ActvTask* c = make('c');
    api().addTask(c, TaskC, 0, 0, 0);
    api().addTask(c, TaskC, 0, 0, 0);  // once per activity
    ActvTask* before = make('z');
    *api().now = before;
    api().allProcess(TaskC, [] { seen += char((*g_api->now)->owner[0]); });
    EXPECT_EQ(seen, "ac");
    EXPECT_EQ(*api().now, before);

    // Unlike the callback, which comes once per activity, the replacement reaches each matching
    // entry: both of c's change.
    api().allChange(TaskC, TaskB);
    EXPECT_EQ(ActvEntry(c, 1)->func, TaskB);
    EXPECT_EQ(ActvEntry(c, 2)->func, TaskB);
    EXPECT_EQ(api().chkTask(a, TaskC), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AllCopies, ActvCopyTest, ::testing::ValuesIn(kCopies), copyName);

// ---- resets and the pool's life ---------------------------------------------

TEST_F(ActvTest, CopyThreesInitFreesTheSlotsOfAllThreeCopies) {
    ActvTask* a2 = Summon_2_(&kPlain, nullptr);
    Summon(&kPlain, nullptr);
    ActvTask* a4 = Summon_4_(&kPlain, nullptr);
    SetPause(40);
    SetPause_4_(40);
    ActvInit_2_();  // copy 2 empties only its own list, and the shared level
    EXPECT_EQ(ActivityTop_2_, nullptr);
    EXPECT_EQ(ActvCnt_2_, 0);
    EXPECT_EQ(PrivatePause, 0);
    EXPECT_NE(a2->serial, 0);  // its slot is still taken
    EXPECT_EQ(ActvCnt, 1);
    ActvInit();
    for (int s = 0; s < kActvSlots; ++s) ASSERT_EQ(ActvBlank[s].serial, 0) << s;
    EXPECT_EQ(ActivityTop, nullptr);
    EXPECT_EQ(ActvCnt, 0);
    // The list still starts at a4 although that slot's serial is now 0. Emptying everything
    // therefore takes the inits of all three copies, as resetAll does.
    EXPECT_EQ(ActivityTop_4_, a4);  // copy 4's list is emptied by its own reset
    EXPECT_EQ(PrivatePause_4_, 40);
    ActvInit_4_();
    EXPECT_EQ(ActivityTop_4_, nullptr);
    EXPECT_EQ(PrivatePause_4_, 0);
    EXPECT_EQ(Summon_4_(&kPlain, nullptr), &ActvBlank[0]);
}

TEST_F(ActvTest, FreeingThePoolLeavesNothingPointingIntoIt) {
    Summon_2_(&kPlain, nullptr);
    Summon(&kPlain, nullptr);
    Summon_4_(&kPlain, nullptr);
    ActvBlankFree();
    EXPECT_EQ(ActvBlank, nullptr);
    // Freeing the pool also empties the lists and current pointers of each copy, so a manager
    // called afterwards has no stale slot to follow.
    for (const CopyApi& c : kCopies) {
        EXPECT_EQ(*c.top, nullptr) << c.name;
        EXPECT_EQ(*c.count, 0) << c.name;
        EXPECT_EQ(*c.now, nullptr) << c.name;
        c.manager();  // an empty list: nothing runs
    }
    ActvInit();  // without a pool: nothing to clear
    ActvBlankAlloc();
    ActvBlankAlloc();  // the leak checker reports the first pool if it is kept
    EXPECT_NE(ActvBlank, nullptr);
}

TEST(ActvFuncTest, EmptyAndDummyFunctionsAreToldApartByAddress) {
    // If two of these shared an address, for example because a linker folded functions with equal
    // code, a test against one would also accept the other, and a removed entry could pass for a
    // missing pause action.
    const ActvFunc all[] = {EmptyFunc_2_, DummyFunc_2_, EmptyFunc, DummyFunc, EmptyFunc_4_,
                            DummyFunc_4_};
    for (int i = 0; i < 6; ++i) {
        // Called without the fixture, so there is neither a pool nor a current activity set up for
        // them: they must work without either.
        all[i]();
        for (int j = i + 1; j < 6; ++j) EXPECT_NE(all[i], all[j]) << i << " " << j;
    }
}

}  // namespace
