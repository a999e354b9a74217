/*
 * Shows two pages in one scroll list: the top players of a past day with the player's own row
 * below, and the player's own record by day. The data lives in StoreManager, not here; the popup
 * asks FirebaseManager for it, and updateHistoryScroll and drawOwnerRankingInfo redraw from
 * whatever the store holds when they are called. Rows are laid out as empty nodes and filled or
 * emptied by the scroll callbacks. m_nPage ties it together: it picks the list, the header, the
 * enabled button and what is visible, so it must be set before any redraw.
 */
#include "infinite/popup_infinite_rank_history.h"

#include <cstring>

#include "app/core/plist_registry.h"
#include "app/rules/infinite_registration.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "infinite/country_field.h"
#include "infinite/menu_infinite.h"
#include "infinite/popup_infinite_name_input.h"
#include "online/firebase_manager.h"
#include "online/infinite_ranking.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/engine/label.h"
#include "play/popup_pause.h"

namespace {
constexpr const char* kSheet = "ihd/81_infinite_ranking";
constexpr int kBackZ = 300, kBoxZ = 301, kButtonZ = 401, kListZ = 402, kCloseZ = 499;
constexpr LabelAlign kCentred = 0x5, kRight = 0x9;
constexpr int kHeaderTimes = 218, kHeaderMine = 222;
constexpr float kReadWait = 5;
const eng::Vec2 kListFrom(-300, -330), kListTo(300, 190);
// Page 0 is the top list, page 1 the player's own days. The page number is also the offset of its
// button and its caption from the first one's tag.
constexpr int kPages = 2;

// The user info: on the back box for a social registration, else on the change button.
const eng::Vec2 kBackFlag(100, 270), kBackName(280, 270), kButtonFlag(-100, 0), kButtonName(90, 0);
constexpr float kUserFlagScale = 0.7f, kUserNameSize = 22;

eng::Label* boldLabel(const std::string& text, float size, eng::Vec2 at, eng::Vec2 anchor) {
    eng::Label* label = eng::Label::createWithSystemFont(text, fontBold(), calcFontSize(size));
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    return label;
}

std::int32_t codeOf(const char* country) {
    // The two letters fill the first two bytes and the rest stay zero, so equal countries give
    // equal codes. On a little-endian machine "KR" becomes 0x524B.
    std::int32_t code = 0;
    std::memcpy(&code, country, 2);
    return code;
}

void addFlag(eng::Node* node, std::int32_t code, eng::Vec2 at, float scale, int tag) {
    if (!node) return;
    // A code without a flag sprite draws nothing, and the rest of the row is unaffected.
    if (eng::Sprite* flag = ranking::flagSprite(code)) {
        flag->setPosition(at);
        flag->setScale(scale);
        node->addChild(flag, 1, tag);
    }
}

void addScore(eng::Node* row, std::int32_t score, float x, int tag = -1) {
    eng::Label* label =
        MenuInfinite::addLabelListCenter(intToComma(score), fontFile("rank_font_l"), row, kRight, eng::Vec2(x, 0), false, 0.6f);
    // The default of -1 leaves the label's tag alone. Only the own row tags its score, to find it
    // again for removal.
    if (label && tag >= 0) label->setTag(tag);
}
}  // namespace

PopupInfiniteRankHistory::~PopupInfiniteRankHistory() {
    if (m_bSheets) unloadPList(kSheet);
}

bool PopupInfiniteRankHistory::init() {
    if (!MenuLayer::init(kId, false)) return false;
    // Entries left in the store would show up in the first layout, and a filled prevMyRanking
    // would keep onModeChange from requesting the record.
    StoreManager::clearPrevTopRanking();
    StoreManager::clearPrevMyRanking();
    return true;
}

void PopupInfiniteRankHistory::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    loadPList(kSheet);
    m_bSheets = true;
    initRankHistory();
}

void PopupInfiniteRankHistory::onExit() {
    // The store outlives this popup, so both lists and the own entry are dropped when it leaves
    // the scene.
    StoreManager::clearPrevTopRanking();
    StoreManager::clearPrevMyRanking();
    StoreManager::In()->prevOwnerRanking.reset();
    MenuLayer::onExit();
}

