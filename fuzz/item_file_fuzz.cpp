// Fuzz target of the item file: the input is its plaintext, enciphered under
// the device IV. What it loads (switches by loadItemCheck, bookings applied)
// comes back the same from its save in a fresh store; texts from their second
// save, as the first may mend bytes that are not UTF-8.
#include <map>
#include <vector>

#include "app/core/values.h"
#include "app/rules/bombs.h"
#include "platform/base/frame_loop.h"
#include "save/sync_manager.h"
#include "save_harness.h"

namespace {

struct Items {
    std::vector<std::int64_t> counters;
    std::vector<int> switches;
    std::map<int, int> picks;  // those that are saved: above 0
    std::vector<std::string> mails, coupons;
    std::int32_t coc;
    bool operator==(const Items&) const = default;
};

Items loaded(SaveManager* s) {
    Items it;
    for (int i = 0; i < kItemInfoCells; ++i)
        it.counters.push_back(i >= 34 && i <= 42 ? getNMS64(itemInfo[i]) : getNMS(itemInfo[i]));
    for (int i = kFirstPreStageItem; i <= kLastPreStageItem; ++i) it.switches.push_back(itemCheck[i]);
    for (auto [k, v] : readyPartner)
        if (v > 0) it.picks[k] = v;
    it.mails = s->broadcastMailList;
    it.coupons = s->couponList;
    it.coc = SyncManager::In()->local(SyncSection::Item);
    return it;
}

// The items file as the next launch reads it, bookings applied.
Items load(SaveManager* s) {
    readyPartner.clear();
    s->loadItemInfo();
    s->loadItemCheck();
    platform::FrameLoop::instance().step(1);
    return loaded(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    plantFile(s->path(SaveFile::Item), data, size, 1);
    Items before = load(s);
    for (int round = 0; round < 2; ++round) {
        check(s->saveItemInfo(0));
        s = restart();
        Items after = load(s);
        if (round == 1) check(after == before);
        before = after;
    }
    return 0;
}
