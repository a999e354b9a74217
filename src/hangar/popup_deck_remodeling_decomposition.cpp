/*
 * Shows the selected plane before a deck job starts, either an upgrade or, for the other kind, a
 * dismantling. For an upgrade, the row for the plane's level gives three materials with needed
 * counts, shortages can be bought one by one for rubies, and the next button opens once nothing is
 * short. Data flows one way: readMaterials fills the per-material arrays, then setButtons and
 * drawMaterials show them, so it has to run before those two. The next button hands a gold price
 * and a duration to the operator popup, while choosing a slot that is not idle switches to the
 * progress popup.
 */
#include "hangar/popup_deck_remodeling_decomposition.h"

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "hangar/deck_setup_common.h"
#include "hangar/plane_picture.h"
#include "hangar/popup_deck_operator.h"
#include "hangar/popup_deck_progress.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"
#include "save/save_manager.h"
#include "shop/popup_slot_buy.h"

using namespace deck_setup;

namespace {

// Loading on entry and unloading in the destructor both walk this list, so a sheet added here
// stays paired.
const char* const kSheets[] = {"ihd/62_deckcm", "ihd/55_material"};
constexpr std::uint8_t kShortOpacity = 127;

// Null when g_nSelPlane is negative or past the end of the list. The list keeps ownership, so
// callers fetch the pointer afresh instead of storing it.
PlaneInfo* selectedPlane() {
    const auto& planes = SaveManager::In()->planeList;
    return g_nSelPlane >= 0 && std::size_t(g_nSelPlane) < planes.size() ? planes[std::size_t(g_nSelPlane)].get()
                                                                         : nullptr;
}

// A material is counted through the item kind its data row names; a material without a row counts
// as 0 held.
int heldOf(int material) {
    const PlaneMaterialData* d = fPlaneMaterialToData(material);
    return d ? getNMS(itemInfo[d->itemKind]) : 0;
}

}  // namespace

bool PopupDeckRemodelingDecomposition::init(bool popping) {
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    m_abOpen = deckSlotOpen(kind());
    // Everything counts as short until readMaterials has compared real counts, so an upgrade
    // cannot be started on unread data.
    m_abShort = {1, 1, 1};
    m_bPopping = popping;
    return true;
}

PopupDeckRemodelingDecomposition::~PopupDeckRemodelingDecomposition() {
    // The next button's tag is set only after the sheets are loaded, so a popup destroyed before
    // its transition finished unloads nothing.
    if (m_nNextTag) {
        for (const char* sheet : kSheets) unloadPList(sheet);
        unloadPList(strFormat("ihd/63_deckf%d", kind()));
    }
    // Released by the id stored when the stage was built, because g_nSelPlane may point to another
    // plane by now.
    if (m_nPlaneId >= 0) releasePlanePicture(m_nPlaneId);
}

// Needing 5 and holding 3 marks a material short; holding 5 does not. Without a plane or a row for
// its level the needed counts are 0, so nothing is marked short.
void PopupDeckRemodelingDecomposition::readMaterials() {
    const PlaneInfo* p = selectedPlane();
    const UpgradeData* row = p ? fUpGradeToData(p->level) : nullptr;
    for (std::size_t k = 0; k < 3; ++k) {
        m_anMaterial[k] = row ? row->materials[k].material : 0;
        m_anNeeded[k] = row ? row->materials[k].count : 0;
        m_anHeld[k] = heldOf(m_anMaterial[k]);
        m_abShort[k] = m_anHeld[k] < m_anNeeded[k] ? 1 : 0;
    }
}

// Dismantling uses no materials, so its next button is simply enabled. For an upgrade one short
// material is enough to disable it, and only short materials can be bought and have their picture
// dimmed.
void PopupDeckRemodelingDecomposition::setButtons() {
    if (g_nDeckType != kDeckUpgrade) {
        changeEnable(m_nNextTag, true);
        return;
    }
    bool any = false;
    for (std::size_t k = 0; k < 3; ++k) {
        changeEnable(m_anBuyTag[k], m_abShort[k] != 0);
        changeOpacity(m_anBoxTag[k], 255);
        if (eng::Node* box = getChildByTag(m_anBoxTag[k]))
            if (eng::Node* picture = box->getChildByTag(1)) picture->setOpacity(m_abShort[k] ? kShortOpacity : 255);
        any = any || m_abShort[k];
    }
    changeEnable(m_nNextTag, !any);
}

// The price covers just the missing pieces: needing 5, holding 3 at 4 rubies each shows "3/5" and
// 8. A covered material shows 0.
void PopupDeckRemodelingDecomposition::drawMaterials() {
    for (std::size_t k = 0; k < 3; ++k) {
        changeLabelString(m_anBoxTag[k], m_anCountLabel[k], strFormat("%d/%d", m_anHeld[k], m_anNeeded[k]));
        const PlaneMaterialData* d = fPlaneMaterialToData(m_anMaterial[k]);
        const int price = m_anHeld[k] < m_anNeeded[k] && d ? d->rubyPrice * (m_anNeeded[k] - m_anHeld[k]) : 0;
        changeLabelString(m_anBuyTag[k], m_anBuyLabel[k], strFormat("%d", price));
    }
}

