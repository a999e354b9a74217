/*
 * Builds the common part of the plane detail popups out of two picture sheets. addPlaneDetailBox
 * has to run first, because it loads the sheets whose frames the later calls use;
 * addPlaneDetailPicture then adds the close button, the floating picture and the bars, and returns
 * their tags. releasePlaneDetail ends the sequence and must get the same sheet id as the box did,
 * so that each load is matched by one unload.
 */
#include "hangar/plane_detail.h"

#include "app/core/plist_registry.h"
#include "app/text/text_utils.h"
#include "hangar/deck_setup_common.h"
#include "platform/engine/action_composite.h"
#include "platform/engine/action_ease.h"
#include "platform/engine/action_interval.h"
#include "platform/engine/sprite.h"

using namespace deck_setup;

namespace {

const char* const kDetailSheet = "ihd/33_plane";
constexpr int kOwnPictures = 30, kStandInPicture = 99;
// Every plane shows these status bars.
constexpr int kAttack = 3, kSpeed = 4, kStyle = 1;

// Five gauge segments on the caption's holder.
int addGauge(CoreLayer* layer, const char* caption, const char* segment, int filled) {
    const int tag = layer->addSpriteCenter(caption, kZ);
    eng::Node* holder = layer->getChildByTag(tag);
    if (!holder) return tag;
    // The first `filled` segments use kind 1 and the rest kind 0: with 3, segments 0 to 2 are lit
    // and 3 and 4 are not. They stand 12 apart, at x 0 to 48. A segment without a frame is
    // skipped, but the others keep their tags.
    for (int k = 0; k < 5; ++k) {
        eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(strKind(segment, k < filled ? 1 : 0));
        if (!s) continue;
        s->setPosition(eng::Vec2(float(12 * k), 95));
        holder->addChild(s, 1, k);
    }
    return tag;
}

}  // namespace

int planeDetailSheetId(int code) { return code >= 0 && code < kOwnPictures ? code : kStandInPicture; }

std::string planeDetailSheet(int sheetId) { return strFormat("ihd/92_plane%02d", sheetId); }

void addPlaneDetailBox(MenuLayer* popup, int sheetId, SEL_CRButton onOutside) {
    loadPList(kDetailSheet);
    if (sheetId >= 0) loadPList(planeDetailSheet(sheetId));
    popup->addButtonWhole(nullptr, onOutside);
    // The box is a button without handlers, so a touch it takes triggers nothing, unlike one that
    // reaches the whole-screen button.
    popup->addButtonCenter("plane_box", 1, nullptr, nullptr, false, eng::Rect(-25, -25, 50, 50));
    for (const char* f : {"plane_box_name", "plane_name", "plane_info", "plane_icon"}) popup->addSpriteCenter(f, 2);
}

PlaneDetailTags addPlaneDetailPicture(MenuLayer* popup) {
    PlaneDetailTags tags;
    tags.close =
        popup->addButtonCenter("plane_btn_close", kZ + 2, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    tags.picture = popup->addSpriteCenter("plane_imag", kZ);
    if (eng::Node* holder = popup->getChildByTag(tags.picture)) {
        auto* up = eng::EaseInOut::create(eng::MoveBy::create(1.55f, eng::Vec2(0, 9)), 1.8f);
        // Goes down by exactly what the first move went up, so the picture returns to its place
        // each round.
        auto* down = eng::EaseInOut::create(eng::MoveBy::create(1.55f, eng::Vec2(0, -9)), 1.8f);
        holder->runAction(eng::RepeatForever::create(eng::Sequence::create(up, down)));
    }
    tags.attack = addGauge(popup, "plane_txt_weapon_atk", "plane_gage_00", kAttack);
    tags.speed = addGauge(popup, "plane_txt_atk_speed", "plane_gage_10", kSpeed);
    popup->addSpriteCenter("plane_txt_weapon_st", kZ);
    tags.style = popup->addSpriteCenter(kStyle == 0 ? "plane_spr_straight" : "plane_spr_wide", kZ);
    return tags;
}

void releasePlaneDetail(int sheetId) {
    unloadPList(kDetailSheet);
    if (sheetId >= 0) unloadPList(planeDetailSheet(sheetId));
}
