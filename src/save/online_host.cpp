// The core's side of the online services' calls (online/host.h): the stage
// score string's words, the "login_app" option and the own multiplayer plane.
#include "online/host.h"

#include "app/core/multi_hero.h"
#include "app/rules/stage_score.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/score_info.h"

std::vector<std::uint32_t> stageWordsOfText(std::string_view text) {
    std::vector<std::uint32_t> words = splitScoreWords(text);
    for (std::uint32_t& w : words) w = scoreWordOf(w);
    return words;
}

const char* stageWordText(std::int32_t word) { return fScoreString(word); }

void clearLoginApp() {
    if (optionInfo.loginApp != 1) return;
    optionInfo.loginApp = 0;
    SaveManager::In()->saveOptionInfo(1);
}

void setOwnMultiPlane(std::int32_t plane) { multiHero[0].plane = plane; }
