#pragma once
// The stage start's world: the ship records of the three copies (player
// data images), the game records of a fresh start, a clean platform with the
// test thread as the engine thread, no operator or plane owned, no pre-stage
// item switched on, and helpers that write the stage record's player fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <thread>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/bombs.h"
#include "app/rules/endless.h"
#include "app/rules/planes.h"
#include "app/rules/skill_value.h"
#include "arcade/boot_state.h"
#include "platform/base/handover.h"
#include "play/bridge.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "support/fresh_platform.h"
#include "support/manager_fixture.h"
#include "ui/menu_layer.h"

namespace testing_support {

class BridgeStartTest : public ManagerTest {
  protected:
    // One player's bytes of the stage record.
    struct Ship {
        int plane = 0;
        int attack = 0;
        int bomb = 0;
        int special = 0;
        int speed = 100;
        int power = 100;
        int hpplus = 3;
        int shot = 3;
    };

    void SetUp() override {
        platform_.up();
        platform::setEngineThread(std::this_thread::get_id());
        ManagerTest::SetUp();
        InitUserInfo();
        clearAround();
        MapVer = 2;
    }
    void TearDown() override {
        clearAround();
        ManagerTest::TearDown();
        platform_.down();
    }

    static void clearAround() {
        SaveManager* s = SaveManager::In();
        s->operatorList.clear();
        s->planeList.clear();
        readyPartner.clear();
        std::fill(std::begin(itemCheck), std::end(itemCheck), std::uint8_t(0));
        std::fill(std::begin(achievements), std::end(achievements), 0);
        std::fill(std::begin(skillValue), std::end(skillValue), std::int16_t(0));
        MenuLayer::editorMode = false;
        MenuLayer::editorBomb = 0;
        endlessMode = 0;
    }

    // Player i's fields: the hero for 0, partner list entry i - 1 else.
    static void SetShip(int i, const Ship& s) {
        using namespace step_at;
        const int k = i - 1;
        setStep8(i == 0 ? kHero : kPart + k, s.plane);
        setStep8(i == 0 ? kHero + 1 : kPart + 3 + k, s.attack);
        setStep8(i == 0 ? kHero + 3 : kPart + 9 + k, s.bomb);
        setStep8(i == 0 ? kHero + 4 : kPart + 12 + k, s.special);
        setStep16(i == 0 ? kHeroSpeed : kPartSpeed + 2 * k, s.speed);
        setStep16(i == 0 ? kHeroPower : kPartPower + 2 * k, s.power);
        setStep8(i == 0 ? kHeroHp : kPartHp + k, s.hpplus);
        setStep8(i == 0 ? kHeroShot : kPartShot + k, s.shot);
    }
    // The listed partners: part_use 2 with `count` entries.
    static void ListPartners(int count) {
        setStep8(step_at::kPartUse, 2);
        setStep8(step_at::kPartCnt, count);
    }
    // A pre-stage item switched on and held n times.
    static void HoldItem(int kind, int n) {
        itemCheck[kind] = 1;
        setNMS(itemInfo[kind], n);
    }
    // A plane in use (its code and upgrade level) and so its skills.
    static void UsePlane(int code, int level) {
        auto plane = std::make_unique<PlaneInfo>();
        plane->id = std::int16_t(code);
        plane->level = std::int8_t(level);
        plane->use = 1;
        SaveManager::In()->planeList.push_back(std::move(plane));
    }

  private:
    struct Platform : FreshPlatform {
        void TestBody() override {}
        void up() { SetUp(); }
        void down() { TearDown(); }
    };
    Platform platform_;
};

}  // namespace testing_support
