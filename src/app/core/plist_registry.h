#pragma once
// The sprite-sheet registry. Screens load their sheets (a frame list
// "NAME.plist" and its texture) by name when they are built and unload the
// same names when they go; several screens share sheets, so the registry
// counts the uses of each name and lets the engine drop a sheet's frames and
// texture only when its last user lets it go. Engine thread only.
#include <functional>
#include <string>

#include "app/core/engine_hooks.h"

// The use count of one sheet.
struct SheetCount {
    int count = 0;
};

// Forgets every count.
void initPList();
// Counts a use and adds the frames of "NAME.plist" to the frame cache.
void loadPList(const std::string& name);
// Counts a use and loads "NAME.pvr.ccz" in the background; the callback gets
// the texture on the engine thread. The frames are not added.
void loadPListAsync(const std::string& name, std::function<void(app::TextureHandle)> callback);
// Drops a use; the last one removes the sheet's texture and frames. A name
// that is not counted changes nothing.
void unloadPList(const std::string& name);
// Empties the engine's frame, texture and other caches, the registry and the loaded sounds.
void purgeData();

// The use count of a name, 0 when it is not in the registry.
int plistUseCount(const std::string& name);
