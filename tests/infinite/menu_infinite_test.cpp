// The Infinite Duel hub: the day label, the plays and the start of a run with
// its day's stage sequence, the ranking lists and their switch, the owner
// panel and the deck panels.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "app/core/plist_registry.h"
#include "app/core/random.h"
#include "app/core/values.h"
#include "app/rules/endless.h"
#include "app/rules/operators.h"
#include "app/rules/purse.h"
#include "app/text/dates.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "infinite/popup_infinite_play_buy.h"
#include "infinite/ranking_fixture.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "platform/engine/engine.h"
#include "save/save_manager.h"
#include "save/score_info.h"
#include "save/text_field.h"
#include "ui/menu_door.h"

namespace testing_support {
namespace {

// The plays' place in itemInfo, used both to set the count and to read it back with
// fItemCountFast.
constexpr int kPlays = 4;

// The tests fill the ranking store, the items or the save first and open the hub afterwards,
// because the hub draws from them when it is built. Changes made later show once the matching
// redraw method has been called.
class MenuInfiniteTest : public RankingFixture {
  protected:
    // The texts are loaded because labels are compared word for word. The Java method is defined
    // so that a start's call can be counted, and the frames are for the start and mode buttons,
    // whose pictures the tests read by name.
    void SetUp() override {
        RankingFixture::SetUp();
        InitTextData();
        defineJava("JniAdbrixRetention1", "(Ljava/lang/String;)V");
        for (const char* name : {MenuInfinite::strStartMode[0], MenuInfinite::strStartMode[1],
                                 MenuInfinite::strRankMode[0], MenuInfinite::strRankMode[1]})
            addFrame(name);
    }
    void TearDown() override {
        resetTextData();
        RankingFixture::TearDown();
    }
    // A frame of the full canvas with a small visible part, so that buttons made from it exist.
    static void addFrame(const std::string& name) {
        auto* cache = eng::TextureCache::getInstance();
        eng::Texture2D* sheet = cache->getTextureForKey("hub_sheet.png");
        // One texture serves all the frames. It is made on first use and found again in the cache
        // afterwards.
        if (!sheet) {
            sheet = eng::Texture2D::create("hub_sheet.png", 256, 256);
            cache->addTexture("hub_sheet.png", sheet);
        }
        eng::SpriteFrameCache::getInstance()->addSpriteFrame(
            eng::SpriteFrame::createWithTexture(sheet, eng::Rect(0, 0, 80, 60), false, eng::Vec2(0, 0),
                                                eng::Size(640, 1024)),
            name);
    }
    // The log is cleared after the layer has run, so calls counted later come from what the test
    // does and not from the hub's opening.
    MenuInfinite* hub() {
        auto* h = runLayer<MenuInfinite>();
        platform::clearLog();
        return h;
    }
    static std::string text(const MenuInfinite* h, int holder, int label) {
        eng::Label* l = h->getLabel(holder, label);
        return l ? l->getString() : "<none>";
    }
    static std::string frameOf(const MenuInfinite* h, int tag) {
        CRSprite* b = h->getButton(tag);
        return b ? b->getSpriteFrameName() : "<none>";
    }
    // The scene the closing doors lead to, -1 without doors.
    static int doorTo() {
        // The closing doors are looked for among the running layer's siblings, under their common
        // parent, and not among its children.
        MenuLayer* running = MenuLayer::getLayer();
        if (!running || !running->getParent()) return -1;
        for (eng::Node* child : running->getParent()->getChildren())
            if (auto* door = dynamic_cast<PopupDoorClose*>(child)) return door->sceneId();
        return -1;
    }
    static void setPlays(int n) { setNMS(itemInfo[kPlays], n); }
    // The texts of every label below node, depth first.
    static void texts(eng::Node* node, std::vector<std::string>& out) {
        // A label's text is added before the texts of its own children, and siblings follow in
        // child order. Row checks rely on that order: rank, name, score.
        if (!node) return;
        for (eng::Node* c : node->getChildren()) {
            if (auto* l = dynamic_cast<eng::Label*>(c)) out.push_back(l->getString());
            texts(c, out);
        }
    }
    // A row is the child of the scroll view's inner layer tagged with its index. The result is
    // empty for a row without labels as well as for a row that is not there.
    static std::vector<std::string> rowTexts(MenuInfinite* h, int row) {
        std::vector<std::string> out;
        auto* view = dynamic_cast<eng::ScrollView*>(h->getChildByTag(h->listTag()));
        if (CoreLayer* inner = CoreLayer::innerLayerOf(view)) texts(inner->getChildByTag(row), out);
        return out;
    }
};

TEST_F(MenuInfiniteTest, DayLabelAndPlaysShowTheDayAndWhatIsLeft) {
    // Set before the hub is built, as the label is drawn then. Day 17355 appears in it as 1.
    MenuInfinite::endlessCurrTimes = 17355;
    setPlays(0);
    MenuInfinite* h = hub();
    EXPECT_FALSE(h->noInit()) << "input is allowed once the entry ends";
    EXPECT_EQ(h->layerId(), MenuLayer::kIdInfinite);
    EXPECT_EQ(text(h, h->dayTag(), h->dayLabel()), "# 1 times");
    // With no plays left the button changes its picture and carries the purchase text; with plays
    // it has the normal picture and an empty label.
    EXPECT_EQ(frameOf(h, h->startTag()), "infinite_main_bt_start_empty");
    EXPECT_EQ(text(h, h->startTag(), h->startLabel()), "Purchase Chance");
    EXPECT_EQ(text(h, h->playsTag(), h->playsLabel()), "0/3");

    setPlays(2);
    // The count was changed behind the hub's back, and postPopup() is what brings the button and
    // the labels up to date, as after a purchase.
    h->postPopup();
    EXPECT_EQ(frameOf(h, h->startTag()), "infinite_main_bt_start");
    EXPECT_EQ(text(h, h->startTag(), h->startLabel()), "");
    EXPECT_EQ(text(h, h->playsTag(), h->playsLabel()), "2/3");
}

// With no plays, onStart must stop at the purchase popup. The counters and flags that a real start
// changes are compared with their earlier values to show that nothing was taken, saved or
// reported.
TEST_F(MenuInfiniteTest, StartWithoutPlaysOpensThePurchaseOnly) {
    setPlays(0);
    MenuInfinite* h = hub();
    SaveManager* save = SaveManager::In();
    const int items = save->itemFileWrites, achieved = save->achievementSaves;
    // Given a known value so that the check after the call can tell whether a start touched it.
    endlessMode = 0;
    h->onStart(nullptr);
    ASSERT_FALSE(MenuLayer::popupArray.empty());
    EXPECT_NE(dynamic_cast<PopupInfinitePlayBuy*>(MenuLayer::popupArray.back().get()), nullptr);
    EXPECT_EQ(MenuLayer::popupArray.back()->getTag(), MenuInfinite::kZPlayBuy);
    EXPECT_EQ(save->itemFileWrites, items);
    EXPECT_EQ(save->achievementSaves, achieved);
    EXPECT_EQ(endlessMode, 0);
    EXPECT_EQ(achievements[23], 0);
    EXPECT_TRUE(java().callsTo("JniAdbrixRetention1").empty());
}

// A start takes one play and saves it, counts the achievement, reports the event, fills the stage
// sequence and closes the doors towards scene 2. The sequence comes from a seed made of the date,
// so that it is the same all day.
TEST_F(MenuInfiniteTest, StartTakesAPlayAndDrawsTheDaysStages) {
    setPlays(2);
    MenuInfinite* h = hub();
    SaveManager* save = SaveManager::In();
    const int items = save->itemFileWrites, achieved = save->achievementSaves;
    h->onStart(nullptr);
    EXPECT_EQ(fItemCountFast(kPlays), 1);
    EXPECT_EQ(text(h, h->playsTag(), h->playsLabel()), "1/3");
    EXPECT_GT(save->itemFileWrites, items);
    EXPECT_GT(save->achievementSaves, achieved);
    EXPECT_EQ(achievements[23], 1);
    ASSERT_EQ(java().callsTo("JniAdbrixRetention1").size(), 1u);
    EXPECT_EQ(java().callsTo("JniAdbrixRetention1")[0].stringArg(0), "InfinitePlay");
    EXPECT_EQ(endlessMode, 1);
    EXPECT_EQ(endlessStage, 1);
    EXPECT_TRUE(h->noInit()) << "input stays off on the way to play";
    EXPECT_EQ(doorTo(), 2);
    // Copied because the second start further down writes over the array.
    const std::array<std::int8_t, kEndlessSlots> first = std::to_array(endlessGame);
    for (std::int8_t g : first) EXPECT_TRUE(g >= 2 && g <= 4) << int(g);
    // The next number after the start is kept for comparison with what the day's seed would give
    // at the same point.
    const std::uint32_t afterStart = Random(1u << 30);

    // The day's own sequence, and what would follow it without the reseed.
    Seed(std::uint32_t(globalDate(GameManager::In()->getUtcSecond())));
    // Seeding with the UTC date and drawing from 2 to 4 once per slot must repeat the sequence
    // exactly. An extra draw in onStart, or another order, would break this.
    for (std::int8_t g : first) EXPECT_EQ(RandomRange(2, 4), g);
    // The generator now stands right after the day's last draw. If the start had left it there,
    // both numbers would be equal; the difference shows that onStart seeds again once the sequence
    // is drawn. The wide range makes a chance match very unlikely.
    EXPECT_NE(Random(1u << 30), afterStart);

    // A second start the same day draws the same stages, whatever came before.
    Seed(12345);
    // Cleared so that the match below has to come from the second start and not from values left
    // over.
    for (auto& g : endlessGame) g = 0;
    hub()->onStart(nullptr);
    EXPECT_EQ(std::to_array(endlessGame), first);
    // Two starts have used both plays: 2, 1, 0.
    EXPECT_EQ(fItemCountFast(kPlays), 0);
}

TEST_F(MenuInfiniteTest, FacebookRegistrationTakesTheFacebookNameAndCountry) {
    setProfile("Old", "kr");
    FBManager::In()->cachedName = "Facebook Name";
    // The two letters are packed with the first in the low byte: 'b' is 0x62 and 'r' is 0x72,
    // which gives 0x7262.
    FBManager::In()->cachedCountry = 'b' | ('r' << 8);
    SaveManager* save = SaveManager::In();
    int saves = save->scoreSaves;
    hub();
    EXPECT_EQ(textField(reinterpret_cast<std::uint8_t*>(scoreInfo) + score_info::kInfiniteNickByte, 199), "Old")
        << "not registered with Facebook";

    // The flag's offset counts bytes, so scoreInfo is viewed as bytes here, while the country
    // further down is reached by element index.
    reinterpret_cast<std::int8_t*>(scoreInfo)[score_info::kFacebookLoginByte] = 1;
    // Taken again after the first hub, so that an increase belongs to the second one.
    saves = save->scoreSaves;
    MenuInfinite* h = hub();
    EXPECT_EQ(textField(reinterpret_cast<std::uint8_t*>(scoreInfo) + score_info::kInfiniteNickByte, 199),
              "Facebook Name");
    // Three bytes are compared so that the zero after the letters counts too; 0x7262 lies in
    // memory as 'b', 'r', 0.
    EXPECT_EQ(std::memcmp(&scoreInfo[score_info::kInfiniteCountry], "br", 3), 0);
    EXPECT_GT(save->scoreSaves, saves);
    (void)h;
}

// The rank's sign decides how it is shown: 1 is a place, -15 becomes "15%" and 0 leaves the text
// empty. Scores get commas between thousands.
TEST_F(MenuInfiniteTest, RowsShowRankFlagNameAndScore) {
    auto* store = StoreManager::In();
    store->currTopRanking.emplace_back(entry(1, 1234567, "%s%n", "kr"));
    store->currTopRanking.emplace_back(entry(-15, 900, "B", "q1"));
    store->currTopRanking.emplace_back(entry(0, 0, "C", ""));
    MenuInfinite* h = hub();
    ASSERT_EQ(h->listRows(), 3);
    EXPECT_EQ(rowTexts(h, 0), (std::vector<std::string>{"1", "%s%n", "1,234,567"})) << "names are texts, not formats";
    EXPECT_EQ(rowTexts(h, 1), (std::vector<std::string>{"15%", "B", "900"}));
    EXPECT_EQ(rowTexts(h, 2), (std::vector<std::string>{"", "C", "0"}));
    // Rows stand 38 apart from the content's top.
    auto* view = dynamic_cast<eng::ScrollView*>(h->getChildByTag(h->listTag()));
    ASSERT_NE(view, nullptr);
    CoreLayer* inner = CoreLayer::innerLayerOf(view);
    // A row's y is 38 times the row count, less 2, less 38 for each row above it, less 20. For
    // three rows that makes 92 for row 0 and 16 for row 2.
    EXPECT_FLOAT_EQ(inner->getChildByTag(0)->getPosition().y, 38 * 3 - 2 - 20);
    EXPECT_FLOAT_EQ(inner->getChildByTag(2)->getPosition().y, 38 * 3 - 2 - 76 - 20);
    EXPECT_FLOAT_EQ(inner->getChildByTag(1)->getPosition().x, 285.5f);
    // A row past a list that shrank since stays empty.
    store->currTopRanking.pop_back();
    // The list now holds two entries while the view still has three rows, so index 2 lies past the
    // end and must be checked against the list's current size.
    h->createItem(inner->getChildByTag(2), 2);
    EXPECT_TRUE(rowTexts(h, 2).empty());
}

// The panel mixes two sources: the name is the profile's "Mine" and not the entry's "Server",
// while the rank and the score come from the entry.
TEST_F(MenuInfiniteTest, OwnerPanelTakesTheProfilesNameAndTheEntrysRankAndScore) {
    setProfile("Mine", "jp");
    MenuInfinite* h = hub();
    std::vector<std::string> none;
    texts(h->ownerPanel(), none);
    EXPECT_TRUE(none.empty()) << "blank until the own entry arrives";

    StoreManager::In()->currOwnerRanking.reset(entry(-15, 4200, "Server", "us"));
    h->drawOwnerRankingInfo();
    std::vector<std::string> shown;
    texts(h->ownerPanel(), shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"15%", "Mine", "4,200"}));
    EXPECT_FLOAT_EQ(h->ownerPanel()->getPosition().y, -174);
    // Redrawn, not added to.
    h->drawOwnerRankingInfo();
    shown.clear();
    texts(h->ownerPanel(), shown);
    // Three texts and not six: the old labels are removed before the new ones are added.
    EXPECT_EQ(shown.size(), 3u);
}

