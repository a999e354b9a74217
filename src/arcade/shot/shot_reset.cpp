/*
 * Points copy 3 at its shot tables, refills both free-index stacks with no entry in use, then
 * resets the shot work of two players.
 */
#include "arcade/shot/shot_reset.h"

#include "arcade/directory.h"
#include "arcade/player/player.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_2.h"
#include "arcade/shot/shot_4.h"
#include "arcade/shot/shot_pool.h"

void ShotManagerInit() {
    ShotDt = SEQPTR_JSHTDAT;
    OptShotDt = SEQPTR_OSHTDAT;
    ShotPoolReset(MainShotBlank, kMainShots, MainShotBlankPtr);
    ShotPoolReset(ExShotBlank, kExShots, ExShotBlankPtr);
    pl_shotwork_init(Player1);
    pl_shotwork_init(Player2);
}
