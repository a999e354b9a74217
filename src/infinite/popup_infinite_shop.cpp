/*
 * Sells items for badges from a scrolling list. collectRows picks the table rows to show, and
 * updateShopScroll makes one light shell for each and hands the scroll layer three callbacks:
 * createItem and destroyItem fill and empty a shell, and pushItem turns a touch into a row. A hit
 * on the buy button goes to onBuyItem, which takes the price at once and posts the delivery,
 * saving and badge display to the handover queue. List positions index m_aRows throughout, not the
 * table.
 */
#include "infinite/popup_infinite_shop.h"

#include <string>

#include "app/core/plist_registry.h"
#include "app/rules/item_data.h"
#include "app/rules/purse.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "infinite/popup_infinite_parts.h"
#include "platform/base/handover.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/ref.h"
#include "save/save_manager.h"
#include "shop/list_rows.h"
#include "shop/shop_popups.h"

namespace {

constexpr const char* kSheets[] = {"ihd/81_infinite_shop", "ihd/36_mail"};
constexpr int kItemBadges = 3;
constexpr int kBadgeText = 226;
constexpr int kListZ = 401;
constexpr float kListExtra = 6;
// The list's frame on the popup, menu units from its centre.
const eng::Vec2 kViewFrom(-280, -380), kViewTo(280, 300);
// On the badge box: the word and the count.
const eng::Vec2 kBadgeWordAt(-40, 0), kBadgeCountAt(110, 0);
constexpr float kBadgeSize = 22;
// The spent amount: its colour, its way down and its fade.
const eng::Color3B kSpentColour(250, 38, 3);
constexpr float kSpentDrop = 40, kSpentTime = 1, kEaseRate = 1.8f;
// The press flash on the buy button.
constexpr std::uint8_t kFlashOpacity = 204;
constexpr float kFlashTime = 0.6f;
// A row's content, in row units (y up from the row's bottom).
const eng::Vec2 kBuyAt((PopupInfiniteShop::kBuyLeft + PopupInfiniteShop::kBuyRight) / 2,
                       PopupInfiniteShop::kRowPitch - (PopupInfiniteShop::kBuyTop + PopupInfiniteShop::kBuyBottom) / 2);
const eng::Vec2 kPictureAt(48, 42), kNameAt(100, 64), kTextAt(100, 30), kBuyWordAt(kBuyAt + eng::Vec2(0, 10)),
    kPriceAt(kBuyAt + eng::Vec2(36, -12));
const eng::Size kTextBox(260, 50);
constexpr float kNameSize = 17, kTextSize = 13, kPriceSize = 15;

eng::Sprite* picture(const std::string& name, eng::Vec2 at, eng::Node* parent) {
    eng::Sprite* s = shop::frameSprite(name);
    s->setPosition(at);
    parent->addChild(s, 1);
    return s;
}

}  // namespace

bool PopupInfiniteShop::init() { return init(g_aIfWarMedalShopData); }

bool PopupInfiniteShop::init(std::span<const IfWarMedalShopRow> table) {
    if (!MenuLayer::init(kLayerId, false)) return false;
    collectRows(table);
    return true;
}

PopupInfiniteShop::~PopupInfiniteShop() {
    if (m_bBuilt)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

// The list keeps pointers into the table, so the table must outlive the popup. Hidden rows are
// left out and the rest close up: if table rows 0 and 2 are shown, list row 1 is table row 2.
void PopupInfiniteShop::collectRows(std::span<const IfWarMedalShopRow> table) {
    m_aRows.clear();
    m_aRows.reserve(std::size_t(hInfiniteShopVisibleCount()));
    for (const IfWarMedalShopRow& row : table)
        if (row.shown != 0) m_aRows.push_back(&row);
}

void PopupInfiniteShop::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;
    m_bBuilt = true;
    scalePopup();
    for (const char* sheet : kSheets) loadPList(sheet);
    initInfiniteShop();
    updateShopScroll();
    infinite::addExitButton(this);
    shop::popIn(this);
}

