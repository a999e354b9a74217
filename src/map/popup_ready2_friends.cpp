// The ready screen's strip of the social friends who played the stage, best
// score first: the first card, the others in a horizontal list, or the
// player's own card; the social sign-in button while signed out.
#include <algorithm>
#include <cmath>

#include "app/core/records.h"
#include "app/rules/stage_score.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "map/centred_sprite.h"
#include "map/popup_ready2.h"
#include "online/fb_manager.h"
#include "online/store_manager.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "save/step_data.h"

namespace {

// The row is checked against strokeCount before use, because strokeData can be absent or shorter
// than this index.
constexpr int kSignInRow = 52;  // strokeData: the sign-in achievement
constexpr int kOwnName = 57;    // TitleText: "Player"
constexpr int kNameWidth = 4;
constexpr float kCell = 160, kCellY = 42, kTapMargin = 20;
// A stage word packs one result: the score in bits 0 to 23, the normal stars in bits 28 and 29,
// the hard stars in bits 30 and 31. 0x20003039 is a score of 12,345 with two normal stars and no
// hard ones, so a word has to be masked before its score is compared or shown.
constexpr std::uint32_t kScoreBits = 0xFFFFFF;

int stageIndex() { return stepU16(step_at::kStage) - 1; }

// The player's own word of the stage; 0 past the highest stage reached.
std::uint32_t ownWord() {
    const int index = stageIndex();
    // The size of scoreInfo bounds the index as well as the stage limit does, so a limit larger
    // than the table cannot lead to a read past its words.
    const int words = scoreInfoCells() - kScoreWordBase - 2;
    if (index < 0 || index > scoreInfo[kScoreLimStage] || index >= words) return 0;
    return std::uint32_t(scoreInfo[kScoreWordBase + index]);
}

eng::Label* boldLabel(const std::string& text, float size) {
    eng::Label* l = eng::Label::createWithSystemFont(text, fontBold(), calcFontSize(size));
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    return l;
}

}  // namespace

void PopupReady2::initFriend() {
    // The order matters: the list is drawn from m_aFriends, so the friends are collected first,
    // and setFriendList returns at once while m_nFbButton is 0, so the button is built before it.
    setAppFriend();
    addSpriteBottom("ready_box_rank", 801);
    m_nFbButton = addButtonBottom("ready_btn_lst_fb", 803, nullptr, crButton(&PopupReady2::onFacebook_B));
    m_nFbBadge = addSpriteBottom("ready_img_lst_fb_ruby", 805);
    setFriendList();
    const bool signedIn = FBManager::In()->isSignedIn();
    // The badge needs a row state of at most 1 and a signed-out player; a missing or short table
    // hides it.
    const bool open = strokeData && kSignInRow < strokeCount && strokeData[kSignInRow].state <= 1;
    changeVisible(m_nFbBadge, open && !signedIn);
    if (signedIn) changeVisible(m_nFbButton, false);
}

// Friends with fewer words than the stage number are left out, which lets the sort below read
// words[index] without a check of its own.
void PopupReady2::setAppFriend() {
    m_aFriends.clear();
    const int number = stepU16(step_at::kStage), index = number - 1;
    if (index < 0) return;
    for (const eng::RefPtr<AppFriend>& f : StoreManager::In()->friends)
        if (f && f->words.size() >= std::size_t(number)) m_aFriends.push_back(f);
    // The stars sit above the score in the word and would outweigh it, so both sides are masked.
    // Equal scores come in no fixed order, since std::sort is not stable.
    std::sort(m_aFriends.begin(), m_aFriends.end(), [index](const auto& a, const auto& b) {
        return (a->words[std::size_t(index)] & kScoreBits) > (b->words[std::size_t(index)] & kScoreBits);
    });
}

void PopupReady2::setFriendList() {
    if (!m_nFbButton) return;  // not built yet
    // The strip node is made once, then emptied and refilled, so the method can run again after
    // the friends change.
    eng::Node* strip = m_nStrip ? getChildByTag(m_nStrip) : nullptr;
    if (strip) {
        strip->removeAllChildren();
    } else {
        m_nStrip = addNodeBottom(811, eng::Vec2(95, 982));
        strip = getChildByTag(m_nStrip);
    }
    if (!m_aFriends.empty()) {
        drawFriend(m_aFriends[0].get(), strip, 0);
        updateFriendScroll();
    } else if (ownWord() & kScoreBits) {
        drawFriend(nullptr, strip, 0);
    }
}

