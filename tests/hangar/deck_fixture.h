#pragma once
// Hangar popup tests: the world map on its planes tab with a new player's
// records, every job slot idle and closed but slot 0 of each kind, both
// planes lessons done, the frames the job popups touch (small pictures of
// their own sizes) and helpers to open and close the job popups.
#include <string>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/deck_state.h"
#include "app/rules/operators.h"
#include "app/rules/purse.h"
#include "map/map_fixture.h"
#include "map/menu_map_deck.h"

namespace testing_support {

class DeckFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        userInfo[23 + 9] = 1;
        userInfo[23 + 10] = 1;
        userInfo[23 + 11] = 1;
        for (int s = 34; s <= 42; ++s) setNMS64(itemInfo[s], 0);
        auto& open = SaveManager::In()->slotOpen;
        open.fill(0);
        open[0] = open[3] = open[6] = 1;
        g_nSelPlane = -1;
        g_nOperatorNo = -1;
        g_nDeckType = 1;
        g_nSelSlot = 0;
        for (int& a : achievements) a = 0;
        defineJava("JniToastMessage", "(Ljava/lang/String;)V");
        defineJava("JniToastCenterMessage", "(Ljava/lang/String;)V");
        defineJava("JniAdbrixRetention1", "(Ljava/lang/String;)V");
        for (int k = 1; k <= 3; ++k) {
            for (const char* f : {"deckf%d_btn_quick", "deckf%d_btn_complete", "deckf%d_btn_quick_ticket",
                                  "deckf%d_btn_quick_ruby", "deckf%d_textbox_s", "__deckf%d_img_blackbox"})
                sized(name(f, k), 120, 60);
        }
        for (int s = 1; s <= 3; ++s) {
            sized(name("deckcm_btn_work%d", s), 90, 90);
            sized(name("deckcm_btn_lock%d", s), 90, 90);
            sized(name("deckcm_box_item%02d", s), 80, 80);
        }
        for (const char* f : {"+/hammer", "+/sq", "+/effect", "deckcm_img_gear_l", "deckcm_img_gear_s",
                              "video_play_fighter", "video_txt_fighter", "video_txt_wait", "deck_btn_close",
                              "deck_txt_pname_00", "deckf1_textbox_l"})
            sized(f, 60, 60);
        platform::clearLog();
    }
    void TearDown() override {
        g_nSelPlane = -1;
        g_nOperatorNo = -1;
        g_nDeckType = 0;
        g_nSelSlot = 0;
        settle();
        MapFixture::TearDown();
    }

    static PlaneInfo& owned(int i) { return *SaveManager::In()->planeList[std::size_t(i)]; }
    static std::int64_t now() { return GameManager::In()->getUtcMillis(); }
    static std::int64_t timer(int kind, int slot) { return getNMS64(itemInfo[deckSlotItem(kind, slot)]); }
    static void setTimer(int kind, int slot, std::int64_t v) { setNMS64(itemInfo[deckSlotItem(kind, slot)], v); }

    MenuMapDeck* runDeck() {
        if (!runMap(2)) return nullptr;
        step(40);
        return dynamic_cast<MenuMapDeck*>(map->getChildByTag(2031));
    }
    // Opens a popup over the map as the planes tab does, and lets it settle.
    template <class T, class... A>
    static T* openJob(A... args) {
        T* popup = eng::createAutoreleased<T>(args...);
        MenuLayer::addPopup(popup, 10250);
        step(40);
        return popup;
    }
    template <class T>
    static T* show(T* popup) {
        MenuLayer::addPopup(popup, 10250);
        step(40);
        return popup;
    }
    // The top popup taken off the stack and closed, as its close button does.
    static void closeTop() {
        eng::RefPtr<MenuLayer> popup(top());
        ASSERT_TRUE(popup);
        popup->removePopup();
        popup->onClose_P(nullptr);
        step(2);
    }
    static std::vector<std::string> javaTexts(const char* method) {
        std::vector<std::string> out;
        for (const auto& c : java().callsTo(method)) out.push_back(c.stringArg(0));
        return out;
    }
};

}  // namespace testing_support
