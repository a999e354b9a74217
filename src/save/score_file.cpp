// "score.bin" (storage mode 1): the stage words, the stage progress, the
// ranking name, country and area scores and the Infinite Duel profile, with
// the stage words carried as the stage score string.
#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/core/records.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "save/json_read.h"
#include "save/save_manager.h"
#include "save/score_info.h"
#include "save/section_objects.h"
#include "save/sync_manager.h"
#include "save/text_field.h"

namespace {

using namespace score_info;

constexpr int kSpareCells = 2;

std::uint8_t* scoreBytes() { return reinterpret_cast<std::uint8_t*>(scoreInfo); }

// The stage words the record holds room for, whatever "max_stage" says.
int stageWords() {
    return std::clamp(scoreInfo[kMaxStage], 0, std::max(scoreInfoCells() - kScoreWordBase - kSpareCells, 0));
}

std::int32_t& stageWord(int index) { return scoreInfo[kScoreWordBase + index]; }

}  // namespace

void putScoreProfile(Json::Value& root) {
    if (!scoreInfo) return;
    root["nick"] = textField(scoreBytes() + kNickByte, kNickChars);
    root["country"] = scoreInfo[kCountry];
    root["area"] = int32Array(scoreInfo + kArea, kAreas);
    root["infinite_nick"] = textField(scoreBytes() + kInfiniteNickByte, kInfiniteNickChars);
    root["infinite_country"] = scoreInfo[kInfiniteCountry];
    root["infinite_facebookLogin"] = std::int32_t(std::int8_t(scoreBytes()[kFacebookLoginByte]));
    std::int64_t id = 0;
    std::memcpy(&id, scoreBytes() + kFacebookIdByte, sizeof id);
    root["infinite_facebookId"] = Json::Int64(id);
    root["infinite_operator"] = int32Array(scoreInfo + kOperators, kInfiniteSlots);
    root["infinite_fighter"] = int32Array(scoreInfo + kFighters, kInfiniteSlots);
}

void takeScoreProfile(const Json::Value& root) {
    if (!scoreInfo) return;
    if (auto text = jsonText(root, "nick")) putTextField(scoreBytes() + kNickByte, *text, kNickChars);
    if (auto v = jsonInt32(root, "country")) scoreInfo[kCountry] = *v;
    readInt32s(root, "area", scoreInfo + kArea, kAreas);
    if (auto text = jsonText(root, "infinite_nick"))
        putTextField(scoreBytes() + kInfiniteNickByte, *text, kInfiniteNickChars);
    if (auto v = jsonInt32(root, "infinite_country")) scoreInfo[kInfiniteCountry] = *v;
    if (auto v = jsonInt64(root, "infinite_facebookLogin"))
        scoreBytes()[kFacebookLoginByte] = std::uint8_t(std::uint64_t(*v));
    if (auto v = jsonInt64(root, "infinite_facebookId"))
        std::memcpy(scoreBytes() + kFacebookIdByte, &*v, sizeof(std::int64_t));
    readInt32s(root, "infinite_operator", scoreInfo + kOperators, kInfiniteSlots);
    readInt32s(root, "infinite_fighter", scoreInfo + kFighters, kInfiniteSlots);
}

void boundScoreStages() {
    if (!scoreInfo) return;
    // The map's plane stands on word "cur_stage", the owner's scores copy words 0 to "lim_stage".
    scoreInfo[kLimStage] = std::clamp(scoreInfo[kLimStage], -1, stageWords() - 1);
    scoreInfo[kCurStage] = std::clamp(scoreInfo[kCurStage], 0, scoreInfo[kLimStage] + 1);
}

std::vector<std::uint32_t> splitScoreWords(std::string_view text) {
    // A word written as a signed 64-bit number has 16 digits; its low 32 bits are the word.
    constexpr std::size_t kMaxDigits = 16;
    std::vector<std::uint32_t> values;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = text.find(',', at);
        const std::string_view piece = text.substr(at, comma == std::string_view::npos ? text.npos : comma - at);
        if (piece.empty() || piece.size() > kMaxDigits) break;
        std::uint64_t v = 0;
        bool hex = true;
        for (char c : piece) {
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) {
                hex = false;
                break;
            }
            v = (v << 4) | std::uint64_t(d);
        }
        if (!hex) break;
        values.push_back(std::uint32_t(v));
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    return values;
}

