// Copy 2's bomb.
#include <cstddef>

#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "app/rules/purse.h"
#include "arcade/game/frame_trace.h"
#include "arcade/player/charge.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/star_val.h"

std::int16_t BombPlayerNo_2_ = 0;

namespace {

constexpr std::size_t kRecPreBombScript = 20;
constexpr std::size_t kRecBombWait = 30;
constexpr std::size_t kRecBombScript = 52;
constexpr std::uint16_t kKeyBomb = 0x04;
constexpr std::uint16_t kJikiNoBomb = 0x04;
constexpr int kSeqKindBomb_2_ = 0;

}  // namespace

void JikiBomb_2_(PlayerRec* p) {
    FrameTrace("JikiBomb_2_");
    if (p->BombWait) {
        --p->BombWait;
        return;
    }
    if (!(p->KeyNow & kKeyBomb) || (p->KeyOld & kKeyBomb)) return;
    if (!fCostCheckSub(fBombPriceFast())) return;
    if ((p->JikiFlags & kJikiNoBomb) || p->JikiState == kJikiDown || !p->ShipData2) return;
    const int n = p->PlayerNo;
    if (n < 0 || n >= kPlayers) return;
    // The bomb is paid and counted only when its actor runs.
    const std::uint8_t* script = ShipAddress(2, p->ShipData2, kRecBombScript);
    ActvTask* bomb = script ? PlayerActionPlace(p, SequenceAwake_2_(kSeqKindBomb_2_, script)) : nullptr;
    if (!bomb) return;
    SeqActv* s = SeqActvOf(bomb);
    SeqParamWord(s) = (Player[n ^ 1].PlayFlags & kPlayBody) ? 2 : 1;
    s->Work[1] = fastNMS(p->PowerSlot);
    BombPlayerNo_2_ = std::int16_t(n);
    if (p->Ship == 1 || p->Ship == 3 || p->Ship == 5) {
        p->Guard = 1;
        p->Roll = 0;
        if (const std::uint8_t* pre = ShipAddress(2, p->ShipData2, kRecPreBombScript))
            PlayerActionPlace(p, SequenceAwake_2_(kSeqKindBomb_2_, pre));
    }
    fBombUsed(n);
    ++starVal[kStarBombs];
    p->BombWait = ShipWord16(p->ShipData2, kRecBombWait);
}
