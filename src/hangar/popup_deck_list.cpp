/*
 * Lists the owned planes that pass the current filter in two columns and puts one in use when it
 * is tapped a second time. The switch handlers flip a static switch, change the button's picture
 * and call initList, which rebuilds the scroll view with empty, hidden row nodes. createRow and
 * destroyRow fill and empty those rows, while pushRow turns a touch into an entry. m_pSelected
 * joins the two sides: pushRow sets it, drawCell compares it by pointer, and it is kept when the
 * list is rebuilt.
 */
#include "hangar/popup_deck_list.h"

#include "app/core/plist_registry.h"
#include "app/rules/deck_state.h"
#include "app/rules/list_views.h"
#include "app/rules/planes.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "hangar/deck_setup_common.h"
#include "hangar/deck_slots.h"
#include "infinite/menu_infinite.h"
#include "map/menu_map.h"
#include "map/menu_map_deck.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"

namespace {

const char* const kSheets[] = {"ihd/65_deckList", "ihd/65_deckListName"};
const char* const kGroupFrames[] = {"plane_list_btn_upgrade9_0", "plane_list_btn_upgrade0_0", "plane_list_btn_max0"};
constexpr int kZ = 10, kBarTag = 1, kContentTag = 2, kSecondBarTag = 3;
constexpr float kSecondX = 287;

const char* orderFrame() {
    return PopupDeckList::m_nUpgradeUpdown ? "plane_list_btn_upgrade_up" : "plane_list_btn_upgrade_down";
}

eng::Sprite* addFrame(eng::Node* into, const std::string& name, int z, eng::Vec2 at) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name);
    if (!s) return nullptr;
    s->setPosition(at);
    into->addChild(s, z);
    return s;
}

// Gives the position in the full owned list, which differs from the row entry once a filter hides
// planes; -1 if the pointer is not in it.
int ownedIndex(const PlaneInfo* p) {
    const auto& planes = SaveManager::In()->planeList;
    for (std::size_t i = 0; i < planes.size(); ++i)
        if (planes[i].get() == p) return int(i);
    return -1;
}

}  // namespace

bool PopupDeckList::init() {
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    m_pSelected = nullptr;
    return true;
}

PopupDeckList::~PopupDeckList() {
    // The frame tag is set only after the sheets are loaded, so a popup destroyed before its
    // transition ended unloads nothing.
    if (m_nFrameTag)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

void PopupDeckList::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    for (const char* sheet : kSheets) loadPList(sheet);
    addButtonWhole(nullptr, crButton(&PopupDeckList::onClose));
    m_nFrameTag = addSpriteCenter("plane_list_box", 1);
    // onGroup_B reaches button g as m_nGroupTag + g, so the three have to be created one after
    // another with nothing made between them.
    for (int g = 0; g < 3; ++g) {
        const int tag = addButtonCenter(strKind(kGroupFrames[g], m_baList[std::size_t(g)]), kZ, nullptr,
                                        crButton(&PopupDeckList::onGroup_B));
        if (g == 0) m_nGroupTag = tag;
    }
    m_nLockTag = addButtonCenter(strKind("plane_list_btn_lock0", m_nLock), kZ, nullptr, crButton(&PopupDeckList::onLock_B));
    m_nOrderTag = addButtonCenter(orderFrame(), kZ, nullptr, crButton(&PopupDeckList::onOrder_B));
    m_nEmptyTag = m_nFrameTag;
    m_nEmptyLabel = addLabelCenter(deck_setup::message(153), 25, m_nFrameTag, 5, {}, {}, 5);
    changeLabelVisible(m_nFrameTag, m_nEmptyLabel, false);
    initList();
    addButtonCenter("deck_list_btn_close", kZ + 2, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    openDeckPopup(this, true);
}

void PopupDeckList::initList() {
    // The count below is taken from planeFilterList, so the filter has to run first.
    hPlaneSetList();
    // The old view goes before the empty check; otherwise a filter that matches nothing would
    // leave the earlier rows on screen.
    if (m_nListTag) {
        removeChildByTag(m_nListTag);
        m_nListTag = 0;
    }
    m_nCount = int(SaveManager::In()->planeFilterList.size());
    if (m_nCount == 0) {
        changeLabelVisible(m_nFrameTag, m_nEmptyLabel, true);
        return;
    }
    changeLabelVisible(m_nFrameTag, m_nEmptyLabel, false);
    // Rounds up so that an odd last plane gets a row: 5 planes give 3 rows and a height of 3 * 130
    // + 10 = 400.
    const int rows = (m_nCount + 1) / 2;
    const float height = float(rows * kRowPitch + 10);
    m_nListTag = addScrollView(kZ, eng::Vec2(-295, -330), eng::Vec2(295, 250), height, 0, kRowPitch);
    CoreLayer* inner = innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nListTag)));
    if (!inner) return;
    for (int r = 0; r < rows; ++r) {
        eng::Node* row = eng::Node::create();
        // Content y runs upwards, so row 0 is the highest. With a height of 400 the rows sit at
        // 330, 200 and 70, each the centre of a 120-high cell below a gap of 10.
        row->setPosition(eng::Vec2(0, height - float(r * kRowPitch) - 10 - 60));
        row->setVisible(false);
        inner->addChild(row, 0, r);
    }
    inner->setScrollItem<PopupDeckList>(this, &PopupDeckList::pushRow, &PopupDeckList::createRow,
                                        &PopupDeckList::destroyRow);
}

