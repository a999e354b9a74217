/*
 * Presents the owned planes one at a time and starts the actions on the selected one: putting it
 * to use, developing, upgrading or dismantling. The selection is a row of the save's filtered list
 * together with a pointer to the record, and a rebuilt list needs a new selection, then a new
 * strip, then updateDeck. Job presses pass their choice to the popups through the globals
 * g_nDeckType, g_nSelPlane and g_nSelSlot. Opening a popup other than the tutorial folds the tab
 * away and hides it; closing it rebuilds the list and finds the selected plane again by its
 * pointer.
 */
#include "map/menu_map_deck.h"

#include <algorithm>
#include <string>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/deck_state.h"
#include "app/rules/list_views.h"
#include "app/rules/planes.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/deck_slots.h"
#include "hangar/plane_picture.h"
#include "hangar/popup_deck_development.h"
#include "hangar/popup_deck_list.h"
#include "hangar/popup_deck_progress.h"
#include "hangar/popup_deck_remodeling_decomposition.h"
#include "hangar/popup_show_plane.h"
#include "map/menu_map.h"
#include "map/menu_map_ui.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"
#include "platform/base/log.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_instant.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/sprite.h"
#include "play/video/czemgrp.h"
#include "save/save_manager.h"
#include "shop/popup_show_lock.h"

namespace {

constexpr int kTutorialFlags = 23, kArrowFlags = 43;  // userInfo: tutorial flag n at 23 + n, arrow flag k at 43 + k
constexpr int kTicketItem = 19, kPieceItem = 20;
constexpr int kSoundFlight = 798;
constexpr float kFilmTime = 0.44f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 0;
constexpr float kPressScale = 1.01f;
constexpr float kBobTime = 1.55f, kBobRate = 1.8f, kBobDistance = 9, kPictureDrop = 20;
constexpr int kZ = 10, kPictureZ = 20, kTipZ = 40;
const char* const kSheets[] = {"ihd/61_deck", "ihd/66_deckplane", "ihd/94_planeicon"};
const char* const kTooLow = "Select an aircraft that is not in use/upgrade/dismantle.";

bool tutorialDone(int n) { return userInfo[kTutorialFlags + n] != 0; }
bool arrowFlag(int k) { return userInfo[kArrowFlags + k] != 0; }
const char* lang() { return GameManager::In()->getLanguageFolderCode().c_str(); }

// A plane's use field is 0 when it is free, 1 when it is the plane in use, and otherwise the item
// index of the job slot holding it. The test covers slots 0 to kDeckSlots - 1 of the upgrade
// block; the end is excluded.
bool inUpgradeJob(int u) { return u >= deckSlotItem(kDeckUpgrade, 0) && u < deckSlotItem(kDeckUpgrade, kDeckSlots); }
bool inDismantleJob(int u) {
    return u >= deckSlotItem(kDeckDismantle, 0) && u < deckSlotItem(kDeckDismantle, kDeckSlots);
}

// The owned-list position of a record, or -1.
int ownedIndexOf(const PlaneInfo* p) {
    // Records are compared by address, so two planes with the same id stay apart. The result is a
    // position in planeList, which is not the same as a row of planeFilterList.
    const auto& planes = SaveManager::In()->planeList;
    for (std::size_t i = 0; i < planes.size(); ++i)
        if (planes[i].get() == p) return int(i);
    return -1;
}

// An empty holder at a point of the layer (its home kept in its anchor point, as the toolkit's holders do).
int addHolder(CoreLayer* layer, int z, eng::Vec2 at) {
    const int tag = layer->addNodeCenter(z, {});
    if (eng::Node* n = layer->getChildByTag(tag)) {
        n->setPosition(at);
        n->setAnchorPoint(at);
    }
    return tag;
}

// Null when the current layer is not the map, so callers test the result before using it.
MenuMap* runningMap() { return dynamic_cast<MenuMap*>(MenuLayer::getLayer()); }

template <class T, class... A>
void openPopup(int z, A... args) {
    MenuLayer::addPopup(eng::createAutoreleased<T>(args...), z);
}

}  // namespace

// Callers may pass an unchecked row: one outside the list, or any row of an empty list, gives
// null.
PlaneInfo* MenuMapDeck::rowPlane(int row) {
    const auto& list = SaveManager::In()->planeFilterList;
    return row >= 0 && row < int(list.size()) ? list[std::size_t(row)] : nullptr;
}

