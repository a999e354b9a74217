#pragma once
// Shop tests: the message-box fixture with the world map running (its home
// tab and currency bar), the frames of the cash shop and of the pack popup
// in the sheet, a price table of round numbers, store ids and price texts,
// and the Java methods the shop calls defined, so that their calls can be
// read back.
//
// Frames on the canvas (x from the left, y up); on the 768 x 1024 window a
// centre button sits 64 points right of its canvas place:
//   tab radios        wings 60..180, gold 260..380, rubies 460..580 x 820..880
//   rows              r: 60 + 280 (r % 2) .. +240 x 610 - 150 (r / 2) .. +120
//   pack buttons      starter 60..220, lucky 240..400, lucky 2 420..580 x 120..180
//   shop home         540..600 x 900..960
//   offer picture     100..540 x 300..800; close 480..520 x 740..780;
//                     buy 220..420 x 320..380; check 100..200 x 250..290;
//                     more 420..520 x 250..290
//   receipt icons     300..340 x 492..532 (centred on the canvas)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "platform/engine/label.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_cash.h"
#include "ui/box_fixture.h"

namespace testing_support {

class ShopFixture : public BoxFixture {
protected:
    void SetUp() override {
        BoxFixture::SetUp();
        savedOptions = optionInfo;
        optionInfo.country = 0;
        optionInfo.buyStarter = optionInfo.buyLuckyPack = optionInfo.buyLuckyPack2 = 0;
        for (const char* name : {"JniAdbrixRetention1", "JniPurchase", "JniToastMessage"})
            defineJava(name, "(Ljava/lang/String;)V");
        defineJava("JniAdbrixCohort", "(Ljava/lang/String;I)V");
        addShopFrames();
        addPackFrames();
        for (int r = 0; r < 6; ++r) {
            setPrice(12 + r, 10 * (r + 1));     // wings
            setPrice(18 + r, 100 * (r + 1));    // their gold
            setPrice(24 + r, 1000 * (r + 1));   // gold
            setPrice(30 + r, -10 * (r + 1));    // their rubies
        }
        for (int i = 0; i < 10; ++i) {
            setPrice(36 + i, -20 * (i + 1));
            setProductId(i);
            SaveManager::In()->priceTexts[std::size_t(i)] = "$" + std::to_string(i) + ".99";
        }
        runMap();
        platform::clearLog();
    }
    void TearDown() override {
        BoxFixture::TearDown();
        optionInfo = savedOptions;
    }

    void runMap() {
        const MapScreen s = runMapScreen();
        map = s.map;
        bar = s.bar;
    }

    static void setPrice(int entry, std::int32_t v) { setNMS(initTable[entry], v); }
    // Product i's id: "p" and two digits, in the first of its three words.
    static std::string productName(int i) { return "p" + std::to_string(i / 10) + std::to_string(i % 10); }
    static void setProductId(int i) {
        const std::string id = productName(i);
        std::uint32_t word = 0;
        for (std::size_t b = 0; b < id.size(); ++b) word |= std::uint32_t(std::uint8_t(id[b])) << (8 * b);
        setNMS(initTable[79 + 3 * i], std::int32_t(word));
        setNMS(initTable[80 + 3 * i], 0);
        setNMS(initTable[81 + 3 * i], 0);
    }
    static void setHeld(int kind, std::int32_t v) { setNMS(itemInfo[kind], v); }
    // Held and booked together: what the counter shows once the bookings are applied.
    static std::int32_t goods(int kind) {
        const int pending = kind == kItemGold ? kItemPendingGold : kind == kItemRubies ? kItemPendingRubies : kItemPendingWings;
        return getNMS(itemInfo[kind]) + getNMS(itemInfo[pending]);
    }
    static std::vector<std::string> sent(const std::string& method) {
        std::vector<std::string> out;
        for (const auto& call : java().callsTo(method)) out.push_back(call.stringArg(0));
        return out;
    }

    // The shop opened by the map's currency button, built and past its guards.
    PopupCash* openShop(void (MenuLayer::*button)(CRSprite*) = &MenuLayer::onWing_B) {
        (map->*button)(nullptr);
        settle();
        return topAs<PopupCash>();
    }

