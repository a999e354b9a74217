/*
 * Builds two popups from the friend store and fills them in as the social network answers. Each
 * popup takes its index in init, loads its sheet and builds once when the enter transition
 * finishes, and ends the build by asking for the profile of each friend shown. Answers come back
 * through the two change methods, which match them by friend id and drop those for somebody else
 * or for a popup not yet built. The popups hold references to the friends they show, while
 * pictures and flags hang under fixed tags so that a later answer replaces the earlier one. The
 * picture and flag helpers are shared by both.
 */
#include "shop/popup_friends.h"

#include <algorithm>

#include "app/core/plist_registry.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "online/fb_manager.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/engine/sprite.h"
#include "shop/shop_popups.h"

namespace {

constexpr const char* kFriendsSheet = "ihd/39_friends";
constexpr const char* kInfoSheet = "ihd/40_friendinfo";
constexpr int kPopStyle = 4;
constexpr float kFilmTime = 0.24f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1;
constexpr float kPictureSide = 100;
constexpr std::int32_t kCountryUnknown = 31354;  // "zz"
const eng::Rect kBoxAdjust(-25, -25, 50, 50);
constexpr float kFrameScale = 1, kButtonScale = 1.01f;
constexpr float kTextSize = 24;
const eng::Vec2 kNamePos(-130, -30);
constexpr LabelAlign kLeftCentred = 1, kCentred = 5;

// The profile's z orders.
constexpr int kInfoBoxZ = 301, kInfoTitleZ = 302, kInfoNameBoxZ = 303, kInfoPictureZ = 311, kInfoRankingZ = 321,
              kInfoFlagZ = 331;
// The top three's: a row's own come at these plus the row number.
constexpr int kBoxZ = 301, kCaptionZ = 302, kRowZ = 311, kRowPictureZ = 316, kRowScoreZ = 321, kRowFlagZ = 326,
              kCloseZ = 501;
constexpr float kRowPitch = 128;
const eng::Vec2 kStagePos(40, 4);
constexpr int kStars = 3;

// A stage word packs two values: the score in the low 24 bits and the stars in the top four. For
// example 0x30001388 is a score of 5000 with 3 stars. Bits 24 to 27 are read by neither helper.
constexpr std::uint32_t kScoreMask = 0xFFFFFF;
std::uint32_t scoreOf(std::uint32_t word) { return word & kScoreMask; }
int starsOf(std::uint32_t word) { return int(word >> 28); }

// Each answer that reaches a popup is traced without the friend's id or name.
void trace(const char* popup, const char* what, long long value) {
    platform::log(platform::LogLevel::Debug, popup, "%s %lld", what, value);
}

// The holder under tag, null when there is none.
eng::Node* holderAt(CoreLayer* layer, int tag) { return tag > 0 ? layer->getChildByTag(tag) : nullptr; }

// The box is a button without handlers. The scale is a static of CRSprite, so it is set to 1 while
// the box is made and then to 1.01 for the buttons added later; the value from before the call is
// not restored.
void addBox(MenuLayer* popup, const std::string& name, int z) {
    CRSprite::m_scaleBigger = kFrameScale;
    popup->addButtonCenter(name, z, nullptr, nullptr, false, kBoxAdjust);
    CRSprite::m_scaleBigger = kButtonScale;
}

void popIn(MenuLayer* popup) {
    popup->Popping(kPopStyle, true);
    popup->addFilm(kFilmTime, kFilmOpacity, kFilmZ);
}

}  // namespace

namespace shop {

eng::Sprite* friendPicture(const std::vector<std::uint8_t>& bytes, long long key) {
    if (bytes.empty()) return nullptr;
    eng::Sprite* picture = CoreLayer::createUrlImages(bytes, key);
    if (!picture) return nullptr;
    const eng::Size& size = picture->getContentSize();
    const float side = std::max(size.width, size.height);
    if (side > 0) picture->setScale(kPictureSide / side);
    return picture;
}

void hangFriendPicture(eng::Node* holder, eng::Sprite* picture) {
    if (!holder || !picture) return;
    // The old picture goes first, since two children under one tag would leave the lookup by tag
    // ambiguous.
    holder->removeChildByTag(kTagFriendPicture);
    picture->setPosition(eng::Vec2::ZERO);
    holder->addChild(picture, -1, kTagFriendPicture);
}

void hangFriendFlag(eng::Node* holder, int country) {
    if (!holder) return;
    eng::Sprite* flag = eng::Sprite::create(strFlagPng(country));
    if (!flag) flag = eng::Sprite::create(strFlagPng(kCountryUnknown));
    // The flag in place is removed only after a new one exists, so when even the fallback is
    // missing the holder keeps what it had.
    if (!flag) return;
    holder->removeChildByTag(kTagFriendFlag);
    flag->setPosition(eng::Vec2::ZERO);
    holder->addChild(flag, 1, kTagFriendFlag);
}

}  // namespace shop

// ---- the profile ---------------------------------------------------------------

