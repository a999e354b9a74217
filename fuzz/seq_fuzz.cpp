// Fuzz target of the script runner: scripts, records and positions from the
// input, run from a full reset for up to 300 frames. Leading bytes choose the
// frames, the actors (copy, kind, start, record), the enemy rank, round,
// stage part, skip frames, players (bits 2 and 3 put players 1 and 2 on the
// field) and random seed; the rest fill the three copies' script images. Each
// frame also runs the display services the instructions feed (the animation
// objects, text, layers, the vblank queues, blends, cycles). After
// every frame each live actor's script cursors must be null or inside its
// copy's images, and every count within its pool: objects, layers, blocks,
// the vblank queues, and the palette slots of the blends and cycles.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/core/random.h"
#include "app/core/stage_part.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/color/blend.h"
#include "arcade/color/cycle.h"
#include "arcade/color/vblank.h"
#include "arcade/game_state.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/rank.h"
#include "arcade/seq/seq.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"
#include "tests/support/seq_harness.h"

#include "fuzz_input.h"

namespace {

constexpr std::size_t kImage = 0x2000;
constexpr int kMaxActors = 12;

using fuzz_input::Input;
using fuzz_input::check;

void checkCopy(int copy, ActvTask* top, std::int16_t count) {
    int seen = 0;
    for (ActvTask* a = top; a; a = a->next) {
        check(++seen <= kActvSlots);
        check(a->serial != 0);
        const SeqActv* s = SeqActvOf(a);
        if (s->kind == 0) continue;
        check(s->work == nullptr || s->work == SeqWorkOf(a, 0));
        for (int b = 0; b < kActvWorkBlocks; ++b) {
            const SeqWork* w = SeqWorkOf(a, b);
            if (w->id == 0) continue;
            check(w->cursor == nullptr || DataImageRoom(copy, w->cursor) > 0);
        }
    }
    check(seen == count);
}

// The display services, in the frame driver's order.
void displayFrame() {
    PriorityInit();
    AnmObjManager();
    AnmObjManager_2_();
    AnmObjManager_4_();
    StringManager_4_();
    StringManager();
    BgManager();
    BgManager_4_();
    Atb_Cnt = 2;
    BgFlip();
    BgFlip_4_();
    StringValueInawake();
    StringValueInawake_4_();
    VblankManager_4_();
    CycleManager_4_();
    MixManager_4_();
    VblankManager();
    CycleManager();
    MixManager();
}

void checkLayers(const BgLayer* layers, const BgMapBlock* blocks) {
    for (int n = 0; n < kBgLayers; ++n) {
        const BgLayer& l = layers[n];
        check(l.use == 0 || l.use == 1);
        check(l.screen >= 0 && l.screen < kBgScreens);
        for (std::int16_t b : l.screenBlock) check(b >= -1 && b < kBgBlocks);
    }
    for (int b = 0; b < kBgBlocks; ++b) check(blocks[b].use == 0 || blocks[b].use == 1);
}

// A cycle writes one colour of the copy's palette memory.
void checkCycles(const CycleSlot* slots, const std::uint8_t* palette) {
    for (int i = 0; i < kCycleSlots; ++i) {
        const CycleSlot& c = slots[i];
        if (!c.list) continue;
        check(palette && c.target >= palette && c.target + kColorWordSize <= palette + kVdcPltSize);
    }
}

void checkDisplay() {
    checkLayers(BgBuff, BgBlock);
    checkLayers(BgBuff_4_, BgBlock_4_);
    check(V_FuncNo <= kVblankEntries && V_FuncNo_4_ <= kVblankEntries);
    check(StrBlankPtr >= AnmObjCnt - 1 && StrBlankPtr < kAnmObjs);
    check(StrBlankPtr_4_ >= AnmObjCnt_4_ - 1 && StrBlankPtr_4_ < kAnmObjs);
    for (const MixSlot& m : FadeWork) {
        check(m.palette >= -1 && std::size_t(m.palette + 1) * kPaletteBytes <= kVdcPltSize);
    }
    checkCycles(CycleWork, VDCPlt_Addr_3_);
    checkCycles(CycleWork_4_, VDCPlt_Addr_4_);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    const int frames = in.word() % 301;
    const int actors = in.byte() % (kMaxActors + 1);
    struct Spawn {
        int copy, kind;
        std::uint16_t start, record;
    } spawns[kMaxActors] = {};
    for (int i = 0; i < actors; ++i) {
        spawns[i].copy = 2 + in.byte() % 3;
        spawns[i].kind = std::int8_t(in.byte());
        spawns[i].start = std::uint16_t(in.word() & ~1u);
        spawns[i].record = in.word();
    }
    const std::uint8_t rank = in.byte(), round = in.byte(), part = in.byte(), skip = in.byte();
    const std::uint8_t players = in.byte();
    const std::uint16_t seed = in.word();

    testing_support::SeqWorld world(kImage);
    EnemyRank_2_ = EnemyRank = EnemyRank_4_ = std::int16_t(rank % 4);
    Round = std::int8_t(round % 2);
    mapCnt = part % 4;
    enemyZakoSkip = skip;
    Players = std::int16_t(players % 3);
    PlayerRecordsClear();
    for (int i = 0; i < 2; ++i) {
        if (!(players & (4 << i))) continue;
        Player[i].PlayFlags = kPlayPlaying;
        Player[i].PosX = std::int32_t(std::uint32_t((seed >> (8 * i)) & 0xFF) << 16);
        Player[i].PosY = std::int32_t(std::uint32_t(40 + 120 * i) << 16);
    }
    Seed(seed);
    // The rest: one third for each copy's image.
    const std::size_t third = in.n / 3;
    for (int copy = 2; copy <= 4; ++copy) {
        const std::size_t take = std::min(third, kImage);
        std::memcpy(world.image(copy).data(), in.p, take);
        in.p += third;
    }
    for (int i = 0; i < actors; ++i) {
        const Spawn& sp = spawns[i];
        ActvTask* a = world.spawn(sp.copy, sp.kind, std::size_t(sp.start % kImage));
        if (!a || !sp.record) continue;
        SeqActv* s = SeqActvOf(a);
        s->dt = world.at(sp.copy, sp.record % kImage);
        s->health = std::int32_t(sp.record) << 12;
        s->timeLimit = std::int16_t(sp.record & 0xFF);
        s->signalMask = std::uint16_t(sp.record);
        s->ReactState = std::int16_t(sp.record >> 13);
    }
    for (int f = 0; f < frames; ++f) {
        testing_support::SeqWorld::frame();
        displayFrame();
        checkDisplay();
        checkCopy(2, ActivityTop_2_, ActvCnt_2_);
        checkCopy(3, ActivityTop, ActvCnt);
        checkCopy(4, ActivityTop_4_, ActvCnt_4_);
        check(ActvCnt_2_ + ActvCnt + ActvCnt_4_ <= kActvSlots);
        check(SrchOldLstCnt >= 0 && SrchOldLstCnt <= kSrchLstEntries);
        check(AnmObjCnt_2_ >= 0 && AnmObjCnt_2_ <= kAnmObjs && AnmObjCnt >= 0 && AnmObjCnt <= kAnmObjs);
        check(AnmObjCnt_4_ >= 0 && AnmObjCnt_4_ <= kAnmObjs);
        check(NowLockPoint >= 0 && NowLockPoint < kSrchLstEntries);
    }
    return 0;
}