// The first switch to an empty around-me list sends one read and shows the wait. The answer fills
// the store, and later switches draw from there.
TEST_F(MenuInfiniteTest, AroundMeListIsReadOnceWhenEmptyWithAnOwnEntry) {
    auto* store = StoreManager::In();
    store->currTopRanking.emplace_back(entry(1, 900, "A", "kr"));
    // The own entry supplies the score that the read starts from.
    store->currOwnerRanking.reset(entry(-20, 630, "Me", "kr"));
    MenuInfinite* h = hub();
    ASSERT_EQ(h->listRows(), 1);

    h->onRankingChange(nullptr);
    EXPECT_EQ(h->listMode(), 1);
    EXPECT_EQ(frameOf(h, h->modeButtonTag()), MenuInfinite::strRankMode[1]);
    EXPECT_EQ(h->listTag(), 0) << "no list until the answer";
    ASSERT_EQ(requestsOf("JniFirebaseReadEndlessMy").size(), 1u);
    EXPECT_EQ(requestsOf("JniFirebaseReadEndlessMy")[0].path, "endless/score/17000");
    // Scores are held negated in the database, so the own 630 is -630 there. ~630 equals -631, the
    // next value below it, which leaves the own score out of the range and puts a better 650, held
    // as -650, inside.
    EXPECT_EQ(java().callsTo("JniFirebaseReadEndlessMy")[0].intArg(2), ~630) << "read from the own score down";
    EXPECT_NE(MenuLayer::getLayer()->getChildByTag(MenuLayer::kTagDim), nullptr) << "the wait shows";
    // Five seconds at 60 frames each, and two frames more to be past the end. No answer has come
    // yet, so it is the time alone that removes the wait.
    frame(60 * 5 + 2);
    EXPECT_EQ(MenuLayer::getLayer()->getChildByTag(MenuLayer::kTagDim), nullptr) << "for five seconds";

    // The answer draws the list on screen; switching afterwards reads nothing.
    FirebaseManager::In()->resultReadEndlessMyRanking(R"({"me": {"sc": -630}, "c": {"sc": -650}})");
    // The two players in the answer give two rows without another switch.
    EXPECT_EQ(h->listRows(), 2);
    h->onRankingChange(nullptr);
    EXPECT_EQ(h->listRows(), 1);
    h->onRankingChange(nullptr);
    EXPECT_EQ(h->listRows(), 2);
    EXPECT_EQ(requestsOf("JniFirebaseReadEndlessMy").size(), 1u);

    // An answer for the list not on screen only removes the list.
    h->onRankingChange(nullptr);
    ASSERT_EQ(h->listMode(), 0);
    ASSERT_NE(h->listTag(), 0);
    // The argument names the list that was answered, 1 for around-me, while mode 0 is on screen.
    // The hub takes the shown list away and does not draw the other one in its place.
    h->updateRaking(1);
    EXPECT_EQ(h->listTag(), 0);
    EXPECT_EQ(h->listRows(), 0);
}

