/*
 * Lets the player pick the material operator for upgrading or awakening a target, then hands both
 * to PopupOperatorConf; nothing is spent here. The two cards are held as pointers, and their list
 * positions are worked out again when needed, because positions can shift. initList builds the
 * fixed parts once, while initListScroll rebuilds the header and the material rows, on entry and
 * again from postPopup. The scroll view calls back into createItem, destroyItem and pushItem, and
 * the upgrade button is enabled only while a material is selected.
 */
#include "hangar/popup_operator_up.h"

#include <cmath>

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/card_parts.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_show_card.h"
#include "hangar/tutorial_step.h"
#include "platform/engine/scroll_view.h"
#include "save/save_manager.h"

namespace {

const char* const kSheet = "ihd/44_oper_up";
constexpr int kAwakeningCost = 50000;
constexpr int kLevelsText = 99, kSkillUpText = 114, kAwakenText = 100, kNoAwakenMaterial = 209, kNoMaterial = 210;
constexpr float kFilmTime = 0.24f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1, kBoxZ = 100, kButtonZ = 110, kHeaderZ = 120, kListZ = 130, kTextZ = 140;
constexpr int kCentred = 5, kLeftMiddle = 1;
constexpr int kTagRowBox = 0, kTagRowSel = 1, kTagRowDraw = 2;
constexpr float kPanelHalfWidth = 289, kPanelHalfHeight = 58.5f;
constexpr float kFaceRight = 115, kFaceBottom = 117, kRowBottom = 117;
constexpr float kSideLeft = 469, kSideRight = 580, kSelectTop = 3, kSelectBottom = 119;
constexpr int kTutorialChapter = 6, kTutorialStep = 4;
const eng::Vec2 kListFrom(-290, -363), kListTo(290, 70);

// The upper bound is excluded: with 0 and 115, 0 is inside and 115 is not.
bool within(float v, float lo, float hi) { return v >= lo && v < hi; }
const char* message(int n) { return MessageText && n >= 0 && n < kMessageTexts ? MessageText[n] : ""; }
// Returns null for any position outside the list, including the -1 that materialIndex gives.
OperatorInfo* owned(int i) {
    auto& list = SaveManager::In()->operatorList;
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

}  // namespace

PopupOperatorUp::~PopupOperatorUp() {
    if (m_bSheet) unloadPList(kSheet);
}

bool PopupOperatorUp::init(int index) {
    m_pTarget = owned(index);
    if (!m_pTarget || !MenuLayer::init(kId, true)) return false;
    m_nTarget = index;
    m_pMaterial = nullptr;
    return true;
}

void PopupOperatorUp::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    loadPList(kSheet);
    m_bSheet = true;
    // Must run before initListScroll, which draws into the header and switches the upgrade button
    // made here.
    initList();
    initListScroll();
    addButtonCenter("ui_btn_home", kButtonZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    if (CoreLayer* inner = getScrollViewLayer()) inner->fateItem(true);
    Popping(4, true);
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
    openTutorialAt(this, kTutorialChapter, kTutorialStep);
}

void PopupOperatorUp::initList() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    const int box = addButtonCenter("oper_up_box", kBoxZ, nullptr, nullptr);
    const int g = operatorGrade(*m_pTarget);
    // State 3 is the awakening, with its fixed cost and the text of skill 0. Otherwise the price
    // depends on the grade and the text names the level step, such as 4 and 5 for a level 4 card.
    if (hOperatorUpgrade(*m_pTarget) == 3) {
        m_nUpTag = addButtonCenter("oper_up_btn_upgrade3", kButtonZ, nullptr, crButton(&PopupOperatorUp::onOk_P));
        m_nPriceLabel = addLabelCenter(intToComma(kAwakeningCost), 20, m_nUpTag, kCentred, {10, -15}, {}, kCentred);
        addLabelCenter(message(kAwakenText), 18, box, kLeftMiddle, {-140, 178}, {}, kLeftMiddle);
        addLabelCenter(attackSkillText(m_pTarget->askill[0]), 20, box, kLeftMiddle, {-140, 148}, {}, kLeftMiddle);
    } else {
        m_nUpTag = addButtonCenter("oper_up_btn_upgrade0", kButtonZ, nullptr, crButton(&PopupOperatorUp::onOk_P));
        m_nPriceLabel = addLabelCenter(intToComma(PopupOperatorConf::costOf(0, g)), 20, m_nUpTag, kCentred,
                                       {10, -15}, {}, kCentred);
        const std::string levels = formatTexts(
            message(kLevelsText), {std::to_string(m_pTarget->level), std::to_string(m_pTarget->level + 1)});
        addLabelCenter(levels, 20, box, kLeftMiddle, {-140, 178}, {}, kLeftMiddle);
        addLabelCenter(message(kSkillUpText), 18, box, kLeftMiddle, {-140, 148}, {}, kLeftMiddle);
    }
    // No material is chosen yet; pushItem enables the button.
    changeEnable(m_nUpTag, false);
    // The header is two layers: this button takes the touches, and the emptied sprite above it
    // carries the card drawing that initListScroll adds.
    m_nHeaderButtonTag = addButtonCenter("oper_up_bar_up", kHeaderZ, crButton(&PopupOperatorUp::onSelect_B), nullptr);
    m_nHeaderTag = addSpriteCenter("oper_up_bar_up", kHeaderZ + 1);
    changeEmpty(m_nHeaderTag);
    addSpriteCenter("oper_up_frame", kHeaderZ + 2);
}

