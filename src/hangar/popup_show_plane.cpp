/*
 * Shows one owned plane with its level, bonus lines, gauges and lock, and opens the tutorial
 * overlay when the tutorial stands at one of two rows. init just stores the pointer; the build
 * runs after the enter transition and also copes with a null plane, which is shown at level 0. The
 * lock switch changes the record in place and saves it, unless the plane lies in the dismantle
 * deck.
 */
#include "hangar/popup_show_plane.h"

#include "app/core/records.h"
#include "app/rules/planes.h"
#include "app/text/text_utils.h"
#include "hangar/deck_setup_common.h"
#include "hangar/deck_slots.h"
#include "hangar/plane_detail.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"

using namespace deck_setup;

namespace {

constexpr int kBonusLines = 10, kFirstBonusText = 85;
const eng::Color3B kGrey(100, 100, 100);

bool inDismantle(const PlaneInfo* p) {
    // The range is half open: it starts at the item of slot 0 and ends before the item of slot
    // kDeckSlots. A null plane is in no deck.
    return p && p->use >= deckSlotItem(kDeckDismantle, 0) && p->use < deckSlotItem(kDeckDismantle, kDeckSlots);
}

const char* lockFrame(const PlaneInfo* p) { return p && p->lock ? "plane_lock" : "plane_unlock"; }

}  // namespace

bool PopupShowPlane::init(PlaneInfo* plane) {
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    m_pPlane = plane;
    return true;
}

PopupShowPlane::~PopupShowPlane() {
    // The tag is still 0 when the build did not run, and then there is no sheet to release.
    if (m_nLockTag) releasePlaneDetail(m_nSheetId);
}

void PopupShowPlane::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    const PlaneInfo* p = m_pPlane;
    if (p) m_nSheetId = p->id;
    addPlaneDetailBox(this, m_nSheetId, crButton(&PopupShowPlane::onClose));
    m_nLockTag = addButtonCenter(lockFrame(p), kZ, nullptr, crButton(&PopupShowPlane::onLock_B), false,
                                 eng::Rect(-10, -10, 20, 20));
    // The mark over the lock goes with onLock_B, which refuses to switch a plane in the dismantle
    // deck.
    if (inDismantle(p))
        if (CRSprite* lock = getButton(m_nLockTag))
            if (eng::Sprite* making = eng::Sprite::createWithSpriteFrameName("+/deck_img_making")) {
                making->setPosition(eng::Vec2(lock->getContentSize().width / 2, lock->getContentSize().height / 2));
                lock->addChild(making, 1);
            }
    const int level = p ? p->level : 0;
    m_nLevelTag = addNodeCenter(kZ, eng::Vec2(320, 512));
    m_nLevelLabel = addLabelCenter(level == 0 ? message(84) : strFormat(message(71), level), 20, m_nLevelTag, 1,
                                   eng::Vec2(-250, -75), {}, 1);
    for (int k = 0; k < kBonusLines; ++k) {
        const int label = addLabelCenter(message(kFirstBonusText + k), 20, m_nLevelTag, 1,
                                         eng::Vec2(-250, -105.0f - 25.0f * float(k)), {}, 1);
        if (k == 0) m_nFirstBonus = label;
        if (k >= level) changeLabelColor(m_nLevelTag, label, kGrey);
    }
    const PlaneDetailTags tags = addPlaneDetailPicture(this);
    m_nAttackTag = tags.attack;
    m_nSpeedTag = tags.speed;
    m_nStyleTag = tags.style;
    openDeckPopup(this, true);
    // The overlay is added after openDeckPopup so that it comes on top of this popup.
    PopupTutorialDataManager* tutorial = PopupTutorialDataManager::In();
    if (tutorial->chapter == 10 && tutorial->step == 13 && tutorial->getTutorialData(10, 13) &&
        !userInfo[kTutorialFlags + 10])
        addPopup(eng::createAutoreleased<PopupTutorial>(), kZTutorial);
    if (tutorial->chapter == 11 && tutorial->step == 20) addPopup(eng::createAutoreleased<PopupTutorial>(), kZTutorial);
}

void PopupShowPlane::onLock_B(CRSprite*) {
    if (noInit() || !m_pPlane || inDismantle(m_pPlane)) return;
    m_pPlane->lock = m_pPlane->lock ? 0 : 1;
    SaveManager::In()->savePlaneInfo(1);
    changeSprite(m_nLockTag, lockFrame(m_pPlane));
}

void PopupShowPlane::onClose(CRSprite*) {
    if (noInit()) return;
    closeDeckPopup(this);
}
