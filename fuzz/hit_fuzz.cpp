// Fuzz target of the collision layer: area tables of both forms and hit
// attributes from the input, registered and released in the order and at the
// places the input gives, and player shots of every pool with boxes, kinds
// and states from the input, with frames of the passes between them, from a
// full reset. After every step both free stacks must hold each index once,
// the counts stay in bounds, owner 0 never be handed out, every list hold
// only owners in use, each once, and copy 2's shot stack stay whole. Owners
// stand for script actors and ships whose records the input fills (copies,
// health, defences, hit parameters), and steps call the reactions directly
// with attack records of every form.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/core/records.h"
#include "arcade/actv.h"
#include "arcade/fire/fire.h"
#include "arcade/fire/fire_reset.h"
#include "arcade/game_state.h"
#include "arcade/hit/hit.h"
#include "arcade/hit/hit_reset.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/shot/shot_4.h"
#include "arcade/shot/shot_pool.h"
#include "arcade/subanm/subanm_reset.h"
#include "tests/support/seq_harness.h"

#include "fuzz_input.h"

namespace {

using fuzz_input::Input;
using fuzz_input::check;

void checkStack(const std::int16_t* stack, int size, int used, int first) {
    check(used >= first && used <= size);
    bool seen[kHitOwners] = {};
    for (int i = 0; i < size; ++i) {
        check(stack[i] >= 0 && stack[i] < size && !seen[stack[i]]);
        seen[stack[i]] = true;
    }
    if (first) check(stack[0] == 0);
}

bool inUse(const HitPointa* o) {
    for (int i = 1; i < HitPointaBlankPtr; ++i) {
        if (&HitPointaBuf[HitPointaBlank[i]] == o) return true;
    }
    return false;
}

void checkLists() {
    for (int l = 0; l < kHitLists; ++l) {
        const int chain = l % 3;
        int seen = 0;
        const HitPointa* prev = nullptr;
        for (const HitPointa* o = HitListTop[l]; o; o = o->link[chain].next) {
            check(++seen < kHitOwners && inUse(o) && o->link[chain].prev == prev && o->link[chain].chain);
            prev = o;
        }
    }
}

int keep2(int) {
    return 0;
}

// A shot of one of the four pools from the input, when its pool has room.
void spawnShot(Input& in) {
    const int pool = in.byte() % 4;
    const std::int32_t x = std::int32_t(in.word()) << 16, y = std::int32_t(in.word()) << 16;
    std::int16_t rect[4];
    for (auto& r : rect) r = std::int16_t(in.word());
    const std::uint16_t kind = in.byte();
    const std::int16_t ship = std::int16_t(in.byte() % 8);
    const std::uint8_t extra = in.byte();
    auto fill = [&](MainShotWork& s) {
        s.x = x, s.y = y, s.kind = kind, s.flip = ship, s.hit = extra & 1;
        std::copy(rect, rect + 4, s.rect);
    };
    switch (pool) {
        case 0:
            if (MainShotWork* s = MainShotAwake()) *s = MainShotWork{}, fill(*s);
            break;
        case 1:
            if (ShotRec_2_* s = shot2_detail::Awake()) {
                s->pattern = kShotByObject_2_;
                s->kind = std::int16_t(kind % 4);
                s->player = ship;
                s->state = extra % 4;
                s->func = extra & 4 ? keep2 : nullptr;
                s->x = x, s->y = y;
                std::copy(rect, rect + 4, s->rect);
            }
            break;
        case 2:
            if (ShotWork* s = ExShotAwake()) {
                fill(*s);
                s->form = extra >> 4;  // more than the rectangles there are, too
                s->exRects = extra & 2 ? &ExRectBuf[0][0] : nullptr;
            }
            break;
        default: {
            const int i = ShotPoolTake(ExShotBlank_4_, kExShots_4_, ExShotBlankPtr_4_);
            if (i >= 0) ExShotBuf_4_[i] = ShotWork{}, fill(ExShotBuf_4_[i]);
            break;
        }
    }
}

void checkShots2() {
    check(ShotBlankPtr_2_ <= kShots_2_);
    bool seen[kShots_2_] = {};
    for (int i = 0; i < kShots_2_; ++i) {
        check(ShotBlank_2_[i] < kShots_2_ && !seen[ShotBlank_2_[i]]);
        seen[ShotBlank_2_[i]] = true;
    }
}

// The owners' position words.
std::int16_t pos[kHitOwners][2];
std::int32_t shipPos[2][2];

// Script actors the owners stand for, in slots of their own.
constexpr int kActors = 8;
ActvTask actors[kActors];
std::int32_t percent[64];

SeqActv* actor(Input& in, const std::uint8_t* image, std::size_t room) {
    ActvTask& t = actors[in.byte() % kActors];
    SeqActv* s = SeqActvOf(&t);
    t.serial = 1;
    const std::uint8_t parent = in.byte();
    t.parent = parent < kActors && &actors[parent] != &t ? &actors[parent] : nullptr;
    s->copy = std::int16_t(2 + in.byte() % 3);
    s->health = std::int32_t(std::uint32_t(in.word()) << 16 | in.word());
    s->HitPoint = std::int16_t(in.word());
    s->defence = std::uint32_t(in.word()) << (in.byte() % 17);
    for (auto& h : s->hitParam) h = std::int32_t(std::uint32_t(in.word()) << (in.byte() % 17));
    s->ageFreeze = in.byte() & 1;
    s->damageToParent = in.byte() & 1;
    s->sprite = std::int16_t(std::int8_t(in.byte()));
    s->dt = in.byte() & 1 ? image + in.word() % room : nullptr;
    return s;
}

void react(Input& in, const std::uint8_t* image, std::size_t room) {
    for (auto& v : percent) v = std::int32_t(in.word()) - 0x4000;
    MainShotWork shot;
    shot.power = std::int32_t(std::uint32_t(in.word()) << 16 | in.word());
    shot.player = std::int16_t(std::int8_t(in.byte()));
    shot.kind = in.byte();
    shot.score = std::int16_t(in.word());
    HitAttack giant{shot.power, shot.player, std::int16_t(shot.kind), shot.score};
    FireWork bullet;
    bullet.sizeClass = std::int16_t(std::int8_t(in.byte()));
    HitPointa a{}, v{};
    a.type = std::int16_t(in.byte() % 10);
    a.subKind = std::int16_t(in.byte() % 14);
    switch (a.type) {
        case 6: a.work = &giant; break;
        case 7:
        case 8: a.work = &shot; break;
        case 9: a.work = &bullet; break;
        default: a.work = in.byte() & 1 ? actor(in, image, room) : nullptr; break;
    }
    v.type = std::int16_t(in.byte() % 10);
    v.subKind = std::int16_t(in.byte() % 14);
    PlayerRec& p = Player[in.byte() % kPlayers];
    p.Copy = std::uint16_t(2 + in.byte() % 3);
    p.Ship = std::int8_t(in.byte() % 8);
    p.Hp = std::int32_t(std::uint32_t(in.word()) << 16 | in.word());
    p.Invincible = std::int16_t(std::int8_t(in.byte()));
    p.ChargeValue = std::int32_t(std::uint32_t(in.word()) << 16 | in.word());
    Player1->Copy = std::uint16_t(2 + in.byte() % 3);
    v.work = v.type == kHitTypeShip ? static_cast<void*>(&p) : static_cast<void*>(actor(in, image, room));
    const int slot = in.byte() % 3;
    const HitFunc f = HitReactTbl[v.type].func[slot];
    if (f) f(in.byte() & 1 ? &a : nullptr, &v);
    HitActEnemyDamage(&a, &v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    // Tables and attributes lie in copy 3's script image, as the scripts'
    // do, so that one running past it is refused.
    testing_support::SeqWorld world(0x1000);
    std::uint8_t* const tables = world.image(3).data();
    const std::size_t room = world.image(3).size();
    HitManagerInit();
    FireManagerInit();
    PlayerRecordsClear();
    HitReactInstall();
    for (auto& t : actors) t = ActvTask{};
    for (PlayerRec& p : Player) p.PlayerNo = std::int8_t(&p - Player);
    gameInfo = percent;
    NowPause = 0;
    StageEnd = 0;
    SubAnmInit();
    SubAnmInit_2_();
    SubAnmInit_4_();
    ShotPoolReset(MainShotBlank, kMainShots, MainShotBlankPtr);
    ShotPoolReset(ExShotBlank, kExShots, ExShotBlankPtr);
    ShotPoolReset(ShotBlank_2_, kShots_2_, ShotBlankPtr_2_);
    ShotPoolReset(ExShotBlank_4_, kExShots_4_, ExShotBlankPtr_4_);
    for (auto& r : ExRectBuf) {
        for (auto& v : r) v = std::int16_t(in.word());
    }
    const std::size_t take = std::min<std::size_t>(in.n / 2, room);
    std::memcpy(tables, in.p, take);
    in.p += take, in.n -= take;
    int held[kHitOwners];
    int heldCount = 0;
    while (in.n) {
        const std::uint8_t op = in.byte();
        const std::size_t at = in.word() % room;
        const std::size_t atbAt = in.word() % room;
        int got = -2;
        switch (op % 7) {
            case 0:
            case 1: {
                std::int16_t* p = pos[heldCount % kHitOwners];
                p[0] = std::int16_t(in.word()), p[1] = std::int16_t(in.word());
                SeqActv* const s = in.byte() & 1 ? actor(in, tables, room) : nullptr;
                got = (op % 7 ? HitAwakeEX : HitAwake)(tables + at, tables + atbAt, s, &p[0], &p[1]);
                break;
            }
            case 2: {
                const int s = op >> 7;
                shipPos[s][0] = std::int32_t(in.word()) << 16, shipPos[s][1] = std::int32_t(in.word()) << 16;
                got = JikiHitAwake(tables + at, Player_HitAtb, &Player[s], &shipPos[s][0], &shipPos[s][1]);
                break;
            }
            case 3:
                if (heldCount) {
                    const int k = in.byte() % heldCount;
                    HitInawake(std::int16_t(held[k]));
                    held[k] = held[--heldCount];
                }
                break;
            case 4:
                HitInawake(std::int16_t(std::int8_t(in.byte())));  // anything, free or not
                heldCount = 0;
                for (int i = 1; i < HitPointaBlankPtr; ++i) held[heldCount++] = HitPointaBlank[i];
                break;
            case 5:
                react(in, tables, room);
                break;
            default:
                if (op & 0x40) {
                    spawnShot(in);
                    break;
                }
                StageEnd = op & 0x80 ? 1 : 0;
                HitManager();
                break;
        }
        if (got != -2) {
            check(got == -1 || (got > 0 && got < kHitOwners));
            if (got > 0) held[heldCount++] = got;
        }
        checkStack(HitPointaBlank, kHitOwners, HitPointaBlankPtr, 1);
        checkStack(HitBlank, kHitAreas, HitBlankPtr, 0);
        check(heldCount == HitPointaBlankPtr - 1);
        checkLists();
        checkShots2();
    }
    return 0;
}
