/*
 * Compares five in-use counts with zero, taking copy 4's own counters for its effects and its Ex
 * shots.
 */
#include "support/stage_run_4.h"

#include "arcade/fire/fire.h"
#include "arcade/item/item.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_4.h"
#include "arcade/subanm/subanm_copies.h"

namespace testing_support {

bool PoolsEmpty4() {
    return MainShotBlankPtr == 0 && ExShotBlankPtr_4_ == 0 && SubBlankPtr_4_ == 0 && ItemBlankPtr == 0 &&
           FireBlankPtr == 0;
}

}  // namespace testing_support