// Moves the plane in use to the front: A, B, U becomes U, A, B. Removing it before inserting
// avoids a duplicate, and a plane absent from the filtered list is still added. Without a plane in
// use the list keeps its order.
void MenuMapDeck::insertPlane() {
    SaveManager* save = SaveManager::In();
    const int use = fPlaneFindForUse(1);
    if (use < 0) return;
    PlaneInfo* p = save->planeList[std::size_t(use)].get();
    auto& list = save->planeFilterList;
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
    list.insert(list.begin(), p);
}

// Old row numbers may point to other planes after this, so the selection has to be set again.
void MenuMapDeck::rebuildList() {
    hPlaneSetList();
    insertPlane();
    m_nPlaneCount = int(SaveManager::In()->planeFilterList.size());
}

// Sets row and pointer together; the pointer is null when the row does not exist.
void MenuMapDeck::selectRow(int row) {
    m_nSelRow = row;
    m_pSelPlane = rowPlane(row);
}

bool MenuMapDeck::init() {
    if (!MenuLayer::init(kId, true)) return false;
    initOn();
    for (const char* sheet : kSheets) loadPList(sheet);
    rebuildList();
    selectRow(0);
    // Comes after the default selection because the lesson may replace row 0 with another plane.
    tutorialChoice();
    return true;
}

MenuMapDeck::~MenuMapDeck() {
    for (const char* sheet : kSheets) unloadPList(sheet);
    unLoadImg();
}

void MenuMapDeck::tutorialChoice() {
    const PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
    if (tutorialDone(11) || tutorial->chapter != 11 || tutorial->step != 5) return;
    // Searches from the last row upwards for a free plane with id 21 or 0, so the one furthest
    // down the list is taken and a plane in use or in a job is passed over.
    for (int row = m_nPlaneCount - 1; row >= 0; --row) {
        const PlaneInfo* p = rowPlane(row);
        if (p->use == 0 && (p->id == 21 || p->id == 0)) {
            selectRow(row);
            return;
        }
    }
    // Nothing to dismantle in the lesson: it counts as done.
    userInfo[kTutorialFlags + 11] = 1;
    SaveManager::In()->saveDataStruct();
}

void MenuMapDeck::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // The order matters: initDeck creates the widgets whose tags updateDeck changes, and the strip
    // has to be there before it is sorted.
    initDeck();
    initPlaneScroll();
    updateDeck(false);
    const int close = addButtonCenter("deck_btn_close", kZ, nullptr, crButton(&MenuMapDeck::onHome_P));
    changeEffectSoundNum(close, 0);
    MenuMap* map = runningMap();
    Popping(map ? map->m_nPopKind : 4, true);
    initOff();
    changeSundryNewMark();
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
    // prePopup stops this sound and postPopup starts it again.
    EffectPlayNew(kSoundFlight, true);
    tutorialChecks();
    showTutoArrow();
}

void MenuMapDeck::tutorialChecks() {
    PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
    // Flag 18 set with flag 9 still clear starts lesson 9 from its first step. The second test
    // asks for chapter 11, so it serves a lesson that was already running on entry.
    if (tutorialDone(18) && !tutorialDone(9)) {
        tutorial->chapter = 9;
        tutorial->step = 1;
        openPopup<PopupTutorial>(MenuMap::kZTutorial);
    }
    if (tutorial->getTutorialData(tutorial->chapter, tutorial->step) && tutorial->chapter == 11 &&
        tutorial->step == 5 && !tutorialDone(11))
        openPopup<PopupTutorial>(MenuMap::kZTutorial);
}

