/*
 * Keeps a local counter for each save section and moves it to and from JSON. countSave advances a
 * counter and can stamp it into the section's file object, from which takeCounter restores it.
 * combineCocAll and analyzeCocCore carry the counters together, as one object keyed by section
 * name. The state sits in the single instance that In creates on first use.
 */
#include "save/sync_manager.h"

#include <json/json.h>

#include "save/json_read.h"

// syncSection indexes this table by the enum's value, so the rows must keep the enum's order; the
// masks don't follow it.
const std::array<SyncSectionInfo, kSyncSections> kSyncSectionTable = {{
    {"score", 0x001, "score.bin", "coc", "scoreList", "cocList/score"},
    {"stroke", 0x002, "stroke.bin", "coc", "strokeList", "cocList/stroke"},
    {"achieve", 0x004, "achievements.bin", "coc", "achieveList", "cocList/achieve"},
    {"operate", 0x008, "operator.bin", "coc", "operatorList", "cocList/operate"},
    {"plane", 0x080, "plane.bin", "coc", "planeList", "cocList/plane"},
    {"item", 0x010, "item.bin", "coc", "itemList", "cocList/item"},
    {"mail", 0x020, "mail.bin", "coc", "mailList", "cocList/mail"},
    {"option", 0x040, "option.bin", "coc", "optionList", "cocList/option"},
    {"struct", 0x100, "data3.bin", nullptr, "structList", "cocList/struct"},
}};

const SyncSectionInfo& syncSection(SyncSection s) { return kSyncSectionTable[std::size_t(s)]; }

namespace {
SyncManager* g_sync = nullptr;
}

SyncManager* SyncManager::In() {
    if (!g_sync) g_sync = new SyncManager();  // lives until the process ends
    return g_sync;
}

void SyncManager::resetForTests() {
    delete g_sync;
    g_sync = nullptr;
}

std::int32_t SyncManager::countSave(SyncSection s, int inc) {
    std::int32_t& c = local(s);
    // Added as unsigned so that overflow wraps: 2147483647 plus 1 gives -2147483648.
    c = std::int32_t(std::uint32_t(c) + std::uint32_t(inc));
    return c;
}

std::int32_t SyncManager::countSave(SyncSection s, int inc, Json::Value& file) {
    std::int32_t c = countSave(s, inc);
    // "struct" has no counter key: its counter still advances, but the file object is left alone.
    if (const char* key = syncSection(s).counterKey) file[key] = c;
    return c;
}

void SyncManager::takeCounter(SyncSection s, const Json::Value& file) {
    const char* key = syncSection(s).counterKey;
    if (!key) return;
    if (auto v = jsonInt32(file, key)) local(s) = *v;
}

void SyncManager::combineCocAll(Json::Value& out) const {
    Json::Value list(Json::objectValue);
    for (int i = 0; i < kSyncSections; ++i) list[kSyncSectionTable[std::size_t(i)].name] = localCounters[std::size_t(i)];
    out["cocList"] = list;
}

void SyncManager::analyzeCocCore(const Json::Value& cocList) {
    if (!cocList.isObject()) return;
    for (int i = 0; i < kSyncSections; ++i)
        if (auto v = jsonInt32(cocList, kSyncSectionTable[std::size_t(i)].name)) localCounters[std::size_t(i)] = *v;
}

void SyncManager::clearAll() {
    localCounters.fill(0);
    remoteCounters.fill(0);
    pushMask = 0;
    pullMask = 0;
    failureShown = false;
}
