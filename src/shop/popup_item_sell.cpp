/*
 * Builds the sale popup for one plane material and carries out the sale. A successful init
 * supplies the material record that the rest dereferences without a check. The step buttons move
 * m_nAmount between 1 and the owned count, and the price is worked out from it on demand, so the
 * label and the payment use the same sum. Selling takes the pieces, pays the gold and saves, in
 * that order.
 */
#include "shop/popup_item_sell.h"

#include <algorithm>
#include <limits>
#include <string>

#include "app/core/plist_registry.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "platform/base/log.h"
#include "save/save_manager.h"
#include "shop/shop_popups.h"

namespace {

const char* const kSheets[] = {"ihd/41_popup", "ihd/47_itemsale", "ihd/55_material"};

constexpr int kOwnedText = 156;  // "Owned: %s"
constexpr int kPriceText = 149;  // "Selling Price"
constexpr int kAskText = 150;    // "Sell now?"

// In the order of kStep: the button at place i changes the amount by kStep[i].
constexpr const char* kStepFrames[PopupItemSell::kSteps] = {
    "itemsale_btn_minus_100", "itemsale_btn_minus_10", "itemsale_btn_minus_1",
    "itemsale_btn_plus_1",    "itemsale_btn_plus_10",  "itemsale_btn_plus_100"};

constexpr int kItemZ = 302, kIconZ = 303, kAmountZ = 302, kGoldZ = 302, kStepZ = 401;
using shop::kButtonZ;
using shop::kCentred;
using shop::kLeftCentred;

constexpr float kTableSize = 16, kTextSize = 22, kAmountSize = 26;
// On the box, from its centre: the name and description beside the item, the owned count, the two questions.
const eng::Vec2 kNameAt(-40, 110), kDescriptionAt(-40, 70), kOwnedAt(-40, 30), kPriceTitleAt(-120, -60),
    kAskAt(0, -100);
const eng::Size kDescriptionBox(250, 50);
// On the gold icon: the price to its right.
const eng::Vec2 kPriceAt(30, 0);

// Looks up a text and gives an empty string for a missing table or a number outside it, so a bad
// text number leaves a blank label instead of reading past the table.
const char* text(const char* const* table, int n, int size) {
    return table && n >= 0 && n < size ? table[n] : "";
}

}  // namespace

bool PopupItemSell::init(int id) {
    // Looked up before the base init, so an unknown id fails with nothing set up.
    m_pMaterial = fPlaneMaterialToData(id);
    if (!m_pMaterial) {
        platform::log(platform::LogLevel::Error, "PopupItemSell", "no material %d", id);
        return false;
    }
    if (!MenuLayer::init(kLayerId, false)) return false;
    m_nAmount = 1;
    return true;
}

PopupItemSell::~PopupItemSell() {
    // Set once the sheets are loaded, so a popup that failed in init or never finished entering
    // unloads none.
    if (m_bSheets)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

// Widened before multiplying: 3,000,000 pieces at 1,000 gold make 3,000,000,000, more than 32 bits
// can hold.
std::int64_t PopupItemSell::price() const { return std::int64_t(m_nAmount) * m_pMaterial->salePrice; }

void PopupItemSell::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;
    m_bBuilt = true;
    scalePopup();
    // The sheets come first because initItemSell names their frames.
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bSheets = true;
    initItemSell();
    shop::addCloseButton(this);
    shop::popIn(this);
}