void PopupInfiniteRankHistory::initRankHistory() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    m_nPage = 0;
    m_nBack = addButtonCenter("infinite_ranking_box_back", kBackZ, nullptr, nullptr);
    // Created empty: changeModeBtn writes the text for the current page.
    m_nHeader = addLabelCenter("", 24, m_nBack, kCentred, eng::Vec2(0, 330), eng::Size(), kCentred);
    initUserInfo();
    // The two page buttons are added back to back because only the first tag is kept, and
    // onModeChange and changeModeBtn reach the second as tag + 1. The two captions below follow
    // the same rule.
    m_nPageButton = addButtonCenter("infinite_rankingbt_ranking_history", kButtonZ,
                                    crButton(&PopupInfiniteRankHistory::onModeChange), nullptr);
    addButtonCenter("infinite_rankingbt_my_ranking", kButtonZ, crButton(&PopupInfiniteRankHistory::onModeChange), nullptr);
    m_nPageText = addSpriteCenter(strCountry("%s/infinite_rankingtxt_img_ranking_history", 0), kButtonZ + 1);
    addSpriteCenter(strCountry("%s/infinite_rankingtxt_img_my_ranking", 0), kButtonZ + 1);
    addSpriteCenter("infinite_rankingbox_list", kBoxZ);
    m_nOwnBox = addSpriteCenter("infinite_rankingbox_my", kBoxZ);
    // Has to wait until the buttons, captions, header, own box and user info exist, since it
    // changes all of them.
    changeModeBtn();
    drawOwnerRankingInfo();
    updateHistoryScroll(0);
    addButtonCenter("infinite_main_bt_exit", kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    addFilm(0.24f, 124, 1);
    // Requested last, when the list and the own box that the data is drawn into are in place.
    networkDelay(kReadWait, false);
    FirebaseManager::In()->readEndlessLastRanking();
}

void PopupInfiniteRankHistory::initUserInfo() {
    // Fixed for the popup's life, as it decides which node holds the flag and name. For a social
    // registration no change button is made and m_nChange stays 0.
    m_bSocial = registration::withFacebook();
    if (!m_bSocial)
        m_nChange = addButtonCenter("infinite_rankingbt_changeInfo", kButtonZ, nullptr,
                                    crButton(&PopupInfiniteRankHistory::onUserInfoChange));
    eng::Node* holder = userInfoHolder();
    if (!holder) return;
    placeUserFlag();
    // Anchored at its right edge, so a longer name grows to the left from the fixed position.
    holder->addChild(boldLabel(registration::nick(), kUserNameSize, m_bSocial ? kBackName : kButtonName, eng::Vec2(1, 0.5f)),
                     1, kTagUserName);
}

eng::Node* PopupInfiniteRankHistory::userInfoHolder() const { return getChildByTag(m_bSocial ? m_nBack : m_nChange); }

void PopupInfiniteRankHistory::placeUserFlag() {
    eng::Node* holder = userInfoHolder();
    if (!holder) return;
    // Removing the old flag first lets this be called again after a country change without
    // stacking flags.
    holder->removeChildByTag(kTagFlag);
    addFlag(holder, registration::country(), m_bSocial ? kBackFlag : kButtonFlag, kUserFlagScale, kTagFlag);
}

void PopupInfiniteRankHistory::changeModeBtn() {
    for (int m = 0; m < kPages; ++m) {
        // The current page's button and caption are disabled and the other page's enabled, so the
        // open page cannot be chosen again.
        changeEnable(m_nPageButton + m, m_nPage != m);
        changeEnable(m_nPageText + m, m_nPage != m);
    }
    changeVisible(m_nOwnBox, m_nPage == 0);
    // The history page has a fixed heading. The top page shows the day's number counted from
    // kDayBase: a day of kDayBase + 12 reads as 12.
    const std::string header = m_nPage == 1 ? std::string(ranking::messageText(kHeaderMine))
                                            : strFormat(ranking::messageText(kHeaderTimes),
                                                        int(MenuInfinite::endlessPrevTimes - kDayBase));
    changeLabelString(m_nBack, m_nHeader, header);
    const bool info = m_nPage == 1;
    // Hiding the change button hides the flag and name with it, as they are its children. On the
    // back box just those two may be hidden, because the box also carries the header and must
    // stay.
    if (m_nChange) {
        changeVisible(m_nChange, info);
    } else if (eng::Node* holder = userInfoHolder()) {
        for (int tag : {kTagFlag, kTagUserName})
            if (eng::Node* n = holder->getChildByTag(tag)) n->setVisible(info);
    }
}

