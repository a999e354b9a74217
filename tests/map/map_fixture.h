#pragma once
// World map tests: the message-box fixture with a new player's records and
// save store, a flown plane, an empty friend list, the map's sheet frames
// (small pictures of their own sizes) and the running map scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/records.h"
#include "app/rules/planes.h"
#include "app/sound/sound_tables.h"
#include "map/menu_map.h"
#include "map/tutorial_data.h"
#include "online/app_friend.h"
#include "online/store_manager.h"
#include "platform/engine/audio_engine.h"
#include "platform/engine/director.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"
#include "support/recorded_calls.h"
#include "ui/box_fixture.h"

namespace testing_support {

class MapFixture : public BoxFixture {
protected:
    void SetUp() override {
        BoxFixture::SetUp();
        SaveManager::resetForTests();
        StoreManager::renewFriends();
        scoreInfo[0] = -1;
        scoreInfo[2] = 0;
        for (int j = 0; j < kMapStages; ++j) scoreInfo[76 + j] = 0;
        userInfo[17] = 0;
        for (int n = 0; n < 20; ++n) userInfo[23 + n] = 0;
        for (int n = 0; n < 14; ++n) userInfo[43 + n] = 0;
        PopupTutorialDataManager::In()->chapter = -1;
        PopupTutorialDataManager::In()->step = -1;
        flyPlane(5);
        addFrames();
        platform::clearLog();
    }
    void TearDown() override {
        map = nullptr;
        StoreManager::renewFriends();
        PopupTutorialDataManager::In()->chapter = -1;
        PopupTutorialDataManager::In()->step = -1;
        BoxFixture::TearDown();
    }

    // The owned list holds one plane of that id, in use.
    static void flyPlane(int id) {
        auto& planes = SaveManager::In()->planeList;
        planes.clear();
        auto plane = std::make_unique<PlaneInfo>();
        plane->id = std::int16_t(id);
        plane->use = 1;
        planes.push_back(std::move(plane));
    }

    // A frame whose whole picture is w x h.
    static void sized(const std::string& name, float w, float h) {
        eng::Texture2D* sheet = eng::TextureCache::getInstance()->getTextureForKey("map_sheet.png");
        if (!sheet) {
            sheet = eng::Texture2D::create("map_sheet.png", 2048, 2048);
            eng::TextureCache::getInstance()->addTexture("map_sheet.png", sheet);
        }
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(sheet, eng::Rect(0, 0, w, h), false, eng::Vec2::ZERO, eng::Size(w, h)),
            name);
    }
    static std::string name(const char* fmt, int a, int b = 0) {
        char text[40];
        std::snprintf(text, sizeof text, fmt, a, b);
        return text;
    }
    static void addFrames() {
        for (int k = 0; k < 3; ++k) {
            sized(name("map_mark_on_%d", k), 60, 60);
            sized(name("map_mark_off_%d", k), 60, 60);
        }
        for (int a = 0; a < 2; ++a)
            for (int i = 0; i < 3; ++i) sized(name("map_mark_star%d%d", a, i), 20, 20);
        for (int n = 21; n <= 48; ++n)
            for (const char* s : {"_s", "_l"}) {
                sized(name("map_%02d", n) + s, 120, 100);
                sized(name("meff_%02d", n) + s, 120, 100);
            }
        sized("map_back000", 640, 1600);
        sized("map_back001", 640, 1600);
        sized("fog_start", 320, 800);
        sized("fog_bg", 320, 800);
        for (int k = 1; k <= 3; ++k) sized(name("fog_cloud%d", k), 200, 100);
        sized("map_profile", 50, 50);
        for (int id : {0, 5, 21}) sized(name("map_plane%02d", id), 40, 40);
        sized("ui_box_low", 640, 100);
        platform::Files::instance().registerAsset("ihd/99_streak.png", engine_test::pngHeader(16, 16));
    }

    // The map scene on that tab, running, entered and past its first frames.
    MenuMap* runMap(int tab) {
        eng::Scene* s = MenuMap::scene(tab);
        auto* director = eng::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(s);
        else
            director->runWithScene(s);
        step(2);
        map = dynamic_cast<MenuMap*>(s->getChildByTag(0));
        return map;
    }

    CoreLayer* content() const { return map->mapContent(); }
    eng::ScrollView* view() const { return content()->getOwnerScrollView(); }
    eng::Node* mark(int j) const { return content()->getChildByTag(10 * j); }
    eng::Node* island(int j) const { return content()->getChildByTag(10 * j + 9); }
    // Whether the node is a sprite showing that sheet frame.
    static bool shows(const eng::Node* node, const std::string& frame) {
        auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        return sprite && f && sprite->getSpriteFrame() == f;
    }
    // Children of the content with that tag, in order.
    std::vector<eng::Node*> tagged(int tag) const {
        std::vector<eng::Node*> out;
        for (eng::Node* c : content()->getChildren())
            if (c->getTag() == tag) out.push_back(c);
        return out;
    }

    // The content scrolled so that mark j stands in the middle of the view.
    void centreOn(int j) const {
        view()->setContentOffset(eng::Vec2(0, view()->getViewSize().height / 2 - g_aMarkPos[j].y), false);
    }
    // A tap at a content point, through the screen.
    void tapContent(eng::Vec2 p) {
        tap(content()->convertToWorldSpace(p));
        step(2);
    }

    // The scroll view's tap at a content point, handed over as the view
    // hands it (y down from the content's top).
    void pushAt(eng::Vec2 p) const { map->pushItem(eng::Vec2(p.x, content()->getContentSize().height - p.y)); }

    // The map's, the tab bar's and the managers' recorded calls.
    static std::vector<std::string> mapCalls() {
        return recordedCalls({"MenuMapUi", "FirebaseManager", "NativeUtils", "PopupReady2"});
    }
    static int played(int sound) {
        int n = 0;
        for (const std::string& s : sounds())
            if (s == kEffectNames[sound]) ++n;
        return n;
    }
    static bool anyStop() {
        for (const std::string& call : eng::AudioEngine::calls())
            if (call.rfind("stop", 0) == 0) return true;
        return false;
    }

    // A friend with a picture and stage words up to index last, the last one `word`.
    static AppFriend* addFriend(long long id, int last, std::uint32_t word, bool picture = true, bool owner = false) {
        eng::RefPtr<AppFriend> f = profileFriend(id, "f" + std::to_string(id), "", 0, owner);
        f->words.assign(std::size_t(last + 1), 1);
        f->words.back() = word;
        if (picture) f->picture = engine_test::pngHeader(8, 8);
        StoreManager::In()->friends.push_back(f);
        return f.get();
    }

    MenuMap* map = nullptr;
};

}  // namespace testing_support