void PopupDeckRemodelingDecomposition::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    const int k = kind();
    for (const char* sheet : kSheets) loadPList(sheet);
    loadPList(strFormat("ihd/63_deckf%d", k));
    addButtonWhole(nullptr, crButton(&PopupDeckRemodelingDecomposition::onClose));
    addSpriteCenter("deck_box_title", 1);
    addSpriteCenter("deckcm_box23", 1);
    addSpriteCenter(strFormat("%s/deckf%d_txt_title", lang(), k), 2);
    m_bar.build(this, kZ, crButton(&PopupDeckRemodelingDecomposition::onHammer_B),
                crButton(&PopupDeckRemodelingDecomposition::onLock_B), m_abOpen);
    m_bar.select(this, g_nSelSlot);
    const PlaneInfo* p = selectedPlane();
    addSpriteCenter("deck_img_namebox", kZ);
    addSpriteCenter(strFormat("deck_txt_pname_%02d", p ? p->id : 0), kZ + 1);
    addSpriteCenter("deck_img_stage", kZ - 1);
    if (p) {
        m_nStageTag = addPlaneStage(this, p->id);
        m_nPlaneId = p->id;
    }
    const int level = addSpriteCenter("deckcm_box23_up", kZ);
    addLabelCenter(strFormat("+%d", p ? p->level : 0), fontFile("deck_upgrade"), level, 5, eng::Vec2(0, -10));
    m_nNextTag = addButtonCenter(strFormat("deckf%d_btn_next", k), kZ, nullptr,
                                 crButton(&PopupDeckRemodelingDecomposition::onNext_B));
    addSpriteCenter(strFormat("%s/deckf%d_txt_next", lang(), k), kZ + 1);
    // The materials are read before the boxes are built, because each box picks its picture from
    // m_anMaterial.
    if (k == kDeckUpgrade) {
        readMaterials();
        addSpriteCenter("deckcm_box_item", kZ);
        for (std::size_t b = 0; b < 3; ++b) {
            const int tag = addSpriteCenter(strFormat("deckcm_box_item%02d", int(b) + 1), kZ + 1);
            m_anBoxTag[b] = tag;
            if (eng::Node* box = getChildByTag(tag)) {
                const PlaneMaterialData* d = fPlaneMaterialToData(m_anMaterial[b]);
                // The picture gets tag 1 inside its box; setButtons and tutorialUiChange find it
                // by that tag to change its opacity.
                if (eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(strKind("item_00", d ? d->itemKind : 0)))
                    box->addChild(picture, 0, 1);
            }
            m_anCountLabel[b] = addLabelCenter("", 15, tag, 5, eng::Vec2(45, -40), {}, 5);
        }
        for (std::size_t b = 0; b < 3; ++b) {
            m_anBuyTag[b] = addButtonCenter(strFormat("deckcm_btn_buy%02d", int(b) + 1), kZ + 1, nullptr,
                                            crButton(&PopupDeckRemodelingDecomposition::onBuy_B));
            m_anBuyLabel[b] = addLabelCenter("", 20, m_anBuyTag[b], 5, eng::Vec2(35, 0), {}, 5);
            changeLabelColor(m_anBuyTag[b], m_anBuyLabel[b], eng::Color3B(0, 0, 0));
        }
        drawMaterials();
    }
    // Runs after the boxes and buttons exist, since it reaches them through the tags stored above.
    setButtons();
    m_nTextTag = addSpriteCenter(strFormat("deckf%d_textbox_s", k), kZ);
    std::string text;
    if (k == kDeckUpgrade)
        text = strFormat(message(116), p ? p->level : 0, (p ? p->level : 0) + 1);
    else
        text = message(p && p->level >= 10 ? 129 : 128);
    m_nTextLabel = addLabelCenter(text, 20, m_nTextTag, 5, {}, eng::Size(245, 70), 5);
    addButtonCenter("deck_btn_close", kZ + 2, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    openDeckPopup(this, m_bPopping);
    PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
    // The lesson opens over the finished popup, and only at chapter 11, step 6, while that
    // chapter's flag is still unset.
    if (k == kDeckUpgrade && tutorial->chapter == 11 && tutorial->step == 6 && tutorial->getTutorialData(11, 6) &&
        !userInfo[kTutorialFlags + 11])
        addPopup(eng::createAutoreleased<PopupTutorial>(), kZTutorial);
}

