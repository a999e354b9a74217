#pragma once
// Items tab and lucky box tests: the world map fixture with the tab's, the
// sale's and the lucky box popups' frames, no material or box held, the
// texts' English tables, and the map on the items tab.
//
// Frames on the canvas (x from the left, y up): the sixteen material boxes
// 60 x 60 in four rows of four from (20, 600); the receive button
// 240..400 x 450..510; every other frame a small picture at the centre.
#include <gtest/gtest.h>

#include <string>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/purse.h"
#include "map/map_fixture.h"
#include "map/menu_map_item.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace testing_support {

class ItemFixture : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        for (int kind = MenuMapItem::kFirstMaterialItem; kind < MenuMapItem::kFirstMaterialItem + MenuMapItem::kMaterials;
             ++kind)
            clear(kind);
        clear(MenuMapItem::kItemBoxes);
        for (int k = 1; k <= MenuMapItem::kBoxes; ++k)
            addFrame(name("item_box_m%02d", k), {20.0f + 80.0f * float((k - 1) % 4), 600.0f - 80.0f * float((k - 1) / 4)},
                     {60, 60});
        for (int n = 21; n <= 33; ++n) sized(name("item_icon_m%02d", n), 40, 40);
        for (const char* f : {"item_box_title", "item_box", "en/item_txt_tilte", "item_btn_luckybox",
                              "+/item_spr_luckybox", "+/item_txt_luckybox", "+/item_spr_light1", "+/item_spr_light2",
                              "ui_btn_home", "luckbox_img", "item_icon_luckybox", "itemsale_box_item",
                              "itemsale_box_amount", "itemsale_icon_gold", "popup_btn_sell_s"})
            sized(f, 40, 40);
        sized("item_tooltip", 260, 160);
        for (const char* f : {"itemsale_btn_minus_100", "itemsale_btn_minus_10", "itemsale_btn_minus_1",
                              "itemsale_btn_plus_1", "itemsale_btn_plus_10", "itemsale_btn_plus_100"})
            sized(f, 30, 30);
        for (int kind : {0, 1, 2, 15, 16, 21, 31, 32}) sized(name("item_%02d", kind), 40, 40);
        addFrame("luckbox_btn_receive", {240, 450}, {160, 60});
        platform::clearLog();
    }

    // Nothing of the kind held; n held.
    static void clear(int kind) { setNMS(itemInfo[kind], 0); }
    static void hold(int kind, int n) { setNMS(itemInfo[kind], n); }

    // The map on the items tab, past its opening.
    MenuMapItem* runItems() {
        if (!runMap(4)) return nullptr;
        step(40);
        return items();
    }
    MenuMapItem* items() const { return dynamic_cast<MenuMapItem*>(map->getChildByTag(MenuMap::kTagItem)); }

    CRSprite* material(int i) const { return items()->getButton(items()->m_nFirstButton + i); }
    std::string countText(int i) const {
        eng::Label* l = items()->getLabel(items()->m_nFirstBox + 1 + i, items()->m_nFirstCount + i);
        return l ? l->getString() : "<none>";
    }
    eng::Node* toolTip() const {
        return items()->m_nToolTipTag ? items()->getChildByTag(items()->m_nToolTipTag) : nullptr;
    }
    std::string giftCount() const {
        eng::Label* l = items()->getLabel(items()->m_nGiftCountTag, items()->m_nGiftCountLabel);
        return l ? l->getString() : "<none>";
    }
    CRSprite* gift() const { return items()->getButton(items()->m_nGiftTag); }
    static bool grey(const eng::Sprite* s) { return s && s->getShaderName() == eng::kShaderGrey; }
    // The labels' texts of a node, in child order.
    static std::vector<std::string> texts(const eng::Node* node) {
        std::vector<std::string> out;
        if (node)
            for (eng::Node* c : node->getChildren())
                if (auto* l = dynamic_cast<eng::Label*>(c)) out.push_back(l->getString());
        return out;
    }
    // Closes a popup as its own close does.
    static void close(MenuLayer* popup) {
        eng::RefPtr<MenuLayer> self(popup);
        popup->onClose_B(nullptr);
        popup->onClose_P(nullptr);
        step(2);
    }
};

}  // namespace testing_support
