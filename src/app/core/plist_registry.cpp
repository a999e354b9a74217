/*
 * Keeps one use count per sheet name in a single map and passes the loading and dropping on to the
 * engine hooks. Both loaders raise the same count, so each load of either kind needs one unload.
 * Only the unload that brings a count to zero reaches the engine, taking the texture first and
 * then the frames.
 */
#include "app/core/plist_registry.h"

#include <map>

#include "app/sound/sound.h"

namespace {

std::map<std::string, SheetCount> g_sheets;  // a name is here exactly while its count is 1 or more

std::string listName(const std::string& name) { return name + ".plist"; }

// A texture file named in a frame list is relative to the list's folder.
std::string besideList(const std::string& listPath, const std::string& file) {
    // The cut keeps the slash: "ui/menu.plist" with "menu.png" gives "ui/menu.png".
    std::size_t slash = listPath.rfind('/');
    return slash == std::string::npos ? file : listPath.substr(0, slash + 1) + file;
}

void countUse(const std::string& name) { ++g_sheets[name].count; }

}  // namespace

void initPList() { g_sheets.clear(); }

void loadPList(const std::string& name) {
    countUse(name);
    app::engineHooks().addSpriteFrames(listName(name));
}

void loadPListAsync(const std::string& name, std::function<void(app::TextureHandle)> callback) {
    countUse(name);
    app::engineHooks().loadTextureAsync(name + ".pvr.ccz", std::move(callback));
}

void unloadPList(const std::string& name) {
    auto it = g_sheets.find(name);
    if (it == g_sheets.end()) return;
    // After two loads the first unload leaves 1 and stops here; the second goes on to erase the
    // entry.
    if (--it->second.count > 0) return;
    g_sheets.erase(it);

    auto& hooks = app::engineHooks();
    std::string list = listName(name);
    std::string path = hooks.fullPathForFilename(list);
    if (auto texture = hooks.sheetTextureFileName(path)) hooks.removeTexture(besideList(path, *texture));
    hooks.removeSpriteFrames(list);
}

void purgeData() {
    auto& hooks = app::engineHooks();
    hooks.removeAllSpriteFrames();
    hooks.removeAllTextures();
    hooks.purgeCachedData();
    // An unload of a name loaded before the purge then finds no count and does nothing.
    initPList();
    EffectUnload();
}

int plistUseCount(const std::string& name) {
    auto it = g_sheets.find(name);
    return it == g_sheets.end() ? 0 : it->second.count;
}
