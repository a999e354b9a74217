// Copy 2's bomb.
#include <cstddef>

#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "app/rules/purse.h"
#include "arcade/actv.h"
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
    // While the wait runs the key is not looked at, so a press in those frames is lost, not kept
    // for later. A key still held when the wait reaches 0 has its bit in KeyOld too and starts
    // nothing until it is pressed anew.
    if (p->BombWait) {
        --p->BombWait;
        return;
    }
    if (!(p->KeyNow & kKeyBomb) || (p->KeyOld & kKeyBomb)) return;
    if (!fCostCheckSub(fBombPriceFast())) return;
    if ((p->JikiFlags & kJikiNoBomb) || p->JikiState == kJikiDown || !p->ShipData2) return;
    // The number is checked here because it later picks the partner's record and the player to
    // book the bomb on.
    const int n = p->PlayerNo;
    if (n < 0 || n >= kPlayers) return;
    // The bomb is paid and counted only when its actor runs. Ships 1, 3 and
    // 5 start their pre-bomb actor first; it goes again when the bomb's own
    // actor cannot start.
    const std::uint8_t* script = ShipAddress(2, p->ShipData2, kRecBombScript);
    if (!script) return;
    const bool pre = p->Ship == 1 || p->Ship == 3 || p->Ship == 5;
    // Kept so that a bomb that cannot start leaves guard and roll as they were. The pre-bomb
    // changes are made even when the ship has no pre-bomb script.
    const std::uint16_t guard = p->Guard;
    const std::int16_t roll = p->Roll;
    ActvTask* before = nullptr;
    if (pre) {
        p->Guard = 1;
        p->Roll = 0;
        if (const std::uint8_t* at = ShipAddress(2, p->ShipData2, kRecPreBombScript))
            before = PlayerActionPlace(p, SequenceAwake_2_(kSeqKindBomb_2_, at));
    }
    ActvTask* bomb = PlayerActionPlace(p, SequenceAwake_2_(kSeqKindBomb_2_, script));
    if (!bomb) {
        if (before) dismiss_2_(before);
        if (pre) p->Guard = guard, p->Roll = roll;
        return;
    }
    SeqActv* s = SeqActvOf(bomb);
    // n ^ 1 is the other player: 0 gives 1 and 1 gives 0. The script's parameter is 2 while that
    // player has kPlayBody set, else 1.
    SeqParamWord(s) = (Player[n ^ 1].PlayFlags & kPlayBody) ? 2 : 1;
    s->Work[1] = fastNMS(p->PowerSlot);
    BombPlayerNo_2_ = std::int16_t(n);
    // Booked after the last early return, so a refused or failed bomb costs nothing.
    fBombUsed(n);
    ++starVal[kStarBombs];
    p->BombWait = ShipWord16(p->ShipData2, kRecBombWait);
}
