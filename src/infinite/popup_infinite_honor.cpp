/*
 * Shows past winners one group of days at a time, with a second popup for choosing the group. Both
 * popups build their content once and share addRowList, which makes hidden row nodes that the
 * scroll callbacks fill and empty by index. The hall of fame holds only pointers into the
 * StoreManager's list, so it must drop them before that list is cleared. Picking a group sets the
 * new range on the hall of fame, then either redraws from winners already held or requests them,
 * and closes the group list.
 */
#include "infinite/popup_infinite_honor.h"

#include <algorithm>
#include <cstring>

#include "app/core/plist_registry.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "infinite/menu_infinite.h"
#include "infinite/popup_infinite_parts.h"
#include "online/firebase_manager.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/engine/label.h"
#include "platform/engine/ref.h"
#include "platform/engine/sprite.h"
#include "shop/shop_popups.h"

namespace {

constexpr const char* kSheet = "ihd/81_infinite_honor";
constexpr int kListZ = 401;
constexpr int kTitleText = 220, kRangeText = 221, kDayText = 218;
constexpr const char* kFirstMark = "1st";
// On the drop box, from its centre.
const eng::Vec2 kTitleAt(-150, 0), kRangeAt(60, 0);
constexpr float kTitleSize = 16, kRangeSize = 20;
// The winners' list on the popup, menu units from its centre; a row's parts from its left.
const eng::Vec2 kListFrom(-270, -360), kListTo(270, 230);
const eng::Vec2 kDayAt(10, 0), kFirstAt(150, 0), kFlagAt(215, 0), kNameAt(240, 0), kScoreAt(530, 0);
constexpr float kDaySize = 16, kFirstSize = 18, kNameSize = 16, kFlagScale = 0.4f, kScoreScale = 0.75f;
// The groups' list over the drop box.
const eng::Vec2 kGroupsFrom(-150, -200), kGroupsTo(150, 150);
constexpr float kGroupSize = 22;

// Rows are pitch apart with a gap of 5 between them, and the last row has no gap below it: 3 rows
// at pitch 35 need 100.
float listHeight(int rows, int pitch) { return float(rows * pitch - 5); }

// A new list of rows 35 apart on the popup (the old one removed), each row
// a hidden node at the middle of its drawn part; the list's inner layer.
CoreLayer* addRowList(CoreLayer* popup, eng::Vec2 from, eng::Vec2 to, int rows) {
    constexpr int pitch = PopupInfiniteHonor::kRowPitch;
    // The old list goes first and its tag is cleared, so a popup has one list at a time however
    // often it is rebuilt.
    if (popup->m_nScrollTag) {
        popup->removeChildByTag(popup->m_nScrollTag);
        popup->m_nScrollTag = 0;
    }
    const float height = listHeight(rows, pitch);
    popup->m_nScrollTag = popup->addScrollView(kListZ, from, to, height, 0, pitch);
    CoreLayer* inner = popup->getScrollViewLayer();
    if (!inner) return nullptr;
    for (int k = 0; k < rows; ++k) {
        eng::Node* row = eng::Node::create();
        // Positions count up from the bottom, so row 0 gets the highest y. With 3 rows the height
        // is 100 and the row middles lie at 85, 50 and 15, each row being 30 high.
        row->setPosition(eng::Vec2(0, height - float(k * pitch) - float(pitch - 5) / 2));
        row->setContentSize(eng::Size(to.x - from.x, float(pitch - 5)));
        row->setVisible(false);
        // The child tag k is also the row's place in the list, 0 at the top.
        inner->addChild(row, 0, k);
    }
    return inner;
}

void emptyRow(eng::Node* row) {
    if (!row) return;
    row->setVisible(false);
    row->removeAllChildren();
}

// Turns stored day numbers into the ones players see: 17355 to 17404 reads as 1 to 50. The message
// serves as the format, so it has to take two integers, first day first.
std::string rangeText(int from, int to) {
    return strFormat(infinite::messageText(kRangeText), from - PopupInfiniteHonor::kShownBase,
                     to - PopupInfiniteHonor::kShownBase);
}

}  // namespace

// ---- the hall of fame ----

bool PopupInfiniteHonor::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    // Starts from an empty store, so the first list does not show winners left from an earlier
    // opening.
    StoreManager::clearHonorRanking();
    return true;
}

PopupInfiniteHonor::~PopupInfiniteHonor() {
    if (m_bBuilt) unloadPList(kSheet);
}

void PopupInfiniteHonor::onExit() {
    MenuLayer::onExit();
    // The pointers are dropped before the StoreManager empties the list that owns them; in the
    // other order m_aList would briefly point at entries no longer held.
    m_aList.clear();
    StoreManager::clearHonorRanking();
}

