// The in-play HUD's per-frame refresh with three partners in play and four
// shields on. Two frames: one where nothing changed since the last, and one
// where the score, the chain, player 1's HP, a mission's value, the held
// bombs and the charge step all changed. The unchanged frame must take at
// most a quarter of the changed frame's time (BM_UnchangedAgainstChanged
// checks it) and must allocate nothing: every operator new of the program is
// counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "app/core/multi_mode.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/endless.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "arcade/star_val.h"
#include "platform/base/frame_loop.h"
#include "platform/engine/engine.h"
#include "play/main_inplay.h"
#include "save/step_data.h"

#include "counting_new.h"
#include "time_target.h"

namespace {

constexpr int kCells = 64;
// Backing store for gameInfo. The Hud constructor points gameInfo here and zeroes every cell, so
// each benchmark that builds a Hud starts from the same state, with only cell 19 then given a
// value slot.
std::int32_t g_cells[kCells];

const char* const kFrames[] = {
    "ingame_state_box",       "ingame_face_box",        "ingame_hp_center",     "ingame_hp_txt",
    "ingame_mission_1",       "ingame_mission_bar_00",  "ingame_mission_icon_00", "ingame_mission_clear00",
    "ingame_skill_off00",     "ingame_skill_off01",     "ingame_skill_off02",   "ingame_skill_on00",
    "ingame_skill_on01",      "ingame_skill_on02",      "+/ingame_skill_gage00", "+/ingame_skill_gage01",
    "+/ingame_skill_gage02",  "ingame_spr_hit",         "ingame_btn_pause",     "ingame_btn_bomb_x1",
    "ingame_btn_bomb_f1",     "ingame_btn_skill00",     "ingame_btn_skill10",   "ingame_btn_hit0",
    "+/ingame_part_hp_frm",   "+/ingame_part_hp_gage",  "+/ingame_hp",
};

// The names all share one sheet, created on the first call and found in the texture cache after
// that. Each gets the same 74 by 20 rectangle, since only the lookup by name has to succeed here.
void addFrame(const std::string& name) {
    eng::Texture2D* sheet = eng::TextureCache::getInstance()->getTextureForKey("hud_sheet.png");
    if (!sheet) {
        sheet = eng::Texture2D::create("hud_sheet.png", 1024, 1024);
        eng::TextureCache::getInstance()->addTexture("hud_sheet.png", sheet);
    }
    eng::SpriteFrame* frame = eng::SpriteFrame::createWithTexture(sheet, eng::Rect(0, 0, 74, 20), false,
                                                                  eng::Vec2(0, 0), eng::Size(640, 1024));
    eng::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
}

// Owns one HUD and the global game state it reads. Because that state is global, a new Hud
// overwrites what an earlier one set.
struct Hud {
    MainInplay* hud = nullptr;
    int flip = 0;

