/*
 * Shows the reward table in two sections, ranking rows first and participation rows below, each
 * row a sprite with its condition and counts printed on it. init only takes the table; the sheet
 * is loaded and the rows are drawn when the entering transition ends, once per popup. One row
 * index serves the table, the sprite name and m_anRow alike, so the order of the table must match
 * the artwork.
 */
#include "infinite/popup_infinite_reward.h"

#include <string>

#include "app/core/plist_registry.h"
#include "app/rules/purse.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "infinite/popup_infinite_parts.h"
#include "shop/shop_popups.h"

namespace {

constexpr const char* kSheet = "ihd/81_infinite_reward";
constexpr int kItemBadges = 3;
// The row kind of the top percentages.
constexpr int kByPercent = 2;
// Texts: the section titles, the conditions.
constexpr int kRankingTitle = 62, kPlaysTitle = 63;
constexpr int kFirstText = 229, kPlacesText = 230, kTopText = 231, kTopRangeText = 232, kPlaysText = 233;
constexpr float kTitleSize = 25, kConditionSize = 20, kCountSize = 18;
// On a row, from the centre of its sprite.
const eng::Vec2 kConditionAt(-150, 0);
const eng::Vec2 kRubyAt(45, -13), kBadgeAt(-55, -13), kPlaysBadgeAt(-17, -13), kOtherAt(0, 0);

}  // namespace

bool PopupInfiniteReward::init() { return init(std::span<const IfWarRewardRow, kIfWarRewardRows>(g_aIfWarRewardData)); }

bool PopupInfiniteReward::init(std::span<const IfWarRewardRow, kIfWarRewardRows> table) {
    if (!MenuLayer::init(kLayerId, false)) return false;
    // Only the pointer is kept, and drawRow reads through it later, when the popup is built.
    m_pTable = table.data();
    return true;
}

PopupInfiniteReward::~PopupInfiniteReward() {
    // Balances the loadPList of the build; a popup closed before it was built has no sheet to give
    // back.
    if (m_bBuilt) unloadPList(kSheet);
}

void PopupInfiniteReward::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;
    m_bBuilt = true;
    scalePopup();
    loadPList(kSheet);
    initInfiniteReward();
    infinite::addExitButton(this);
    shop::popIn(this);
}

std::string PopupInfiniteReward::conditionText(const IfWarRewardRow& row, bool ranking) {
    if (!ranking) return strFormat(infinite::messageText(kPlaysText), int(row.from));
    // Equal bounds read as a single value. For the percentage kind, 1 to 1 fills the one-number
    // text with 1, while 2 to 5 fills the range text with both numbers.
    const bool one = std::int32_t(row.from) == row.to;
    if (row.type == kByPercent)
        return one ? strFormat(infinite::messageText(kTopText), int(row.to))
                   : strFormat(infinite::messageText(kTopRangeText), int(row.from), int(row.to));
    // The place texts carry no numbers: they read the same whatever the bounds.
    return infinite::messageText(one ? kFirstText : kPlacesText);
}

void PopupInfiniteReward::initInfiniteReward() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // Buttons without handlers: a tap on the table does not close it.
    addButtonCenter("81_infinite_reward_title_back", infinite::kBoxZ, nullptr, nullptr);
    addSpriteCenter(strCountry("%s/81_infinite_reward_txt_img_title", 0), infinite::kItemZ);

    const int ranking = addSpriteCenter("81_infinite_reward_title_back_1", infinite::kItemZ);
    addLabelCenter(infinite::titleText(kRankingTitle), kTitleSize, ranking, infinite::kCentred, eng::Vec2::ZERO,
                   eng::Size::ZERO, infinite::kCentred);
    addSpriteCenter("81_infinite_reward_box_1", infinite::kItemZ);
    for (int r = 0; r < kRankingRows; ++r) drawRow(r, true);

    const int plays = addSpriteCenter("81_infinite_reward_title_back_2", infinite::kItemZ);
    addLabelCenter(infinite::titleText(kPlaysTitle), kTitleSize, plays, infinite::kCentred, eng::Vec2::ZERO,
                   eng::Size::ZERO, infinite::kCentred);
    addSpriteCenter("81_infinite_reward_box2", infinite::kItemZ);
    // Continues the same index instead of starting at 0: rows 6 and 7 with the constants as they
    // stand.
    for (int r = kRankingRows; r < kIfWarRewardRows; ++r) drawRow(r, false);
}

void PopupInfiniteReward::drawRow(int r, bool ranking) {
    const IfWarRewardRow& row = m_pTable[r];
    const int tag = addSpriteCenter(strKind("81_infinite_reward_reward_00", r), infinite::kItemZ);
    m_anRow[r] = tag;
    addLabelCenter(conditionText(row, ranking), kConditionSize, tag, infinite::kCentred, kConditionAt, eng::Size::ZERO,
                   infinite::kCentred);
    for (int slot = 0; slot < 3; ++slot) {
        const int kind = row.kind[slot];
        // A kind of 0 or less marks an empty slot, which prints nothing.
        if (kind <= 0) continue;
        eng::Vec2 at = kOtherAt;
        // The place follows the kind of item and the section, not the slot. Badges in a ranking
        // row go to (-55, -13) and rubies to (45, -13), but rubies in a participation row go to
        // the centre. Two slots of one row that lead to the same place would print over each
        // other.
        if (kind == kItemBadges)
            at = ranking ? kBadgeAt : kPlaysBadgeAt;
        else if (kind == kItemRubies && ranking)
            at = kRubyAt;
        addLabelCenter(strFormat("x %s", intToStr(row.count[slot])), kCountSize, tag, infinite::kCentred, at,
                       eng::Size::ZERO, infinite::kCentred);
    }
}
