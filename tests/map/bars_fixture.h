#pragma once
// Tab bar, currency bar and stage-map tab tests: the world map fixture with
// the bars' and the stage-map tab's frames, nothing held that raises a new
// mark, no area ranking held, and the tab bar, currency bar and tab of the
// running map.
//
// Frames on the canvas (x from the left, y up): tab button i 120 i + 20 ..
// 120 i + 120 x 0..80, its label 10..30 high; the marks, the currency
// buttons and the stage-map tab's buttons small pictures at their own
// places; spots and icons 40 x 30.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/areas.h"
#include "map/map_fixture.h"
#include "map/menu_map_cash.h"
#include "map/menu_map_main.h"
#include "map/menu_map_ui.h"
#include "online/store_manager.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scheduler.h"
#include "save/option_info.h"
#include "shop/popup_daily.h"

namespace testing_support {

class BarsFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        for (int i = 0; i < MenuMapUi::kTabs; ++i)
            for (int d = 0; d < 2; ++d) {
                addFrame(name("ui_btn_low%d%d", i, d), {120.0f * float(i) + 20, 0}, {100, 80});
                addFrame(name("ui_txt_low%d%d", i, d), {120.0f * float(i) + 20, 10}, {100, 20});
            }
        for (int i = 0; i < MenuMapUi::kTabs; ++i) {
            sized(name("+/ui_spot_low%d", i), 40, 30);
            sized(name("+/ui_icon_low%d", i), 40, 30);
        }
        addFrame("ui_new_sundry_home", {100, 60}, {20, 20});
        addFrame("ui_new_sundry_fighter", {340, 60}, {20, 20});
        addFrame("ui_new_sundry_operator", {460, 60}, {20, 20});
        addFrame("ui_new_sundry_item", {580, 60}, {20, 20});
        addFrame("ui_box_cash", {0, 960}, {640, 64});
        addFrame("cash_btn_1wing", {10, 970}, {180, 44});
        addFrame("cash_btn_2gold", {220, 970}, {180, 44});
        addFrame("cash_btn_3ruby", {430, 970}, {180, 44});
        sized("cash_icon_wing", 30, 30);
        addFrame("home_btn_ranking", {170, 880}, {300, 70});
        addFrame("home_btn_rank_l", {120, 890}, {40, 50});
        addFrame("home_btn_rank_r", {480, 890}, {40, 50});
        addFrame("home_btn_menu_off", {560, 800}, {80, 60});
        addFrame("home_btn_sundry_option", {480, 720}, {60, 60});
        addFrame("home_btn_sundry_mail", {480, 650}, {60, 60});
        addFrame("home_btn_sundry_achieve", {480, 580}, {60, 60});
        addFrame("home_new_sundry_achieve", {520, 620}, {20, 20});
        addFrame("home_new_sundry_mail", {520, 690}, {20, 20});
        platform::Files::instance().registerAsset("flag/f_zz.png", engine_test::pngHeader(4, 4));
        platform::Files::instance().registerAsset("flag/f_kr.png", engine_test::pngHeader(4, 4));
        quiet();
        StoreManager::In()->areaScores.clear();
        MenuMapMain::rankCnt = 0;
        PopupDaily::m_bShowed = false;
        MenuLayer::onceIn |= 8;  // the home tab's first entry (its gift and offers) is behind it
        platform::clearLog();
    }
    void TearDown() override {
        StoreManager::In()->areaScores.clear();
        MenuMapMain::rankCnt = 0;
        PopupDaily::m_bShowed = false;
        optionInfo.mailNew = 0;
        MapFixture::TearDown();
    }

    // Nothing that raises a tab bar or side-menu mark.
    static void quiet() {
        optionInfo.mailNew = 0;
        for (int k : {10, 20, 43}) setNMS(itemInfo[k], 0);
        for (int k = 34; k <= 42; ++k) setNMS64(itemInfo[k], 0);
        for (int c = 0; c < kAchievementCounters; ++c) achievements[c] = 0;
    }
    // The first mission row's goal reached: its reward is ready once recounted.
    static void rewardReady() { achievements[strokeData[0].counter] = strokeData[0].goal; }

    MenuMapUi* ui() const { return map->tabBar(); }
    MenuMapCash* cash() const { return dynamic_cast<MenuMapCash*>(map->getChildByTag(MenuLayer::kIdCashBar)); }
    MenuMapMain* mainTab() const { return dynamic_cast<MenuMapMain*>(map->getChildByTag(MenuMap::kTagMain)); }

    static eng::Vec2 home(const eng::Node* n) { return n->getAnchorPoint(); }
    // The centre of a child's holder in world points, for a tap.
    static eng::Vec2 where(const CoreLayer* layer, int tag) {
        const eng::Node* n = layer->getChildByTag(tag);
        return layer->convertToWorldSpace(n->getPosition());
    }
    static std::string labelText(const CoreLayer* layer, int tag, int label) {
        const eng::Label* l = layer->getLabel(tag, label);
        return l ? l->getString() : "<none>";
    }
    static bool updating(const eng::Node* n) {
        return eng::Director::getInstance()->getScheduler()->isUpdateScheduled(n);
    }
    static bool has(const std::vector<std::string>& calls, const std::string& c) {
        for (const auto& s : calls)
            if (s == c) return true;
        return false;
    }
    static std::vector<std::string> screenCalls() {
        return recordedCalls({"MenuMapUi", "FirebaseManager", "PopupTutorialDataManager", "PopupHomeRanking"});
    }

    // An area ranking entry, ranked with the others of its area.
    static void addEntry(int area, int score, const std::string& who, const char* country = "kr") {
        auto e = std::make_unique<AreaScore>();
        e->area = area;
        e->score = score;
        e->name = who;
        e->country[0] = country[0];
        e->country[1] = country[1];
        StoreManager::In()->areaScores.push_back(std::move(e));
        hAreaScoresSort();
    }
};

}  // namespace testing_support