    Hud() {
        Uncounted setUp;
        eng::Director::getInstance()->setOpenGLView(eng::GLView::createWithRect("bench", eng::Rect(0, 0, 768, 1024)));
        for (const char* name : kFrames) addFrame(name);
        initNMS();
        gameInfo = g_cells;
        for (int c = 0; c < kCells; ++c) g_cells[c] = 0;
        g_cells[19] = newNMS();
        Player1 = &Player[0];
        for (int i = 0; i < kPlayers; ++i) {
            PlayerRec& p = Player[i];
            p.BombsSlot = newNMS();
            p.ScoreSlot = newNMS();
            p.ShieldSlot = valNMS(2);
            p.PlayFlags = 0x09;
            // Positions carry 16 fractional bits: player index 1 gets 40 + 50 = 90 across and 100
            // + 10 = 110 down, each shifted into the upper half.
            p.PosX = (40 + 50 * i) << 16;
            p.PosY = (100 + 10 * i) << 16;
            p.Hp = p.HpMax = p.HpBase = 100;
        }
        setNMS(Player1->BombsSlot, 1);
        Player1->ChargeStep1 = 100;
        Player1->ChargeStep2 = 200;
        Player1->ChargeStep3 = 300;
        // The charge value is shifted by 16 while the steps above are plain numbers: 120 is stored
        // as 7864320.
        Player1->ChargeValue = 120 << 16;
        stepDataClear();
        setStep8(step_at::kStar, 11);
        setStep32(step_at::kStarVal, 1000);
        StarValClear();
        endlessMode = 0;
        multiMode = 0;
        SystemMode = 1;
        CheckTimer = 100;
        eng::Scene* scene = eng::Scene::create();
        hud = eng::createAutoreleased<MainInplay>();
        // This reference keeps the pointer valid whatever the scene does with its child; the
        // destructor gives it back.
        hud->retain();
        scene->addChild(hud, MainInplay::kTag, MainInplay::kTag);
        eng::Director::getInstance()->runWithScene(scene);
        platform::FrameLoop::instance().step(2);
        // From here on the frame loop no longer drives the HUD, so only the benchmark's own calls
        // to update() run it. The update that follows brings it up to date with the state set
        // above before anything is measured.
        hud->unscheduleUpdate();
        hud->update(0);
    }
    ~Hud() { hud->release(); }

    void unchanged() { hud->update(1.0f / 60); }

    // Each call must differ from the one before. The score and both starVal entries keep growing,
    // while flip swaps the rest between two values: the first call gives HP 60, 2 bombs and charge
    // 150, the second HP 80, 1 bomb and charge 120, then it repeats.
    void changed() {
        flip ^= 1;
        setNMS(Player1->ScoreSlot, getNMS(Player1->ScoreSlot) + 1230);
        starVal[kStarChain] += 1;
        starVal[2] += 1;
        Player1->Hp = flip ? 60 : 80;
        setNMS(Player1->BombsSlot, flip ? 2 : 1);
        Player1->ChargeValue = (flip ? 150 : 120) << 16;
        hud->update(1.0f / 60);
    }
};

void BM_UnchangedFrame(benchmark::State& state) {
    // Built before the loop, so the setup is not part of the measured time.
    Hud h;
    for (auto _ : state) h.unchanged();
}

void BM_ChangedFrame(benchmark::State& state) {
    Hud h;
    for (auto _ : state) h.changed();
}

// Both on the same HUD, timed side by side; target: at most a quarter.
void BM_UnchangedAgainstChanged(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Hud h;
    Clock::duration still{}, moving{};
    long allocated = 0;
    for (auto _ : state) {
        // Both sides run the same number of frames, so their times can be divided directly, and 64
        // frames per clock pair keep the cost of reading the clock small.
        constexpr int kFrames = 64;
        const auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) h.changed();
        const auto t1 = Clock::now();
        h.unchanged();  // settles the caches after the last change
        // Read after the settling frame, so what that frame allocates to catch up with the last
        // change is not held against the unchanged ones. The changed frames are not counted
        // either.
        const long before = g_news.load();
        const auto t2 = Clock::now();
        for (int i = 0; i < kFrames; ++i) h.unchanged();
        const auto t3 = Clock::now();
        allocated += g_news.load() - before;
        moving += t1 - t0;
        still += t3 - t2;
    }
    // A ratio of sums over all iterations, not a mean of ratios: 2 ms unchanged against 10 ms
    // changed gives 0.2, which is within the 0.25 bound.
    const double ratio = double(still.count()) / double(moving.count());
    state.counters["allocs"] = double(allocated);
    if (allocated != 0) state.SkipWithError("an unchanged frame allocated");
    TimeTarget(state, Target(state, "ratio", ratio, Bound::AtMost, 0.25), "an unchanged frame takes more than a quarter of a changed one");
}

}  // namespace

BENCHMARK(BM_UnchangedFrame);
BENCHMARK(BM_ChangedFrame);
BENCHMARK(BM_UnchangedAgainstChanged);