void SaveManager::initScoreInfo() {
    traceStep("initScoreInfo");
    if (!scoreInfo) return;
    std::fill(scoreInfo + kScoreWordBase, scoreInfo + scoreInfoCells(), 0);
    scoreInfo[kLimStage] = -1;
    scoreInfo[kLimFirst] = -1;
    scoreInfo[kCurStage] = 0;
    putTextField(scoreBytes() + kNickByte, "     ", kNickChars);
    scoreInfo[kCountry] = 0;
    std::fill(scoreInfo + kArea, scoreInfo + kArea + kAreas, 0);
    putTextField(scoreBytes() + kInfiniteNickByte, "", kInfiniteNickChars);
    scoreInfo[kInfiniteCountry] = 0;
    // The flag's entry with its padding, and the two entries of the id.
    std::memset(scoreBytes() + kFacebookLoginByte, 0, kOperators * 4 - kFacebookLoginByte);
    std::fill(scoreInfo + kOperators, scoreInfo + kOperators + kInfiniteSlots, -1);
    std::fill(scoreInfo + kFighters, scoreInfo + kFighters + kInfiniteSlots, -1);
}

void SaveManager::loadScoreInfo() {
    traceStep("loadScoreInfo");
    initScoreInfo();
    auto root = readJsonFile(path(SaveFile::Score), 1);
    if (!root || !scoreInfo) return;

    if (auto m = jsonInt32(*root, "max_stage"); m && *m >= kMinMaxStage && *m <= kMaxMaxStage) {
        if (resizeScoreInfo(*m)) {
            scoreInfo[kMaxStage] = *m;
        } else {
            platform::log(platform::LogLevel::Warn, "SaveManager", "no room for %d stages; %d kept", *m,
                          scoreInfo[kMaxStage]);
        }
    }
    if (auto v = jsonInt32(*root, "lim_stage")) scoreInfo[kLimStage] = *v;
    if (auto v = jsonInt32(*root, "lim_first")) scoreInfo[kLimFirst] = *v;
    if (auto text = jsonText(*root, "scores")) loadScoreString(*text);
    if (auto v = jsonInt32(*root, "cur_stage")) scoreInfo[kCurStage] = *v;
    if (std::int64_t(scoreInfo[kCurStage]) > std::int64_t(scoreInfo[kLimStage]) + 1)
        scoreInfo[kCurStage] = scoreInfo[kLimStage] + 1;

    takeScoreProfile(*root);
    SyncManager::In()->takeCounter(SyncSection::Score, *root);
    boundScoreStages();
}

bool SaveManager::saveScoreInfo(int inc) {
    traceStep("saveScoreInfo");
    ++scoreSaves;
    scoreChanges += inc;
    if (path(SaveFile::Score).empty() || !scoreInfo) return false;

    Json::Value root(Json::objectValue);
    root["lim_stage"] = scoreInfo[kLimStage];
    root["lim_first"] = scoreInfo[kLimFirst];
    root["cur_stage"] = scoreInfo[kCurStage];
    root["max_stage"] = scoreInfo[kMaxStage];
    root["scores"] = saveScoreString();
    putScoreProfile(root);
    SyncManager::In()->countSave(SyncSection::Score, inc, root);
    const bool saved = writeJsonFile(path(SaveFile::Score), root, 1);
    StoreManager::putAppScoresForOwner();
    return saved;
}

std::string SaveManager::saveScoreString() {
    traceStep("saveScoreString");
    if (!scoreInfo) return {};
    int n = 1;
    for (int stage = stageWords(); stage >= 2; --stage) {
        if (stageWord(stage - 1) != 0) {
            n = stage;
            break;
        }
    }
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i > 0) text += ',';
        text += fScoreString(stageWord(i));
    }
    return text;
}

void SaveManager::loadScoreString(std::string text) {
    traceStep("loadScoreString");
    if (!scoreInfo) return;
    const std::vector<std::uint32_t> values = splitScoreWords(text);
    const int n = int(std::min<std::size_t>(values.size(), std::size_t(stageWords())));
    if (n == 0) {
        scoreInfo[kLimStage] = 0;
        return;
    }
    for (int i = 0; i < n; ++i) stageWord(i) = std::int32_t(scoreWordOf(values[std::size_t(i)]));
    scoreInfo[kLimStage] = scoreInfo[kCurStage] = n - 1;
    if ((std::uint32_t(stageWord(n - 1)) >> 28) != 0)
        scoreInfo[kCurStage] = n;
    else
        scoreInfo[kLimStage] = n - 2;
}
