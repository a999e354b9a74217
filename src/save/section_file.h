#pragma once
// The steps every section file shares: the save moves the section's change
// counter into the object as "coc" and writes it whole under the device key;
// the load reads and accepts the file and takes "coc" back. A save before
// load set the paths writes nothing and leaves the counter alone.
#include <json/json.h>

#include <optional>

#include "save/save_manager.h"
#include "save/sync_manager.h"

inline bool writeSectionFile(SaveManager& s, SaveFile f, SyncSection section, int inc, Json::Value& root) {
    if (s.path(f).empty()) return false;
    SyncManager::In()->countSave(section, inc, root);
    return s.writeJsonFile(s.path(f), root, 1);
}

inline std::optional<Json::Value> readSectionFile(SaveManager& s, SaveFile f, SyncSection section) {
    auto root = s.readJsonFile(s.path(f), 1);
    if (root) SyncManager::In()->takeCounter(section, *root);
    return root;
}

// A list written as JSON null when empty.
inline Json::Value listOrNull(Json::Value list) { return list.empty() ? Json::Value(Json::nullValue) : list; }
