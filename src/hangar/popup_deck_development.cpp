/*
 * Shows how many blueprint pieces the player holds, sells the ones still needed and leads on to
 * the operator popup. init only prepares state; the widgets are built in
 * onEnterTransitionDidFinish, and redraw then brings buttons, labels and pieces in line with the
 * item count. m_anPieces holds which pieces are drawn as owned, so it has to be refilled through
 * fillPieces before drawing whenever the count changes. Tapping another slot stays here if that
 * slot is idle and otherwise replaces this popup with the progress popup.
 */
#include "hangar/popup_deck_development.h"

#include <cstdlib>
#include <utility>

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/sound/sound.h"
#include "app/text/text_utils.h"
#include "hangar/deck_setup_common.h"
#include "hangar/popup_deck_operator.h"
#include "hangar/popup_deck_progress.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"
#include "save/save_manager.h"
#include "shop/popup_slot_buy.h"

using namespace deck_setup;

namespace {

constexpr int kPieceItem = 20;
const char* const kSheets[] = {"ihd/62_deckcm", "ihd/63_deckf1"};
int pieces() { return getNMS(itemInfo[kPieceItem]); }

}  // namespace

bool PopupDeckDevelopment::init(bool popping) {
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    fillPieces();
    m_bPopping = popping;
    m_abOpen = deckSlotOpen(kDeckDevelop);
    return true;
}