void PopupInfiniteHonor::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;
    // Set before the sheet is loaded, and also read by the destructor, so the unload happens only
    // for a popup that got as far as loading.
    m_bBuilt = true;
    scalePopup();
    loadPList(kSheet);
    initInfiniteHonor();
    const int p = MenuInfinite::endlessPrevTimes;
    // Has to follow initInfiniteHonor, which creates the label that changeTimes writes to. For a
    // previous day of 17410 the group starts at 17355 + 50 * (55 / 50) = 17405, so the label reads
    // 51 to 56. Below kEarliestPrev the label stays empty.
    if (p >= kEarliestPrev) changeTimes(p, groupStart(p));
    updateHonorScroll();
    infinite::addExitButton(this);
    shop::popIn(this);
    MenuLayer::networkDelay(kWaitSeconds, false);
    FirebaseManager::In()->readEndlessHallOfFame(m_nFrom, m_nTo);
}

void PopupInfiniteHonor::initInfiniteHonor() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // A button without handlers: a tap on the box does not close the popup.
    addButtonCenter("infinite_honor_box_hall", infinite::kBoxZ, nullptr, nullptr);
    addSpriteCenter(strCountry("%s/infinite_honor_title", 0), infinite::kItemZ);
    m_nDropTag = addButtonCenter("infinite_honor_box_drop_s", infinite::kItemZ, nullptr,
                                 crButton(&PopupInfiniteHonor::onDropBox));
    addSpriteCenter("infinite_honor_bt_dropbox", infinite::kItemZ);
    addLabelCenter(infinite::messageText(kTitleText), kTitleSize, m_nDropTag, infinite::kCentred, kTitleAt,
                   eng::Size::ZERO, infinite::kCentred);
    m_nRangeLabel = addLabelCenter("", kRangeSize, m_nDropTag, infinite::kCentred, kRangeAt, eng::Size::ZERO,
                                   infinite::kCentred);
}

// Takes the last day first, as copyEndlessHallOfFame and Group do, while rangeText and
// readEndlessHallOfFame take the first day first. All are plain ints, so the compiler does not
// catch a swap. Only the range and its label change here; the rows stay until updateHonorScroll
// runs.
void PopupInfiniteHonor::changeTimes(int to, int from) {
    m_nTo = to;
    m_nFrom = from;
    changeLabelString(m_nDropTag, m_nRangeLabel, rangeText(from, to));
}

void PopupInfiniteHonor::updateHonorScroll() {
    // Traced: the records' answers are read back by their tests.
    platform::log(platform::LogLevel::Debug, "PopupInfiniteHonor", "updateHonorScroll");
    // The list is refilled before the rows are made because its size sets their number, and a
    // row's index is later used directly as an index into m_aList.
    FirebaseManager::In()->copyEndlessHallOfFame(m_aList, m_nTo, m_nFrom);
    if (CoreLayer* inner = addRowList(this, kListFrom, kListTo, int(m_aList.size())))
        inner->setScrollItem(this, &PopupInfiniteHonor::pushItem, &PopupInfiniteHonor::createItem,
                             &PopupInfiniteHonor::destroyItem);
}

void PopupInfiniteHonor::createItem(eng::Node* row, int index) {
    if (!row) return;
    // Cleared before drawing so that filling the same row twice does not stack its labels.
    row->removeAllChildren();
    row->setVisible(true);
    drawHonorScore(row, index);
}

void PopupInfiniteHonor::destroyItem(eng::Node* row) { emptyRow(row); }

void PopupInfiniteHonor::drawHonorScore(eng::Node* row, int index) {
    // A bad index or a null entry leaves the row visible but blank.
    if (!row || index < 0 || index >= int(m_aList.size()) || !m_aList[std::size_t(index)]) return;
    const InfiniteRanking& e = *m_aList[std::size_t(index)];
    infinite::addRowLabel(row, strFormat(infinite::messageText(kDayText), e.day - kShownBase), kDaySize,
                          infinite::kLeftCentred, kDayAt);
    infinite::addRowLabel(row, kFirstMark, kFirstSize, infinite::kLeftCentred, kFirstAt)->setColor(kFirstColour);
    std::int32_t code = 0;
    // Copies the bytes of the country field into an integer instead of casting the pointer, which
    // avoids alignment and aliasing trouble. The field must hold at least four bytes.
    std::memcpy(&code, e.country, sizeof code);
    eng::Sprite* flag = eng::Sprite::create(strFlagPng(code));
    // A code without a picture falls back to the flag of code 0; if that is missing too, the row
    // has no flag.
    if (!flag) flag = eng::Sprite::create(strFlagPng(0));
    if (flag) {
        flag->setPosition(kFlagAt);
        flag->setScale(kFlagScale);
        row->addChild(flag, 1);
    }
    eng::Label* name = infinite::addRowLabel(row, e.name, kNameSize, infinite::kLeftCentred, kNameAt);
    if (e.mine) name->setColor(kOwnColour);
    MenuInfinite::addLabelListCenter(intToComma(e.score), fontFile("rank_font_s"), row, infinite::kRightCentred,
                                     kScoreAt, false, kScoreScale);
}

