// Each copy's generated stage played in process from the title to the stage's
// end, as the host plays it: the entry, the fire, a kill, the power-up, the
// end of the stage, and the same run a second time giving the same outcome.
// A row enables the checks its copy's data support.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/areas.h"
#include "app/rules/stage_score.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/fire/fire.h"
#include "arcade/game_state.h"
#include "arcade/item/item.h"
#include "arcade/item/new_item.h"
#include "arcade/player/player.h"
#include "arcade/player/player_reset.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/star_val.h"
#include "arcade/subanm/subanm_copies.h"
#include "host/stage_images.h"
#include "host/stage_images_3_detail.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/jni/bridge.h"
#include "play/bridge.h"
#include "play/video/czemgrp.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "support/recorded_calls.h"
#include "support/stage_run.h"
#include "support/stage_run_3.h"
#include "support/stage_run_4.h"
#include "support/stage_run_pickup.h"
#include "support/stage_run_reads.h"

namespace {

using testing_support::SoundPlay;
using testing_support::StageRun;

// The checks a row runs, in this order.
enum Check : unsigned {
    kEntry = 1 << 0,   // from x 112, y -32 with flags 33
    kRunIn = 1 << 1,   // y 96 on the run-in's 64th frame, then playing
    kFire = 1 << 2,    // the ship's shot sound, live shots within the record's most
    kKill = 1 << 3,    // the enemy's points and the charge
    kItem = 1 << 4,    // the power-up picked up
    kEnd = 1 << 5,     // the fly-out and GameEnd once
    kRepeat = 1 << 6,  // a second run gives the same outcome, frame for frame
    kClean = 1 << 7,   // the stage definition used, no arcade fault in the whole run
};

// What a row's stage and ship show, and the reads of the copy's own pools;
// a null read skips the part of a check that needs it.
struct Expect {
    int shotSound = -1;    // ship 1 at power 0
    int pickUpSound = -1;  // the power-up's
    int mostLiveMain = 0;  // the ship record's most-live main shots; 0 unchecked
    std::int64_t points = 0;     // the enemy's
    int (*liveShots)() = nullptr;       // main shots standing in the pool
    bool (*poolsEmpty)() = nullptr;     // every shot, item and effect pool empty
    // Brings player 1 under the standing power-up (touches); false when none stands.
    bool (*pickUp)(StageRun&) = nullptr;
};

struct Case {
    const char* name;
    int stage;  // the stage definition's number
    int plane;  // the plane code flown
    unsigned checks;
    Expect expect;
};
// Test names and failures show the case's name rather than its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Frame limits: a check failing within them has found a stage that does not run.
constexpr int kEntryLimit = 600;
constexpr int kRunInFrames = 64;
constexpr int kRunInSpeed = 2;
constexpr int kPlayingLimit = 240;
constexpr int kFireLimit = 180;
constexpr int kKillLimit = 1200;
constexpr int kEndLimit = 3000;
constexpr int kAfterEnd = 120;
constexpr int kPlainRun = 600;  // a row without its end: frames played for the repeat

constexpr std::uint16_t kEntryFlags = kPlayRunIn | kPlayInGame;  // 33
constexpr std::uint16_t kExitFlags = 0x106;
constexpr int kResultScene = 14;
constexpr int kExitLine = 384;    // the fly-out passes it
constexpr int kStarKills = 2;     // starVal word of the enemies destroyed
constexpr const char* kSubmitScore = "JniGameServicesSubmitScore";

// The Java side's game service, signed in, so that the stage's end reaches
// its leaderboard.
void signInGameService() {
    auto& java = platform::jni::Bridge::instance();
    java.answer(platform::jni::kActivityClass, "JniIsSignedIn", "()Z", true);
    java.define(platform::jni::kActivityClass, kSubmitScore, "(Ljava/lang/String;I)V");
}

std::int64_t slotOf(int word) { return getNMS(gameInfo[word]); }

// What a run leaves for the comparison with the second run.
struct Record {
    StageOutcome outcome;
    std::vector<SoundPlay> sounds;
    std::int64_t gameEndFrame = -1;
    std::vector<std::int64_t> track;  // player 1's position and flags, frame by frame
};

void track(Record& r) {
    const PlayerRec& p = StageRun::player();
    r.track.push_back((std::int64_t(p.PosX) << 32) ^ std::int64_t(std::uint32_t(p.PosY)) ^
                      (std::int64_t(p.PlayFlags) << 48));
}

void stepTracked(StageRun& run, Record& r, int frames) {
    for (int i = 0; i < frames; ++i) {
        run.step();
        track(r);
    }
}

int stepTrackedUntil(StageRun& run, Record& r, const std::function<bool()>& done, int limit) {
    for (int f = 1; f <= limit; ++f) {
        run.step();
        track(r);
        if (done()) return f;
    }
    return -1;
}

void checkEntry(StageRun& run, Record& r, const Case& c) {
    const int f = stepTrackedUntil(run, r, [] { return StageRun::player().PlayFlags == kEntryFlags; }, kEntryLimit);
    ASSERT_GE(f, 0) << "player 1 never entered";
    // The step that starts the ship at y -32 also flies the run-in's first
    // frame, 2 pixels a frame up the field.
    EXPECT_EQ(StageRun::posX(), 112);
    EXPECT_EQ(StageRun::posY(), -32 + kRunInSpeed);
    // The plane in use flies, with its copy's code.
    EXPECT_EQ(stepI8(step_at::kHero), c.plane);
    EXPECT_EQ(StageRun::player().Copy, c.plane / 10 + 2);
    if (!(c.checks & kRunIn)) return;
    // The stage's mission intro holds the run-in a while: its frames are those
    // in which the ship moved.
    int runIn = 1;
    int y = StageRun::posY();
    stepTrackedUntil(run, r, [&] {
        if (StageRun::posY() != y) ++runIn, y = StageRun::posY();
        return runIn == kRunInFrames;
    }, kEntryLimit);
    EXPECT_EQ(StageRun::posY(), 96);
    ASSERT_GE(stepTrackedUntil(run, r, [] { return StageRun::player().PlayFlags == kPlayPlaying; }, kPlayingLimit), 0)
        << "the run-in never ended";
    EXPECT_EQ(StageRun::player().JikiState, kJikiFlying);
    EXPECT_NE(StageRun::player().BodySprite, 0xFFFF);
    const auto body = testing_support::BodySpriteAt(StageRun::player());
    ASSERT_TRUE(body.has_value()) << "no body sprite record";
    EXPECT_EQ(*body, (testing_support::SpriteAt{StageRun::posX(), StageRun::posY()}))
        << "the body sprite stands elsewhere";
}

// The spawn records of the generated ships at power 0, by the ship's copy:
// the shots' offsets across the field from the ship, and ahead of it.
struct Spawns {
    std::vector<int> dx;
    int dy;
};
const Spawns& spawnsOf(int copy) {
    static const Spawns spawns[] = {{{0}, 16}, {{-4, 4}, 10}, {{-8, 0, 8}, 16}};
    return spawns[std::clamp(copy, 2, 4) - 2];
}

// The first volley stands at its spawn points: across the field at each
// record's offset, along it at the offset or one move past it (a copy
// whose shots move in the frame they are spawned).
void checkFirstVolley() {
    const Spawns& want = spawnsOf(StageRun::player().Copy);
    std::vector<int> dx;
    for (int i = 0; i < MainShotBlankPtr; ++i) {
        const MainShotWork& m = MainShotBuf[MainShotBlank[i]];
        dx.push_back((m.x >> 16) - StageRun::posX());
        const int ahead = (m.y >> 16) - StageRun::posY() - want.dy;
        EXPECT_TRUE(ahead == 0 || ahead == m.vy >> 16) << "shot " << MainShotBlank[i] << " " << ahead
                                                         << " past its spawn point";
    }
    std::sort(dx.begin(), dx.end());
    EXPECT_EQ(dx, want.dx) << "the first volley's shots across the field";
}

void checkFire(StageRun& run, Record& r, const Case& c) {
    const Expect& e = c.expect;
    bool shotSeen = false;
    const int f = stepTrackedUntil(run, r, [&] {
        const PlayerRec& p = StageRun::player();
        if (e.mostLiveMain) { EXPECT_LE(p.LiveMain, e.mostLiveMain) << "frame " << run.frame(); }
        if (e.liveShots && e.liveShots() > 0 && !shotSeen) checkFirstVolley();
        if (e.liveShots && e.liveShots() > 0) shotSeen = true;
        return run.sounded(e.shotSound);
    }, kFireLimit);
    EXPECT_GE(f, 0) << "shot sound " << e.shotSound << " never played";
    if (e.liveShots) { EXPECT_TRUE(shotSeen) << "no main shot stood in the pool"; }
}

void checkKill(StageRun& run, Record& r, const Case& c) {
    const std::int64_t before = StageRun::score();
    const std::int32_t charge = StageRun::player().ChargeValue;
    // The enemy is held from the frame it first stands in; its record is
    // still there a few frames after the kill. Each fall of its health comes
    // in the frame the collision pass marks a shot over it, and the marked
    // shots are gone in the next frame.
    const SeqActv* enemy = testing_support::StageEnemy();
    std::int32_t health = enemy ? enemy->health : 0;
    std::vector<int> marked;
    int falls = 0, effects = 0;
    const auto watchEnemy = [&] {
        for (int i : marked) EXPECT_FALSE(testing_support::HitShotStands(i)) << "shot " << i << " stayed after its hit";
        marked.clear();
        if (!enemy && (enemy = testing_support::StageEnemy())) health = enemy->health;
        if (!enemy) return;
        if (enemy->deathMode == 0) effects = testing_support::EffectsStanding(enemy->copy);
        if (enemy->health >= health) return;
        ++falls;
        health = enemy->health;
        marked = testing_support::HitMainShots();
        EXPECT_FALSE(marked.empty()) << "the health fell without a shot over the enemy, frame " << run.frame();
    };
    ASSERT_GE(stepTrackedUntil(run, r, [&] {
        watchEnemy();
        return StageRun::score() > before;
    }, kKillLimit), 0) << "the enemy was never destroyed";
    if (c.expect.points) { EXPECT_EQ(StageRun::score() - before, c.expect.points); }
    // The kill is counted by the damage script, which may run a frame later.
    EXPECT_GE(stepTrackedUntil(run, r, [&] {
        watchEnemy();
        return starVal[kStarKills] != 0;
    }, kAfterEnd), 0) << "the kill was never counted";
    ASSERT_NE(enemy, nullptr) << "no enemy stood";
    EXPECT_GT(falls, 0);
    EXPECT_EQ(enemy->deathMode, kSeqDeathDestroyed);
    EXPECT_GT(testing_support::EffectsStanding(enemy->copy), effects) << "no explosion";
    EXPECT_EQ(starVal[kStarKills], 1);
    EXPECT_GT(StageRun::player().ChargeValue, charge) << "the kill did not charge the gauge";
}

void checkItem(StageRun& run, Record& r, const Case& c) {
    ASSERT_NE(c.expect.pickUp, nullptr) << "the row has no way to the item";
    ASSERT_TRUE(c.expect.pickUp(run)) << "no power-up stood";
    track(r);
    EXPECT_EQ(StageRun::power(), 1);
    EXPECT_EQ(PowerItemNum, 0);
    EXPECT_TRUE(testing_support::PowerMarkShown(StageRun::player().Copy)) << "the power mark";
    // The drag ends a frame after the pick-up: one item manager later.
    EXPECT_EQ(ItemBlankPtr, 0) << "the item stayed";
    EXPECT_TRUE(run.sounded(c.expect.pickUpSound)) << "pick-up sound " << c.expect.pickUpSound;
}

void checkEnd(StageRun& run, Record& r, const Case& c) {
    int highest = 0, exited = 0;
    std::uint16_t exitFlags = 0;
    const int saves = SaveManager::In()->scoreSaves;
    platform::clearLog();
    ASSERT_GE(stepTrackedUntil(run, r, [&] {
        highest = std::max(highest, StageRun::posY());
        if (exited == 0) exited = PlayerExit;
        if (BattleEnd) exitFlags |= StageRun::player().JikiFlags & kExitFlags;
        return run.gameEnds() > 0;
    }, kEndLimit), 0) << "GameEnd never ran";
    EXPECT_EQ(exitFlags, kExitFlags);
    EXPECT_EQ(StageRun::player().JikiFlags & kExitFlags, kExitFlags);
    EXPECT_GE(highest, kExitLine) << "the ship did not fly out";
    EXPECT_EQ(exited, 1) << "one ship out in the frame it left";

    // The result: no bonus on the score, the stars of the met score mission.
    const std::int64_t total = slotOf(kGameTotal);
    EXPECT_EQ(total, slotOf(kGameScore));
    EXPECT_EQ(total, run.outcome().score);
    EXPECT_GT(slotOf(kGameStars), 0) << "the score mission was not met";
    // It was stored once as the stage's best (stage - 1 of the score words),
    // saved, and sent to the friends' scores.
    const int stage = stepU16(step_at::kStage);
    ASSERT_GE(stage, 1);
    ASSERT_LT(kScoreWordBase + stage - 1, scoreInfoCells());
    EXPECT_EQ(scoreInfo[kScoreWordBase + stage - 1] & kBestScoreMax, std::min<std::int64_t>(total, kBestScoreMax));
    EXPECT_NE(slotOf(kGameSubmitted), 0) << "the submission stored nothing";
    EXPECT_EQ(SaveManager::In()->scoreSaves, saves + 1);
    const auto calls = testing_support::recordedCalls({"FirebaseManager"});
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "FirebaseManager.writeFacebookScore"), 1);

    // GameEndFinish, run from the engine thread's hand-over (the frame's
    // drain after its steps), asks for the result scene and reaches the
    // leaderboard once.
    auto& java = platform::jni::Bridge::instance();
    const int door = StageRun::doorScene() == kResultScene
                         ? 0
                         : stepTrackedUntil(run, r, [] { return StageRun::doorScene() == kResultScene; }, kAfterEnd);
    EXPECT_GE(door, 0) << "the result scene was never asked for";
    const auto submitted = java.callsTo(kSubmitScore);
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].intArg(1), fScoreSubmitTotal());
    EXPECT_EQ(submitted[0].thread, platform::engineThread());
    EXPECT_EQ(platform::HandoverQueue::instance().pending(), 0u);
    stepTracked(run, r, kAfterEnd - std::max(door, 0));
    EXPECT_EQ(run.gameEnds(), 1);
    if (c.checks & kKill) { EXPECT_GT(run.outcome().score, 0); }
    if (c.expect.poolsEmpty) { EXPECT_TRUE(c.expect.poolsEmpty()) << "a pool kept something after the exit"; }
    EXPECT_TRUE(testing_support::AllObjectsBack()) << "an animation object or activity was kept after the exit";
}

