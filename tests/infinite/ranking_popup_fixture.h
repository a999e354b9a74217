#pragma once
// The ranking popups' tests: the message-box fixture with the world map
// running, the English texts, the score record's area-ranking and Infinite
// Duel fields emptied, the area list empty, the fake cloud on request, and readers of what a popup drew
// (the labels and flag of a holder or row, in the order they were added).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/core/records.h"
#include "app/rules/stage_score.h"
#include "online/area_score.h"
#include "online/firebase_manager.h"
#include "online/store_manager.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/score_info.h"
#include "support/fake_cloud_db.h"
#include "ui/box_fixture.h"

namespace testing_support {

class RankingPopupFixture : public BoxFixture {
protected:
    void SetUp() override {
        BoxFixture::SetUp();
        savedOptions = optionInfo;
        optionInfo.country = 0;
        InitTextData();
        StoreManager::In()->areaScores.clear();
        std::memset(scoreBytes() + score_info::kNickByte, ' ', 5);
        std::memset(scoreBytes() + score_info::kNickByte + 5, 0, 3);
        scoreInfo[score_info::kCountry] = 0;
        scoreInfo[kScoreLimStage] = -1;
        screen = runMapScreen();
        platform::clearLog();
    }
    void TearDown() override {
        if (db) {
            db.reset();
            FirebaseManager::In()->reset();
        }
        StoreManager::In()->areaScores.clear();
        optionInfo = savedOptions;
        BoxFixture::TearDown();
    }

    // The fake cloud database, signed in as "me", with the cloud manager fresh.
    void startCloud() {
        FirebaseManager::In()->reset();
        db = std::make_unique<FakeCloudDb>();
        db->signedIn = true;
        db->uid = "me";
    }

    static std::uint8_t* scoreBytes() { return reinterpret_cast<std::uint8_t*>(scoreInfo); }
    static std::string nick() {
        const char* s = reinterpret_cast<const char*>(scoreBytes() + score_info::kNickByte);
        return std::string(s, strnlen(s, score_info::kNickChars));
    }
    // An entry of the area list.
    static void addEntry(int area, std::int32_t score, const char* name = "P", const char* country = "kr",
                         bool mine = false) {
        auto e = std::make_unique<AreaScore>();
        e->area = area;
        e->score = score;
        e->name = name;
        std::strncpy(e->country, country, 2);
        e->mine = mine;
        StoreManager::In()->areaScores.push_back(std::move(e));
    }
    // The player's area 1 total: stage s (0 to 14) scored scores[s].
    static void setOwnArea1(const std::vector<std::int32_t>& scores) {
        scoreInfo[kScoreLimStage] = int(scores.size()) - 1;
        for (std::size_t s = 0; s < scores.size(); ++s) scoreInfo[kScoreWordBase + int(s)] = scores[s];
    }
    static void addFlag(const std::string& code) {
        platform::Files::instance().registerAsset("flag/f_" + code + ".png", engine_test::pngHeader(8, 8));
    }

    // The labels directly on a node, in tag order (the order they were added).
    static std::vector<eng::Label*> labelsOn(const eng::Node* node) {
        std::vector<eng::Label*> out;
        if (!node) return out;
        for (eng::Node* n : node->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n)) out.push_back(l);
        std::stable_sort(out.begin(), out.end(), [](const eng::Label* a, const eng::Label* b) { return a->getTag() < b->getTag(); });
        return out;
    }
    static std::vector<std::string> textsOn(const eng::Node* node) {
        std::vector<std::string> out;
        for (const eng::Label* l : labelsOn(node)) out.push_back(l->getString());
        return out;
    }
    // The picture paths of the plain sprites on a node (the flags), in child order.
    static std::vector<std::string> picturesOn(const eng::Node* node) {
        std::vector<std::string> out;
        if (!node) return out;
        for (eng::Node* n : node->getChildren()) {
            auto* s = dynamic_cast<eng::Sprite*>(n);
            if (s && !dynamic_cast<CRSprite*>(n) && s->getTexture()) out.push_back(s->getTexture()->getKey());
        }
        return out;
    }

    std::unique_ptr<FakeCloudDb> db;
    MapScreen screen{};
    OptionInfo savedOptions;
};

}  // namespace testing_support
