// Fuzz target of the achievement counters' file: the input is its plaintext,
// enciphered under the device IV. The counters come back the same from their
// save in a fresh store.
#include <algorithm>
#include <vector>

#include "app/rules/achievements.h"
#include "save/sync_manager.h"
#include "save_harness.h"

namespace {

std::vector<std::int32_t> counters() {
    std::vector<std::int32_t> all(std::begin(achievements), std::end(achievements));
    all.push_back(SyncManager::In()->local(SyncSection::Achieve));
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    plantFile(s->path(SaveFile::Achievements), data, size, 1);
    s->loadAchievementsInfo();
    const auto before = counters();
    check(s->saveAchievementsInfo(0));
    restart();
    check(counters() == before);
    return 0;
}