// Without an own entry there is no score to read from, so no request is sent and there is no
// answer to wait for.
TEST_F(MenuInfiniteTest, WithoutAnOwnEntryTheSwitchReadsNothing) {
    MenuInfinite* h = hub();
    h->onRankingChange(nullptr);
    EXPECT_EQ(h->listMode(), 1);
    EXPECT_NE(h->listTag(), 0) << "the empty list is drawn at once";
    EXPECT_TRUE(requestsOf("JniFirebaseReadEndlessMy").empty());
}

// The message needs three things together: the around-me mode, an own entry and rank 1 in that
// entry. The test takes each away in turn and expects the tag to go back to 0.
TEST_F(MenuInfiniteTest, FirstInTheAroundMeListIsTold) {
    auto* store = StoreManager::In();
    // With this list filled, the switch has nothing to read and draws at once.
    store->currMyRanking.emplace_back(entry(1, 900, "Me", "kr"));
    MenuInfinite* h = hub();
    h->onRankingChange(nullptr);
    EXPECT_EQ(h->aroundMessageTag(), 0) << "no own entry, no message";

    store->currOwnerRanking.reset(entry(1, 900, "Me", "kr"));
    h->updateRaking(1);
    ASSERT_NE(h->aroundMessageTag(), 0);
    EXPECT_EQ(text(h, h->rankBoxTag(), h->aroundMessageTag()),
              "1st in rank. There is no higher rank player to display.");
    // The world list does not keep it.
    h->onRankingChange(nullptr);
    EXPECT_EQ(h->aroundMessageTag(), 0);
    h->onRankingChange(nullptr);
    EXPECT_NE(h->aroundMessageTag(), 0);
    store->currOwnerRanking->rank = 2;
    h->updateRaking(1);
    EXPECT_EQ(h->aroundMessageTag(), 0);
}