PopupFriendInfo::~PopupFriendInfo() {
    if (m_bSheet) unloadPList(kInfoSheet);
}

// The index is checked against the store before the base init, so a bad index or an empty entry
// fails without setting anything up.
bool PopupFriendInfo::init(int index) {
    const auto& friends = StoreManager::In()->friends;
    if (index < 0 || index >= int(friends.size()) || !friends[std::size_t(index)]) return false;
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    // The reference keeps this friend alive even if the store's list is replaced while the popup
    // is open.
    m_pFriend = friends[std::size_t(index)];
    return true;
}

void PopupFriendInfo::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt || !m_pFriend) return;  // built once; an unset popup shows nothing
    m_bBuilt = true;
    scalePopup();
    // The sheet must be in before initFriendInfo, which makes its sprites from it; the flag then
    // tells the destructor to release it.
    loadPList(kInfoSheet);
    m_bSheet = true;
    initFriendInfo();
    popIn(this);
    initOff();
}

void PopupFriendInfo::initFriendInfo() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    addBox(this, "friendinfo_box", kInfoBoxZ);
    addSpriteCenter("friendinfo_txt_title", kInfoTitleZ);
    m_nNameBox = addSpriteCenter("friendinfo_lst_box", kInfoNameBoxZ);
    m_nPicture = addSpriteCenter("friendinfo_spr_profile", kInfoPictureZ);
    shop::hangFriendPicture(holderAt(this, m_nPicture), shop::friendPicture(m_pFriend->picture, m_pFriend->id));
    m_nName = addLabelCenter(m_pFriend->name, kTextSize, m_nNameBox, kLeftCentred, kNamePos, eng::Size::ZERO,
                             kLeftCentred);
    addSpriteCenter("friendinfo_txt_ranking", kInfoRankingZ);
    m_nRanking = addSpriteCenter("friendinfo_spr_ranking", kInfoRankingZ);
    // The ranking number is the place that PopupHomeFriend::makeFriends last wrote into the
    // friend; it is not computed here.
    addLabelCenter(intToStr(m_pFriend->extra), kTextSize, m_nRanking, kCentred, eng::Vec2::ZERO, eng::Size::ZERO,
                   kCentred);
    m_nFlag = addSpriteCenter("friendinfo_spr_flag", kInfoFlagZ);
    changeEmpty(m_nFlag);
    // Asked last, when the tags of the name, picture and flag are stored, so that an answer finds
    // its holders.
    FBManager::In()->fetchUser(m_pFriend->id);
}

void PopupFriendInfo::changeFriendLocale(long long id, std::string& name, int country) {
    trace("PopupFriendInfo", "changeFriendLocale", country);
    // The id test matters because an answer may belong to a friend asked for elsewhere.
    if (!m_pFriend || id != m_pFriend->id || !m_bBuilt) return;
    changeLabelString(m_nNameBox, m_nName, name);
    shop::hangFriendFlag(holderAt(this, m_nFlag), country);
}

void PopupFriendInfo::changeFriendPicture(long long id, const std::vector<std::uint8_t>& bytes) {
    trace("PopupFriendInfo", "changeFriendPicture", (long long)bytes.size());
    if (!m_pFriend || id != m_pFriend->id || !m_bBuilt) return;
    // The negated id gives the fetched picture a key of its own, apart from the stored picture,
    // which was made under the id itself.
    shop::hangFriendPicture(holderAt(this, m_nPicture), shop::friendPicture(bytes, -id));
}

// ---- the top three of a stage ------------------------------------------------------

PopupFriends::~PopupFriends() {
    if (m_bSheet) unloadPList(kFriendsSheet);
}

bool PopupFriends::init(int stage) {
    if (!MenuLayer::init(kLayerId, false)) return false;
    initOn();
    m_nStage = stage;
    return true;
}

void PopupFriends::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;  // built once
    m_bBuilt = true;
    scalePopup();
    loadPList(kFriendsSheet);
    m_bSheet = true;
    initFriends();
    popIn(this);
    initOff();
}

