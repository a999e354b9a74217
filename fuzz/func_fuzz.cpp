// Fuzz target of the script functions: from a full reset, per call a copy, a
// function number (also past its table), an argument, the actor's registers,
// the players' numbers and positions and last frame's search list, all from
// the input; each call goes through the copy's table as a script's call
// instruction would (layer hooks refused), then a few frames run so that the
// turning and orbit tasks it started run too. The data images hold the rest
// of the input, so the native addresses in registers may land in them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "arcade/actv.h"
#include "arcade/func/fnctbl.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq.h"
#include "arcade/seq/seq_work.h"
#include "tests/support/seq_harness.h"

#include "fuzz_input.h"

namespace {

constexpr std::size_t kImage = 0x2000;
constexpr int kMaxCalls = 16;

using fuzz_input::Input;
using fuzz_input::check;

ActvTask*& current(int copy) {
    return copy == 2 ? NowActv_2_ : copy == 3 ? NowActv : NowActv_4_;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    testing_support::SeqWorld world(kImage);
    PlayerRecordsClear();
    for (int i = 0; i < 2; ++i) {
        Player[i].PlayFlags = in.byte();
        Player[i].PosX = std::int32_t(in.lng());
        Player[i].PosY = std::int32_t(in.lng());
    }
    const int calls = in.byte() % (kMaxCalls + 1);
    struct Call {
        int copy;
        std::uint16_t n;
        std::uint32_t arg;
        std::uint8_t regs[6];
    } list[kMaxCalls] = {};
    for (int i = 0; i < calls; ++i) {
        list[i].copy = 2 + in.byte() % 3;
        list[i].n = in.word() % 128;
        list[i].arg = in.lng();
        for (std::uint8_t& r : list[i].regs) r = in.byte();
    }
    const int frames = in.byte() % 8;
    const std::size_t third = in.n / 3;
    for (int copy = 2; copy <= 4; ++copy) {
        std::memcpy(world.image(copy).data() + 0x200, in.p, std::min(third, kImage - 0x200));
        in.p += third;
    }
    // One waiting actor per copy, and one enemy in last frame's search list.
    ActvTask* actors[3] = {};
    for (int copy = 2; copy <= 4; ++copy) {
        world.words(copy, 0x100, {0x8010, 0x0001});
        actors[copy - 2] = testing_support::SeqWorld::spawn(copy, 2, world.at(copy, 0x100));
        check(actors[copy - 2] != nullptr);
    }
    SrchOldLstBuf[0] = actors[1];
    SrchOldLstCnt = 1;
    for (int i = 0; i < calls; ++i) {
        const Call& c = list[i];
        ActvTask* const a = actors[c.copy - 2];
        if (a->serial == 0) continue;
        SeqActv* const s = SeqActvOf(a);
        // Registers: small numbers, player numbers, addresses into the images.
        for (int k = 0; k < 6; ++k) {
            const std::uint8_t b = c.regs[k];
            s->Work[k] = b < 64 ? b - 8 : b < 128 ? std::int32_t(world.address(c.copy, 0x200 + 4 * b)) : std::int32_t(b) << 24 | b;
        }
        current(c.copy) = a;
        const FncEntry f = c.copy == 2 ? GetScriptFunction_2_(c.n) : c.copy == 3 ? GetScriptFunction(c.n) : GetScriptFunction_4_(c.n);
        if (f) f(std::int64_t(std::int32_t(c.arg)));
        current(c.copy) = nullptr;
        check(s->work == nullptr || s->work == SeqWorkOf(a, 0));
    }
    for (int i = 0; i < frames; ++i) testing_support::SeqWorld::frame();
    return 0;
}