void PopupInfiniteRankHistory::onModeChange(CRSprite* sprite) {
    const int m = pushButton(m_nPageButton, sprite);
    if (m < 0 || m >= kPages) return;
    // Set before the list is rebuilt: updateHistoryScroll returns at once when its page is not the
    // current one.
    m_nPage = m;
    updateHistoryScroll(m);
    changeModeBtn();
    if (m == 0) {
        drawOwnerRankingInfo();
        return;
    }
    removeOwnerRankingInfo();
    // The year's record is kept while the popup lives: read only until it came.
    if (StoreManager::In()->prevMyRanking.empty()) {
        networkDelay(kReadWait, false);
        FirebaseManager::In()->readEndlessUserRecord(1);
    }
}

void PopupInfiniteRankHistory::updateHistoryScroll(int page) {
    // Logged: the answers that redraw the list are traced by it.
    platform::log(platform::LogLevel::Debug, "PopupInfiniteRankHistory", "updateHistoryScroll %d", page);
    // A redraw for the page not on show is dropped without loss, since onModeChange lays that page
    // out from the store when it is opened. Before the build there is nothing to draw into.
    if (page != m_nPage || !m_bSheets) return;
    // The old scroll view goes with all its rows, so each update starts from a fresh layout.
    if (m_nScrollTag) {
        removeChildByTag(m_nScrollTag);
        m_nScrollTag = 0;
    }
    StoreManager* store = StoreManager::In();
    // The count is frozen for this layout; createItem checks against both it and the list's size
    // at that moment.
    m_nRows = int(page == 0 ? store->prevTopRanking.size() : store->prevMyRanking.size());
    const float height = float(m_nRows * kRowPitch - 6);
    m_nScrollTag = addScrollView(kListZ, kListFrom, kListTo, height, 0, kRowPitch);
    CoreLayer* inner = getScrollViewLayer();
    if (!inner) return;
    const float width = kListTo.x - kListFrom.x;
    for (int r = 0; r < m_nRows; ++r) {
        eng::Node* row = eng::Node::create();
        // Rows are placed from the top down by their centres: row 0 half a pitch below the top
        // edge, row 1 one and a half. The list is 600 wide, so x is 300.
        row->setPosition(eng::Vec2(width / 2, height - float(kRowPitch * r) - float(kRowPitch) / 2));
        row->setVisible(false);
        // The tag is the row's number, matching its index in the store's list.
        inner->addChild(row, 0, r);
    }
    // The rows stay hidden and empty until the scroll layer calls createItem for them; destroyItem
    // undoes that.
    inner->setScrollItem(this, &PopupInfiniteRankHistory::pushItem, &PopupInfiniteRankHistory::createItem,
                         &PopupInfiniteRankHistory::destroyItem);
}

void PopupInfiniteRankHistory::pushItem(eng::Vec2) {}

void PopupInfiniteRankHistory::createItem(eng::Node* row, int r) {
    if (!row) return;
    // Clearing first means that filling a row twice does not draw its labels over each other.
    row->removeAllChildren();
    row->setVisible(true);
    // Read through the range check: an answer may have replaced the list
    // since the rows were laid out.
    const auto& list = m_nPage == 0 ? StoreManager::In()->prevTopRanking : StoreManager::In()->prevMyRanking;
    if (r < 0 || r >= m_nRows || r >= int(list.size())) return;
    if (m_nPage == 0)
        drawTopHistoryScore(row, list[std::size_t(r)].get());
    else
        drawMyHistoryScore(row, list[std::size_t(r)].get());
}