// Turns a row number into a position in the operator list, or -1 when the row is past m_nCount or
// its card is gone. The target's position is looked up on each call, so it stays right after the
// list has changed.
int PopupOperatorUp::materialIndex(int k) const {
    if (k < 0 || k >= m_nCount) return -1;
    const int i = fOperatorIndexForUpgrade(hOperatorIndexForInfo(m_pTarget), k);
    return owned(i) ? i : -1;
}

void PopupOperatorUp::initListScroll() {
    if (m_nListTag) removeChildByTag(m_nListTag);
    if (m_nNoneTag) removeChildByTag(m_nNoneTag);
    m_nListTag = m_nScrollTag = m_nNoneTag = 0;
    m_nTarget = hOperatorIndexForInfo(m_pTarget);
    if (eng::Node* header = getChildByTag(m_nHeaderTag)) {
        eng::Node* drawing = header->getChildByTag(kTagRowDraw);
        // The drawing node is made on the first pass and reused later; drawOperatorList empties it
        // before drawing.
        if (!drawing) {
            drawing = eng::Node::create();
            header->addChild(drawing, 1, kTagRowDraw);
        }
        drawOperatorList(drawing, m_nTarget, true);
    }
    // Set before the loop below, since materialIndex rejects any row at or beyond this count.
    m_nCount = m_nTarget >= 0 ? fOperatorCountForUpgrade(m_nTarget) : 0;
    // A material the card detail locked is one no more.
    bool stillMaterial = false;
    // Only the addresses are compared, so the old material is not read even if its record has
    // gone.
    for (int k = 0; k < m_nCount; ++k) stillMaterial |= owned(materialIndex(k)) == m_pMaterial;
    if (!stillMaterial) m_pMaterial = nullptr;
    changeEnable(m_nUpTag, m_pMaterial != nullptr);

    // With no rows there is no scroll view, and m_nListTag stays 0; the message node gets its own
    // tag so that the next rebuild can remove it.
    if (m_nCount == 0) {
        m_nNoneTag = addNodeCenter(kTextZ, {320, 512});
        const int g = operatorGrade(*m_pTarget);
        const std::string text = hOperatorUpgrade(*m_pTarget) == 3
                                     ? std::string(message(kNoAwakenMaterial))
                                     : formatTexts(message(kNoMaterial), {gradeLetter(g), gradeLetter(g)});
        addLabelCenter(text, 22, m_nNoneTag, kCentred, {}, {400, 300}, kCentred);
        return;
    }
    // The content height is one pitch per row less 9, as no gap follows the last row.
    m_nListTag = m_nScrollTag =
        addScrollView(kListZ, kListFrom, kListTo, float(kRowPitch * m_nCount - 9), 0, kRowPitch);
    CoreLayer* inner = getScrollViewLayer();
    if (!inner) return;
    addOperatorRows(inner, m_nCount);
    inner->setScrollItem<PopupOperatorUp>(this, &PopupOperatorUp::pushItem, &PopupOperatorUp::createItem,
                                          &PopupOperatorUp::destroyItem);
}

