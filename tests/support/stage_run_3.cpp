#include "support/stage_run_3.h"

#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/fire/fire.h"
#include "arcade/item/item.h"
#include "arcade/shot/shot.h"
#include "arcade/subanm/subanm.h"

namespace testing_support {

int LiveMainShots3() {
    return MainShotBlankPtr;
}

bool PoolsEmpty3() {
    return MainShotBlankPtr == 0 && ExShotBlankPtr == 0 && FireBlankPtr == 0 && ItemBlankPtr == 0 &&
           SubBlankPtr == 0 && AnmObjCnt == 0 && ActvCnt == 0;
}

}  // namespace testing_support
