// Fuzz target of the plane file: the input is its plaintext, enciphered under
// the device IV. Whatever it holds, the owned list is not empty, a plane is
// in use, every plane is known and indexed by its position; the planes and
// slot flags come back the same from their save in a fresh store.
#include <vector>

#include "save/sync_manager.h"
#include "save_harness.h"

namespace {

std::vector<std::int64_t> planes(SaveManager* s) {
    std::vector<std::int64_t> all(s->slotOpen.begin(), s->slotOpen.end());
    bool inUse = false;
    for (std::size_t i = 0; i < s->planeList.size(); ++i) {
        const PlaneInfo& p = *s->planeList[i];
        save_fuzz::check(fPlaneInfoToData(p.id) && p.index == std::int32_t(i) && p.level >= 0 && p.level <= 10);
        inUse = inUse || p.use != kUseNone;
        all.insert(all.end(), {p.id, p.level, p.index, p.use, p.lock});
    }
    save_fuzz::check(!s->planeList.empty() && inUse);
    all.push_back(SyncManager::In()->local(SyncSection::Plane));
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    SaveManager* s = store();
    plantFile(s->path(SaveFile::Plane), data, size, 1);
    s->loadPlaneInfo();
    const auto before = planes(s);
    check(s->savePlaneInfo(0));
    s = restart();
    check(planes(s) == before);
    return 0;
}
