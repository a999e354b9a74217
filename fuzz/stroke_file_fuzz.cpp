// Fuzz target of the taken-reward file: the input is its plaintext,
// enciphered under the device IV. The mission rows are given groups of ten
// steps (the built-in table is not shipped here); only "taken" or nothing is
// loaded, and the taken rows come back the same from their save in a fresh store.
#include <vector>

#include "app/core/records.h"
#include "save/sync_manager.h"
#include "save_harness.h"

namespace {

std::vector<int> states() {
    std::vector<int> all;
    for (int i = 0; i < strokeCount; ++i) {
        save_fuzz::check(strokeData[i].state == 0 || strokeData[i].state == 9);
        all.push_back(strokeData[i].state);
    }
    all.push_back(SyncManager::In()->local(SyncSection::Stroke));
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    static const bool rows = [] {
        for (int i = 0; i < strokeCount; ++i) {
            strokeData[i].group = std::uint8_t(i / 10 + 1);
            strokeData[i].step = std::uint8_t(i % 10 + 1);
        }
        return true;
    }();
    check(rows);
    plantFile(s->path(SaveFile::Stroke), data, size, 1);
    s->loadStrokeInfo();
    const auto before = states();
    check(s->saveStrokeInfo(0));
    restart();
    check(states() == before);
    return 0;
}
