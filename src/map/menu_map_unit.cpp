/*
 * Shows the player's operator cards: the card in use sits in a panel, the others in a scrolling
 * list filtered by grade. SaveManager's operatorFilterList is the shared source; m_nUseRow and the
 * results of rowEntry are indexes into it, so they must be found again after hOperatorSetList. A
 * first tap on a row selects its card, and a tap on the selected row may open a popup or put the
 * card in use. Popups pass through prePopup, which may fold the tab, and postPopup, which
 * refreshes the list and unfolds it.
 */
#include "map/menu_map_unit.h"

#include <algorithm>
#include <cmath>

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/list_views.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/card_parts.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_gacha.h"
#include "hangar/popup_new_card.h"
#include "hangar/popup_new_card5.h"
#include "hangar/popup_operator_list.h"
#include "hangar/popup_operator_sell.h"
#include "hangar/popup_operator_skill_changer.h"
#include "hangar/popup_operator_up.h"
#include "hangar/popup_show_card.h"
#include "map/menu_map.h"
#include "map/menu_map_ui.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"
#include "shop/popup_show_lock.h"
#include "ui/cr_sprite.h"

// Filter grade: -1 for all, 1 to 4 for B to SS. It is static, like the skill switch, so the choice
// outlives the layer.
int MenuMapUnit::m_nNowGrade = -1;
int MenuMapUnit::m_nNowSkill = 0;
// Nonzero asks the next unfolding postPopup to rebuild the list without restoring its scroll
// offset and to run the tutorial checks; that call clears it.
int MenuMapUnit::updateSignal = 0;

namespace {

const char* const kSheetOper = "ihd/12_oper";
const char* const kSheetFace = "ihd/91_oper_face";
constexpr int kItemTickets = 10, kItemChangers = 18;
constexpr int kTabArrow = 2, kArrowFlag = 1;
// MenuMapUi reads the same cells of userInfo: chapter 5 is index 28 and arrow flag 1 is index 44.
// Both files must keep the same bases.
constexpr int kTutorialFlags = 23, kArrowFlags = 43;
constexpr int kTutorialChapter = 5;
constexpr float kFoldTime = 0.33f, kFilmTime = 0.44f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1, kBoxZ = 100, kFillZ = 99, kButtonZ = 110, kPanelZ = 120, kListZ = 130;
constexpr float kFillInset = 10;
constexpr int kPostPopKind = 4;
// The list view around the menu centre.
const eng::Vec2 kListFrom(-290, -259), kListTo(290, 174);
// Touch regions, lower bounds in and upper bounds out.
constexpr float kFaceRight = 115, kFaceBottom = 117, kRowBottom = 117;
constexpr float kSideLeft = 469, kSideRight = 580;
constexpr float kLowerTop = 57, kLowerBottom = 119, kUpperTop = 3, kUpperBottom = 65;

bool within(float v, float lo, float hi) { return v >= lo && v < hi; }

const char* gradeButton(int grade) {
    switch (grade) {
        case 1: return "oper_btn_grade_b";
        case 2: return "oper_btn_grade_a";
        case 3: return "oper_btn_grade_s";
        case 4: return "oper_btn_grade_ss";
        default: return "oper_btn_grade_all";
    }
}

// The grade filter's next value: all, SS, S, A, B, all.
int nextGrade(int grade) { return grade == -1 ? 4 : grade <= 1 ? -1 : grade - 1; }

// Popups under which the tab stays shown.
bool keepsTab(MenuLayer* popup) {
    return dynamic_cast<PopupShowCard*>(popup) || dynamic_cast<PopupTutorial*>(popup) ||
           dynamic_cast<PopupNewCard*>(popup) || dynamic_cast<PopupNewCard5*>(popup);
}

// Returned by reference: the insert in fixUseRow changes SaveManager's own list.
std::vector<OperatorInfo*>& filtered() { return SaveManager::In()->operatorFilterList; }

template <class T, class... A>
void open(int z, A&&... args) {
    MenuLayer::addPopup(eng::createAutoreleased<T>(std::forward<A>(args)...), z);
}

}  // namespace