    // The centre of a canvas frame as a layer point of a centre button.
    static eng::Vec2 at(eng::Vec2 o, eng::Size v) { return {o.x + v.width / 2 + 64, o.y + v.height / 2}; }
    static eng::Vec2 rowAt(int r) { return at(rowOrigin(r), kRowSize); }
    static eng::Vec2 radioAt(int tab) { return at({60.0f + 200 * float(tab), 820}, {120, 60}); }
    static eng::Vec2 packAt(int kind) { return at({60.0f + 180 * float(kind), 120}, {160, 60}); }
    static constexpr eng::Vec2 kOfferClose{564, 760}, kOfferBuy{384, 350}, kOfferMore{534, 270};

    // The texts of the labels on a child, in the order they were added.
    struct Text {
        std::string text;
        eng::Vec2 at;
        float size;
    };
    static std::vector<Text> textsOn(const eng::Node* child) {
        std::vector<Text> out;
        if (!child) return out;
        for (eng::Node* n : child->getChildren())
            if (auto* l = dynamic_cast<eng::Label*>(n)) out.push_back({l->getString(), l->getPosition(), l->getFontSize()});
        return out;
    }
    static std::vector<std::string> stringsOn(const eng::Node* child) {
        std::vector<std::string> out;
        for (const Text& t : textsOn(child)) out.push_back(t.text);
        return out;
    }
    // The holders of a layer whose picture is the frame `name`, in tag order.
    static std::vector<eng::Node*> holdersOf(const CoreLayer* layer, const std::string& name) {
        std::vector<eng::Node*> out;
        for (int tag = 200; tag < layer->m_nTag; ++tag) {
            eng::Node* child = layer->getChildByTag(tag);
            const CRSprite* picture = CoreLayer::buttonOf(child);
            if (picture && picture->getFrameName() == name) out.push_back(child);
        }
        return out;
    }

    MenuMap* map = nullptr;
    MenuMapCash* bar = nullptr;
    OptionInfo savedOptions;

private:
    static constexpr eng::Size kRowSize{240, 120};
    static eng::Vec2 rowOrigin(int r) { return {60.0f + 280 * float(r % 2), 610.0f - 150 * float(r / 2)}; }

    static void addShopFrames() {
        const char* radios[] = {"cash_radio_wing", "cash_radio_gold", "cash_radio_ruby"};
        const char* rows[] = {"cash_btn_wing", "cash_btn_gold", "cash_btn_ruby"};
        for (int t = 0; t < 3; ++t) {
            for (const char* digit : {"0", "1"}) addFrame(std::string(radios[t]) + digit, {60.0f + 200 * float(t), 820}, {120, 60});
            for (int r = 0; r < 6; ++r) addFrame(rows[t] + std::string("0") + std::to_string(r), rowOrigin(r), kRowSize);
        }
        addFrame("menubox", {40, 100}, {560, 880});
        addFrame("cash_box_detail", {100, 20}, {440, 80});
        addFrame("cash_btn_home", {540, 900}, {60, 60});
        addFrame("cash_btn_starterpack", {60, 120}, {160, 60});
        addFrame("cash_btn_luckypack", {240, 120}, {160, 60});
        addFrame("cash_btn_luckypack_2", {420, 120}, {160, 60});
    }
    static void addPackFrames() {
        for (const char* picture : {"starter_img_product", "luckypack_starter_img_product",
                                    "luckypack_2_starter_img_product", "featured_event_img_produck"})
            addFrame(picture, {100, 300}, {440, 500});
        addFrame("starter_btn_close", {480, 740}, {40, 40});
        addFrame("starter_btn_now_buy", {220, 320}, {200, 60});
        addFrame("starter_btn_check", {100, 250}, {100, 40});
        addFrame("starter_btn_more", {420, 250}, {100, 40});
        addFrame("starter_box_text", {100, 150}, {440, 90});
        addFrame("starter_img_buy_ok", {200, 450}, {240, 200});
        for (const char* icon : {"item_01", "item_02", "item_03"}) addFrame(icon, {300, 492}, {40, 40});
        addFrame("popup_btn_center_empty_s", {240, 370}, {160, 60});
        addFrame("popup_btn_center_empty_l", {240, 270}, {160, 60});
    }
};

}  // namespace testing_support
