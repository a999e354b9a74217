#pragma once
// Small pieces the hangar's set-up popups share (not for other units).
#include <string>

#include "app/core/game_manager.h"
#include "app/rules/deck_state.h"
#include "app/texts/texts.h"

namespace deck_setup {

inline const char* lang() { return GameManager::In()->getLanguageFolderCode().c_str(); }
inline const char* message(int n) { return MessageText ? MessageText[n] : ""; }
inline int kind() { return g_nDeckType < 1 ? 1 : g_nDeckType > 3 ? 3 : g_nDeckType; }
inline constexpr int kZ = 10, kZTutorial = 31900;
inline constexpr int kTutorialFlags = 23;  // userInfo: tutorial flag n at 23 + n

}  // namespace deck_setup
