/*
 * Tells from the in-use counts whether copy 3's pools have drained, and builds a freshly generated
 * sequence image with one ship pointer spoiled before it is enciphered.
 */
#include "support/stage_run_3.h"

#include <algorithm>

#include "app/cipher/uses.h"
#include "arcade/actv.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/fire/fire.h"
#include "arcade/item/item.h"
#include "arcade/shot/shot.h"
#include "arcade/subanm/subanm.h"
#include "host/stage_images_3_detail.h"
#include "support/arcade_image.h"

namespace testing_support {

bool PoolsEmpty3() {
    return MainShotBlankPtr == 0 && ExShotBlankPtr == 0 && FireBlankPtr == 0 && ItemBlankPtr == 0 &&
           SubBlankPtr == 0 && AnmObjCnt == 0 && ActvCnt == 0;
}

platform::Bytes SequenceWithShipOutside3(int ship) {
    const stage3::Layout3 l = stage3::BuildImages3();
    ArcadeImage seq(ArcadeWindow::Sequence3, l.sequence.size());
    std::copy(l.sequence.begin(), l.sequence.end(), seq.data());
    // Ships count from 1 and entries are 4 bytes, so ship 3 patches shipTable + 8; the address
    // written lies 0x100 bytes beyond the image.
    seq.put32(l.shipTable + 4 * std::size_t(ship - 1), seq.address(seq.size() + 0x100));
    int length = 0;
    const CipherBytes out = encrypt_file3(seq.data(), int(seq.size()), &length);
    return out ? platform::Bytes(out.get(), out.get() + length) : platform::Bytes{};
}

}  // namespace testing_support
