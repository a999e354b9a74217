#include "hangar/popup_show_plane.h"

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/planes.h"
#include "app/text/text_utils.h"
#include "hangar/deck_setup_common.h"
#include "hangar/deck_slots.h"
#include "map/popup_tutorial.h"
#include "map/tutorial_data.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"

using namespace deck_setup;

namespace {

constexpr int kBonusLines = 10, kFirstBonusText = 85;
// Every plane shows these status bars.
constexpr int kAttack = 3, kSpeed = 4, kStyle = 1;
const eng::Color3B kGrey(100, 100, 100);

bool inDismantle(const PlaneInfo* p) {
    return p && p->use >= deckSlotItem(kDeckDismantle, 0) && p->use < deckSlotItem(kDeckDismantle, kDeckSlots);
}

const char* lockFrame(const PlaneInfo* p) { return p && p->lock ? "plane_lock" : "plane_unlock"; }

// Five gauge segments on the caption's holder.
int addGauge(CoreLayer* layer, const char* caption, const char* segment, int filled) {
    const int tag = layer->addSpriteCenter(caption, kZ);
    eng::Node* holder = layer->getChildByTag(tag);
    if (!holder) return tag;
    for (int k = 0; k < 5; ++k) {
        eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(strKind(segment, k < filled ? 1 : 0));
        if (!s) continue;
        s->setPosition(eng::Vec2(float(12 * k), 95));
        holder->addChild(s, 1, k);
    }
    return tag;
}

}  // namespace

bool PopupShowPlane::init(PlaneInfo* plane) {
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    m_pPlane = plane;
    return true;
}

PopupShowPlane::~PopupShowPlane() {
    if (!m_nLockTag) return;
    unloadPList("ihd/33_plane");
    if (m_nSheetId >= 0) unloadPList(strFormat("ihd/92_plane%02d", m_nSheetId));
}

void PopupShowPlane::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    const PlaneInfo* p = m_pPlane;
    loadPList("ihd/33_plane");
    if (p) {
        m_nSheetId = p->id;
        loadPList(strFormat("ihd/92_plane%02d", p->id));
    }
    addButtonWhole(nullptr, crButton(&PopupShowPlane::onClose));
    addButtonCenter("plane_box", 1, nullptr, nullptr, false, eng::Rect(-25, -25, 50, 50));
    for (const char* f : {"plane_box_name", "plane_name", "plane_info", "plane_icon"}) addSpriteCenter(f, 2);
    m_nLockTag = addButtonCenter(lockFrame(p), kZ, nullptr, crButton(&PopupShowPlane::onLock_B), false,
                                 eng::Rect(-10, -10, 20, 20));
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
    addButtonCenter("plane_btn_close", kZ + 2, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    const int picture = addSpriteCenter("plane_imag", kZ);
    if (eng::Node* holder = getChildByTag(picture)) {
        auto* up = eng::EaseInOut::create(eng::MoveBy::create(1.55f, eng::Vec2(0, 9)), 1.8f);
        auto* down = eng::EaseInOut::create(eng::MoveBy::create(1.55f, eng::Vec2(0, -9)), 1.8f);
        holder->runAction(eng::RepeatForever::create(eng::Sequence::create(up, down)));
    }
    m_nAttackTag = addGauge(this, "plane_txt_weapon_atk", "plane_gage_00", kAttack);
    m_nSpeedTag = addGauge(this, "plane_txt_atk_speed", "plane_gage_10", kSpeed);
    addSpriteCenter("plane_txt_weapon_st", kZ);
    m_nStyleTag = addSpriteCenter(kStyle == 0 ? "plane_spr_straight" : "plane_spr_wide", kZ);
    openDeckPopup(this, true);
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