void PopupInfiniteShop::initInfiniteShop() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // A button without handlers, so that a tap on the box does not close the shop.
    addButtonCenter("infinite_shop_box_shop", infinite::kBoxZ, nullptr, nullptr);
    addSpriteCenter(strCountry("%s/infinite_shop_title", 0), infinite::kItemZ);
    m_nMedalTag = addSpriteCenter("infinite_shop_box_honor_coin", infinite::kItemZ);
    addSpriteCenter("infinite_shop_icon_honor_coin", infinite::kItemZ);
    addLabelCenter(infinite::messageText(kBadgeText), kBadgeSize, m_nMedalTag, infinite::kLeftCentred, kBadgeWordAt,
                   eng::Size::ZERO, infinite::kLeftCentred);
    // Both tags are kept because changeMedal later rewrites this label and hangs the spent amount
    // on the same box.
    m_nMedalLabel = addLabelCenter(intToComma(fItemCountReal(kItemBadges)), kBadgeSize, m_nMedalTag,
                                   infinite::kRightCentred, kBadgeCountAt, eng::Size::ZERO, infinite::kRightCentred);
}

void PopupInfiniteShop::updateShopScroll() {
    // An earlier list is taken away first, so calling this again replaces it instead of stacking a
    // second one.
    if (m_nScrollTag) {
        removeChildByTag(m_nScrollTag);
        m_nScrollTag = 0;
    }
    const int rows = int(m_aRows.size());
    const float height = float(rows * kRowPitch) + kListExtra;
    m_nScrollTag = addScrollView(kListZ, kViewFrom, kViewTo, height, 0, kRowPitch);
    CoreLayer* inner = getScrollViewLayer();
    if (!inner) return;
    for (int k = 0; k < rows; ++k) {
        eng::Node* row = eng::Node::create();
        // Rows are laid from the top down in a space whose y goes up. With three rows the height
        // is 3 pitches + 6: row 0 ends at the upper edge, and row 2 starts at y = 6, which leaves
        // the extra 6 units below the last row.
        row->setPosition(eng::Vec2(0, height - float((k + 1) * kRowPitch)));
        eng::Sprite* back = shop::frameSprite("infinite_shop_box_list");
        back->setAnchorPoint(eng::Vec2::ZERO);
        row->addChild(back, 0);
        eng::Node* content = eng::Node::create();
        // The content node starts empty and hidden; createItem fills it when the scroll layer asks
        // for the row, so the labels and pictures need not exist for the whole list at once.
        content->setVisible(false);
        row->addChild(content, 1, kTagContent);
        // The tag is the list index, by which pushItem finds the row's node again.
        inner->addChild(row, 0, k);
    }
    inner->setScrollItem(this, &PopupInfiniteShop::pushItem, &PopupInfiniteShop::createItem,
                         &PopupInfiniteShop::destroyItem);
}

void PopupInfiniteShop::createItem(eng::Node* row, int index) {
    eng::Node* content = row ? row->getChildByTag(kTagContent) : nullptr;
    if (!content) return;
    // Emptying first keeps a second call for the same row from drawing everything twice.
    content->removeAllChildren();
    content->setVisible(true);
    drawShopItemList(content, index);
}

void PopupInfiniteShop::destroyItem(eng::Node* row) {
    eng::Node* content = row ? row->getChildByTag(kTagContent) : nullptr;
    if (!content) return;
    content->setVisible(false);
    content->removeAllChildren();
}

void PopupInfiniteShop::drawShopItemList(eng::Node* content, int index) {
    if (!content || index < 0 || index >= int(m_aRows.size())) return;
    const IfWarMedalShopRow& item = *m_aRows[std::size_t(index)];
    picture("infinite_shop_bt_buy", kBuyAt, content);
    picture(strKind("+/mail_item_00", item.kind), kPictureAt, content);
    eng::Label* name = infinite::addRowLabel(content, strFormat("%s x %d", itemName(item.kind), int(item.count)),
                                             kNameSize, infinite::kLeftCentred, kNameAt);
    name->enableOutline(eng::Color4B::BLACK, 2);
    infinite::addRowLabel(content, itemDescription(item.kind), kTextSize, infinite::kLeftCentred, kTextAt, kTextBox);
    picture(strCountry("%s/infinite_shop_txt_img_buy", 0), kBuyWordAt, content);
    infinite::addRowLabel(content, intToStr(item.price), kPriceSize, infinite::kRightCentred, kPriceAt);
}

