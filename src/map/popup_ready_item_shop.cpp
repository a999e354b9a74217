/*
 * Sells one pre-stage item, singly or in a pack of ten, from a popup that stays open after a
 * purchase. init only checks and stores the slot; the sheets are loaded and the contents built
 * once the enter transition has finished. A press on a buy button becomes a pack number, packPrice
 * gives its cost, and hCostSub takes the payment and runs the callback that adds the items and
 * redraws the count. Slot, item number and price entry run in parallel, so slot 2 is item 13 with
 * price entry 72.
 */
#include "map/popup_ready_item_shop.h"

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/item_data.h"
#include "app/rules/purse.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "map/centred_sprite.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"

namespace {

constexpr const char* kSheets[] = {"ihd/41_popup", "ihd/46_itembuy"};
constexpr int kFirstItem = 11;
constexpr int kUnitPriceEntry = 70;
constexpr int kSlots = 6;

}  // namespace

PopupReadyItemShop::~PopupReadyItemShop() {
    // Unloads only what was loaded: a popup destroyed before its transition finished has not
    // touched the sheets.
    if (m_bLoaded)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

bool PopupReadyItemShop::init(int slot) {
    // Rejects a bad slot before the base class is set up, since the slot later indexes both the
    // price table and itemInfo.
    if (slot < 0 || slot >= kSlots) return false;
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    m_nSlot = slot;
    return true;
}

std::int32_t PopupReadyItemShop::packPrice(int slot, int pack) {
    const std::int32_t unit = initTable ? getNMS(initTable[kUnitPriceEntry + slot]) : 0;
    if (pack == 0) return unit;
    // Single precision, as the price list was drawn up.
    const float u = float(unit);
    // Ten for the price of eight: a unit price of 100 gives 1000 - 200 = 800. In single precision
    // 0.2f * 10.0f rounds to exactly 2; in double it would be slightly more, and the cut to an
    // integer would give 799.
    return std::int32_t(10.0f * u - 0.2f * 10.0f * u);
}

void PopupReadyItemShop::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    // Loaded before initItemShop, whose sprites take their pictures from these sheets.
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bLoaded = true;
    initItemShop();
    addButtonCenter("popup_btn_close_s", 501, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    Popping(4, true);
    addFilm(0, 124, 1);
    // Ends the initOn from init, now that the buttons exist.
    initOff();
}

void PopupReadyItemShop::initItemShop() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    CRSprite::m_scaleBigger = 1.0f;
    const int box = addButtonCenter("popup_box_s", 301, nullptr, nullptr, false, eng::Rect(-25, -25, 50, 50));
    m_nPicture = addSpriteCenter("itembuy_box_image", 302);
    const int kind = kFirstItem + m_nSlot;
    addLabelCenter(itemName(kind), 16, box, 5, eng::Vec2(0, 35), eng::Size(), 5);
    CRSprite* picture = getButton(m_nPicture);
    addCentred(picture, strKind("+/ready_spr_item00", m_nSlot), 0);
    if (eng::Sprite* badge = addCentred(picture, "+/ready_icon_number", kTagBadge)) {
        eng::Label* count = eng::Label::createWithSystemFont("", fontBold(), calcFontSize(20));
        count->setColor(eng::Color3B(0, 0, 0));
        count->setPosition(eng::Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
        badge->addChild(count, 1, kTagCount);
    }
    drawCount();
    m_nBuy = addButtonCenter("itembuy_btn_gold_1", 401, nullptr, crButton(&PopupReadyItemShop::onItemBuy_B));
    // Needs the tag right after the first button's, because the price labels and onItemBuy_B reach
    // it as m_nBuy + 1.
    addButtonCenter("itembuy_btn_gold_10", 402, nullptr, crButton(&PopupReadyItemShop::onItemBuy_B));
    for (int pack = 0; pack < 2; ++pack)
        addLabelCenter(intToComma(packPrice(m_nSlot, pack)), 16, m_nBuy + pack, 5, eng::Vec2(50, -15), eng::Size(), 5);
    addSpriteCenter("itembuy_spr_sale", 403);
    addLabelCenter(itemDescription(kind), 16, box, 5, eng::Vec2(0, -10), eng::Size(480, 60), 5);
}

// Finds the label by tag on each call and does nothing if the picture, badge or label is missing.
void PopupReadyItemShop::drawCount() {
    CRSprite* picture = getButton(m_nPicture);
    eng::Node* badge = picture ? picture->getChildByTag(kTagBadge) : nullptr;
    if (auto* label = dynamic_cast<eng::Label*>(badge ? badge->getChildByTag(kTagCount) : nullptr))
        label->setString(intToStr(fItemCountFast(kFirstItem + m_nSlot)));
}

void PopupReadyItemShop::onItemBuy_B(CRSprite* sprite) {
    const int pack = pushButton(m_nBuy, sprite);
    if (pack < 0 || pack > 1) return;
    const int quantity = pack == 0 ? 1 : 10;
    const int kind = kFirstItem + m_nSlot;
    // The callback holds this reference, so the popup still exists when drawCount runs, even if it
    // was closed in the meantime.
    eng::RefPtr<PopupReadyItemShop> self(this);
    const bool paid = hCostSub(packPrice(m_nSlot, pack), [self, kind, quantity] {
        // The items are added inside the callback, so a failed payment grants nothing and leads to
        // the gold shop instead.
        chgNMS(itemInfo[kind], quantity);
        SaveManager::In()->saveItemInfo(1);
        self->drawCount();
    });
    if (paid) return;
    GameManager::In()->toast(1);
    onGold_B(nullptr);
}
