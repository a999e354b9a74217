// Fuzz target of the cloud section applies: the first byte picks one of the
// nine sections, the rest is its cloud object's text, applied after the
// section's reset as the account transfer does. Whatever the object holds, the
// player keeps a crew to fly with and the stage indexes stay inside the words;
// the section's file then loads and saves to a fixed point.
#include <string>

#include "cloud_harness.h"
#include "save/json_read.h"

namespace {

// The section as its cloud object's text; the push mask is kept.
std::string sectionText(SyncSection s) {
    using Combine = void (SyncManager::*)(Json::Value&);
    static constexpr Combine kCombine[kSyncSections] = {
        &SyncManager::combineScore, &SyncManager::combineStroke, &SyncManager::combineAchieve,
        &SyncManager::combineOperate, &SyncManager::combinePlane, &SyncManager::combineItem,
        &SyncManager::combineMail, &SyncManager::combineOption, &SyncManager::combineStruct,
    };
    SyncManager* sync = SyncManager::In();
    const std::uint32_t push = sync->pushMask;
    Json::Value out(Json::objectValue);
    const Combine combine = kCombine[std::size_t(s)];
    (sync->*combine)(out);
    sync->pushMask = push;
    return compactJson(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace save_fuzz;
    if (size == 0) return 0;
    SaveManager* s = store();
    const auto section = SyncSection(data[0] % kSyncSections);
    const cloud_fuzz::Section& ops = cloud_fuzz::kSections[std::size_t(section)];
    auto root = parseJson(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!root || !root->isObject()) return 0;
    (s->*ops.reset)();
    check((SyncManager::In()->*ops.apply)(*root));
    cloud_fuzz::checkPlayable(s);

    // What reached the file loads, and applied and loaded once more it stays
    // put (the first load may renumber planes or rebuild the stage indexes).
    s = restart();
    cloud_fuzz::checkPlayable(s);
    const std::string loaded = sectionText(section);
    const Json::Value again = parseJson(loaded.c_str(), loaded.size()).value_or(Json::Value())[syncSection(section).cloudKey];
    check(again.isObject());
    (s->*ops.reset)();
    check((SyncManager::In()->*ops.apply)(again));
    s = restart();
    check(sectionText(section) == loaded);
    return 0;
}