void PopupInfiniteShop::pushItem(eng::Vec2 p) {
    if (MenuLayer::noBack()) return;
    // p.y counts downward from the top of the list, so the whole part of the division is the row
    // and the rest is the distance from that row's top edge.
    const int row = int(p.y / float(kRowPitch));
    const float offset = p.y - float(row * kRowPitch);
    // The conversion to int cuts toward zero, so a touch slightly above the list would give row 0;
    // the test of p.y itself turns it away.
    if (p.y < 0 || row < 0 || row >= int(m_aRows.size())) return;
    // The button's top and left edges belong to it, its bottom and right edges do not. These are
    // the bounds from which kBuyAt is worked out, with y turned round, so the picture and the
    // touch area move together.
    if (offset < kBuyTop || offset >= kBuyBottom || p.x < kBuyLeft || p.x >= kBuyRight) return;
    if (CoreLayer* inner = getScrollViewLayer()) {
        if (eng::Node* node = inner->getChildByTag(row)) {
            // The flash hangs on the row's node, not on its content, so emptying the content does
            // not cut it short. Its order of 2 puts it above the content at 1, and it removes
            // itself when it has faded.
            eng::Sprite* flash = picture("infinite_shop_bt_buy", kBuyAt, node);
            flash->setLocalZOrder(2);
            flash->setOpacity(kFlashOpacity);
            flash->runAction(eng::Sequence::create(eng::EaseIn::create(eng::FadeTo::create(kFlashTime, 0), kEaseRate),
                                                   eng::RemoveSelf::create()));
        }
    }
    onBuyItem(row);
}

void PopupInfiniteShop::onBuyItem(int index) {
    if (index < 0 || index >= int(m_aRows.size())) return;
    // A copy, because the posted task uses the item after this method has returned.
    const IfWarMedalShopRow item = *m_aRows[std::size_t(index)];
    // The price is taken here, before the delivery is posted, so a second tap in between meets the
    // reduced count. When the badges do not suffice, the box opens and nothing is posted.
    if (!fItemSubCount(kItemBadges, item.price)) {
        if (PopupBox* box = PopupBox::create(kLackBox, 0)) addPopup(box, kIdBox);
        return;
    }
    // The reference keeps the popup alive until the task has run, even if the player closes the
    // shop first.
    eng::RefPtr<PopupInfiniteShop> self(this);
    platform::HandoverQueue::instance().post([self, item] {
        fItemAdd(item.kind, item.count);
        // Saving follows the adding, so that the saved counts include the new item.
        SaveManager::In()->saveItemInfo(1);
        // The purchase is completed either way; only the display is skipped when the popup has
        // left the stack.
        if (shop::onPopupStack(self.get())) self->changeMedal(item.price);
    });
}

void PopupInfiniteShop::changeMedal(int price) {
    // The price is widened before its sign is changed, so the negation cannot overflow. A price of
    // 30 floats down from the badge count as -30 and fades within a second.
    const int spent = addLabelCenter(intToStr(-std::int64_t(price)), kBadgeSize, m_nMedalTag, infinite::kRightCentred,
                                     kBadgeCountAt, eng::Size::ZERO, infinite::kRightCentred);
    if (eng::Label* label = getLabel(m_nMedalTag, spent)) {
        label->setColor(kSpentColour);
        label->runAction(eng::Sequence::create(
            eng::EaseInOut::create(eng::Spawn::create(eng::FadeOut::create(kSpentTime),
                                                      eng::MoveBy::create(kSpentTime, eng::Vec2(0, -kSpentDrop))),
                                   kEaseRate),
            eng::RemoveSelf::create()));
    }
    // The count is read anew from the purse instead of being worked out from the old text, so it
    // is right even after several purchases in a row.
    changeLabelString(m_nMedalTag, m_nMedalLabel, intToComma(fItemCountReal(kItemBadges)));
}