void PopupOperatorUp::drawOperatorList(eng::Node* node, int index, bool header) {
    if (!node) return;
    node->removeAllChildren();
    OperatorInfo* card = owned(index);
    if (!card) return;
    drawOperatorRow(node, *card, true, 16, "PopupOperatorUp");
    if (header) return;
    const char* mark = card == m_pMaterial ? "+/oper_up_img_selected" : "+/oper_up_btn_select";
    addRowPart(node, mark, 7, coverSprite(mark), "PopupOperatorUp");
}

// The drawing is emptied first, so a row without a valid card shows no old content. Making the row
// visible undoes the hiding in destroyItem, and the selected background replaces the plain one for
// the current material.
void PopupOperatorUp::createItem(eng::Node* row, int k) {
    eng::Node* drawing = row->getChildByTag(kTagRowDraw);
    if (!drawing) return;
    drawing->removeAllChildren();
    row->setVisible(true);
    const int i = materialIndex(k);
    if (i < 0) return;
    const bool selected = owned(i) == m_pMaterial;
    if (eng::Node* box = row->getChildByTag(kTagRowBox)) box->setVisible(!selected);
    if (eng::Node* sel = row->getChildByTag(kTagRowSel)) sel->setVisible(selected);
    drawOperatorList(drawing, i, false);
}

void PopupOperatorUp::destroyItem(eng::Node* row) {
    row->setVisible(false);
    if (eng::Node* drawing = row->getChildByTag(kTagRowDraw)) drawing->removeAllChildren();
}

void PopupOperatorUp::pushItem(eng::Vec2 p) {
    if (noBack()) return;
    // Rounding down, not toward zero, matters above the first row: a y of -5 gives row -1, which
    // is rejected, where a plain cast would give row 0. The rest is the height inside the row, and
    // touches below 117 fall in the gap and are ignored.
    const int r = int(std::floor(p.y / float(kRowPitch)));
    const float y = p.y - float(kRowPitch * r);
    if (r < 0 || y < 0 || y > kRowBottom || r >= m_nCount) return;
    OperatorInfo* card = owned(materialIndex(r));
    if (!card) return;
    if (within(p.x, 0, kFaceRight)) {
        addPopup(eng::createAutoreleased<PopupShowCard>(card, -1), PopupShowCard::kId);
    } else if (within(p.x, kSideLeft, kSideRight) && within(y, kSelectTop, kSelectBottom)) {
        // Set before the rows are refreshed, because createItem and drawOperatorList choose their
        // marks by comparing with it.
        m_pMaterial = card;
        if (CoreLayer* inner = getScrollViewLayer()) inner->fateItem(true);
        changeEnable(m_nUpTag, true);
    }
}

void PopupOperatorUp::onSelect_B(CRSprite* sprite) {
    if (noInit() || !sprite) return;
    eng::Node* header = getChildByTag(m_nHeaderButtonTag);
    if (!header) return;
    const eng::Vec2 at = header->getPosition(), p = sprite->getHitPoint();
    // Converts the hit to panel coordinates with the origin at the top left and y growing
    // downward. With the panel centred at (320, 800), a hit at (100, 820) becomes (69, 38.5),
    // inside the 115 by 117 face, and opens the target's card; a hit at x 200 becomes 169 and does
    // nothing.
    const eng::Vec2 q(p.x - (at.x - kPanelHalfWidth), (at.y + kPanelHalfHeight) - p.y);
    if (within(q.x, 0, kFaceRight) && within(q.y, 0, kFaceBottom))
        addPopup(eng::createAutoreleased<PopupShowCard>(m_pTarget, -1), PopupShowCard::kId);
}

void PopupOperatorUp::postPopup() { initListScroll(); }

// Changes only the price shown on the button; this class charges nothing itself.
void PopupOperatorUp::tutorialUiChange() { changeLabelString(m_nUpTag, m_nPriceLabel, "0"); }

void PopupOperatorUp::onOk_P(CRSprite*) {
    if (noInit() || !m_pMaterial) return;
    eng::RefPtr<PopupOperatorUp> self(this);
    // The next popup takes positions, not pointers, so they are looked up at the last moment. If
    // either card is no longer in the list, the method returns before the removal and this popup
    // stays open.
    const int target = hOperatorIndexForInfo(m_pTarget), material = hOperatorIndexForInfo(m_pMaterial);
    if (target < 0 || material < 0) return;
    removePopup();
    removeFromParent();
    addPopup(eng::createAutoreleased<PopupOperatorConf>(target, material), PopupOperatorConf::kId);
}
