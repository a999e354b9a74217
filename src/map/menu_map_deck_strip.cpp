// The planes tab's strip of plane icons and the large plane picture.
#include <algorithm>

#include "app/rules/planes.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "hangar/plane_picture.h"
#include "map/menu_map_deck.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"

namespace {

constexpr int kStripZ = 15;
constexpr float kCellInset = 12, kScrollTime = 0.3f;
const eng::Vec2 kStripFrom(-294, -362), kStripTo(295, -258);
const char* const kTouchStop = "_MapDeckScrollViewTouchStop";
// The picture's rise by id family.
constexpr float kRiseSheet = 30, kRiseAnimated = 50, kRiseOther = 10;

eng::Sprite* addFrame(eng::Node* cell, const std::string& name, int z) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name);
    if (s) cell->addChild(s, z);
    return s;
}

}  // namespace

// Rebuilds the strip from nothing, so it has to run again when the filtered list changes length.
// Cells are laid out hidden and empty, tagged with their row, and createPlaneCell fills one when
// it comes into view. An empty list leaves m_nStripTag at 0 and no strip.
void MenuMapDeck::initPlaneScroll() {
    if (m_nStripTag) {
        removeChildByTag(m_nStripTag);
        m_nStripTag = 0;
    }
    m_nPlaneCount = int(SaveManager::In()->planeFilterList.size());
    if (m_nPlaneCount <= 0) return;
    m_nStripTag = addScrollView(kStripZ, kStripFrom, kStripTo, 0, float(m_nPlaneCount * kCellPitch), kCellPitch);
    auto* view = dynamic_cast<eng::ScrollView*>(getChildByTag(m_nStripTag));
    CoreLayer* inner = innerLayerOf(view);
    if (!inner) return;
    for (int i = 0; i < m_nPlaneCount; ++i) {
        eng::Node* cell = eng::Sprite::createWithSpriteFrameName("deck_list_frame");
        if (!cell) cell = eng::Sprite::create();
        cell->setAnchorPoint(eng::Vec2::ZERO);
        cell->setPosition(eng::Vec2(float(kCellPitch * i) + kCellInset, 0));
        cell->setVisible(false);
        inner->addChild(cell, 0, i);
    }
    inner->setScrollItem<MenuMapDeck>(this, &MenuMapDeck::pushPlaneCell, &MenuMapDeck::createPlaneCell,
                                      &MenuMapDeck::destroyPlaneCell);
}

// The tapped place becomes a row by dividing by the pitch: x 250 gives 250 / 118, row 2. Negative
// x is refused first because the cast cuts towards zero and would turn -50 into row 0. A tap
// beyond the last cell or on the selected plane changes nothing.
void MenuMapDeck::pushPlaneCell(eng::Vec2 p) {
    if (noBack() || noInit() || p.x < 0) return;
    const int row = int(p.x / float(kCellPitch));
    if (row >= m_nPlaneCount || row == m_nSelRow) return;
    unLoadImg();
    selectRow(row);
    updateDeck(true);
}

void MenuMapDeck::createPlaneCell(eng::Node* cell, int row) {
    // Clearing first keeps a cell that is filled twice from stacking a second set of sprites.
    cell->removeAllChildren();
    cell->setVisible(true);
    drawPlaneList(cell, row);
}

void MenuMapDeck::destroyPlaneCell(eng::Node* cell) {
    cell->setVisible(false);
    cell->removeAllChildren();
}