// Plays the row with its checks; the record of what it did.
Record play(const Case& c, bool checked) {
    Record r;
    StageRun run;
    run.beforeLaunch = signInGameService;
    if (!run.start(c.stage, c.plane)) {
        ADD_FAILURE() << run.failure();
        return r;
    }
    track(r);
    if (checked) {
        using Step = void (*)(StageRun&, Record&, const Case&);
        const std::pair<Check, Step> steps[] = {
            {kEntry, checkEntry}, {kFire, checkFire}, {kKill, checkKill}, {kItem, checkItem}, {kEnd, checkEnd},
        };
        for (auto [check, step] : steps) {
            if (!(c.checks & check)) continue;
            step(run, r, c);
            if (::testing::Test::HasFatalFailure()) return r;
        }
    }
    // The second run stops where the first did.
    if (c.checks & kEnd) {
        if (!checked) {
            stepTrackedUntil(run, r, [&] { return run.gameEnds() > 0; }, kEndLimit);
            stepTracked(run, r, kAfterEnd);
        }
    } else {
        stepTracked(run, r, kPlainRun - int(r.track.size()) + 1);
    }
    EXPECT_EQ(StageRun::stops(), 0) << "the app asked to stop";
    EXPECT_EQ(run.failure(), "");
    if (c.checks & kClean) {
        EXPECT_EQ(run.definitionFault(), "");
        const AssertReport* last = AssertLogLast();
        EXPECT_EQ(last, nullptr) << AssertLogCount() << " faults, the last: " << last->location << ": "
                                 << last->message << " (" << last->value << ")";
    }
    r.outcome = run.outcome();
    r.sounds = run.sounds();
    r.gameEndFrame = run.gameEndFrame();
    return r;
}

