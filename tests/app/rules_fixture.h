#pragma once
// The game records of a fresh start (InitUserInfo), with the achievement
// counters, the play's counters and the save store's counts cleared and the
// Java methods of the analytics and achievement calls defined.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/rules/achievements.h"
#include "core_fixture.h"
#include "play/stars_check.h"
#include "save/save_manager.h"

namespace testing_support {

class RulesFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        InitUserInfo();
        std::fill(std::begin(achievements), std::end(achievements), 0);
        std::fill(std::begin(starVal), std::end(starVal), 0);
        clearSaves();
        for (const char* name : {"JniFirstTimeExperience", "JniAdbrixRetention1", "JniGameServicesUnlockAchievement"}) {
            defineJava(name, "(Ljava/lang/String;)V");
        }
        defineJava("JniFirebaseReadTime", "()V");
        defineJava("JniAdbrixRetention2", "(Ljava/lang/String;Ljava/lang/String;)V");
        defineJava("JniAdbrixCohort", "(Ljava/lang/String;I)V");
    }
    void TearDown() override {
        clearSaves();
        CoreFixture::TearDown();
    }
    static void clearSaves() {
        SaveManager* s = SaveManager::In();
        s->scoreSaves = s->scoreChanges = s->achievementSaves = s->achievementChanges = 0;
        s->dataStructSaves = s->optionSaves = s->optionChanges = 0;
        s->realStepLoads.clear();
    }
    // The first text argument of every call of the method, in order.
    static std::vector<std::string> sent(const std::string& method) {
        std::vector<std::string> out;
        for (const auto& call : java().callsTo(method)) out.push_back(call.stringArg(0));
        return out;
    }
};

}  // namespace testing_support