void PopupReady2::updateFriendScroll() {
    if (m_nFriendView) removeChildByTag(m_nFriendView);
    // Cleared before the early return, so the tag of a removed view is not used again when one
    // friend or none is left.
    m_nFriendView = 0;
    // The best friend has the fixed card and the list takes the rest: four friends give n = 3, a
    // content width of 480 and cell centres at 80, 240 and 400.
    const int n = int(m_aFriends.size()) - 1;
    if (n < 1) return;
    m_nFriendView = addScrollViewBottom(901, eng::Vec2(-148, 0), eng::Vec2(-148 + 305, 85), 0, kCell * float(n),
                                        int(kCell));
    CoreLayer* list = innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nFriendView)));
    if (!list) return;
    for (int i = 0; i < n; ++i) {
        eng::Node* cell = eng::Node::create();
        cell->setPosition(eng::Vec2(kCell * float(i) + kCell / 2, kCellY));
        addCentred(cell, "+/ready_lst_box", -1);
        // The card goes into this inner node, so createItem and destroyItem can empty it without
        // losing the cell's own box.
        cell->addChild(eng::Node::create(), 2, kTagCellInner);
        list->addChild(cell, 0, i);
    }
    list->setScrollItem(this, &PopupReady2::pushItem, &PopupReady2::createItem, &PopupReady2::destroyItem);
}

void PopupReady2::createItem(eng::Node* cell, int i) {
    eng::Node* inner = cell ? cell->getChildByTag(kTagCellInner) : nullptr;
    if (!inner) return;
    inner->removeAllChildren();
    cell->setVisible(true);
    // List entry i is friend i + 1, because friend 0 is on the fixed card. Entry 2 is therefore
    // drawn with place 3 and shows the number 4.
    if (std::size_t(i + 1) < m_aFriends.size()) drawFriend(m_aFriends[std::size_t(i + 1)].get(), inner, i + 1);
}

void PopupReady2::destroyItem(eng::Node* cell) {
    if (!cell) return;
    cell->setVisible(false);
    if (eng::Node* inner = cell->getChildByTag(kTagCellInner)) inner->removeAllChildren();
}

void PopupReady2::pushItem(eng::Vec2 p) {
    if (noBack()) return;
    const float x = p.x - kTapMargin;
    // Folds the touch into its cell: p.x = 350 gives x = 330, two whole cells are taken off, and
    // 10 remains.
    m_fFriendTapX = x - kCell * std::trunc(x / kCell);
}

// Draws one card into node; a null f stands for the player, with the name from TitleText and the
// word from ownWord(). place is the rank counted from 0: 0 to 2 take frames 1 to 3, later ones
// share frame 4 and have their rank written on it.
void PopupReady2::drawFriend(AppFriend* f, eng::Node* node, int place) {
    if (!node) return;
    const std::string own = TitleText && kOwnName < kTitleTexts && TitleText[kOwnName] ? TitleText[kOwnName] : "";
    eng::Label* name = boldLabel(splitUTF8(f ? f->name : own, kNameWidth), 17);
    name->setPosition(eng::Vec2(0, 10));
    name->enableShadow(eng::Color4B(0, 0, 0, 255), eng::Size(2, -2));
    node->addChild(name, 1);
    addCentred(node, "+/ready_lst_box", -1);
    if (f && !f->picture.empty())
        if (eng::Sprite* picture = createUrlImages(f->picture, f->id)) {
            const eng::Size& size = picture->getContentSize();
            // Each axis is scaled to 50 units by itself, so a picture that is not square is
            // stretched to fill the square. The test keeps an empty size from being a divisor.
            if (size.width > 0 && size.height > 0) {
                picture->setScaleX(50 / size.width);
                picture->setScaleY(50 / size.height);
            }
            picture->setPosition(eng::Vec2(-31, -2));
            node->addChild(picture, 1, kTagFriendPicture);
        }
    addCentred(node, strKind("+/ready_lst_frame1", place <= 2 ? place + 1 : 4), -1, 2);
    if (place >= 3) {
        eng::Label* number = boldLabel(intToStr(place + 1), 17);
        number->setColor(eng::Color3B(0, 0, 0));
        number->setPosition(eng::Vec2(-60, 26));
        node->addChild(number, 3);
    }
    // A kept record may have lost its words since: the store empties the
    // records it drops, and a screen keeps only the record.
    const std::size_t index = std::size_t(stageIndex());
    // A stage index of -1 has become the largest size_t here, so it fails the size test and the
    // word is 0.
    const std::uint32_t word = !f ? ownWord() : index < f->words.size() ? f->words[index] : 0u;
    const int stars = int((word >> (m_bHard ? 30 : 28)) & 3u);
    for (int k = 0; k < stars; ++k) addCentred(node, strFormat("+/ready_lst_star%d%d", m_bHard ? 1 : 0, k), -1, 3);
    eng::Label* score = eng::Label::createWithBMFont(fontFile("result_score"), intToComma(word & kScoreBits));
    score->setAnchorPoint(eng::Vec2(0, 0.5f));
    score->setPosition(eng::Vec2(0, -20));
    node->addChild(score, 1);
}

void PopupReady2::onFacebook_B(CRSprite*) { FBManager::In()->signIn(); }

void PopupReady2::changeFacebookButton() {
    setAppFriend();
    // The button is only hidden and its tag stays set, so the guard in setFriendList still lets
    // the new list be drawn.
    changeVisible(m_nFbBadge, false);
    changeVisible(m_nFbButton, false);
    setFriendList();
}