void MenuMapDeck::initDeck() {
    addSpriteCenter("deck_box_title", 1);
    addSpriteCenter("deck_box", 1);
    addSpriteCenter(strFormat("%s/deck_txt_title", lang()), 2);
    // The scale is a static shared with other sprites, so the old value is kept and put back at
    // the end of the method.
    const float saved = CRSprite::m_scaleBigger;
    CRSprite::m_scaleBigger = kPressScale;
    // The three buttons are added before their texts and marks so that their tags follow one
    // another: onHammer_B passes just the first tag to pushButton and takes the result as the
    // job's index.
    for (int i = 0; i < 3; ++i)
        m_anJobTag[std::size_t(i)] =
            addButtonCenter(strFormat("deck_btn_func%d", i + 1), kZ, crButton(&MenuMapDeck::onHammer_B), nullptr);
    for (int i = 0; i < 3; ++i) {
        addSpriteCenter(strFormat("%s/deck_txt_func%d", lang(), i + 1), kZ + 1);
        m_anJobNewTag[std::size_t(i)] = addSpriteCenter(strFormat("deck_new_sundry_func%d", i + 1), kZ + 2);
    }
    // Matches the two greyed buttons below until updatePlaneDeck works out the real state.
    m_abJobEnable = {true, false, false};
    changeGrayscale(m_anJobTag[1]);
    changeGrayscale(m_anJobTag[2]);
    m_nLeftTag = addButtonCenter("deck_btn_left", kZ, nullptr, crButton(&MenuMapDeck::onArrow_B));
    m_nRightTag = addButtonCenter("deck_btn_right", kZ, nullptr, crButton(&MenuMapDeck::onArrow_B));
    m_nUseTag = addButtonCenter("deck_img_inuse", kZ, nullptr, crButton(&MenuMapDeck::onUse_B));
    changeEnable(m_nUseTag, false);
    m_nUseLabelTag = addSpriteCenter(strFormat("%s/deck_txt_inuse", lang()), kZ + 1);
    m_nPlaceTag = addHolder(this, kZ + 1, CZEMGrp::ptMenuCenter + eng::Vec2(0, -210));
    m_nPlaceLabel = addLabelCenter("", 18, m_nPlaceTag, 5, {}, {}, 5);
    addButtonCenter("deck_btn_list", kZ, nullptr, crButton(&MenuMapDeck::onList_B));
    m_nLevelTag = addSpriteCenter("deck_btn_up", kZ);
    m_nLevelLabel = addLabelCenter("+0", fontFile("deck_upgrade"), m_nLevelTag, 5, {});
    addSpriteCenter("deck_img_namebox", kZ);
    m_nNameTag = addSpriteCenter("deck_txt_pname_00", kZ + 1);
    addSpriteCenter("deck_img_stage", kZ - 1);

    // The picture: a bobbing holder with the plane inside and a wide touch over it.
    m_nPictureTag = addHolder(this, kPictureZ, CZEMGrp::ptMenuCenter - eng::Vec2(0, kPictureDrop));
    m_vPictureHome = CZEMGrp::ptMenuCenter - eng::Vec2(0, kPictureDrop);
    eng::Node* holder = getChildByTag(m_nPictureTag);
    eng::Node* plane = eng::Node::create();
    // The plane's node has tag 1 inside the bobbing holder, so it moves with it, as does the touch
    // sprite added next.
    holder->addChild(plane, 0, 1);
    if (CRSprite* touch = CRSprite::create("ihd/whole.png")) {
        touch->setTarget(this, nullptr, crButton(&MenuMapDeck::onPlaneInfo_B), 0x13);
        const eng::Size& v = touch->getTextureRect().size;
        // Makes the picture's size plus the adjustment come to 390 by 280, whatever the picture
        // measures. For a 100 by 100 picture the rectangle is (-145, -90, 290, 180): 100 + 290 is
        // 390 and 100 + 180 is 280.
        touch->setAdjust(eng::Rect(-195 + v.width / 2, -140 + v.height / 2, 390 - v.width, 280 - v.height));
        // The sprite is there to take touches, not to be seen.
        touch->setOpacity(0);
        holder->addChild(touch, 1, kTagPicture);
        registerButton(touch);
    }
    // Up and down cover the same 9 units, so the holder is back at its start after each round and
    // does not creep away as the sequence repeats.
    auto* up = eng::EaseInOut::create(eng::MoveBy::create(kBobTime, eng::Vec2(0, kBobDistance)), kBobRate);
    auto* down = eng::EaseInOut::create(eng::MoveBy::create(kBobTime, eng::Vec2(0, -kBobDistance)), kBobRate);
    holder->runAction(eng::RepeatForever::create(eng::Sequence::create(up, down)));

    m_nTicketTag = addButtonCenter("deck_box_ticket", kZ, nullptr, crButton(&MenuMapDeck::onTicketToolTip));
    addSpriteCenter("deck_ticket", kZ + 1);
    m_nTicketCountTag = m_nTicketTag;
    m_nTicketLabel = addLabelCenter(std::to_string(getNMS(itemInfo[kTicketItem])), 18, m_nTicketTag, 5, {}, {}, 5);
    CRSprite::m_scaleBigger = saved;
}