void PopupInfiniteRankHistory::destroyItem(eng::Node* row) {
    if (!row) return;
    row->setVisible(false);
    row->removeAllChildren();
}

void PopupInfiniteRankHistory::drawTopHistoryScore(eng::Node* row, const InfiniteRanking* entry) {
    // A null entry leaves the row visible but blank.
    if (!row || !entry) return;
    MenuInfinite::addLabelListCenter(PopupPause::rankText(entry->rank), fontFile("rank_font_s"), row, kCentred,
                                     eng::Vec2(-220, 0), false, 1.0f);
    addFlag(row, codeOf(entry->country), eng::Vec2(-150, 0), 0.8f, -1);
    // Other players' names: drawn as label text only.
    row->addChild(boldLabel(entry->name, 18, eng::Vec2(-100, 0), eng::Vec2(0, 0.5f)), 1);
    addScore(row, entry->score, 305);
}

void PopupInfiniteRankHistory::drawMyHistoryScore(eng::Node* row, const InfiniteRanking* entry) {
    if (!row || !entry) return;
    // The day is counted from kDayBase exactly as in the top page's header, so both pages give the
    // same day the same number.
    row->addChild(boldLabel(strFormat(ranking::messageText(kHeaderTimes), int(entry->day - kDayBase)), 22,
                            eng::Vec2(-225, 0), eng::Vec2(0, 0.5f)),
                  1);
    row->addChild(boldLabel(PopupPause::rankText(entry->rank), 22, eng::Vec2(-100, 0), eng::Vec2(0, 0.5f)), 1);
    addScore(row, entry->score, 305);
}

void PopupInfiniteRankHistory::removeOwnerRankingInfo() {
    eng::Node* box = getChildByTag(m_nOwnBox);
    if (!box) return;
    // kTagFlag is also used in the user info. The two do not clash, because tags are looked up per
    // parent and this one is the own box.
    for (int tag : {kTagOwnRank, kTagFlag, kTagName, kTagOwnScore}) box->removeChildByTag(tag);
}

void PopupInfiniteRankHistory::drawOwnerRankingInfo() {
    // Logged: the answers that redraw the own row are traced by it.
    platform::log(platform::LogLevel::Debug, "PopupInfiniteRankHistory", "drawOwnerRankingInfo");
    // Runs before the checks below, so without an own entry the box is left bare instead of
    // showing old values.
    removeOwnerRankingInfo();
    const InfiniteRanking* mine = StoreManager::In()->prevOwnerRanking.get();
    eng::Node* box = getChildByTag(m_nOwnBox);
    if (!mine || !box) return;
    if (eng::Label* rank = MenuInfinite::addLabelListCenter(PopupPause::rankText(mine->rank), fontFile("rank_font_s"),
                                                            box, kCentred, eng::Vec2(-270, 0), false, 1.0f))
        rank->setTag(kTagOwnRank);
    // The name and flag are the local registration's, not the entry's.
    addFlag(box, registration::country(), eng::Vec2(-202, 0), 0.8f, kTagFlag);
    box->addChild(boldLabel(registration::nick(), 18, eng::Vec2(-150, 0), eng::Vec2(0, 0.5f)), 1, kTagName);
    addScore(box, mine->score, 255, kTagOwnScore);
}

void PopupInfiniteRankHistory::onUserInfoChange(CRSprite*) {
    // Passes the whole registered name; the editor splits off the number itself.
    if (auto* input = PopupInfiniteNameInput::create(registration::nick().c_str()))
        childPopup(input, PopupInfiniteNameInput::kId);
}

void PopupInfiniteRankHistory::changeUserInfo() {
    // The name editor calls this after storing, so flag and name are read from the new
    // registration. The flag is made anew, while the name label stays and only its text changes.
    placeUserFlag();
    if (eng::Node* holder = userInfoHolder())
        if (auto* name = dynamic_cast<eng::Label*>(holder->getChildByTag(kTagUserName))) name->setString(registration::nick());
    // The new flag starts out visible, so the current page's visibility has to be applied again.
    changeModeBtn();
}