// Fills the three rows in store order, then lets each better friend replace the weakest row, and
// sorts at the end. With scores 10, 30, 20 and 25 at indexes 0 to 3, the rows start as 0, 1, 2;
// the 25 beats the 10 and gives 3, 1, 2; sorting returns 1, 3, 2. A negative stage returns three
// empty rows.
std::array<int, PopupFriends::kRows> PopupFriends::topThree(int stage) {
    std::array<int, kRows> rows{-1, -1, -1};
    if (stage < 0) return rows;
    const auto& friends = StoreManager::In()->friends;
    // Usable only once all three rows are filled: an empty row's -1 would index outside the friend
    // list.
    auto score = [&](int row) { return scoreOf(friends[std::size_t(rows[std::size_t(row)])]->words[std::size_t(stage)]); };
    for (int i = 0; i < int(friends.size()); ++i) {
        const AppFriend* f = friends[std::size_t(i)].get();
        // Left out are the owner, friends without a picture and those whose words do not end
        // exactly at this stage: stage 4 needs five words. The size test also keeps words[stage]
        // within range for all the reads below.
        if (!f || f->owner || f->picture.empty() || f->words.size() != std::size_t(stage) + 1) continue;
        auto empty = std::find(rows.begin(), rows.end(), -1);
        if (empty != rows.end()) {
            *empty = i;
            continue;
        }
        // The comparisons are strict, so among equal scores the lower row counts as the weakest.
        int weakest;
        if (score(1) < score(0))
            weakest = score(2) < score(1) ? 2 : 1;
        else
            weakest = score(2) < score(0) ? 2 : 0;
        // An equal score does not displace a row; the friend met first stays.
        if (scoreOf(f->words[std::size_t(stage)]) > score(weakest)) rows[std::size_t(weakest)] = i;
    }
    // Rows fill from the front, so the first -1 ends the used part. The sort stops there, because
    // its comparison indexes the friend list with the row values.
    const auto filled = std::find(rows.begin(), rows.end(), -1);
    std::stable_sort(rows.begin(), filled, [&](int a, int b) {
        return scoreOf(friends[std::size_t(a)]->words[std::size_t(stage)]) >
               scoreOf(friends[std::size_t(b)]->words[std::size_t(stage)]);
    });
    return rows;
}

void PopupFriends::initFriends() {
    m_aFriend = topThree(m_nStage);
    const auto& friends = StoreManager::In()->friends;

    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    addBox(this, "friends_box", kBoxZ);
    const int caption = addSpriteCenter("friends_txt_stage", kCaptionZ);
    addLabelCenter(intToStr(m_nStage + 1), "friends_stage", caption, kCentred, kStagePos);

    // Rows go downward by one pitch: y is 0, -128 and -256. An empty row is skipped and keeps its
    // zero tags and a null entry in m_aShown, so rowOf cannot match it.
    for (int j = 0; j < kRows; ++j) {
        const int index = m_aFriend[std::size_t(j)];
        if (index < 0) continue;
        const AppFriend* f = friends[std::size_t(index)].get();
        m_aShown[std::size_t(j)] = friends[std::size_t(index)];
        const std::uint32_t word = f->words[std::size_t(m_nStage)];
        const eng::Vec2 at(0, -kRowPitch * float(j));
        Row& row = m_aRow[std::size_t(j)];

        row.box = addSpriteCenter("friends_lst_box", kRowZ + j, at);
        row.picture = addSpriteCenter("friends_spr_profile", kRowPictureZ + j, at);
        shop::hangFriendPicture(holderAt(this, row.picture), shop::friendPicture(f->picture, f->id));
        row.name = addLabelCenter(f->name, kTextSize, row.box, kLeftCentred, kNamePos, eng::Size::ZERO, kLeftCentred);
        // The frame name takes the star's position and whether it is lit: with 2 stars the endings
        // are 01, 11 and 20. A missing frame just leaves that star out.
        if (CRSprite* box = getButton(row.box))
            for (int k = 0; k < kStars; ++k)
                if (eng::Sprite* star =
                        eng::Sprite::createWithSpriteFrameName(strFormat("+/friends_icon_star%d%d", k, starsOf(word) > k ? 1 : 0)))
                    box->addChild(star, 1);
        const int scoreTag = addSpriteCenter("friends_spr_score", kRowScoreZ + j, at);
        addLabelCenter(intToComma(scoreOf(word)), kTextSize, scoreTag, kCentred, eng::Vec2::ZERO, eng::Size::ZERO,
                       kCentred);
        row.flag = addSpriteCenter("friends_spr_flag", kRowFlagZ + j, at);
        changeEmpty(row.flag);
        FBManager::In()->fetchUser(f->id);
    }
    addButtonCenter("friends_btn_close", kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
}

// Searches the held friends instead of the store, because the indexes in m_aFriend may no longer
// fit a renewed list.
int PopupFriends::rowOf(long long id) const {
    if (!m_bBuilt) return -1;
    for (int j = 0; j < kRows; ++j)
        if (m_aShown[std::size_t(j)] && m_aShown[std::size_t(j)]->id == id) return j;
    return -1;
}

void PopupFriends::changeFriendLocale(long long id, std::string& name, int country) {
    trace("PopupFriends", "changeFriendLocale", country);
    const int j = rowOf(id);
    if (j < 0) return;
    const Row& row = m_aRow[std::size_t(j)];
    // The name label hangs on the row's box, so both tags are needed to reach it.
    changeLabelString(row.box, row.name, name);
    shop::hangFriendFlag(holderAt(this, row.flag), country);
}

void PopupFriends::changeFriendPicture(long long id, const std::vector<std::uint8_t>& bytes) {
    trace("PopupFriends", "changeFriendPicture", (long long)bytes.size());
    const int j = rowOf(id);
    if (j < 0) return;
    shop::hangFriendPicture(holderAt(this, m_aRow[std::size_t(j)].picture), shop::friendPicture(bytes, -id));
}
