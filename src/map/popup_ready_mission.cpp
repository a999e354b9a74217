/*
 * Lays out the detailed mission list over the ready screen: two reward boxes, then three mission
 * slots. init loads the sheets, and the pictures are made from them once the enter transition has
 * ended. The stage's values come from the step data, and a close is handed to the parent
 * PopupReady2, which does the closing.
 */
#include "map/popup_ready_mission.h"

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/missions.h"
#include "app/text/text_utils.h"
#include "map/centred_sprite.h"
#include "map/popup_ready2.h"
#include "platform/engine/sprite.h"
#include "save/step_data.h"

namespace {

constexpr const char* kSheets[] = {"ihd/22_inpause", "ihd/19_result"};
constexpr int kDifficult = 17;
constexpr int kGoldKind = 1;

}  // namespace

PopupReadyMission::~PopupReadyMission() {
    // Set only after the base init succeeded, so a popup whose init failed unloads nothing it did
    // not load.
    if (m_bLoaded)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

bool PopupReadyMission::init() {
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bLoaded = true;
    return true;
}

void PopupReadyMission::onEnter() {
    MenuLayer::onEnter();
    setKeyboardEnabled(false);
}

void PopupReadyMission::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    addButtonWhole(nullptr, crButton(&PopupReadyMission::onCloseMission_B));
    initMission();
    initOff();
}

void PopupReadyMission::onCloseMission_B(CRSprite* sprite) {
    // A parent of another class, or none, makes the cast null, and the tap does nothing.
    if (auto* ready = dynamic_cast<PopupReady2*>(getParent())) ready->onCloseMission_B(sprite);
}

void PopupReadyMission::initMission() {
    CRSprite::m_scaleBigger = 1.0f;
    addButtonCenter("inpause_box", 301, nullptr, crButton(&PopupReadyMission::onCloseMission_B), false,
                    eng::Rect(-25, -25, 50, 50));
    addSpriteCenter("inpause_img_reward", 401);
    addSpriteCenter("inpause_txt_img_reward", 402);
    // The first clear's reward until the stage has a star in this mode.
    const bool cleared = readyStageStars(userInfo[kDifficult] != 0) > 0;
    // Two neighbouring bytes hold the pictures: 0 stars reads kRewardItem + 1, 1 star or more
    // reads kRewardItem.
    const int reward = stepI8(cleared ? step_at::kRewardItem : step_at::kRewardItem + 1);
    for (int k = 0; k < 2; ++k) {
        m_anReward[k] = addSpriteCenter(strKind("inpause_box_mission_reward00", k), 411 + k);
        addCentred(getButton(m_anReward[k]), strKind("+/result_icon2_00", k == 0 ? kGoldKind : reward), kTagReward);
    }
    m_nNoMission = 0;
    for (int i = 0; i < 3; ++i) {
        const int textBox = addSpriteCenter(strKind("inpause_text_box0", i), 504 + i);
        const int frame = addSpriteCenter(strKind("inpause_mission0", i), 505 + i);
        const int kind = stepI8(step_at::kStar + i), goal = stepI32(step_at::kStarVal + 4 * i);
        // Slot 0 is drawn whatever its kind; slots 1 and 2 with a kind below 1 count as empty and
        // get no gauge.
        if (i > 0 && kind < 1) {
            addSpriteCenter(strKind("inpause_nomission_00", i), 511);
            ++m_nNoMission;
            continue;
        }
        addCentred(getButton(frame), strKind("mission_l_00", kind), 0);
        // Each slot's gauge sits 124 lower than the one before: 0, -124, -248.
        const int gauge = addSpriteCenter("inpause_gauge_box", 521, eng::Vec2(0, -124.0f * float(i)));
        addCentred(getButton(gauge), "inpause_gauge", 0);
        addLabelCenter(fMissionComment(kind, goal), 22, textBox, 1, eng::Vec2(-180, 35), eng::Size(), 1);
        addLabelCenter(fMissionDetail(kind, goal), 15, textBox, 1, eng::Vec2(-180, -19), eng::Size(450, 40), 1);
        addLabelCenter(strFormat("( 0 / %d )", goal), 13, gauge, 5, eng::Vec2(), eng::Size(), 5);
    }
}