MenuMapUnit::~MenuMapUnit() {
    unloadPList(kSheetOper);
    unloadPList(kSheetFace);
}

bool MenuMapUnit::init() {
    if (!MenuLayer::init(kId, true)) return false;
    // The order counts: sorting comes before the list is set, and the in-use index can only be
    // looked up in the finished list.
    fOperatorClearToUse(kUseAddedLast);
    fOperatorSortInfo();
    m_pSelOperator = nullptr;
    hOperatorSetList();
    m_nUseRow = hOperatorFilterFindForUse(kUseCockpit);
    loadPList(kSheetOper);
    loadPList(kSheetFace);
    return true;
}

MenuMap* MenuMapUnit::map() const { return dynamic_cast<MenuMap*>(getParent()); }

void MenuMapUnit::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    MenuMap* m = map();
    MenuMapUi* bar = m ? m->tabBar() : nullptr;
    if (bar) bar->clearTutoArrow(kTabArrow);
    // initUnit has to run first, because updateUnitScroll draws the card in use into the panel
    // node created there.
    initUnit();
    updateUnitScroll();
    if (CoreLayer* inner = getScrollViewLayer()) inner->fateItem(true);
    Popping(m ? m->m_nPopKind : kPostPopKind, false);
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
    if (userInfo[kTutorialFlags + kTutorialChapter] == 0) {
        PopupTutorialDataManager::In()->chapter = kTutorialChapter;
        PopupTutorialDataManager::In()->step = 1;
        addPopup(eng::createAutoreleased<PopupTutorial>(), MenuMap::kZTutorial);
    }
    if (userInfo[kArrowFlags + kArrowFlag] == 0) {
        if (bar) bar->clearTutoArrow(kTabArrow);
        // Once this flag is set, setTutoArrow no longer puts the arrow over the operators tab; the
        // save makes that last.
        userInfo[kArrowFlags + kArrowFlag] = 1;
        SaveManager::In()->saveDataStruct();
    }
}

// --- building ---

void MenuMapUnit::initUnit() {
    addSpriteCenter("oper_box_title", kBoxZ);
    const int box = addSpriteCenter("oper_box", kBoxZ);
    addFill(box, kFillInset, kFillZ);
    addSpriteCenter(strFormat("%s/oper_txt_title", textFolderCode()), kBoxZ + 1);

    CRSprite::m_scaleBigger = 1.01f;
    m_nGradeTag = addButtonCenter(gradeButton(m_nNowGrade), kButtonZ, nullptr, crButton(&MenuMapUnit::onGrade_B));
    const int gacha = addButtonCenter("oper_btn_gacha", kButtonZ, nullptr, crButton(&MenuMapUnit::onGacha_B));
    if (CRSprite* b = getButton(gacha))
        if (eng::Sprite* t = eng::Sprite::createWithSpriteFrameName(strFormat("+/%s/oper_txt_gacha", textFolderCode())))
            b->addChild(t, 1);
    m_nSkillTag = addButtonCenter(strKind("oper_btn_skill0", m_nNowSkill), kButtonZ, nullptr,
                                  crButton(&MenuMapUnit::onSkill_B));
    m_nSellTag = addButtonCenter("oper_btn_sell", kButtonZ, nullptr, crButton(&MenuMapUnit::onSell_B));
    if (CRSprite* b = getButton(m_nSellTag))
        if (eng::Sprite* t = eng::Sprite::createWithSpriteFrameName(strFormat("+/%s/oper_txt_sell", textFolderCode())))
            b->addChild(t, 1);
    changeEnable(m_nSellTag, false);
    addButtonCenter("oper_btn_list", kButtonZ, nullptr, crButton(&MenuMapUnit::onList_B));

    CRSprite::m_scaleBigger = 1;
    // Two nodes share one frame: the button takes the presses, while the emptied sprite above it
    // carries the card drawing.
    m_nPanelTag = addButtonCenter("oper_spr_sel", kPanelZ, nullptr, crButton(&MenuMapUnit::onSelect_B));
    m_nDrawTag = addSpriteCenter("oper_spr_sel", kPanelZ + 1);
    changeEmpty(m_nDrawTag);
    addSpriteCenter("oper_spr_use", kPanelZ + 2);
    const int close = addButtonCenter("__oper_btn_close", kButtonZ, nullptr, crButton(&MenuMapUnit::onHome_P));
    changeEffectSoundNum(close, 0);
    m_nTicketTag = addSpriteCenter("oper_new_sundry_ticket", kButtonZ + 1);
    changeVisible(m_nTicketTag, fItemCountFast(kItemTickets) != 0);
}

