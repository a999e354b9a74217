/*
 * Shows the account's friends ranked by their total of stars, with buttons to sign in, invite and
 * share. The popup builds once when the enter transition finishes, and each change of the sign-in
 * state goes through changeFacebookButton, which switches the buttons and rebuilds the list. The
 * rebuild ranks the store's friends into m_aFriends, then lays out one hidden row for each; the
 * scroll layer is given the methods that fill a row, empty it and handle a tap. Rows, labels and
 * taps all use the index in m_aFriends, so that list and the rows have to be rebuilt together.
 */
#include "shop/popup_home_friend.h"

#include <algorithm>
#include <string>

#include "app/core/plist_registry.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "online/fb_manager.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "shop/list_rows.h"
#include "shop/popup_friends.h"

namespace {

constexpr const char* kSheets[] = {"ihd/14_friend", "ihd/51_menubox"};
constexpr int kPopStyle = 4;
constexpr float kFilmTime = 0.24f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1;
constexpr int kFrameZ = 301, kTitleZ = 302, kPanelZ = 303, kButtonZ = 401, kCaptionZ = 402, kHomeZ = 499;
// The list's frame on the popup (menu units from its centre).
const eng::Vec2 kViewFrom(-290, -390), kViewTo(290, 250);
constexpr float kListTop = 12;
const eng::Vec2 kRowAt(276.5f, 58.5f);  // x, and y down from the content's top
const eng::Vec2 kPictureAt(-241, 0);
constexpr float kPictureSide = 39;
constexpr int kRowBoxZ = 2, kPictureZ = 1;
constexpr float kRowTextSize = 20;
const eng::Vec2 kNameAt(76, -2), kRankAt(32.5f, -2), kStarsAt(195.5f, -2);
const eng::Size kNameBox(172, 60);
const eng::Color3B kOwnColour(255, 255, 0);
constexpr int kShareTitle = 161, kShareText = 162;  // MessageText: the game's title and description

// Returns an empty text when the table is not there, the number is out of range or the entry is
// null, so the result can be passed on without a null check.
const char* messageAt(int n) {
    if (!MessageText || n < 0 || n >= kMessageTexts || !MessageText[n]) return "";
    return MessageText[n];
}

// Adds up the top four bits of each stage word: stages with 3, 2 and 0 stars give 5. A friend
// without words has 0.
int starTotal(const AppFriend& f) {
    int total = 0;
    for (std::uint32_t word : f.words) total += int(word >> 28);
    return total;
}

}  // namespace

PopupHomeFriend::~PopupHomeFriend() {
    if (m_bSheets)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

bool PopupHomeFriend::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bSheets = true;
    return true;
}

void PopupHomeFriend::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;  // built once
    m_bBuilt = true;
    scalePopup();
    initFriend();
    Popping(kPopStyle, true);
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
    initOff();
}

void PopupHomeFriend::initFriend() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // The frame swallows taps on the box, so that only a tap outside it closes.
    addButtonCenter("menubox", kFrameZ, nullptr, nullptr);
    addSpriteCenter(strCountry("%s/friend_txt_title", 0), kTitleZ);
    addSpriteCenter("friend_box_article", kPanelZ);
    m_nLogin = addButtonCenter("friend_btn_login", kButtonZ, crButton(&PopupHomeFriend::onFacebookSign_B), nullptr);
    // changeFacebookButton finds a caption as its button's tag plus one, so nothing may be added
    // between a button and its caption, here or for share below.
    m_nInvite = addButtonCenter("friend_btn_invite", kButtonZ, crButton(&PopupHomeFriend::onFacebookInvite_B), nullptr);
    addSpriteCenter(strCountry("%s/friend_txt_invite", 0), kCaptionZ);
    m_nShare = addButtonCenter("friend_btn_share", kButtonZ, crButton(&PopupHomeFriend::onFacebookShare_B), nullptr);
    addSpriteCenter(strCountry("%s/friend_txt_share", 0), kCaptionZ);
    addButtonCenter("ui_btn_home", kHomeZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // Comes last because it needs the button tags, and is forced because the build has not reached
    // initOff yet.
    changeFacebookButton(true);
}

void PopupHomeFriend::onFacebookSign_B(CRSprite*) {
    if (FBManager::In()->isSignedIn())
        FBManager::In()->signOut();
    else
        FBManager::In()->signIn();
}

void PopupHomeFriend::onFacebookInvite_B(CRSprite*) { FBManager::In()->invite(); }

void PopupHomeFriend::onFacebookShare_B(CRSprite*) {
    FBManager::In()->sharing(messageAt(kShareTitle), messageAt(kShareText), 0);
}

void PopupHomeFriend::changeFacebookButton(bool force) {
    // The result that reaches the popup is traced, so that it can be followed.
    if (!force) platform::log(platform::LogLevel::Debug, "PopupHomeFriend", "changeFacebookButton 0");
    // A login tag of 0 means the buttons are not built. An unforced call is also dropped while
    // noInit holds.
    if ((!force && noInit()) || m_nLogin == 0) return;
    const bool signedIn = FBManager::In()->isSignedIn();
    changeVisible(m_nLogin, !signedIn);
    // Each button's caption has the tag after it.
    for (int tag : {m_nInvite, m_nInvite + 1, m_nShare, m_nShare + 1}) changeVisible(tag, signedIn);
    updateFriendScroll();
}