void PopupDeckList::drawCell(eng::Node* row, int entry, float x) {
    const PlaneInfo* p = MenuMapDeck::rowPlane(entry);
    if (!p) return;
    eng::Node* cell = eng::Node::create();
    cell->setPosition(eng::Vec2(x, 0));
    // The cell tags come to 2 and 12, clear of the bar tags 1 and 3 in the same row.
    row->addChild(cell, 1, kContentTag + entry % 2 * 10);
    const eng::Vec2 centre(kCellWidth / 2.0f, 0);
    addFrame(cell, strFormat("+/deck_list_img_pname%02d", p->id), 1, centre);
    addFrame(cell, "+/deck_list_bar_name", 1, centre);
    addFrame(cell, strFormat("+/deck_list_txt_pname%02d", p->id), 2, centre);
    addFrame(cell, "+/deck_list_img_sh_list", 2, centre);
    if (p->use == 1) addFrame(cell, "+/deck_list_img_sel", 3, centre);
    if (p->use > 1) addFrame(cell, "+/deck_list_img_make", 3, centre);
    eng::Label* level = eng::Label::createWithBMFont(fontFile("deck_upgrade"), strFormat("+%d", p->level),
                                                     eng::TextHAlignment::CENTER, 0);
    level->setPosition(centre + eng::Vec2(100, -25));
    cell->addChild(level, 4);
    // createRow has to add the bars before it calls drawCell, or the selected plane gets no
    // highlight here.
    if (auto* bar = dynamic_cast<eng::Sprite*>(row->getChildByTag(entry % 2 ? kSecondBarTag : kBarTag))) {
        eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(
            p == m_pSelected ? "deck_list_bar_sel" : "deck_list_bar");
        if (f) bar->setSpriteFrame(f);
    }
}

void PopupDeckList::createRow(eng::Node* row, int i) {
    row->removeAllChildren();
    row->setVisible(true);
    for (int side = 0; side < 2; ++side) {
        eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName("deck_list_bar");
        // An empty sprite stands in for a missing frame because the bar is used without a null
        // check here and at the end of the method.
        if (!bar) bar = eng::Sprite::create();
        bar->setAnchorPoint(eng::Vec2(0, 0.5f));
        bar->setPosition(eng::Vec2(side ? kSecondX : 0, 0));
        row->addChild(bar, 0, side ? kSecondBarTag : kBarTag);
    }
    drawCell(row, 2 * i, 0);
    // With 5 planes, row 2 has entry 4 on the left, and entry 5 does not exist, so the right bar
    // is hidden.
    if (2 * i + 1 < m_nCount)
        drawCell(row, 2 * i + 1, kSecondX);
    else
        row->getChildByTag(kSecondBarTag)->setVisible(false);
}

void PopupDeckList::destroyRow(eng::Node* row) {
    row->setVisible(false);
    row->removeAllChildren();
}

void PopupDeckList::pushRow(eng::Vec2 p) {
    if (noBack() || noInit()) return;
    const int row = int(p.y / float(kRowPitch));
    // Takes off the gap above the cell: a touch at 145 gives row 1 and y 5, while one at 135 gives
    // row 1 and y -5 and is dropped.
    const float y = p.y - float(kRowPitch * row) - 10;
    if (row < 0 || y < 0 || y > 120 || row >= (m_nCount + 1) / 2) return;
    int entry = -1;
    if (p.x >= 0 && p.x <= kCellWidth)
        entry = 2 * row;
    else if (p.x > kCellWidth && p.x <= 589)
        entry = 2 * row + 1;
    // Drops a touch on the hidden right half of an odd last row.
    if (entry < 0 || entry >= m_nCount) return;
    PlaneInfo* plane = MenuMapDeck::rowPlane(entry);
    // A plane whose use is above 1 is held by a job and can be neither selected nor put in use.
    if (!plane || plane->use > 1) return;
    // The first tap only selects. A second tap on the same plane puts it in use, provided the
    // running layer is the map with its planes tab or the infinite menu.
    if (plane != m_pSelected) {
        m_pSelected = plane;
    } else {
        // g_nSelPlane counts in the full owned list, so the filtered entry number cannot be used
        // for it.
        const int i = ownedIndex(plane);
        MenuLayer* running = getLayer();
        auto* map = dynamic_cast<MenuMap*>(running);
        auto* tab = map ? dynamic_cast<MenuMapDeck*>(map->getChildByTag(MenuMap::kTagDeck)) : nullptr;
        auto* infinite = dynamic_cast<MenuInfinite*>(running);
        if (tab || infinite) {
            g_nSelPlane = i;
            fPlaneMakeToUse(i, 1);
            SaveManager::In()->savePlaneInfo(1);
            if (tab)
                tab->setPlaneInfo();
            else
                infinite->initFighterScroll();
        }
    }
    if (CoreLayer* inner = innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nListTag)))) inner->fateItem(true);
}

void PopupDeckList::onGroup_B(CRSprite* sprite) {
    if (noInit()) return;
    const int g = pushButton(m_nGroupTag, sprite);
    // The offset indexes a three-entry array next, so anything outside 0 to 2 has to stop here.
    if (g < 0 || g > 2) return;
    auto& on = m_baList[std::size_t(g)];
    on = on ? 0 : 1;
    changeSprite(m_nGroupTag + g, strKind(kGroupFrames[g], on));
    initList();
}

void PopupDeckList::onLock_B(CRSprite*) {
    if (noInit()) return;
    m_nLock = m_nLock ? 0 : 1;
    changeSprite(m_nLockTag, strKind("plane_list_btn_lock0", m_nLock));
    initList();
}

void PopupDeckList::onOrder_B(CRSprite*) {
    if (noInit()) return;
    m_nUpgradeUpdown = m_nUpgradeUpdown ? 0 : 1;
    changeSprite(m_nOrderTag, orderFrame());
    initList();
}

void PopupDeckList::onClose(CRSprite*) {
    if (noInit()) return;
    closeDeckPopup(this);
}
