// Fuzz target of the script runner: scripts, records and positions from the
// input, run from a full reset for up to 300 frames. Leading bytes choose the
// frames, the actors (copy, kind, start, record), the enemy rank, round,
// stage part, skip frames, players (bits 2 and 3 put players 1 and 2 on the
// field) and random seed; the rest fill the three
// copies' script images. After every frame each live actor's script cursors
// must be null or inside its copy's images, and every count within its pool.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/game_state.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/player/rank.h"
#include "arcade/random.h"
#include "arcade/seq/seq.h"
#include "play/stage_part.h"
#include "tests/support/seq_harness.h"

namespace {

constexpr std::size_t kImage = 0x2000;
constexpr int kMaxActors = 12;

struct Input {
    const std::uint8_t* p;
    std::size_t n;
    std::uint8_t byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    std::uint16_t word() { return std::uint16_t(byte() << 8 | byte()); }
};

void check(bool ok) {
    if (!ok) std::abort();
}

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