void MenuMapDeck::drawPlaneList(eng::Node* cell, int row) {
    const PlaneInfo* p = rowPlane(row);
    if (!cell || !p) return;
    const eng::Size& size = cell->getContentSize();
    const eng::Vec2 centre(size.width / 2, size.height / 2);
    auto place = [&](eng::Sprite* s) {
        if (s) s->setPosition(centre);
    };
    place(addFrame(cell, strFormat("deck_icon_pname_%02d", p->id), 1));
    if (p->use == 1) place(addFrame(cell, "+/deck_img_use", 2));
    if (row == m_nSelRow) place(addFrame(cell, "deck_list_select", 3));
    // The upper limit is exclusive: it is the item one past the last dismantle slot.
    if (p->use >= deckSlotItem(kDeckDevelop, 0) && p->use < deckSlotItem(kDeckDismantle, kDeckSlots))
        place(addFrame(cell, "+/deck_img_making", 3));
    if (p->level >= 1) {
        eng::Label* level = eng::Label::createWithBMFont(fontFile("deck_upgrade"), strFormat("+%d", p->level),
                                                        eng::TextHAlignment::RIGHT, 0);
        level->setAnchorPoint(eng::Vec2(1, 0.5f));
        level->setPosition(centre + eng::Vec2(36, 35));
        cell->addChild(level, 4);
    }
}

void MenuMapDeck::PlaneScrollSort(bool animated) {
    if (m_nPlaneCount <= kCellsShown) return;
    auto* view = dynamic_cast<eng::ScrollView*>(getChildByTag(m_nStripTag));
    if (!view) return;
    // Puts the selected plane third of the five shown, except near the ends. With 8 planes, row 6
    // asks for first cell 4 but is held to 3, an offset of -354. The early return above also keeps
    // the upper limit from falling below 0, which std::clamp does not allow.
    const int first = std::clamp(m_nSelRow - 2, 0, m_nPlaneCount - kCellsShown);
    const eng::Vec2 offset(-float(kCellPitch * first), view->getContentOffset().y);
    if (!animated) {
        view->setContentOffset(offset, false);
        return;
    }
    // A scroll still running is stopped and the strip fixed where it stands, and the earlier timer
    // is dropped so that it cannot switch touch back on in the middle of the new scroll.
    view->getContainer()->stopAllActions();
    view->setContentOffset(view->getContentOffset(), false);
    unschedule(kTouchStop);
    view->setTouchEnabled(false);
    notouchOn();
    view->setContentOffsetInDuration(offset, kScrollTime);
    // The tag is captured, not the view, because the strip may be rebuilt during the 0.3 seconds;
    // if the lookup then finds nothing, only notouchOff runs.
    const int tag = m_nStripTag;
    scheduleOnce(
        [this, tag](float) {
            if (auto* v = dynamic_cast<eng::ScrollView*>(getChildByTag(tag))) v->setTouchEnabled(true);
            notouchOff();
        },
        kScrollTime, kTouchStop);
}

void MenuMapDeck::initPlaneAni() {
    eng::Node* holder = getChildByTag(m_nPictureTag);
    eng::Node* plane = holder ? holder->getChildByTag(kTagPlane) : nullptr;
    if (!plane) return;
    clearPlanePicture(plane);
    const PlaneInfo* p = rowPlane(m_nSelRow);
    if (!p) return;
    const int id = p->id;
    const float rise = id <= 5 ? kRiseSheet : id >= 20 ? kRiseAnimated : kRiseOther;
    plane->setPosition(eng::Vec2(0, rise));
    // The sheet the picture holds is released before another one is taken.
    if (m_nPictureSheet >= 0 && m_nPictureSheet != id) unLoadImg();
    const bool hadSheet = m_nPictureSheet == id;
    // Redrawing the same plane gives back the earlier hold first, so that one later unLoadImg
    // matches what addPlanePicture takes.
    if (hadSheet) releasePlanePicture(id);
    addPlanePicture(plane, id);
    m_nPictureSheet = planeHasSheet(id) ? id : -1;
}

// Resetting to -1 makes a repeated call do nothing, and tells initPlaneAni after a tap that no
// sheet is left to release.
void MenuMapDeck::unLoadImg() {
    if (m_nPictureSheet < 0) return;
    releasePlanePicture(m_nPictureSheet);
    m_nPictureSheet = -1;
}