void MenuMapUnit::changeGradeBt() { changeSprite(m_nGradeTag, gradeButton(m_nNowGrade)); }

// Turns a row number of the visible list into an index of the filtered list by counting just the
// entries that get a row. With the grade set to S and the entries cockpit, S, A, S, row 1 gives
// index 3. A row past the end gives -1.
int MenuMapUnit::rowEntry(int k) const {
    if (k < 0) return -1;
    const auto& list = filtered();
    for (std::size_t j = 0; j < list.size(); ++j) {
        if (list[j]->use == kUseCockpit || !matchesGrade(*list[j])) continue;
        if (k-- == 0) return static_cast<int>(j);
    }
    return -1;
}

// Inverse of rowEntry: in the same example index 3 gives row 1, and index 2, the A card, gives -1
// because it has no row.
int MenuMapUnit::entryRow(int j) const {
    const auto& list = filtered();
    if (j < 0 || static_cast<std::size_t>(j) >= list.size()) return -1;
    int k = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->use == kUseCockpit || !matchesGrade(*list[i])) continue;
        if (static_cast<int>(i) == j) return k;
        ++k;
    }
    return -1;
}

// Bounds-checked, so a -1 from rowEntry or m_nUseRow can be passed in and comes back as null.
OperatorInfo* MenuMapUnit::entry(int j) {
    const auto& list = filtered();
    return j >= 0 && static_cast<std::size_t>(j) < list.size() ? list[static_cast<std::size_t>(j)] : nullptr;
}

bool MenuMapUnit::matchesGrade(const OperatorInfo& card) {
    return m_nNowGrade == -1 || operatorGrade(card) == m_nNowGrade;
}

// Compares addresses without reading through card, so the pointer need not refer to a card that
// still exists.
bool MenuMapUnit::inFilteredList(const OperatorInfo* card) {
    const auto& list = filtered();
    return card && std::find(list.begin(), list.end(), card) != list.end();
}

void MenuMapUnit::updateUnitScroll() {
    // The scroll view is made anew each time, which loses its offset; setOffsetUpdateUnitScroll
    // wraps this to keep it.
    if (m_nListTag) removeChildByTag(m_nListTag);
    m_nListTag = m_nScrollTag = 0;
    if (eng::Node* panel = getChildByTag(m_nDrawTag)) {
        eng::Node* drawing = panel->getChildByTag(kTagRowDraw);
        if (!drawing) {
            drawing = eng::Node::create();
            panel->addChild(drawing, 1, kTagRowDraw);
        }
        drawing->removeAllChildren();
        if (m_nUseRow >= 0) drawOperatorList(drawing, m_nUseRow, true, false);
    }
    m_nRowCount = 0;
    // This must be the same test as in rowEntry, so that each row from 0 to m_nRowCount - 1 finds
    // a card.
    for (OperatorInfo* card : filtered())
        if (card->use != kUseCockpit && matchesGrade(*card)) ++m_nRowCount;

    const float height = float(kRowPitch * m_nRowCount - 9);
    m_nListTag = m_nScrollTag = addScrollView(kListZ, kListFrom, kListTo, height, 0, kRowPitch);
    CoreLayer* inner = getScrollViewLayer();
    if (!inner) return;
    addOperatorRows(inner, m_nRowCount);
    inner->setScrollItem<MenuMapUnit>(this, &MenuMapUnit::pushItem, &MenuMapUnit::createItem,
                                      &MenuMapUnit::destroyItem);
}