void PopupItemSell::initItemSell() {
    const PlaneMaterialData& m = *m_pMaterial;
    const int box = shop::addSmallBox(this, true);

    addSpriteCenter("itemsale_box_item", kItemZ);
    addSpriteCenter(strKind("item_00", m.itemKind), kIconZ);
    addLabelCenter(text(TableText, m.name, kTableTexts), kTableSize, box, kLeftCentred, kNameAt, eng::Size(),
                   kLeftCentred);
    addLabelCenter(text(TableText, m.description, kTableTexts), kTableSize, box, kLeftCentred, kDescriptionAt,
                   kDescriptionBox, kLeftCentred);
    const std::string owned = intToComma(fItemCountReal(m.itemKind));
    addLabelCenter(strFormat(text(MessageText, kOwnedText, kMessageTexts), owned.c_str()), kTextSize, box,
                   kLeftCentred, kOwnedAt, eng::Size(), kLeftCentred);

    // The label is a child of this sprite, so showAmount needs both tags to change the number.
    m_nAmountTag = addSpriteCenter("itemsale_box_amount", kAmountZ);
    m_nAmountLabel = addLabelCenter(strFormat("%d", m_nAmount), kAmountSize, m_nAmountTag, kCentred, eng::Vec2::ZERO,
                                    eng::Size(), kCentred);
    for (int i = 0; i < kSteps; ++i) {
        const int tag = addButtonCenter(kStepFrames[i], kStepZ, nullptr, crButton(&PopupItemSell::onItemSellChange_B));
        // Only the first tag is kept; onItemSellChange_B works out the place of the others from
        // it, so the six must be added in one unbroken run.
        if (i == 0) m_nFirstStep = tag;
    }
    addLabelCenter(text(MessageText, kPriceText, kMessageTexts), kTextSize, box, kCentred, kPriceTitleAt, eng::Size(),
                   kCentred);
    m_nPriceTag = addSpriteCenter("itemsale_icon_gold", kGoldZ);
    // The cast matches %lld on platforms where std::int64_t is a plain long.
    m_nPriceLabel = addLabelCenter(strFormat("%lld", static_cast<long long>(price())), kTextSize, m_nPriceTag,
                                   kLeftCentred, kPriceAt, eng::Size(), kLeftCentred);
    addLabelCenter(text(MessageText, kAskText, kMessageTexts), kTextSize, box, kCentred, kAskAt, eng::Size(), kCentred);
    // Cancel and Sell must be added one right after the other: onItemSell_B counts from Cancel's
    // tag, 0 for Cancel and 1 for Sell.
    m_nCancel = addButtonCenter("popup_btn_cancel_s", kButtonZ, nullptr, crButton(&PopupItemSell::onItemSell_B));
    addButtonCenter("popup_btn_sell_s", kButtonZ, nullptr, crButton(&PopupItemSell::onItemSell_B));
}

void PopupItemSell::showAmount() {
    changeLabelString(m_nAmountTag, m_nAmountLabel, strFormat("%d", m_nAmount));
    changeLabelString(m_nPriceTag, m_nPriceLabel, strFormat("%lld", static_cast<long long>(price())));
}

void PopupItemSell::onItemSellChange_B(CRSprite* button) {
    const int i = pushButton(m_nFirstStep, button);
    if (i < 0 || i >= kSteps) return;
    // Read at each press, so the upper limit follows the pieces owned now, not those at opening.
    const std::int32_t owned = fItemCountReal(m_pMaterial->itemKind);
    const std::int64_t next = std::int64_t(m_nAmount) + kStep[i];
    // With 37 owned and an amount of 1, +100 gives 101 and is held at 37; -10 then gives 27, and
    // -100 gives -73, which is raised to 1.
    if (next < 1)
        m_nAmount = 1;
    else if (next >= owned)
        m_nAmount = owned;
    else
        m_nAmount = std::int32_t(next);
    showAmount();
}

void PopupItemSell::onItemSell_B(CRSprite* button) {
    const int n = pushButton(m_nCancel, button);
    if (n != 0 && n != 1) return;
    // The pieces first: pieces that went while the popup was open pay no gold.
    if (n == 1 && fItemSubCount(m_pMaterial->itemKind, m_nAmount)) {
        // Capped before the narrowing cast: a price of 3,000,000,000 would otherwise turn into
        // -1,294,967,296 and take gold away.
        const std::int64_t gold = std::min<std::int64_t>(price(), std::numeric_limits<std::int32_t>::max());
        fItemAdd(kItemGold, std::int32_t(gold));
        // One save after both changes, so the pieces and the gold are recorded together.
        SaveManager::In()->saveItemInfo(1);
    }
    // Reached after Cancel, after a sale and when the pieces could not be taken.
    shop::closePopup(this);
}
