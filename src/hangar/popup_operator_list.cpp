/*
 * Shows the owned operators that pass the filters in two columns and handles selecting them and
 * putting them in use. hOperatorSetList fills SaveManager's operatorFilterList, initListScroll
 * lays out one row node for every two entries, and the scroll layer calls back into createItem,
 * destroyItem and pushItem. Each filter or sort change flips a static setting and runs
 * initListScroll again. initList must come first, because initListScroll switches the empty-list
 * label it creates.
 */
#include "hangar/popup_operator_list.h"

#include <cmath>

#include "app/core/plist_registry.h"
#include "app/rules/list_views.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/card_parts.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_show_card.h"
#include "infinite/menu_infinite.h"
#include "platform/base/log.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"

namespace {

const char* const kSheet = "ihd/43_oper_list";
constexpr int kEmptyMessage = 153;
constexpr float kEmptySize = 25, kFillInset = 10, kFilmTime = 0.24f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1, kFillZ = 99, kBoxZ = 100, kButtonZ = 110, kListZ = 120;
constexpr int kCentred = 5;
const eng::Vec2 kListFrom(-295, -395), kListTo(295, 324);
// The row centre follows from the tap sizes: 15 + 272 / 2 = 151 across and 15 + 120 / 2 = 75 down.
// The right column lies 287 further on and ends at 287 + 272 = 559. The tap height of 120 is the
// row pitch of 135 less the top margin of 15.
constexpr float kRowX = 151, kRowTop = 75, kRightX = 287, kTopMargin = 15;
constexpr float kLeft = 15, kEntryWidth = 272, kRightFrom = 287, kRightTo = 559, kFaceWidth = 115, kTapBottom = 120;
// The bar tags equal the column number, because drawOperatorList finds the bar by index % 2.
constexpr int kTagLeftBar = 0, kTagRightBar = 1, kTagEntries = 2;

std::vector<OperatorInfo*>& filtered() { return SaveManager::In()->operatorFilterList; }

eng::Sprite* part(eng::Node* node, const std::string& frame, int z, eng::Vec2 p) {
    return addRowPart(node, frame, z, p, "PopupOperatorList");
}

}  // namespace

PopupOperatorList::~PopupOperatorList() {
    // The box tag is set by initList, after the sheet was loaded, so it tells whether there is
    // anything to unload.
    if (m_nBoxTag) unloadPList(kSheet);
}

bool PopupOperatorList::init() {
    if (!MenuLayer::init(kId, true)) return false;
    m_pSelOperator = nullptr;
    return true;
}

void PopupOperatorList::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    loadPList(kSheet);
    initList();
    initListScroll();
    addButtonCenter("oper_list_btn_home", kButtonZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    if (CoreLayer* inner = getScrollViewLayer()) inner->fateItem(true);
    Popping(4, true);
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
}

void PopupOperatorList::initList() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    m_nBoxTag = addSpriteCenter("oper_list_box", kBoxZ);
    addFill(m_nBoxTag, kFillInset, kFillZ);
    m_nGradeTag = addButtonCenter("oper_list_btn_grade1", kButtonZ, nullptr, crButton(&PopupOperatorList::onGrade_B));
    // The settings are static, so a reopened list has to draw its buttons from their current
    // values.
    m_nSkillTag = addButtonCenter(strKind("oper_list_btn_skill0", m_nSkill), kButtonZ, nullptr,
                                  crButton(&PopupOperatorList::onSkill_B));
    m_nLockTag = addButtonCenter(strKind("oper_list_btn_lock0", m_nLock), kButtonZ, nullptr,
                                 crButton(&PopupOperatorList::onLock_B));
    m_nLevelTag = addButtonCenter(m_nLevelUpdown ? "oper_list_btn_level_up" : "oper_list_btn_level_down", kButtonZ,
                                  nullptr, crButton(&PopupOperatorList::onLevelUpDown_B));
    const char* text = MessageText ? MessageText[kEmptyMessage] : "";
    m_nEmptyLabel = CoreLayer::addLabelCenter(text, kEmptySize, m_nBoxTag, kCentred, {}, {}, kCentred);
    changeLabelVisible(m_nBoxTag, m_nEmptyLabel, false);
}

