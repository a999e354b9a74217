/*
 * Forwards sign-in requests to NativeUtils from one object made on first use; both sign-in methods
 * take the variant without the wait overlay.
 */
#include "online/platform_manager.h"

#include "online/native_utils.h"

PlatformManager* PlatformManager::In() {
    static PlatformManager* instance = new PlatformManager();  // lives until the process ends
    return instance;
}

bool PlatformManager::isSignedIn() { return NativeUtils::isSignedIn(); }

void PlatformManager::signInFirst() { NativeUtils::signIn(); }

void PlatformManager::signIn() { NativeUtils::signIn(); }

void PlatformManager::signOut() { NativeUtils::signOut(); }
