/*
 * Asks for a rating of one to five stars and acts on the answer. Tapping a star stores the rating,
 * lights the stars up to it and enables OK. OK and Later share one handler, which takes the popup
 * down first and goes on only for OK: five stars open the review page, fewer bring up a thanks
 * box.
 */
#include "shop/popup_review.h"

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "save/save_manager.h"
#include "shop/small_popup.h"
#include "ui/popup_box.h"

namespace {
constexpr const char* kReviewSheet = "ihd/54_review";
constexpr int kUserReviewOn = 15, kUserReviewFirst = 16;  // userInfo: "review_on", "review_first"
constexpr int kMessage = 182;
constexpr int kStarZ = 401, kLitZ = 402, kCaptionZ = 403;
constexpr LabelAlign kCentred = 0x5;
}  // namespace

PopupReview::~PopupReview() {
    // The two sheets are loaded together on entry, so one flag covers both.
    if (!m_bSheets) return;
    unloadPList(shop::kPopupSheet);
    unloadPList(kReviewSheet);
}

bool PopupReview::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    m_nRating = 0;
    // Records the first time the request is created and saves once, before anything is shown or
    // answered.
    if (userInfo[kUserReviewFirst] == 0) {
        userInfo[kUserReviewFirst] = 1;
        SaveManager::In()->saveDataStruct();
    }
    return true;
}

void PopupReview::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    scalePopup();
    loadPList(shop::kPopupSheet);
    loadPList(kReviewSheet);
    m_bSheets = true;
    addButtonWhole(nullptr, nullptr);  // swallows taps outside the box
    const int box = shop::addBoxFrame(this, "popup_box_l");
    addLabelCenter(shop::messageText(kMessage), 30, box, kCentred, eng::Vec2(0, 70), eng::Size(460, 286), kCentred);
    // A static of CRSprite: the value outlives this popup until other code sets it again.
    CRSprite::m_scaleBigger = 1.05f;
    for (int k = 0; k < kStars; ++k) {
        const int tag = addButtonCenter(strKind("review_star0_0", k), kStarZ, nullptr, crButton(&PopupReview::onStar_B));
        // Only the first tag is kept and starTag adds k to it, so the five stars must be added one
        // after another with no other child in between.
        if (k == 0) m_nStar = tag;
        changeEffectSoundNum(tag, 0);
    }
    // A separate loop, so that the lit stars also get tags in a row for litTag. They lie over the
    // unlit ones and start hidden.
    for (int k = 0; k < kStars; ++k) {
        const int tag = addSpriteCenter(strKind("review_star1_0", k), kLitZ);
        if (k == 0) m_nLit = tag;
        changeVisible(tag, false);
    }
    m_nOk = addButtonCenter("review_btn_ok", shop::kButtonZ, nullptr, crButton(&PopupReview::onReivewOk_B));
    // Disabled until onStar_B has set a rating, so OK cannot be pressed with a rating of 0.
    changeEnable(m_nOk, false);
    m_nLater = addButtonCenter("review_btn_later", shop::kButtonZ, nullptr, crButton(&PopupReview::onReivewOk_B));
    addSpriteCenter(strCountry("%s/review_btn_txt_rating", 0), kCaptionZ);
    addSpriteCenter(strCountry("%s/review_btn_txt_later", 0), kCaptionZ);
    addButtonCenter("popup_btn_close_l", shop::kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    shop::popInFading(this);
}

void PopupReview::onStar_B(CRSprite* sprite) {
    // The position counted from the first star: the fourth gives k = 3, a rating of 4, and lit
    // stars 0 to 3. A later tap on a lower star puts out those above it.
    const int k = pushButton(m_nStar, sprite);
    if (k < 0 || k >= kStars) return;
    m_nRating = k + 1;
    for (int i = 0; i < kStars; ++i) changeVisible(litTag(i), i <= k);
    changeEnable(m_nOk, true);
}

void PopupReview::onReivewOk_B(CRSprite* sprite) {
    // Removal may drop the last reference to the popup, and m_nRating is read afterwards.
    eng::RefPtr<PopupReview> self(this);
    // Settled before the removal, while the popup's buttons can still be looked up.
    const bool rated = sprite && sprite == getButton(m_nOk);
    removePopup();
    removeFromParent();
    if (!rated) return;
    if (m_nRating == kStars) {
        GameManager::In()->OpenReview();
    } else if (PopupBox* box = PopupBox::create(kThanksBox, 0)) {
        addPopup(box, kIdBox);
    }
    // Any rating clears this flag, while Later returns above and leaves it set.
    userInfo[kUserReviewOn] = 0;
    SaveManager::In()->saveDataStruct();
}