void MenuMapUnit::setOffsetUpdateUnitScroll() {
    eng::ScrollView* view = getScrollView();
    const bool had = view != nullptr;
    const eng::Vec2 offset = had ? view->getContentOffset() : eng::Vec2::ZERO;
    updateUnitScroll();
    view = getScrollView();
    if (!view || !had) return;
    // The new list may be shorter, so the old offset is limited to the new range: -500 in a range
    // of -200 to 0 becomes -200.
    const eng::Vec2 lo = view->minContainerOffset(), hi = view->maxContainerOffset();
    view->setContentOffset(eng::Vec2(std::clamp(offset.x, lo.x, hi.x), std::clamp(offset.y, lo.y, hi.y)), false);
    if (CoreLayer* inner = getScrollViewLayer()) inner->fateItem(true);
}

void MenuMapUnit::createItem(eng::Node* row, int k) {
    row->setVisible(true);
    const int j = rowEntry(k);
    // Without the j >= 0 test, a row with no entry would look selected whenever nothing is,
    // because entry(-1) and m_pSelOperator are then both null.
    const bool selected = j >= 0 && entry(j) == m_pSelOperator;
    if (eng::Node* box = row->getChildByTag(kTagRowBox)) box->setVisible(!selected);
    if (eng::Node* sel = row->getChildByTag(kTagRowSel)) sel->setVisible(selected);
    if (eng::Node* drawing = row->getChildByTag(kTagRowDraw)) drawOperatorList(drawing, j, false, selected);
}

void MenuMapUnit::destroyItem(eng::Node* row) {
    row->setVisible(false);
    if (eng::Node* drawing = row->getChildByTag(kTagRowDraw)) drawing->removeAllChildren();
}

void MenuMapUnit::redrawRow(int k) {
    CoreLayer* inner = getScrollViewLayer();
    eng::Node* row = inner && k >= 0 ? inner->getChildByTag(k) : nullptr;
    if (row && row->isVisible()) createItem(row, k);
}

// --- buttons ---

void MenuMapUnit::onGrade_B(CRSprite*) {
    if (noInit()) return;
    m_nNowGrade = nextGrade(m_nNowGrade);
    changeGradeBt();
    updateUnitScroll();
    // The selection survives a filter change, but its card can't be sold while filtered out. With
    // a free S card selected, going from all to SS turns the button off, and the next press, to S,
    // turns it on again.
    if (m_pSelOperator)
        changeEnable(m_nSellTag, m_pSelOperator->use <= 0 && matchesGrade(*m_pSelOperator));
}

void MenuMapUnit::onSkill_B(CRSprite*) {
    if (noInit()) return;
    m_nNowSkill = 1 - m_nNowSkill;
    changeSprite(m_nSkillTag, strKind("oper_btn_skill0", m_nNowSkill));
    // The panel lies outside the scroll view and needs its own redraw. The view itself isn't
    // rebuilt here, so its offset stays.
    if (eng::Node* panel = getChildByTag(m_nDrawTag))
        if (eng::Node* drawing = panel->getChildByTag(kTagRowDraw)) drawOperatorList(drawing, m_nUseRow, true, false);
    if (CoreLayer* inner = getScrollViewLayer()) inner->fateItem(true);
}

void MenuMapUnit::onGacha_B(CRSprite*) {
    if (noInit()) return;
    open<PopupGacha>(kZGacha);
}

void MenuMapUnit::onList_B(CRSprite*) {
    if (noInit()) return;
    open<PopupOperatorList>(kZList);
}