void PopupOperatorList::initListScroll() {
    // The list is filtered again before it is counted. m_nCount has to match it from here on,
    // since pushItem relies on that count for its index.
    hOperatorSetList();
    if (m_nListTag) removeChildByTag(m_nListTag);
    m_nListTag = m_nScrollTag = 0;
    m_nCount = static_cast<int>(filtered().size());
    changeLabelVisible(m_nBoxTag, m_nEmptyLabel, m_nCount == 0);
    if (m_nCount == 0) return;
    const int n = rows();
    // Seven operators give 4 rows and a height of 4 * 135 + 15 = 555. Positions count up from the
    // bottom, so row 0 is placed at 555 - 75 = 480 and row 3 at 75.
    m_nListTag = m_nScrollTag =
        addScrollView(kListZ, kListFrom, kListTo, float(n * kRowPitch) + kTopMargin, 0, kRowPitch);
    CoreLayer* inner = getScrollViewLayer();
    if (!inner) return;
    const float top = inner->getContentSize().height;
    for (int i = 0; i < n; ++i) {
        eng::Node* row = eng::Node::create();
        row->setPosition(eng::Vec2(kRowX, top - (kRowTop + float(kRowPitch * i))));
        for (int t : {kTagLeftBar, kTagRightBar}) {
            eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName("oper_list_bar");
            // An empty sprite stands in for a missing frame, so the calls on the bar below always
            // have an object.
            if (!bar) bar = eng::Sprite::create();
            if (t == kTagRightBar) bar->setPosition(eng::Vec2(kRightX, 0));
            row->addChild(bar, 0, t);
        }
        // The entries get a node of their own, so they can be cleared and redrawn while the two
        // bars stay.
        row->addChild(eng::Node::create(), 1, kTagEntries);
        row->setVisible(false);
        inner->addChild(row, 0, i);
    }
    inner->setScrollItem<PopupOperatorList>(this, &PopupOperatorList::pushItem, &PopupOperatorList::createItem,
                                            &PopupOperatorList::destroyItem);
}

eng::Label* PopupOperatorList::addLabelCenter(const std::string& text, const std::string& font, eng::Node* node,
                                              int alignment, eng::Vec2 position) {
    if (!node) return nullptr;
    eng::Label* label = eng::Label::createWithBMFont(font, text, eng::TextHAlignment::CENTER, 0);
    if (!label) return nullptr;
    // Alignment 5 gives 4 / 8 and 1 / 2, an anchor of 0.5 on both axes, which is the centre.
    label->setAnchorPoint(eng::Vec2(float(alignment & 12) / 8, float(alignment & 3) / 2));
    label->setPosition(position);
    node->addChild(label, 1);
    return label;
}

void PopupOperatorList::drawOperatorList(eng::Node* node, int index, eng::Vec2 offset) {
    if (!node || index < 0 || index >= static_cast<int>(filtered().size())) return;
    OperatorInfo* card = filtered()[static_cast<std::size_t>(index)];
    const eng::Vec2 face = offset + coverSprite("+/oper_list_face");
    part(node, strKind("oper_face00", hOperatorFaceForInfo(*card)), 1, face);
    part(node, "+/oper_list_bar_name", 2, offset + coverSprite("+/oper_list_bar_name"));
    // The last two digits of the id pick the name picture, counted from 0: an id ending in 05 uses
    // number 4.
    part(node, strKind("oper_name00", card->id % 100 - 1), 3, offset + coverSprite("+/oper_list_name"));
    part(node, strKind("oper_grade0", operatorGrade(*card)), 3, offset + coverSprite("+/oper_list_grade"));
    addLabelCenter(strFormat("l%d", card->level), fontFile("oper_level"), node, kCentred,
                   offset + eng::Vec2(104, -45));
    if (card->use == kUseCockpit)
        part(node, "+/oper_list_img_sel", 4, offset + coverSprite("+/oper_list_img_sel"));
    else if (card->use >= 2)
        part(node, "+/oper_list_img_make", 4, offset + coverSprite("+/oper_list_img_make"));
    // Both marks take the same place on the face, so the lock wins and a locked newcomer shows no
    // new mark.
    if (card->lock)
        part(node, "oper_face_lock", 5, face);
    else if (card->use == kUseAddedLast)
        part(node, "oper_face_new", 5, face);
    // The bars are siblings of the entries node, hence the step up to the row. The selection is
    // only compared as a pointer here, never read through.
    if (eng::Node* row = node->getParent())
        if (auto* bar = dynamic_cast<eng::Sprite*>(row->getChildByTag(index % 2)))
            bar->setSpriteFrame(card == m_pSelOperator ? "oper_list_bar_sel" : "oper_list_bar");
}

void PopupOperatorList::createItem(eng::Node* row, int k) {
    eng::Node* entries = row->getChildByTag(kTagEntries);
    if (!entries) return;
    // A row can be filled more than once, so old entries are removed first or they would pile up.
    entries->removeAllChildren();
    row->setVisible(true);
    if (k < 0 || k >= rows()) return;
    drawOperatorList(entries, 2 * k, eng::Vec2::ZERO);
    // With 7 operators the last row holds entry 6 alone: 7 < 7 fails, and the right bar is hidden.
    const bool right = 2 * k + 1 < m_nCount;
    if (eng::Node* bar = row->getChildByTag(kTagRightBar)) bar->setVisible(right);
    if (right) drawOperatorList(entries, 2 * k + 1, eng::Vec2(kRightX, 0));
}

void PopupOperatorList::destroyItem(eng::Node* row) {
    row->setVisible(false);
    if (eng::Node* entries = row->getChildByTag(kTagEntries)) entries->removeAllChildren();
}