// Inserts each friend before the first one with fewer stars, so the list runs from most to least
// and equals keep store order. Totals of 5, 9 and 5 become 9, 5, 5 with places 1, 2 and 3: a tie
// does not share a place. Total and place are written into the store's own friend objects, where
// the row labels and the profile popup read them.
void PopupHomeFriend::makeFriends() {
    m_aFriends.clear();
    // Signed out, the list holds nobody: the sign-out result comes before the
    // store drops the account's friends.
    if (!FBManager::In()->isSignedIn()) return;
    for (const eng::RefPtr<AppFriend>& f : StoreManager::In()->friends) {
        if (!f) continue;
        f->score = starTotal(*f);
        auto at = std::find_if(m_aFriends.begin(), m_aFriends.end(),
                               [&](const eng::RefPtr<AppFriend>& g) { return g->score < f->score; });
        m_aFriends.insert(at, f);
    }
    for (std::size_t i = 0; i < m_aFriends.size(); ++i) m_aFriends[i]->extra = std::int64_t(i) + 1;
}

void PopupHomeFriend::updateFriendScroll() {
    if (m_nScrollTag) {
        // A rebuild from the list's own tap keeps the old view to the end of the frame.
        if (eng::ScrollView* old = getScrollView()) {
            old->retain();
            old->autorelease();
        }
        removeChildByTag(m_nScrollTag);
        m_nScrollTag = 0;
    }
    // The list has to be made before the view, since its length sets the height of the content.
    makeFriends();
    const int n = int(m_aFriends.size());
    const float height = shop::listHeight(n);
    m_nScrollTag = addScrollView(kScrollZ, kViewFrom, kViewTo, height, 0, shop::kListPitch);
    CoreLayer* inner = getScrollViewLayer();
    if (!inner) return;
    for (int i = 0; i < n; ++i) {
        const AppFriend& f = *m_aFriends[std::size_t(i)];
        eng::Node* row = eng::Node::create();
        // The y axis points up, so the first row lies 58.5 below the content's top and each next
        // one a pitch lower.
        row->setPosition(eng::Vec2(kRowAt.x, height - kRowAt.y - float(shop::kListPitch * i)));
        // Rows start hidden; createItem shows one and adds its labels.
        row->setVisible(false);
        inner->addChild(row, 0, i);
        if (!f.picture.empty())
            if (eng::Sprite* picture = CoreLayer::createUrlImages(f.picture, f.id)) {
                const eng::Size& size = picture->getContentSize();
                // Each axis has its own factor, so the picture always fills a 39 x 39 square: 78 x
                // 52 is scaled by 0.5 and 0.75. A picture with a zero side is left unscaled.
                if (size.width > 0 && size.height > 0)
                    picture->setScale(kPictureSide / size.width, kPictureSide / size.height);
                picture->setPosition(kPictureAt);
                // The picture belongs to the row and not to the box, so clearing the box's labels
                // does not take it away.
                row->addChild(picture, kPictureZ, shop::kTagFriendPicture);
            }
        eng::Sprite* box = shop::frameSprite("friend_lst_box");
        // Lets the labels added to the box later follow its opacity.
        box->setCascadeOpacityEnabled(true);
        row->addChild(box, kRowBoxZ, kTagRowBox);
    }
    inner->setScrollItem(this, &PopupHomeFriend::pushItem, &PopupHomeFriend::createItem,
                         &PopupHomeFriend::destroyItem);
}

// The old labels go first, so filling a row twice does not stack them. The index is checked before
// m_aFriends is read.
void PopupHomeFriend::createItem(eng::Node* row, int index) {
    if (!row) return;
    eng::Node* box = row->getChildByTag(kTagRowBox);
    if (box) box->removeAllChildren();
    row->setVisible(true);
    if (!box || index < 0 || index >= int(m_aFriends.size())) return;
    const AppFriend& f = *m_aFriends[std::size_t(index)];
    const eng::Color3B colour = f.owner ? kOwnColour : eng::Color3B::WHITE;
    // The name is the social network's text: shown as it is, never read as a format.
    shop::addRowLabel(box, f.name, kRowTextSize, kNameAt, kNameBox, kTagName)->setColor(colour);
    shop::addRowLabel(box, intToStr(f.extra), kRowTextSize, kRankAt, eng::Size::ZERO, kTagRank, true)->setColor(colour);
    shop::addRowLabel(box, intToStr(f.score), kRowTextSize, kStarsAt, eng::Size::ZERO, kTagStars, true)->setColor(colour);
}

// Takes away the labels and hides the row, but keeps the row, its box and its picture for the next
// createItem.
void PopupHomeFriend::destroyItem(eng::Node* row) {
    if (!row) return;
    row->setVisible(false);
    if (eng::Node* box = row->getChildByTag(kTagRowBox)) box->removeAllChildren();
}

// Turns the height of the tap into a row and drops taps that fall in the gap between two rows or
// past the last one.
void PopupHomeFriend::pushItem(eng::Vec2 p) {
    if (MenuLayer::noBack()) return;
    const float y = p.y - kListTop;
    const int row = int(y / float(shop::kListPitch));
    // The cast rounds toward zero, so a tap just above the list still gives row 0: p.y 7 makes y
    // -5. The negative rest is what rejects it.
    const float inRow = y - float(row * shop::kListPitch);
    if (row < 0 || inRow < 0 || inRow > float(shop::kListRowHeight) || row >= int(m_aFriends.size())) return;
    const AppFriend* tapped = m_aFriends[std::size_t(row)].get();
    const auto& friends = StoreManager::In()->friends;
    // The profile popup takes an index in the store, whose order differs from the ranked list, so
    // the tapped friend is looked up there by pointer.
    int index = -1;
    for (std::size_t i = 0; i < friends.size(); ++i)
        if (friends[i].get() == tapped) {
            index = int(i);
            break;
        }
    // A friend the store no longer holds opens nothing.
    MenuLayer::addPopup(eng::createAutoreleased<PopupFriendInfo>(index), PopupFriendInfo::kLayerId);
}