// Changes the display only: a need of 5 reads "5/5" whatever is held, and the arrays keep the real
// shortages. onNext_B looks at no counts, so enabling its button is enough for the lesson to go
// on.
void PopupDeckRemodelingDecomposition::tutorialUiChange() {
    for (std::size_t k = 0; k < 3; ++k) {
        changeEnable(m_anBuyTag[k], false);
        if (eng::Node* box = getChildByTag(m_anBoxTag[k]))
            if (eng::Node* picture = box->getChildByTag(1)) picture->setOpacity(255);
        changeLabelString(m_anBuyTag[k], m_anBuyLabel[k], "0");
        changeLabelString(m_anBoxTag[k], m_anCountLabel[k], strFormat("%d/%d", m_anNeeded[k], m_anNeeded[k]));
    }
    changeEnable(m_nNextTag, true);
}

void PopupDeckRemodelingDecomposition::postPopup() {
    m_abOpen = deckSlotOpen(kind());
    m_bar.refresh(this, m_abOpen);
}

void PopupDeckRemodelingDecomposition::onHammer_B(CRSprite* sprite) {
    if (noInit()) return;
    pressSlot(m_bar.slotOf(sprite));
}

void PopupDeckRemodelingDecomposition::pressSlot(int pos) {
    // Closing may drop the last other reference to this popup while the method is still running,
    // so self holds one until the end.
    eng::RefPtr<PopupDeckRemodelingDecomposition> self(this);
    if (!m_bar.move(this, pos)) return;
    // An idle slot has no job to show, so the selection moves and this popup stays.
    if (getNMS64(itemInfo[deckSlotItem(kind(), pos)]) == kDeckSlotIdle) return;
    closeDeckPopup(this);
    addPopup(eng::createAutoreleased<PopupDeckProgress>(false, false), kId);
}

void PopupDeckRemodelingDecomposition::onLock_B(CRSprite* sprite) {
    if (noInit()) return;
    m_bar.openLock(sprite);
}

// The tapped sprite is a child of its button, so the parent's tag tells which material is meant.
void PopupDeckRemodelingDecomposition::onBuy_B(CRSprite* sprite) {
    if (noInit()) return;
    for (int k = 0; k < 3; ++k)
        if (sprite && sprite->getParent() && sprite->getParent()->getTag() == m_anBuyTag[std::size_t(k)]) pressBuy(k);
}

void PopupDeckRemodelingDecomposition::pressBuy(int k) {
    // Counts are read again so that the price and amount match what is held at the moment of the
    // tap.
    readMaterials();
    const std::size_t b = std::size_t(k);
    const PlaneMaterialData* d = fPlaneMaterialToData(m_anMaterial[b]);
    if (!d || m_anHeld[b] >= m_anNeeded[b]) return;
    // The price is negative, as a change to the purse: holding 3 of 5 at 4 rubies gives -8, while
    // amount is a positive 2.
    const int price = (m_anHeld[b] - m_anNeeded[b]) * d->rubyPrice;
    const int counter = d->itemKind, amount = m_anNeeded[b] - m_anHeld[b];
    eng::RefPtr<PopupDeckRemodelingDecomposition> self(this);
    // The callback holds its own reference and copies of the values, so it can still run after
    // this method has returned.
    const int paid = hCostSub(price, [self, counter, amount, b] {
        fItemAdd(counter, amount);
        SaveManager::In()->saveItemInfo(1);
        GameManager::In()->adbrixRetention("Upgrade_Partbuy");
        // The bought items are already added and saved at this point; a popup no longer shown just
        // skips the redraw.
        if (!deckPopupShown(self.get())) return;
        self->readMaterials();
        self->setButtons();
        self->drawMaterials();
        self->changeLabelString(self->m_anBuyTag[b], self->m_anBuyLabel[b], "0");
    });
    if (!paid) fCostLack(price);
}

// No gold is taken here. The row is looked up by the current level, as in readMaterials, and a
// missing plane or row returns before closing, which leaves the popup open.
void PopupDeckRemodelingDecomposition::onNext_B(CRSprite*) {
    if (noInit()) return;
    const PlaneInfo* p = selectedPlane();
    if (!p) return;
    int price = 0;
    std::int64_t time = 0;
    if (g_nDeckType == kDeckUpgrade) {
        const UpgradeData* row = fUpGradeToData(p->level);
        if (!row) return;
        price = row->gold;
        time = deckJobMillis(row->seconds);
    } else {
        const DisassembleData* row = fDisassembleToData(p->level);
        if (!row) return;
        price = row->gold;
        time = deckJobMillis(row->seconds);
    }
    eng::RefPtr<PopupDeckRemodelingDecomposition> self(this);
    closeDeckPopup(this);
    addPopup(PopupDeckOperator::create(price, time), kId);
}

void PopupDeckRemodelingDecomposition::onClose(CRSprite*) {
    if (noInit()) return;
    closeDeckPopup(this);
}