// What is stored is the position in the list of the entry whose use flag is set, or -1 when there
// is none. The sheets loaded for the pictures are counted, so each draw has to release the one
// taken before.
TEST_F(MenuInfiniteTest, DeckPanelsStoreTheMarkedCardAndPlaneOrMinusOne) {
    SaveManager::In()->operatorList.clear();
    SaveManager::In()->planeList.clear();
    MenuInfinite* h = hub();
    EXPECT_EQ(h->operatorShown(), -1);
    EXPECT_EQ(h->planeShown(), -1);
    EXPECT_EQ(scoreInfo[score_info::kOperators], -1);
    EXPECT_EQ(scoreInfo[score_info::kFighters], -1);

    auto& ops = SaveManager::In()->operatorList;
    // Both cards have the same id and only the second is in use, so the expected 1 can come from
    // its position alone.
    for (int use : {0, 1}) {
        ops.push_back(std::make_unique<OperatorInfo>(1003));
        ops.back()->use = std::int8_t(use);
        ops.back()->level = 7;
    }
    auto& planes = SaveManager::In()->planeList;
    planes.push_back(std::make_unique<PlaneInfo>());
    planes.back()->id = 12;
    planes.back()->use = 1;
    h->initOperatorScroll();
    h->initFighterScroll();
    EXPECT_EQ(h->operatorShown(), 1);
    EXPECT_EQ(scoreInfo[score_info::kOperators], 1);
    EXPECT_EQ(h->planeShown(), 0);
    // The plane has id 12 but stands first in the list, so 0 is stored; the id goes into the
    // sheet's name.
    EXPECT_EQ(scoreInfo[score_info::kFighters], 0);
    EXPECT_EQ(plistUseCount(strKind("ihd/91_unit00", hOperatorFaceForInfo(*ops[1]))), 1);
    EXPECT_EQ(plistUseCount("ihd/92_plane12"), 1);

    // Another pick releases the sheet of the one before.
    ops[1]->use = 0;
    h->initOperatorScroll();
    h->initFighterScroll();
    EXPECT_EQ(plistUseCount(strKind("ihd/91_unit00", hOperatorFaceForInfo(*ops[1]))), 0);
    // The plane panel was drawn again with the same plane. The count stays at 1 because the
    // release and the new use balance.
    EXPECT_EQ(plistUseCount("ihd/92_plane12"), 1);
    EXPECT_EQ(scoreInfo[score_info::kOperators], -1);
}