// Copy 2: its main shots stand in the shared pool; its own shot and effect
// pools beside the shared ones.
int liveShots_2_() {
    int n = 0;
    for (int i = 0; i < MainShotBlankPtr; ++i) n += MainShotBuf[MainShotBlank[i]].copy == 2;
    return n;
}
bool poolsEmpty_2_() {
    return MainShotBlankPtr == 0 && ShotBlankPtr_2_ == 0 && ItemBlankPtr == 0 && SubBlankPtr_2_ == 0 &&
           FireBlankPtr == 0 && AnmObjCnt_2_ == 0 && ActvCnt_2_ == 0;
}
// Copy 2's ship on copy 3's stage: both copies' pools.
bool poolsEmpty_2_3_() { return poolsEmpty_2_() && testing_support::PoolsEmpty3(); }
bool dragToPowerUp(StageRun& run) { return testing_support::DragToPowerUp(run); }
const Expect kExpect_2_{41, 71, 3, 1000, liveShots_2_, poolsEmpty_2_, dragToPowerUp};

// The five stages flown: each copy's by its own ship 1, and copy 3's by the
// first ships of copies 2 and 4. Checks are enabled as each copy's data land.
const Case kCases[] = {
    {"copy 2 by plane 0", kGeneratedStage_2_, 0, kEntry | kRunIn | kFire | kKill | kItem | kEnd | kRepeat | kClean,
     kExpect_2_},
    {"copy 3 by plane 10", kGeneratedStage_3_, 10,
     kEntry | kRunIn | kFire | kKill | kItem | kEnd | kRepeat | kClean,
     {210, 367, stage3::kMostMain, stage3::kEnemyPoints, testing_support::LiveMainShots,
      testing_support::PoolsEmpty3, dragToPowerUp}},
    {"copy 4 by plane 20", kGeneratedStage_4_, 20,
     kEntry | kRunIn | kFire | kKill | kItem | kEnd | kRepeat | kClean,
     {552, 473, 12, 500, testing_support::LiveMainShots, testing_support::PoolsEmpty4, dragToPowerUp}},
    {"copy 3 by plane 0", kGeneratedStage_3_, 0,
     kEntry | kRunIn | kFire | kKill | kItem | kEnd | kRepeat | kClean,
     {41, 71, 3, stage3::kEnemyPoints, liveShots_2_, poolsEmpty_2_3_, dragToPowerUp}},
    {"copy 3 by plane 20", kGeneratedStage_3_, 20,
     kEntry | kRunIn | kFire | kKill | kItem | kEnd | kRepeat | kClean,
     {552, 473, 12, stage3::kEnemyPoints, testing_support::LiveMainShots, testing_support::PoolsEmpty4,
      dragToPowerUp}},
};

class StageRunTest : public ::testing::TestWithParam<Case> {};

TEST_P(StageRunTest, PlaysTheStageAndASecondRunGivesTheSameOutcome) {
    const Case& c = GetParam();
    const Record first = play(c, true);
    if (HasFatalFailure() || !(c.checks & kRepeat)) return;
    // The checks give the input (the drag to the item), so the second run
    // takes them too.
    const Record second = play(c, true);
    EXPECT_EQ(second.outcome, first.outcome);
    EXPECT_EQ(second.gameEndFrame, first.gameEndFrame);
    EXPECT_EQ(second.sounds, first.sounds);
    EXPECT_EQ(second.track, first.track) << "player 1 flew differently";
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Stages, StageRunTest, ::testing::ValuesIn(kCases), caseName);

TEST(StageRunHarness, RefusesAPlaneCodeNoPlaneHas) {
    StageRun run;
    EXPECT_FALSE(run.start(kGeneratedStage_3_, 7));
    EXPECT_NE(run.failure().find("code 7"), std::string::npos) << run.failure();
}

}  // namespace