void MenuMapDeck::updateDeck(bool animated) {
    // The count is read anew because the right arrow and the "row / count" text depend on it.
    m_nPlaneCount = int(SaveManager::In()->planeFilterList.size());
    if (CoreLayer* strip = innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nStripTag))))
        strip->fateItem(true);
    updatePlaneDeck();
    PlaneScrollSort(animated);
    initPlaneAni();
    // The arrows disappear at the ends: with five planes, row 0 hides the left one and row 4 the
    // right one.
    changeVisible(m_nLeftTag, m_nSelRow > 0);
    changeVisible(m_nRightTag, m_nSelRow != m_nPlaneCount - 1);
}

// Keeps the flag and the button's look in step. A grey button still accepts a press, and pressJob
// then explains why the job is closed.
void MenuMapDeck::setJobEnabled(int p, bool on) {
    m_abJobEnable[std::size_t(p)] = on;
    if (on)
        changeColorful(m_anJobTag[std::size_t(p)]);
    else
        changeGrayscale(m_anJobTag[std::size_t(p)]);
}

void MenuMapDeck::updatePlaneDeck() {
    const PlaneInfo* p = rowPlane(m_nSelRow);
    const int u = p ? p->use : 0;
    // Starts with the three jobs open, and the rules below can just close them. A free plane at
    // level 10 with both lessons done ends as true, false, true.
    bool on[3] = {true, true, true};
    // The plane in use can be neither upgraded nor dismantled. One in a job keeps that job's own
    // button, which leads to its progress, and loses the other.
    if (u == 1) {
        on[1] = on[2] = false;
    } else if (inUpgradeJob(u)) {
        on[2] = false;
    } else if (inDismantleJob(u)) {
        on[1] = false;
    }
    if (p && p->level >= 10) on[1] = false;
    if (!tutorialDone(9)) on[0] = false;
    // Until flag 11 is set, dismantling stays closed and upgrading opens just while chapter 11 is
    // the current lesson.
    if (!tutorialDone(11)) {
        on[2] = false;
        if (PopupTutorialDataManager::In()->chapter != 11) on[1] = false;
    }
    for (int i = 0; i < 3; ++i) setJobEnabled(i, on[i]);

    changeLabelString(m_nLevelTag, m_nLevelLabel, strFormat("+%d", p ? p->level : 0));
    // Rows count from 0 and the text from 1: row 2 of 8 planes reads "3 / 8".
    changeLabelString(m_nPlaceTag, m_nPlaceLabel, strFormat("%d / %d", m_nSelRow + 1, m_nPlaneCount));
    changeSprite(m_nNameTag, strFormat("deck_txt_pname_%02d", p ? p->id : 0));
    changeLabelString(m_nTicketTag, m_nTicketLabel, std::to_string(getNMS(itemInfo[kTicketItem])));
    if (u == 0) {
        changeSprite(m_nUseTag, "deck_btn_use");
        changeEnable(m_nUseTag, true);
        changeSprite(m_nUseLabelTag, strFormat("%s/deck_txt_use", lang()));
    } else {
        changeSprite(m_nUseTag, "deck_img_inuse");
        changeEnable(m_nUseTag, false);
        const char* label = inUpgradeJob(u)     ? "%s/deck_txt_inuse_func2"
                            : inDismantleJob(u) ? "%s/deck_txt_inuse_func3"
                                                : "%s/deck_txt_inuse";
        changeSprite(m_nUseLabelTag, strFormat(label, lang()));
    }
    // The arrow exists just during its lesson, and its visibility follows the plane now selected.
    if (m_nTutoArrowTag) changeVisible(m_nTutoArrowTag, tutorialArrowWanted());
}

// --- buttons ---

void MenuMapDeck::onHome_P(CRSprite*) {
    if (noInit()) return;
    if (MenuMap* map = runningMap()) map->setOldViewSubLayer();
}

void MenuMapDeck::onArrow_B(CRSprite* sprite) {
    if (noInit()) return;
    // Both arrows share this handler, and a sprite other than the left button counts as right.
    const bool left = sprite == getButton(m_nLeftTag);
    const int row = m_nSelRow + (left ? -1 : 1);
    if (row < 0 || row >= m_nPlaneCount) return;
    // Called while the old selection is still in place, before the row and pointer change.
    unLoadImg();
    selectRow(row);
    updateDeck(true);
}

