// The friends file, read and written by the online services: each call
// leaves a debug line with its name.
#include "save/save_manager.h"

void SaveManager::loadFriendsInfo() { traceStep("loadFriendsInfo"); }
void SaveManager::saveFriendsInfo() { traceStep("saveFriendsInfo"); }
