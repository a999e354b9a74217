/*
 * Starts copy 3's main, option and sub volleys for one player. Waits count down by one a call, and
 * a new wait is loaded from the ship record after a volley. The main and option volleys also
 * compare the live counts with a limit from the shot tables; those counts rise through
 * SetShotParam and fall again as the shots are freed.
 */
#include "arcade/shot/new_shot.h"

#include <algorithm>

#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/bigendian.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/phoneptr.h"
#include "arcade/player/option.h"
#include "arcade/player/player.h"
#include "arcade/player/ship_rec.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_3_sub.h"
#include "arcade/shot/shot_data.h"

// Indexed by ship * 4 + power: ship 3 at power 2 is entry 14, sound 180.
const short MainShotEffectNo[7 * 4] = {
    166, 166, 166, 166,  //
    210, 172, 178, 184,  //
    167, 173, 179, 185,  //
    168, 174, 180, 186,  //
    169, 175, 181, 187,  //
    170, 176, 182, 188,  //
    171, 177, 183, 189,
};

// Indexed by ship less one, so ship 4 uses Jk3NewSubShot.
const SubShotCreator NewSubShotFncTbl[6] = {Jk0NewSubShot, Jk1NewSubShot, Jk2NewSubShot,
                                            Jk3NewSubShot, Jk4NewSubShot, Jk5NewSubShot};

namespace {

// Ship record words: main interval by power from 84, sub for powers 2 and 3
// at 92 and 94, the pods' interval as a native 32-bit word at 96.
constexpr std::size_t kRecMainInterval = 84;
constexpr std::size_t kRecSubInterval = 92;
constexpr std::size_t kRecOptInterval = 96;
// A pause longer than this many frames sounds the next volley.
constexpr std::uint32_t kShotSoundGap = 12;

// A value-store power clamped to lo..hi: plane codes can leave it past the
// tables, whose rows stop at power 3.
int powerLevel(std::int32_t slot, int lo, int hi) {
    return std::clamp(int(fastNMS(slot)), lo, hi);
}

int shipIndex(const PlayerRec* p) {
    return (p->Ship >= 1 && p->Ship <= 6) ? p->Ship : 0;
}

// Powers 0 and 1 sound every volley. In steady fire power 2 sounds every fourth volley and power 3
// every fifth: at power 2 the count runs 1, 2, 3, 4, and the next volley finds 4, resets it and
// sounds.
void mainShotSound(PlayerRec* p, int power) {
    const int n = MainShotEffectNo[shipIndex(p) * 4 + power];
    bool play = power < 2;
    if (!play) {
        // Unsigned subtraction keeps the gap right when the timer wraps past its top.
        const std::uint32_t gap = SystemTimer - std::uint32_t(p->LastVolleyTime);
        const int burst = power == 2 ? 4 : 5;
        if (gap > kShotSoundGap || p->ShotSoundCount >= burst) p->ShotSoundCount = 0;
        play = p->ShotSoundCount == 0;
    }
    if (play) {
        Effect(n);
        p->ShotSoundCount = 1;
    } else {
        ++p->ShotSoundCount;
    }
    p->LastVolleyTime = std::int32_t(SystemTimer);
}

}  // namespace

void NewMainShot(PlayerRec* p) {
    FrameTrace("NewMainShot");
    // The call that brings the wait to 0 still returns, so a wait of 5 gives one volley every six
    // calls.
    if (p->MainShotWait) {
        --p->MainShotWait;
        return;
    }
    if (p->JikiFlags & 0x01) return;
    const int power = powerLevel(p->PowerSlot, 0, 3);
    ShotPower rec;
    if (!ReadShotPower(3, ShotDt, p->Ship, power, &rec)) return;
    // A volley must fit whole: with a limit of 12, 10 live and 3 a volley, it is refused. The wait
    // stays 0, so the next call tries again.
    if (rec.mostMain < p->LiveMain + rec.perVolley) return;
    mainShotSound(p, power);
    p->LiveMain = std::int16_t(SetShotParam(0, p, rec.spawn, p->LiveMain, rec.perVolley, rec.power, 3));
    // Advanced only after SetShotParam, which reads MainPhase to choose the spawn data.
    if (++p->MainPhase >= rec.phases) p->MainPhase = 0;
    if (p->ShipData) p->MainShotWait = ShipWord16(p->ShipData, kRecMainInterval + 2 * std::size_t(power));
}

void NewOptionShot(PlayerRec* p) {
    FrameTrace("NewOptionShot");
    if ((p->ChargeValue >> 16) < p->ChargeStep1) return;
    const int power = powerLevel(p->PowerSlot, 0, 3);
    // The power is clamped to 3, so option shots need the top level.
    if (power < 3) return;
    // Ship 4 may fire with status bit 0 or any of bits 4 to 7 set, the other ships only with bit
    // 0.
    if (!(p->NowStatus & (p->Ship == 4 ? 0x00F1 : 0x0001))) return;
    if (p->Ship < 1 || p->Ship > 6 || !OptShotDt) return;
    const std::uint8_t* rec = nullptr;
    // The table holds six 4-byte addresses, hence the check for 24 bytes; ship 3's is at offset 8.
    if (DataImageHolds(3, OptShotDt, 24)) rec = DataImageAddressAt(3, OptShotDt + 4 * (p->Ship - 1));
    if (!rec || !DataImageHolds(3, rec, kOptShotPowerSize)) return;
    const std::uint8_t* spawn = DataImageAddressAt(3, rec);
    const std::int32_t shotPower = std::int32_t(ReadBE32(rec + 4));
    const int perVolley = std::int16_t(ReadBE16(rec + 8));
    const int most = std::int16_t(ReadBE16(rec + 10));
    const int pods = powerLevel(p->SubPowerSlot, 0, kOptions);
    for (int i = 0; i < pods; ++i) {
        OptSlot& o = p->Opt[i];
        if (o.OptShotWait) {
            --o.OptShotWait;
            continue;
        }
        if ((p->JikiFlags & 0x4000) || most < o.OptShotLive + perVolley || !spawn) continue;
        // The pod number travels in the high byte of the kind, so pod 1 passes 0x106. freeMain
        // reads it back to lower the count of the same pod.
        o.OptShotLive = std::uint16_t(SetShotParam(i * 256 + kShotOption, p, spawn + kShotSpawnSize * std::size_t(i),
                                                   o.OptShotLive, perVolley, shotPower, 3));
        if (p->ShipData) o.OptShotWait = std::uint16_t(ShipWord32(p->ShipData, kRecOptInterval));
    }
}

void NewSubShot(PlayerRec* p) {
    FrameTrace("NewSubShot");
    if (p->SubShotWait) {
        --p->SubShotWait;
        return;
    }
    const int power = powerLevel(p->PowerSlot, 0, 3);
    if (power < 2 || (p->JikiFlags & 0x0101)) return;
    // Only keys that went down since the old state count, so holding a button does not repeat the
    // sub shot.
    const std::uint16_t fresh = p->KeyNow & ~p->KeyOld;
    if (!(fresh & 0x0A)) return;
    if (p->Ship >= 1 && p->Ship <= 6) NewSubShotFncTbl[p->Ship - 1](p->PlayerNo);
    // The wait is loaded whatever the creator returned. Power 2 reads the word at 92, power 3 the
    // one at 94.
    if (p->ShipData) p->SubShotWait = ShipWord16(p->ShipData, kRecSubInterval + 2 * std::size_t(power - 2));
}