void MenuMapUnit::onSell_B(CRSprite*) {
    if (noInit() || !m_pSelOperator) return;
    if (m_pSelOperator->lock)
        open<PopupShowLock>(kZLock);
    else
        open<PopupOperatorSell>(kZSell, m_pSelOperator);
}

void MenuMapUnit::onHome_P(CRSprite*) {
    if (noInit()) return;
    if (MenuMap* m = map()) m->setOldViewSubLayer();
}

void MenuMapUnit::onSelect_B(CRSprite* sprite) {
    if (noInit() || !sprite) return;
    eng::Node* panel = getChildByTag(m_nPanelTag);
    if (!panel) return;
    const eng::Vec2 at = panel->getPosition(), p = sprite->getHitPoint();
    // Converts the hit point to panel coordinates with the origin at the top left and y growing
    // downward, as selectPanel expects. A press on the centre gives (kPanelHalfWidth,
    // kPanelHalfHeight).
    selectPanel(eng::Vec2(p.x - (at.x - kPanelHalfWidth), (at.y + kPanelHalfHeight) - p.y));
}

// The result tells pushItem whether a popup was opened; on false, the tap goes on to select the
// card.
bool MenuMapUnit::openUpgrade(OperatorInfo* card) {
    const int index = hOperatorIndexForInfo(card);
    switch (hOperatorUpgrade(*card)) {
        case 0:
        case 3: open<PopupOperatorUp>(kZUp, index); return true;
        case 1:
        case 2: open<PopupOperatorConf>(kZConf, index, -1); return true;
        default: return false;
    }
}

void MenuMapUnit::selectPanel(eng::Vec2 p) {
    OperatorInfo* card = entry(m_nUseRow);
    if (!card) return;
    if (within(p.x, 0, kFaceRight) && within(p.y, 0, kFaceBottom)) {
        open<PopupShowCard>(kZShowCard, card, -1);
        return;
    }
    if (!within(p.x, kSideLeft, kSideRight)) return;
    // Tested before the upper region, which it overlaps from 57 to 65. At y = 60 a card of grade 2
    // or higher ends here even without a changer item, while a grade 1 card falls through to the
    // upgrade.
    if (within(p.y, kLowerTop, kLowerBottom) && operatorGrade(*card) >= 2) {
        if (fItemCountFast(kItemChangers) >= 1) open<PopupOperatorSkillChanger>(kZChanger, false, -1, -1);
        return;
    }
    if (within(p.y, kUpperTop, kUpperBottom)) openUpgrade(card);
}

void MenuMapUnit::pushItem(eng::Vec2 p) {
    if (noBack()) return;
    // floor gives -1 for a negative p.y, which the range check rejects. The remainder y is the
    // position within the row; beyond kRowBottom the tap is ignored.
    const int b = int(std::floor(p.y / float(kRowPitch)));
    const float y = p.y - float(kRowPitch * b);
    if (b < 0 || b >= m_nRowCount || y < 0 || y > kRowBottom) return;
    const int j = rowEntry(b);
    OperatorInfo* card = entry(j);
    if (!card) return;
    // The regions within a row work only on the selected card. A tap that none of them takes goes
    // on below and selects the card again.
    if (card == m_pSelOperator) {
        if (within(p.x, 0, kFaceRight)) {
            open<PopupShowCard>(kZShowCard, card, -1);
            return;
        }
        if (within(p.x, kSideLeft, kSideRight) && within(y, kLowerTop, kLowerBottom) && card->use < 1) {
            fOperatorMakeToUse(hOperatorIndexForInfo(card), kUseCockpit);
            SaveManager::In()->saveOperatorInfo(1);
            // The list is set and the index found again before the redraw, since the card just put
            // in use moves from its row to the panel.
            hOperatorSetList();
            m_nUseRow = hOperatorFilterFindForUse(kUseCockpit);
            m_pSelOperator = nullptr;
            setOffsetUpdateUnitScroll();
            changeEnable(m_nSellTag, false);
            return;
        }
        if (within(p.x, kSideLeft, kSideRight) && within(y, kUpperTop, kUpperBottom) && card->use <= 1 &&
            openUpgrade(card))
            return;
    }
    if (m_pSelOperator) {
        // If the old selection is no longer in the list, find yields end, the index equals the
        // size, and entryRow answers -1, which redrawRow ignores.
        const int old = entryRow(static_cast<int>(
            std::find(filtered().begin(), filtered().end(), m_pSelOperator) - filtered().begin()));
        m_pSelOperator = nullptr;
        redrawRow(old);
    }
    m_pSelOperator = card;
    redrawRow(b);
    changeEnable(m_nSellTag, card->use < 1);
}