void MenuMapDeck::onUse_B(CRSprite*) {
    if (noInit()) return;
    if (m_nSelRow == hPlaneFilterFindForUse(1)) return;
    PlaneInfo* p = rowPlane(m_nSelRow);
    if (!p || p->use != 0) return;
    // The lesson's goal is putting a plane with id 20 to 25 to use. Flag 4 is saved at once, so
    // the arrow does not return, and the tab bar is told to update its own arrow.
    if (tutorialDone(9) && arrowFlag(3) && !arrowFlag(4) && p->id >= 20 && p->id <= 25) {
        userInfo[kArrowFlags + 4] = 1;
        SaveManager::In()->saveDataStruct();
        if (m_nTutoArrowTag) {
            removeChildByTag(m_nTutoArrowTag);
            m_nTutoArrowTag = 0;
        }
        if (MenuMap* map = runningMap())
            if (MenuMapUi* ui = map->tabBar()) ui->setTutoArrow();
    }
    // The rules work on positions in planeList, so the record is looked up there instead of
    // passing the row.
    fPlaneMakeToUse(ownedIndexOf(p), 1);
    SaveManager::In()->savePlaneInfo(1);
    unLoadImg();
    // The newly used plane moves to the front of the list, so the selection goes to row 0 to stay
    // on it, and the strip is rebuilt in the new order.
    rebuildList();
    selectRow(0);
    initPlaneScroll();
    updateDeck(false);
    if (MenuMap* map = runningMap()) map->setDrawPlane();
}

void MenuMapDeck::onList_B(CRSprite*) {
    if (noInit()) return;
    unLoadImg();
    // The pointer is taken from the row again, since setPlaneInfo can change the row alone.
    m_pSelPlane = rowPlane(m_nSelRow);
    openPopup<PopupDeckList>(kZList);
}

void MenuMapDeck::onPlaneInfo_B(CRSprite*) {
    if (noInit()) return;
    unLoadImg();
    m_pSelPlane = rowPlane(m_nSelRow);
    openPopup<PopupShowPlane>(kZShowPlane, m_pSelPlane);
}

void MenuMapDeck::onHammer_B(CRSprite* sprite) {
    if (noInit()) return;
    const int p = pushButton(m_anJobTag[0], sprite);
    if (p >= 0 && p < 3) pressJob(p);
}

void MenuMapDeck::pressJob(int p) {
    // A closed job opens nothing. The toast names the stage while the lesson flag is missing, and
    // otherwise says that the plane itself does not qualify.
    if (!m_abJobEnable[std::size_t(p)]) {
        GameManager* game = GameManager::In();
        if (p == 0 && !tutorialDone(9))
            game->toastCenter(strFormat("Open - Stage %d Clear!", 3));
        else if (p > 0 && !tutorialDone(11))
            game->toastCenter(strFormat("Open - Stage %d Clear!", 4));
        else
            game->toastCenter(kTooLow);
        return;
    }
    unLoadImg();
    m_pSelPlane = rowPlane(m_nSelRow);
    // Deck types count from 1 and buttons from 0: button 1, upgrade, gives type 2. The owned
    // position is -1 when no plane is selected, and the slot starts at 0 until openJob finds
    // another.
    g_nDeckType = p + 1;
    g_nSelPlane = ownedIndexOf(m_pSelPlane);
    g_nSelSlot = 0;
    openJob(p);
}

