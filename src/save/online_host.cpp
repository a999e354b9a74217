// The core's side of the online services' calls (online/host.h): the stage
// score string's words, the "login_app" option, the own multiplayer plane,
// the owner's stage words, the save-file mutex, the friends and CDN files,
// the account name and the legacy server's save sections.
#include "online/host.h"

#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/multi_hero.h"
#include "app/core/records.h"
#include "app/rules/stage_score.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/score_info.h"

std::vector<std::uint32_t> stageWordsOfText(std::string_view text) {
    std::vector<std::uint32_t> words = splitScoreWords(text);
    // A value above 0x7FFFFFFF ends the list: no stage word travels as one. The
    // split keeps a longer piece's low 32 bits, so its digits are looked at too.
    std::size_t at = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t comma = text.find(',', at);
        std::string_view piece = text.substr(at, comma == std::string_view::npos ? text.npos : comma - at);
        piece.remove_prefix(std::min(piece.find_first_not_of('0'), piece.size()));
        if (piece.size() > 8 || words[i] > 0x7FFFFFFFu) {
            words.resize(i);
            break;
        }
        at = comma + 1;
    }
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

std::vector<std::uint32_t> ownStageWords() {
    std::vector<std::uint32_t> words;
    if (!scoreInfo) return words;
    const int held = std::max(scoreInfoCells() - kScoreWordBase, 0);
    const int n = std::clamp(scoreInfo[kScoreLimStage] + 1, 0, held);
    for (int i = 0; i < n; ++i) words.push_back(std::uint32_t(scoreInfo[kScoreWordBase + i]));
    return words;
}

std::mutex& saveFilesMutex() { return GameManager::_mutex; }

void saveFriendsList() { SaveManager::In()->saveFriendsInfo(); }

void keepCdnDocument(const char* text, int length) { SaveManager::In()->saveDataCdn(text, length); }

const std::string& serviceAccountName() { return GameManager::In()->getAccountName(); }

std::string legacySectionText(LegacySection section) {
    SaveManager* save = SaveManager::In();
    return section == LegacySection::Profile ? save->saveStringStruct() : save->saveStringRecord();
}

bool legacyLoadSection(LegacySection section, const std::string& text) {
    SaveManager* save = SaveManager::In();
    if (section == LegacySection::Profile) return save->loadStringStruct(text) && save->saveDataStruct();
    return save->loadStringRecord(text) && save->saveDataRecord();
}

void legacyResetSection(LegacySection section) {
    SaveManager* save = SaveManager::In();
    if (section == LegacySection::Profile) {
        save->initDataStruct();
        save->saveDataStruct();
    } else {
        save->initDataRecord();
        save->saveDataRecord();
    }
}