// The spacing depends on the font: two rank fonts have their own values and another font gets 0.
TEST_F(MenuInfiniteTest, RankFontsGetTheirLetterSpacing) {
    eng::Node* node = eng::Node::create();
    struct Case {
        const char* font;
        float kerning;
    } cases[] = {{"rank_font_l", 5}, {"rank_font_s", 2}, {"home_level", 0}};
    for (const Case& c : cases) {
        eng::Label* l = MenuInfinite::addLabelListCenter("1", fontFile(c.font), node, 5, {}, false, 1);
        ASSERT_NE(l, nullptr);
        EXPECT_FLOAT_EQ(l->getAdditionalKerning(), c.kerning) << c.font;
    }
    // Without a parent node no label is made and null comes back, so callers must expect it.
    EXPECT_EQ(MenuInfinite::addLabelListCenter("1", fontFile("rank_font_l"), nullptr, 5, {}, false, 1), nullptr);
}

// Leaving empties both lists and the own entry, asks for the mail once and closes the doors
// towards scene 12.
TEST_F(MenuInfiniteTest, CloseLeavesForTheMapAndDropsTodaysLists) {
    auto* store = StoreManager::In();
    store->currTopRanking.emplace_back(entry(1, 900, "A", "kr"));
    store->currMyRanking.emplace_back(entry(1, 900, "A", "kr"));
    store->currOwnerRanking.reset(entry(1, 900, "A", "kr"));
    MenuInfinite* h = hub();
    h->onClose(nullptr);
    EXPECT_TRUE(store->currTopRanking.empty());
    EXPECT_TRUE(store->currMyRanking.empty());
    EXPECT_FALSE(store->currOwnerRanking);
    EXPECT_EQ(java().callsTo("JniFirebaseReadMail").size(), 1u);
    EXPECT_EQ(doorTo(), 12);
}

}  // namespace
}  // namespace testing_support