void PopupOperatorList::pushItem(eng::Vec2 p) {
    if (noBack()) return;
    const float x = p.x - kLeft;
    // A tap at (400, 300) gives x = 385, row 2 and y = 300 - 270 - 15 = 15. It falls in the right
    // column and means entry 5. A negative y is the margin above an entry, and x between 272 and
    // 287 is the gap between the columns; both are ignored.
    const int r = int(std::floor(p.y / float(kRowPitch)));
    const float y = p.y - float(kRowPitch * r) - kTopMargin;
    if (r < 0 || y < 0 || y > kTapBottom || r >= rows()) return;
    int e;
    // The left entry needs no count check, as every row below rows() has one; the right one may be
    // absent in the last row.
    if (x >= 0 && x <= kEntryWidth)
        e = 2 * r;
    else if (x >= kRightFrom && x <= kRightTo && 2 * r + 1 < m_nCount)
        e = 2 * r + 1;
    else
        return;
    OperatorInfo* card = filtered()[static_cast<std::size_t>(e)];
    const float faceFrom = e % 2 ? kRightFrom : 0;
    // The order of the cases matters. The face of the selected operator is tested before the
    // general second tap, which would otherwise put it in use. An operator whose use is 2 or more
    // can be neither selected nor moved to the cockpit.
    if (card == m_pSelOperator && x >= faceFrom && x < faceFrom + kFaceWidth) {
        addPopup(eng::createAutoreleased<PopupShowCard>(card, -1), kZShowCard);
    } else if (card->use >= 2) {
        return;
    } else if (card == m_pSelOperator) {
        // The old holder is cleared before the new one is marked; the other way round, the new
        // mark would be cleared too.
        fOperatorClearToUse(kUseCockpit);
        card->use = kUseCockpit;
        SaveManager::In()->saveOperatorInfo(1);
        // The operator scroll is rebuilt only when the layer beneath is a MenuInfinite; elsewhere
        // the cast gives null and nothing more happens.
        if (auto* hub = dynamic_cast<MenuInfinite*>(getLayer())) hub->initOperatorScroll();
    } else {
        m_pSelOperator = card;
    }
    // The bars show the selection, so the rows are refreshed after a change.
    if (CoreLayer* inner = getScrollViewLayer()) inner->fateItem(true);
}

// --- buttons ---

void PopupOperatorList::onLock_B(CRSprite*) {
    if (noInit()) return;
    m_nLock = m_nLock ? 0 : 1;
    changeSprite(m_nLockTag, strKind("oper_list_btn_lock0", m_nLock));
    initListScroll();
}

void PopupOperatorList::onLevelUpDown_B(CRSprite*) {
    if (noInit()) return;
    m_nLevelUpdown = m_nLevelUpdown ? 0 : 1;
    changeSprite(m_nLevelTag, m_nLevelUpdown ? "oper_list_btn_level_up" : "oper_list_btn_level_down");
    initListScroll();
}

void PopupOperatorList::onGrade_B(CRSprite*) {
    // The tag lookup keeps a second press from stacking another grade panel over the first.
    if (noInit() || getChildByTag(kTagGradePanel)) return;
    if (auto* panel = eng::createAutoreleased<PopupOperatorListGrade>())
        addChild(panel, kTagGradePanel, kTagGradePanel);
}

void PopupOperatorList::onSkill_B(CRSprite*) {
    // Serves both directions. A press turns 1 to 0, removes the grade panel and opens the skill
    // panel; the call from postPopup turns 0 back to 1, which restores the button picture and
    // opens nothing.
    m_nSkill = m_nSkill ? 0 : 1;
    changeSprite(m_nSkillTag, strKind("oper_list_btn_skill0", m_nSkill));
    removeChildByTag(kTagGradePanel);
    if (m_nSkill == 0) addPopup(eng::createAutoreleased<PopupOperatorListSkill>(), kZSkillPanel);
}

void PopupOperatorList::setAnGrade(int g) {
    // Entry 0 is unused, so numbers start at 1 and anything outside the range leaves the filters
    // alone.
    if (g < 1 || g > 4) return;
    m_anGrade[std::size_t(g)] = m_anGrade[std::size_t(g)] ? 0 : 1;
    initListScroll();
}

void PopupOperatorList::setAnSkill(int b) {
    if (b < 1 || b > 16) return;
    m_anSkillBtEnable[std::size_t(b)] = m_anSkillBtEnable[std::size_t(b)] ? 0 : 1;
    initListScroll();
}

void PopupOperatorList::postPopup() {
    if (updateSignal) {
        // Cleared before the button is switched back; left set, the next popup to close would flip
        // it again and reopen the skill panel.
        updateSignal = 0;
        onSkill_B(nullptr);
        return;
    }
    // After any other popup the operators may have changed, so the list is filtered and built
    // anew.
    initListScroll();
}
