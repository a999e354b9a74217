#include "shop/popup_slot_buy.h"

#include <string>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/rules/deck_state.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/texts/texts.h"
#include "save/save_manager.h"
#include "shop/shop_popups.h"

namespace {

constexpr const char* kSheet = "ihd/41_popup";

constexpr int kDeckKinds = 3;
constexpr int kQuestionBase = 137;  // 137 + deck kind: expand that workshop for 10 rubies?
// The events' names by deck kind, before "_2ndSlot" or "_3rdSlot".
constexpr const char* kEventKinds[kDeckKinds] = {"Manufacture", "Upgrade", "Dismantle"};

}  // namespace

bool PopupSlotBuy::init(int slot) {
    if (!MenuLayer::init(kLayerId, false)) return false;
    m_nSlot = slot;
    return true;
}

PopupSlotBuy::~PopupSlotBuy() {
    if (m_bSheet) unloadPList(kSheet);
}

int PopupSlotBuy::flagIndex(int deckType) const {
    if (deckType < 1 || deckType > kDeckKinds || m_nSlot < 0 || m_nSlot >= kDeckSlots) return -1;
    return (deckType - 1) * kDeckSlots + m_nSlot;
}

void PopupSlotBuy::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;
    m_bBuilt = true;
    scalePopup();
    loadPList(kSheet);
    m_bSheet = true;
    initSlotBuy();
    shop::addCloseButton(this);
    shop::popIn(this);
}

void PopupSlotBuy::initSlotBuy() {
    // A slot or deck kind outside the nine flags has no question to ask.
    const std::string question = flagIndex(g_nDeckType) >= 0 && MessageText ? MessageText[kQuestionBase + g_nDeckType] : "";
    const shop::Question q = shop::addQuestion(this, question, true, crButton(&PopupSlotBuy::onSlotBuy_B));
    m_nQuestion = q.box;
    m_nCancel = q.cancel;
}

void PopupSlotBuy::onSlotBuy_B(CRSprite* button) {
    const int n = pushButton(m_nCancel, button);
    if (n == 0 || (n == 1 && flagIndex(g_nDeckType) < 0)) {
        shop::closePopup(this);
        return;
    }
    if (n != 1) return;
    const int deckType = g_nDeckType;
    eng::RefPtr<PopupSlotBuy> self(this);
    // Short of rubies: nothing is charged, the shop comes forward on rubies and this popup stays.
    if (!hCostSub(kPrice, [self, deckType] { self->open(deckType); })) fCostLack(kPrice);
}

void PopupSlotBuy::open(int deckType) {
    SaveManager* save = SaveManager::In();
    const int flag = flagIndex(deckType);
    save->slotOpen[std::size_t(flag)] = 1;
    const int first = flag - m_nSlot;
    const bool third = save->slotOpen[std::size_t(first + 1)] && save->slotOpen[std::size_t(first + 2)];
    GameManager::In()->adbrixRetention(std::string(kEventKinds[deckType - 1]) + (third ? "_3rdSlot" : "_2ndSlot"));
    save->savePlaneInfo(1);
    // A tap outside may have closed the popup meanwhile: the slot is open all the same.
    if (shop::onPopupStack(this)) shop::closePopup(this);
}