PopupDeckDevelopment::~PopupDeckDevelopment() {
    // The tag is set only after the sheets were loaded, so a popup destroyed before it was entered
    // does not unload sheets it never loaded.
    if (m_nNextTag)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

void PopupDeckDevelopment::fillPieces() {
    const int n = pieces();
    // With a full set or more, all pieces are marked. Otherwise the first n are, and the shuffle
    // below spreads them.
    for (int i = 0; i < kDevelopPieces; ++i) m_anPieces[std::size_t(i)] = n >= kDevelopPieces || i < n ? 1 : 0;
    if (n >= kDevelopPieces) return;
    // Each place swaps with a random one at or before it, so the number of marked pieces stays n
    // and only their positions change. Which pieces appear owned therefore means nothing beyond
    // the count.
    for (int i = 1; i < kDevelopPieces; ++i)
        std::swap(m_anPieces[std::size_t(i)], m_anPieces[std::size_t(std::rand() % (i + 1))]);
}

void PopupDeckDevelopment::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // Sheets come first, since the sprites and buttons below take their frames from them.
    for (const char* sheet : kSheets) loadPList(sheet);
    addButtonWhole(nullptr, crButton(&PopupDeckDevelopment::onClose));
    addSpriteCenter("deck_box_title", 1);
    addSpriteCenter("deckf1_box", 1);
    addSpriteCenter(strFormat("%s/deckf%d_txt_title", lang(), 1), 2);
    m_bar.build(this, kZ, crButton(&PopupDeckDevelopment::onHammer_B), crButton(&PopupDeckDevelopment::onLock_B),
                m_abOpen);
    m_bar.select(this, g_nSelSlot);
    for (int i = 0; i < kDevelopPieces; ++i) {
        const int tag = addSpriteCenter(strFormat("deckf1_img_piece%02d_%d", i + 1, m_anPieces[std::size_t(i)]), kZ);
        // Only the first tag is kept. drawPieces reaches the others as m_nFirstPiece + i, so no
        // other widget may be added inside this loop.
        if (i == 0) m_nFirstPiece = tag;
    }
    m_nNextTag = addButtonCenter("deckf1_btn_next", kZ, nullptr, crButton(&PopupDeckDevelopment::onNext_B));
    addSpriteCenter(strFormat("%s/deckf1_txt_next", lang()), kZ + 1);
    m_nBuyTag = addButtonCenter("deckf1_btn_buy", kZ, nullptr, crButton(&PopupDeckDevelopment::onBuy_B));
    addSpriteCenter(strFormat("%s/deckf1_txt_buy", lang()), kZ + 1);
    m_nBuyLabel = addLabelCenter("", 20, m_nBuyTag, 5, eng::Vec2(90, -15), {}, 5);
    m_nTextTag = addSpriteCenter("deckf1_textbox_l", kZ);
    m_nDoneLabel = addLabelCenter("", 25, m_nTextTag, 1, eng::Vec2(-270, 0), {}, 1);
    m_nPartLabel = addLabelCenter("", 25, m_nTextTag, 9, eng::Vec2(275, 0), {}, 9);
    redraw();
    addButtonCenter("deck_btn_close", kZ + 2, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    openDeckPopup(this, m_bPopping);
    // Opened last, over the finished popup, and only when tutorial flag 9 is set and 10 is not.
    if (userInfo[kTutorialFlags + 9] && !userInfo[kTutorialFlags + 10]) {
        PopupTutorialDataManager::In()->chapter = 10;
        PopupTutorialDataManager::In()->step = 1;
        addPopup(eng::createAutoreleased<PopupTutorial>(), kZTutorial);
    }
}

void PopupDeckDevelopment::drawPieces() {
    for (int i = 0; i < kDevelopPieces; ++i)
        changeSprite(m_nFirstPiece + i, strFormat("deckf1_img_piece%02d_%d", i + 1, m_anPieces[std::size_t(i)]));
}

void PopupDeckDevelopment::redraw() {
    const int n = pieces();
    // Next and buy are never enabled together: two pieces short gives missing 2 and only buy
    // works, while a full set gives 0 and only next does.
    const int missing = n <= kDevelopPieces - 1 ? kDevelopPieces - n : 0;
    changeEnable(m_nNextTag, n >= kDevelopPieces);
    changeEnable(m_nBuyTag, missing > 0);
    changeLabelString(m_nBuyTag, m_nBuyLabel, strFormat("%d", missing));
    changeLabelString(m_nTextTag, m_nDoneLabel, strFormat(message(78), blueprintDevelopments(n)));
    changeLabelString(m_nTextTag, m_nPartLabel, strFormat(message(77), blueprintPercent(n)));
    drawPieces();
}

// Shows one finished blueprint and 0 percent whatever the player owns. The item count is not
// touched, and the next redraw puts the real numbers back, though the pieces stay marked until
// fillPieces runs.
void PopupDeckDevelopment::tutorialUiChange() {
    changeLabelString(m_nTextTag, m_nDoneLabel, strFormat(message(78), 1));
    changeLabelString(m_nTextTag, m_nPartLabel, strFormat(message(77), 0));
    m_anPieces.fill(1);
    drawPieces();
    changeEnable(m_nNextTag, true);
}

void PopupDeckDevelopment::postPopup() {
    // The flags are copied at init, so they are read again here in case a slot was bought in the
    // meantime.
    m_abOpen = deckSlotOpen(kDeckDevelop);
    m_bar.refresh(this, m_abOpen);
}

void PopupDeckDevelopment::onHammer_B(CRSprite* sprite) {
    if (noInit()) return;
    pressSlot(m_bar.slotOf(sprite));
}

void PopupDeckDevelopment::pressSlot(int pos) {
    // Closing may drop the last other reference to this popup, and the method still has work to do
    // afterwards.
    eng::RefPtr<PopupDeckDevelopment> self(this);
    // Also returns here for -1, which slotOf gives for an unknown button, and for the slot already
    // selected.
    if (!m_bar.move(this, pos)) return;
    if (getNMS64(itemInfo[deckSlotItem(kDeckDevelop, pos)]) == kDeckSlotIdle) {
        fillPieces();
        drawPieces();
        return;
    }
    closeDeckPopup(this);
    addPopup(eng::createAutoreleased<PopupDeckProgress>(false, true), kId);
}

void PopupDeckDevelopment::onLock_B(CRSprite* sprite) {
    if (noInit()) return;
    m_bar.openLock(sprite);
}

void PopupDeckDevelopment::onBuy_B(CRSprite*) {
    if (noInit()) return;
    const int n = pieces();
    if (n > kDevelopPieces - 1) return;
    const int m = kDevelopPieces - n;
    eng::RefPtr<PopupDeckDevelopment> self(this);
    // The price equals the number of pieces short, passed as a negative amount: four short asks
    // for -4. The lambda holds a reference to the popup because the step may run after this method
    // has returned.
    const int paid = hCostSub(-m, [self, m] {
        fItemAdd(kPieceItem, m);
        SaveManager::In()->saveItemInfo(1);
        GameManager::In()->adbrixRetention("Manufacture_Hire");
        // The pieces are already added and saved at this point, so the purchase stands even if the
        // popup was closed in the meantime; only the redrawing is skipped.
        if (!deckPopupShown(self.get())) return;
        self->fillPieces();
        self->redraw();
        self->changeLabelString(self->m_nBuyTag, self->m_nBuyLabel, "0");
    });
    if (!paid) fCostLack(-m);
}

void PopupDeckDevelopment::onNext_B(CRSprite*) {
    if (noInit()) return;
    eng::RefPtr<PopupDeckDevelopment> self(this);
    // Closed before the next popup is added, so that one takes this popup's place instead of lying
    // on top of it. No pieces are taken off here.
    closeDeckPopup(this);
    addPopup(PopupDeckOperator::create(20'000, kDeckDevelopMillis), kId);
}

void PopupDeckDevelopment::onClose(CRSprite*) {
    if (noInit()) return;
    closeDeckPopup(this);
}