void PopupInfiniteHonor::onDropBox(CRSprite*) {
    if (auto* groups = eng::createAutoreleased<PopupInfiniteHonorDay>()) addPopup(groups, PopupInfiniteHonorDay::kLayerId);
}

// ---- the groups ----

bool PopupInfiniteHonorDay::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    const int p = MenuInfinite::endlessPrevTimes;
    // Too early a day is not a failure: the popup still opens, with no groups in it.
    if (p < PopupInfiniteHonor::kEarliestPrev) return true;
    const int count = (p - PopupInfiniteHonor::kFirstDay) / PopupInfiniteHonor::kGroupDays + 1;
    for (int k = 0; k < count; ++k) {
        const int from = PopupInfiniteHonor::kFirstDay + PopupInfiniteHonor::kGroupDays * k;
        // Only the newest group may be short, as it ends at the previous day. For 17410 the count
        // is 55 / 50 + 1 = 2, giving 17355 to 17404 and 17405 to 17410.
        const int to = k == count - 1 ? p : from + PopupInfiniteHonor::kGroupDays - 1;
        // Inserting at the front turns the oldest-first loop into a newest-first list, so index 0,
        // the top row, is the latest group.
        m_aGroups.insert(m_aGroups.begin(), Group{to, from});
    }
    return true;
}

// Loads no sheet of its own, unlike the hall of fame it opens over.
void PopupInfiniteHonorDay::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;
    m_bBuilt = true;
    scalePopup();
    initInfiniteHonorDay();
}

void PopupInfiniteHonorDay::initInfiniteHonorDay() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    addButtonCenter("infinite_honor_box_drop_l", infinite::kBoxZ, nullptr, nullptr);
    if (CoreLayer* inner = addRowList(this, kGroupsFrom, kGroupsTo, int(m_aGroups.size())))
        inner->setScrollItem(this, &PopupInfiniteHonorDay::pushItem, &PopupInfiniteHonorDay::createItem,
                             &PopupInfiniteHonorDay::destroyItem);
}

void PopupInfiniteHonorDay::createItem(eng::Node* row, int index) {
    if (!row) return;
    row->removeAllChildren();
    row->setVisible(true);
    if (index < 0 || index >= int(m_aGroups.size())) return;
    const Group& g = m_aGroups[std::size_t(index)];
    // The x is half the row's width, 150 for a row 300 wide, which centres the text.
    infinite::addRowLabel(row, rangeText(g.from, g.to), kGroupSize, infinite::kCentred,
                          eng::Vec2(row->getContentSize().width / 2, 0));
}

void PopupInfiniteHonorDay::destroyItem(eng::Node* row) { emptyRow(row); }

void PopupInfiniteHonorDay::pushItem(eng::Vec2 p) {
    if (MenuLayer::noBack() || p.y < 0) return;
    // The y runs down from the top of the list. At 72 the row is 2 with offset 2, a pick; at 67 it
    // is row 1 with offset 32, which lies in the gap between rows and is ignored.
    const int row = int(p.y / float(kRowPitch));
    const float offset = p.y - float(row * kRowPitch);
    if (offset < 0 || offset > kRowHeight || row < 0 || row >= int(m_aGroups.size())) return;
    onDay(row);
}

// Tries the direct parent first, then searches the open popups from the back of popupArray. Null
// when neither finds a hall of fame, and callers have to check for it.
PopupInfiniteHonor* PopupInfiniteHonorDay::honor() const {
    if (auto* parent = dynamic_cast<PopupInfiniteHonor*>(getParent())) return parent;
    for (auto it = popupArray.rbegin(); it != popupArray.rend(); ++it)
        if (auto* h = dynamic_cast<PopupInfiniteHonor*>(it->get())) return h;
    return nullptr;
}

void PopupInfiniteHonorDay::onDay(int index) {
    if (index < 0 || index >= int(m_aGroups.size())) return;
    const Group g = m_aGroups[std::size_t(index)];
    if (PopupInfiniteHonor* parent = honor()) {
        parent->changeTimes(g.to, g.from);
        const auto& winners = StoreManager::In()->honorRanking;
        // One winner inside the range is enough to show the group from memory without a read. For
        // the group 17405 to 17410, a held winner of day 17407 does it. Null entries are skipped.
        const bool held = std::any_of(winners.begin(), winners.end(),
                                      [&](const auto& e) { return e && e->day >= g.from && e->day <= g.to; });
        if (held) {
            parent->updateHonorScroll();
        } else {
            // Nothing is redrawn on this path: the label already names the new group while the
            // rows of the former one are still in place.
            MenuLayer::networkDelay(PopupInfiniteHonor::kWaitSeconds, false);
            FirebaseManager::In()->readEndlessHallOfFame(g.from, g.to);
        }
    }
    // Comes last because the code above still uses this popup's members and its way to the hall of
    // fame. The list closes even when no hall of fame was found.
    shop::closePopup(this);
}
