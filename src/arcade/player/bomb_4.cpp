// Copy 4's bomb.
#include <cstddef>

#include "app/rules/bombs.h"
#include "app/rules/purse.h"
#include "arcade/fire/fire_allow_4.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/player/charge.h"
#include "arcade/player/manager_common.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/seq/seq_work.h"
#include "arcade/seq/sequence_awake.h"
#include "arcade/star_val.h"

namespace {

constexpr std::size_t kRecBombSpeeds = 16;
constexpr std::size_t kRecBombWait = 74;
constexpr std::size_t kRecBombScript = 120;
constexpr std::uint16_t kKeyBomb = 0x04;
constexpr std::uint16_t kJikiNoBomb = 0x04;
constexpr std::uint16_t kStatusCharged_4_ = 7;
constexpr std::uint16_t kStatusCharging_4_ = 8;
constexpr std::uint16_t kStatusBomb_4_ = 2;
constexpr int kWorkBombs = 19;
constexpr int kWorkActions = 21;

}  // namespace

void JikiBomb_4_(PlayerRec* p) {
    FrameTrace("JikiBomb_4_");
    // The countdown comes before the key test, so a press during the wait is dropped.
    if (p->BombWait) {
        --p->BombWait;
        return;
    }
    if (!(p->KeyNow & kKeyBomb) || (p->KeyOld & kKeyBomb)) return;
    if (!fCostCheckSub(fBombPriceFast())) return;
    if ((p->JikiFlags & kJikiNoBomb) || p->JikiState == kJikiDown || StageEnd) return;
    // The stage scripts' word 23 holds bombs back while no bullet is out.
    if (GlobalWork_4_[kGlobalWorkTalk_4_] != 0 && FireBlankPtr <= 0) return;
    // A bomb that is still running refuses the next one by its status. Ships 4 and 5 do not take
    // that status below, so for them BombWait alone spaces the bombs.
    if (p->NowStatus == kStatusBomb_4_ || p->Ship < 1 || p->Ship > 6 || !p->ShipData4) return;
    // Without a running actor nothing would end the bomb: nothing changes.
    const std::uint8_t* script = ShipAddress(4, p->ShipData4, kRecBombScript);
    if (!script || !SeqAwakeSet_4_(p->PlayerNo, script)) return;
    const bool charging = p->NowStatus == kStatusCharged_4_ || p->NowStatus == kStatusCharging_4_;
    // JikiSeqEnd_4_ puts this status back when the script ends. A charge survives the bomb, but as
    // charging: status 7 or 8 is saved as 8, while 3 stays 3. It must be read before NowStatus is
    // overwritten.
    p->SavedStatus = charging ? kStatusCharging_4_ : p->NowStatus;
    if (p->Ship != 4 && p->Ship != 5) p->NowStatus = kStatusBomb_4_;
    p->SpecialBusy = 0;
    p->GuardTimer = 0;
    ++GlobalWork[kWorkBombs];
    ++GlobalWork[kWorkActions];
    BomTimeStatusChange_4_(p);
    // The bomb status 2 is also the index of its end mark. A mark left from an earlier bomb would
    // make JikiSeqEnd_4_ end this one at once.
    p->SeqDone[2] = 0;
    manager_detail::NormalSpeeds(p, p->ShipData4 + kRecBombSpeeds);
    ++starVal[kStarBombs];
    // Set only on success, so after a refused bomb the next press is tried without delay.
    p->BombWait = ShipWord16(p->ShipData4, kRecBombWait);
    fBombUsed(p->PlayerNo);
}
