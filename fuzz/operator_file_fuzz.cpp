// Fuzz target of the operator file: the input is its plaintext, enciphered
// under the device IV. Whatever it holds, the owned list is not empty, a card
// is in use, every card has a table row and every skill is empty or a row of
// its table; the list comes back the same from its save in a fresh store.
#include <vector>

#include "save/sync_manager.h"
#include "save_harness.h"

namespace {

std::vector<std::int64_t> cards(SaveManager* s) {
    std::vector<std::int64_t> all;
    bool inUse = false;
    for (const auto& c : s->operatorList) {
        const OperatorData* data = fOperatorInfoToData(c->id);
        save_fuzz::check(data && c->row == data - operatorData.data());
        save_fuzz::check(c->level >= 1 && c->level <= 10);
        for (auto k : c->askill) save_fuzz::check(k >= -1 && k < kSkillAttackRows);
        for (auto k : c->mskill) save_fuzz::check(k >= -1 && k < kSkillMakeRows);
        inUse = inUse || c->use != kUseNone;
        all.insert(all.end(), {c->id, c->level, c->row, c->lock, c->use});
        all.insert(all.end(), c->askill.begin(), c->askill.end());
        all.insert(all.end(), c->mskill.begin(), c->mskill.end());
    }
    save_fuzz::check(!s->operatorList.empty() && inUse);
    all.push_back(SyncManager::In()->local(SyncSection::Operate));
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    plantFile(s->path(SaveFile::Operator), data, size, 1);
    s->loadOperatorInfo();
    const auto before = cards(s);
    check(s->saveOperatorInfo(0));
    s = restart();
    check(cards(s) == before);
    return 0;
}