void MenuMapUnit::setSellBtn() {
    const OperatorInfo* s = m_pSelOperator;
    // Membership is checked before s->use is read, because the list may have changed since the
    // card was selected.
    changeEnable(m_nSellTag, s && inFilteredList(s) && s->use <= 0 && matchesGrade(*s));
}

void MenuMapUnit::addOperatorInfo(int id) {
    if (fOperatorAddInfo(id) < 0) return;
    hOperatorSetList();
    updateUnitScroll();
}

// --- popups ---

void MenuMapUnit::prePopup(MenuLayer* popup) {
    if (keepsTab(popup)) return;
    // Tells postPopup to unfold the tab; it stays false for popups that leave the tab shown.
    m_bFolded = true;
    Rapping(kFoldTime);
}

void MenuMapUnit::postRapping() {
    setVisible(false);
    removeFilm();
}

void MenuMapUnit::fixUseRow(int u) {
    if (u >= 0) {
        m_nUseRow = u;
        return;
    }
    const int owned = fOperatorFindForUse(kUseCockpit);
    if (owned < 0) {
        m_nUseRow = -1;
        return;
    }
    // The card in use is missing from the filtered list, so it goes to the front as index 0 and
    // the other entries move up by one. operatorList keeps ownership; the filtered list holds a
    // plain pointer.
    filtered().insert(filtered().begin(), SaveManager::In()->operatorList[static_cast<std::size_t>(owned)].get());
    m_nUseRow = 0;
    m_pSelOperator = nullptr;
}

void MenuMapUnit::postPopup() {
    fOperatorSortInfo();
    hOperatorSetList();
    const int u = hOperatorFilterFindForUse(kUseCockpit);
    if (!m_bFolded) {
        // The list was just set again, so a selection that has no entry left is dropped before the
        // sell button and the rows use it.
        if (m_pSelOperator && !inFilteredList(m_pSelOperator)) m_pSelOperator = nullptr;
        // The in-use row is found again in every case: the list may have
        // changed under a popup that left a selection standing.
        fixUseRow(u);
        if (!m_pSelOperator) changeEnable(m_nSellTag, false);
        setOffsetUpdateUnitScroll();
    } else {
        m_bFolded = false;
        // Cancels a fold that hasn't finished, so that postRapping can't hide the tab after it is
        // shown again.
        unschedule("_post_rapping");
        setVisible(true);
        fixUseRow(u);
        if (updateSignal) {
            updateSignal = 0;
            updateUnitScroll();
            setSellBtn();
            PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
            tutorial->getTutorialDataComapre(6, 1);
            tutorial->getTutorialDataComapre(6, 9);
            tutorial->getTutorialDataComapre(7, 5);
        } else {
            setSellBtn();
            setOffsetUpdateUnitScroll();
        }
        Popping(kPostPopKind, false);
        addFilm(0, kFilmOpacity, kFilmZ);
    }
    // Runs for folding and non-folding popups alike, so the mark follows the ticket count after
    // either kind.
    changeVisible(m_nTicketTag, fItemCountFast(kItemTickets) != 0);
}
