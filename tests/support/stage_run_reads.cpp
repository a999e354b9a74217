/*
 * Answers questions about the running stage by reading the arcade globals directly, changing
 * nothing. Pool walks go through a blank list whose first entries, up to the in-use count, name
 * the occupied slots. Where a copy number is passed, it selects that copy's own arrays, and an
 * unknown number gives zero, false or no value.
 */
#include "support/stage_run_reads.h"

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/player/player.h"
#include "arcade/seq/seq_actv.h"
#include "arcade/shot/shot.h"
#include "arcade/subanm/subanm.h"
#include "arcade/subanm/subanm_copies.h"

namespace testing_support {

namespace {

// Only the power marks float at this priority in every copy.
constexpr int kPowerMarkPriority = 80;

bool hasPriority(const SubAnmWork* pool, const std::uint16_t* blank, int used, int priority) {
    for (int i = 0; i < used; ++i)
        if (pool[blank[i]].priority == priority) return true;
    return false;
}

}  // namespace

SeqActv* StageEnemy() {
    for (ActvTask* top : {ActivityTop_2_, ActivityTop, ActivityTop_4_}) {
        for (ActvTask* a = top; a; a = a->next) {
            // Activities with serial 0 are passed over before they are viewed as sequence actors.
            if (a->serial == 0) continue;
            if (SeqActv* s = SeqActvOf(a); s->kind == kSeqKindEnemy) return s;
        }
    }
    return nullptr;
}

int LiveMainShots() {
    return MainShotBlankPtr;
}

std::vector<int> HitMainShots() {
    std::vector<int> hit;
    for (int i = 0; i < MainShotBlankPtr; ++i)
        if (MainShotBuf[MainShotBlank[i]].hit) hit.push_back(MainShotBlank[i]);
    return hit;
}

// The slot is looked up in the occupied part of the list first, since the mark alone would not
// show that the shot still stands.
bool HitShotStands(int i) {
    for (int k = 0; k < MainShotBlankPtr; ++k)
        if (MainShotBlank[k] == i) return MainShotBuf[i].hit != 0;
    return false;
}

int EffectsStanding(int copy) {
    switch (copy) {
    case 2: return SubBlankPtr_2_;
    case 3: return SubBlankPtr;
    case 4: return SubBlankPtr_4_;
    default: return 0;
    }
}

bool PowerMarkShown(int copy) {
    switch (copy) {
    case 2: return hasPriority(SubAnm_2_, SubAnmBlank_2_, SubBlankPtr_2_, kPowerMarkPriority);
    case 3: return hasPriority(SubAnm, SubAnmBlank, SubBlankPtr, kPowerMarkPriority);
    case 4: return hasPriority(SubAnm_4_, SubAnmBlank_4_, SubBlankPtr_4_, kPowerMarkPriority);
    default: return false;
    }
}

bool AllObjectsBack() {
    return AnmObjCnt_2_ == 0 && AnmObjCnt == 0 && AnmObjCnt_4_ == 0 && ActvCnt_2_ == 0 && ActvCnt == 0 &&
           ActvCnt_4_ == 0;
}

std::optional<SpriteAt> BodySpriteAt(const PlayerRec& p) {
    if (p.BodySprite >= kAnmObjs) return std::nullopt;
    switch (p.Copy) {
    case 2: return SpriteAt{AnmObjBuf_2_[p.BodySprite].x, AnmObjBuf_2_[p.BodySprite].y};
    case 3: return SpriteAt{AnmObjBuf[p.BodySprite].x, AnmObjBuf[p.BodySprite].y};
    case 4: return SpriteAt{AnmObjBuf_4_[p.BodySprite].x, AnmObjBuf_4_[p.BodySprite].y};
    default: return std::nullopt;
    }
}

}  // namespace testing_support