void MenuMapDeck::openJob(int p) {
    if (p == 0) {
        // Development looks at its slot 0 alone and needs no plane, so it is settled before the
        // plane is examined.
        if (getNMS64(itemInfo[deckSlotItem(kDeckDevelop, 0)]) == kDeckSlotIdle)
            openPopup<PopupDeckDevelopment>(kZJob, true);
        else
            openPopup<PopupDeckProgress>(kZJob, true, true);
        return;
    }
    const PlaneInfo* plane = m_pSelPlane;
    if (!plane) return;
    // A locked plane is stopped here, before a dismantle slot is looked for.
    if (p == 2 && plane->lock) {
        openPopup<PopupShowLock>(kZLock);
        return;
    }
    const int u = plane->use;
    if (u != 0) {
        // Turns the item index back into a slot. With four slots per type, a base of 100 and type
        // 2, index 110 gives 110 - 8 - 100 = 2. The single range test relies on the upgrade and
        // dismantle blocks being neighbours.
        if (u >= deckSlotItem(kDeckUpgrade, 0) && u < deckSlotItem(kDeckDismantle, kDeckSlots))
            g_nSelSlot = u - kDeckSlots * g_nDeckType - kDeckItemBase;
        openPopup<PopupDeckProgress>(kZJob, false, true);
        return;
    }
    const auto& open = SaveManager::In()->slotOpen;
    // Takes the first slot that is both idle and open. The open flags lie in one row, type after
    // type: with four slots, type 2 and slot 1 read entry 5. If none fits, the progress popup
    // opens instead.
    for (int s = 0; s < kDeckSlots; ++s) {
        if (getNMS64(itemInfo[deckSlotItem(g_nDeckType, s)]) != kDeckSlotIdle) continue;
        if (!open[std::size_t((g_nDeckType - 1) * kDeckSlots + s)]) continue;
        g_nSelSlot = s;
        openPopup<PopupDeckRemodelingDecomposition>(kZJob, true);
        return;
    }
    openPopup<PopupDeckProgress>(kZJob, false, false);
}

void MenuMapDeck::onTicketToolTip(CRSprite*) {
    if (noInit()) return;
    // A second press replaces the tooltip instead of stacking another over it.
    if (m_nToolTipTag) {
        removeChildByTag(m_nToolTipTag);
        m_nToolTipTag = 0;
    }
    eng::Node* box = getChildByTag(m_nTicketTag);
    CRSprite* boxSprite = getButton(m_nTicketTag);
    if (!box) return;
    eng::Vec2 at = box->getAnchorPoint();
    if (boxSprite) at = boxSprite->getPosition() + box->getPosition();
    m_nToolTipTag = addHolder(this, kTipZ, at + eng::Vec2(-120, 80));
    eng::Node* tip = getChildByTag(m_nToolTipTag);
    // Lets the fade of the holder reach the box and the labels inside it.
    tip->setCascadeOpacityEnabled(true);
    float width = 200;
    if (eng::Sprite* s = eng::Sprite::createWithSpriteFrameName("deck_tooltip")) {
        s->setFlippedX(true);
        width = s->getContentSize().width;
        tip->addChild(s, 0);
    }
    const eng::Color3B black(0, 0, 0);
    const int name = addLabelCenter("Quick Ticket", 16, m_nToolTipTag, 5, eng::Vec2(0, 25), {}, 5);
    // The built-in text is used while the message table is null.
    const int owned = addLabelCenter(strFormat(MessageText ? MessageText[156] : "Owned: %s",
                                               intToComma(getNMS(itemInfo[kTicketItem]))),
                                     16, m_nToolTipTag, 5, eng::Vec2(0, -25), {}, 5);
    addLabelCenter("", 14, m_nToolTipTag, 5, {}, eng::Size(width - 20, 0), 5);
    changeLabelColor(m_nToolTipTag, name, black);
    changeLabelColor(m_nToolTipTag, owned, black);
    // The tag is copied because the member may have changed by the time the callback runs, 3
    // seconds later (2.5 waiting, 0.5 fading); the member is cleared just if it still names this
    // tooltip.
    const int tag = m_nToolTipTag;
    tip->runAction(eng::Sequence::create(eng::DelayTime::create(2.5f), eng::FadeOut::create(0.5f),
                                         eng::CallFunc::create([this, tag] {
                                             removeChildByTag(tag);
                                             if (m_nToolTipTag == tag) m_nToolTipTag = 0;
                                         })));
}

void MenuMapDeck::changeSundryNewMark() {
    for (int k = 1; k <= 3; ++k) {
        bool waits = false;
        // A negative value in one of the type's slots lights its mark. Development is also lit
        // once enough pieces are held, even with no such slot.
        for (int s = 0; s < kDeckSlots; ++s) waits = waits || getNMS64(itemInfo[deckSlotItem(k, s)]) < 0;
        if (k == kDeckDevelop && getNMS(itemInfo[kPieceItem]) >= kDevelopPieces) waits = true;
        changeVisible(m_anJobNewTag[std::size_t(k - 1)], waits);
    }
}

// --- tutorial ---

bool MenuMapDeck::tutorialArrowWanted() const {
    // The same ids and free state that onUse_B asks for, so the arrow shows on a plane whose use
    // would complete the lesson.
    const PlaneInfo* p = rowPlane(m_nSelRow);
    return p && p->id >= 20 && p->id <= 25 && p->use == 0;
}

