#pragma once
// Mailbox and achievements tests: the message-box fixture with a new
// player's save store, an empty mailbox, zeroed achievement counters and
// mission rows fresh from the built-in table, the tutorial behind the
// player, and the world map running with its home and stage-map tabs (built
// without the map's own init, so only the tabs are there).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/core/records.h"
#include "app/rules/achievements.h"
#include "app/rules/mail.h"
#include "app/rules/missions.h"
#include "map/menu_map.h"
#include "map/menu_map_home.h"
#include "map/menu_map_main.h"
#include "map/tutorial_data.h"
#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "ui/box_fixture.h"

namespace testing_support {

class MailFixture : public BoxFixture {
protected:
    static constexpr int kTutorial = 23, kTutorialArrow = 43;  // userInfo cells of the two flag lists

    void SetUp() override {
        BoxFixture::SetUp();
        SaveManager::resetForTests();
        mailInfo.clear();
        for (auto& c : achievements) c = 0;
        std::copy(g_aStrokeData, g_aStrokeData + kStrokeRows, strokeData);
        for (int n = 0; n < 20; ++n) userInfo[kTutorial + n] = 1;
        for (int n = 0; n < 14; ++n) userInfo[kTutorialArrow + n] = 1;
        optionInfo.joinStroke = 1;
        optionInfo.mailNew = 0;
        optionInfo.mailLast = 0;
        PopupTutorialDataManager::In()->chapter = -1;
        PopupTutorialDataManager::In()->step = -1;
        addFrame("menubox", {20, 60}, {600, 900});
        addFrame("ui_btn_home", {540, 880}, {80, 80});
        addFrame("mail_btn_all", {400, 80}, {180, 70});
        addFrame("mail_lst_box", {0, 0}, {560, 117});
        addFrame("stroke_lst_box", {0, 0}, {560, 117});
        runMap();
        platform::clearLog();
        java().clearCalls();
    }
    void TearDown() override {
        MenuLayer::clearPopup(true);
        mailInfo.clear();
        PopupTutorialDataManager::In()->chapter = -1;
        PopupTutorialDataManager::In()->step = -1;
        BoxFixture::TearDown();
    }

    void runMap() {
        eng::Scene* s = eng::Scene::create();
        map = eng::createAutoreleased<MenuMap>();
        s->addChild(map, 0, 0);
        home = eng::createAutoreleased<MenuMapHome>();
        map->addChild(home, MenuMap::kTagHome, MenuMap::kTagHome);
        map->addChild(eng::createAutoreleased<MenuMapMain>(), MenuMap::kTagMain, MenuMap::kTagMain);
        auto* director = eng::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(s);
        else
            director->runWithScene(s);
        step(2);
    }

    // A T opened on top of the stack and past its opening.
    template <class T>
    T* openPopup(int z) {
        auto* popup = eng::createAutoreleased<T>();
        held.emplace_back(popup);
        MenuLayer::addPopup(popup, z);
        settle();
        return popup;
    }

    static CoreLayer* list(const CoreLayer* popup) { return popup->getScrollViewLayer(); }
    static eng::Node* row(const CoreLayer* popup, int r) {
        CoreLayer* l = list(popup);
        return l ? l->getChildByTag(r) : nullptr;
    }
    // The text of a row's label, "<none>" without it.
    static std::string labelOf(const eng::Node* parent, int tag) {
        const eng::Node* n = parent ? parent->getChildByTag(tag) : nullptr;
        auto* label = dynamic_cast<const eng::Label*>(n);
        return label ? label->getString() : "<none>";
    }
    static int count(const std::string& call) {
        const auto calls = recorded();
        return int(std::count(calls.begin(), calls.end(), call));
    }
    // The one-argument analytics events sent, in order.
    static std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& c : java().callsTo("JniAdbrixRetention1"))
            if (!c.args.empty())
                if (auto* s = std::get_if<std::string>(&c.args[0])) out.push_back(*s);
        return out;
    }

    MenuMap* map = nullptr;
    MenuMapHome* home = nullptr;
    std::vector<eng::RefPtr<MenuLayer>> held;
};

}  // namespace testing_support