void MenuMapDeck::showTutoArrow() {
    if (tutorialDone(9) && arrowFlag(3) && !arrowFlag(4)) {
        // An arrow left from an earlier call is removed first, since this runs after each popup as
        // well as on entry.
        if (m_nTutoArrowTag) removeChildByTag(m_nTutoArrowTag);
        m_nTutoArrowTag = addArrowAniCenter(getChildByTag(m_nUseTag), kZ + 5, 0, eng::Vec2(0, 60));
        changeVisible(m_nTutoArrowTag, tutorialArrowWanted());
    }
    if (tutorialDone(11))
        if (MenuMap* map = runningMap())
            if (MenuMapUi* ui = map->tabBar()) ui->setTutoArrow();
}

// Opens the button whatever the lesson flags say; the next updatePlaneDeck works the state out
// again and may close it.
void MenuMapDeck::showTutoDevBtn() { setJobEnabled(0, true); }

// --- popup hooks ---

void MenuMapDeck::prePopup(MenuLayer* popup) {
    EffectStopNew();
    // The tutorial is drawn over the visible tab, so the tab does not fold for it.
    if (dynamic_cast<PopupTutorial*>(popup)) return;
    // Lets postPopup see that the fold has not ended yet; postRapping clears it.
    m_bFolding = true;
    Rapping(0.33f);
}

void MenuMapDeck::postRapping() {
    m_bFolding = false;
    // The hidden state is also the sign by which postPopup knows that the tab must be rebuilt.
    setVisible(false);
    removeFilm();
}

void MenuMapDeck::setPlaneSeletedInfo() {
    int row = 0;
    if (m_nSelRow > 0) {
        const auto& list = SaveManager::In()->planeFilterList;
        // The list may have been reordered, so the row is found again by pointer: a plane moved
        // from row 3 to row 1 stays selected. A record no longer listed gives row 0.
        auto it = std::find(list.begin(), list.end(), m_pSelPlane);
        row = it == list.end() ? 0 : int(it - list.begin());
    }
    selectRow(row);
}

void MenuMapDeck::postPopup() {
    EffectPlayNew(kSoundFlight, true);
    // A popup closed while the tab was still folding away: the fold ends now, so
    // its late end cannot hide the tab that is shown again.
    if (m_bFolding) {
        unschedule("_post_rapping");
        postRapping();
    }
    // After a tutorial popup the tab is still visible, so the rebuild is skipped and just the
    // marks and arrow below are refreshed.
    if (!isVisible()) {
        setVisible(true);
        rebuildList();
        setPlaneSeletedInfo();
        initPlaneScroll();
        updateDeck(false);
        Popping(4, true);
        addFilm(0, kFilmOpacity, kFilmZ);
    }
    changeSundryNewMark();
    showTutoArrow();
}

// --- the hangar popups' calls ---

void MenuMapDeck::addPlaneInfo(int id) {
    if (g_nSelPlane < 0) return;
    const int i = fPlaneAddInfo(id);
    if (i < 0) return;
    const auto& planes = SaveManager::In()->planeList;
    if (std::size_t(i) >= planes.size()) return;
    m_pSelPlane = planes[std::size_t(i)].get();
    // A position in planeList, not yet a row of the filtered list. When the popup closes,
    // setPlaneSeletedInfo looks the pointer up and sets the real row.
    m_nSelRow = i;
}

void MenuMapDeck::erasePlaneInfo() {
    if (g_nSelPlane < 0 || std::size_t(g_nSelPlane) >= SaveManager::In()->planeList.size()) return;
    // The selection points into the owned records: it is let go before the record is.
    m_pSelPlane = nullptr;
    eraseOwnedPlane(g_nSelPlane);
    g_nSelPlane = 0;
    // The filtered list holds plain pointers to the records, so it is rebuilt right after one is
    // erased, and the selection returns to row 0.
    rebuildList();
    selectRow(0);
}

void MenuMapDeck::setPlaneInfo() {
    if (g_nSelPlane < 0) return;
    // Converts the owned position into a row of the filtered list; the two differ because that
    // list is filtered and has the plane in use at its front.
    m_nSelRow = hPlaneBaseToPlaneFilterFindForIndex(g_nSelPlane);
}
