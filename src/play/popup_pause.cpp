/*
 * Fills the pause popup once its opening transition ends, and handles the pause form's buttons and
 * the back key. The caller first passes the mission numbers through init; entering then loads the
 * sheets and picks one of four forms from endlessMode and intro. Buttons change the shared options
 * and save them at once, or leave the game paused under a quit box, or resume. Resuming runs in
 * two halves, onResume_B and then onClose_P, with m_bClosed marking that the first has run.
 */
#include "play/popup_pause.h"

#include <cmath>

#include "app/core/plist_registry.h"
#include "app/rules/endless.h"
#include "app/rules/missions.h"
#include "app/text/text_utils.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "platform/engine/engine.h"
#include "play/main_inplay.h"
#include "play/main_inplay_detail.h"
#include "play/main_layer.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/step_data.h"
#include "ui/popup_box.h"

namespace {

constexpr const char* kSheetPause = "ihd/22_inpause";
constexpr const char* kSheetMission = "ihd/93_mission";
constexpr int kQuitBox = 514;
constexpr int kQuitZ = 10000;

constexpr const char* kPads[4] = {"inpause_btn_pad_ul", "inpause_btn_pad_dl", "inpause_btn_pad_ur",
                                  "inpause_btn_pad_dr"};

// The running in-play scene's HUD, or null when the running layer is another.
MainInplay* runningHud() {
    // Both casts give null on a mismatch, so callers only need to test the result.
    auto* play = dynamic_cast<MainLayer*>(MenuLayer::getLayer());
    return play ? dynamic_cast<MainInplay*>(play->getChildByTag(MainInplay::kTag)) : nullptr;
}

}  // namespace

PopupPause::~PopupPause() {
    // The sheets are loaded on entering, not in init, so a popup destroyed before it entered has
    // nothing to unload.
    if (!m_bLoaded) return;
    unloadPList(kSheetPause);
    unloadPList(kSheetMission);
}

bool PopupPause::init(const int v[3], const int t[3], bool isIntro) {
    if (!MenuLayer::init(kId, true)) return false;
    initOn();
    // The numbers are copied, so the caller's arrays need not outlive this call.
    for (int k = 0; k < 3; ++k) values[k] = v[k], targets[k] = t[k];
    intro = isIntro;
    m_nState = 0;
    return true;
}

// An option value outside 0..3 shows the first pad instead of reading past the table.
const char* PopupPause::padPicture(int layout) { return kPads[layout >= 0 && layout < 4 ? layout : 0]; }

int PopupPause::gaugeWidth(int v, int t) {
    // Target 0 would give an infinite or NaN quotient: decide by the value's sign.
    if (t == 0) return v > 0 ? kGaugeFull : 0;
    // The fraction is cut, not rounded: 1 of 4 gives 112.5 and so 112, and 999 of 1000 gives 449.
    // The full 450 thus means the target is reached, which buildMissionRows relies on for CLEAR.
    const double w = double(v) / double(t) * kGaugeFull;
    if (!(w > 0)) return 0;
    if (w >= kGaugeFull) return kGaugeFull;
    return int(std::trunc(w));
}

void PopupPause::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    // The sheets come before the forms, which look up their pictures by name.
    loadPList(kSheetPause);
    loadPList(kSheetMission);
    m_bLoaded = true;
    if (endlessMode)
        initIfRank();
    else
        initPause();
    Popping(4, true);
    addFilm(0.24f, 124, 1);
    // Counterpart of the initOn call in init; it comes last, after the form is built.
    initOff();
}

void PopupPause::initPause() {
    if (intro) {
        buildIntro();
        return;
    }
    buildPauseForm("inpause_box", stepU16(step_at::kStage));
    buildMissionRows();
}

void PopupPause::initIfRank() {
    if (intro) {
        buildInfiniteIntro();
        return;
    }
    buildPauseForm("inpause_toprank_box", endlessStage);
    initRaking();
}

void PopupPause::buildPauseForm(const char* box, int number) {
    // The same pair of handlers sits on the resume button below, and onBackPressed calls both in
    // this order.
    addButtonWhole(crButton(&PopupPause::onResume_B), crButton(&MenuLayer::onClose_P));
    // m_scaleBigger is static and so shared with other code: it is 1.01 only while the option,
    // menu and resume buttons are made, and goes back to 1 at the end.
    CRSprite::m_scaleBigger = 1.0f;
    addButtonCenter(box, 301, nullptr, nullptr, false, eng::Rect(-25, -25, 50, 50));
    addSpriteCenter("inpause_img_stage", 305);
    const int txt = addSpriteCenter("inpause_img_txt_stage", 306);
    addLabelCenter(strFormat("%03d", number), "ready_stage", txt, 1, eng::Vec2(72, 0));
    CRSprite::m_scaleBigger = 1.01f;
    const eng::Rect margin(-10, -10, 20, 20);
    // The tag is kept so that onSensitivity_B can swap the picture in place.
    m_nSensitivity = addButtonCenter(strKind("inpause_btn_sensitive0", optionInfo.sensitivity), 401,
                                     crButton(&PopupPause::onSensitivity_B), nullptr, true, margin);
    m_nLayout = addButtonCenter(padPicture(optionInfo.button), 402, crButton(&PopupPause::onButton_B), nullptr, true,
                                margin);
    addButtonCenter("inpause_btn_menu", 404, crButton(&PopupPause::onMenu_B), nullptr, true, margin);
    addButtonCenter("inpause_btn_resume", 403, crButton(&PopupPause::onResume_B), crButton(&MenuLayer::onClose_P),
                    true, margin);
    CRSprite::m_scaleBigger = 1.0f;
}

void PopupPause::buildMissionRows() {
    for (int i = 0; i < 3; ++i) {
        Row& r = m_aRow[i];
        // A row without a mission keeps the defaults after this, with width -1 for no gauge.
        r = Row{};
        r.textBox = addSpriteCenter(strKind("inpause_text_box0", i), 504 + i);
        // Row 0's mission box and row 1's text box both pass 505 here, so later lookups go by the
        // returned tags.
        r.missionBox = addSpriteCenter(strKind("inpause_mission0", i), 505 + i);
        const int kind = inplay::starKind(i);
        // Row 0 is built whatever its kind; only the second and third can be empty.
        if (i > 0 && kind < 1) {
            addSpriteCenter(strKind("inpause_nomission_00", i), 511);
            continue;
        }
        const int v = values[i], t = targets[i];
        if (eng::Node* box = getChildByTag(r.missionBox)) box->addChild(inplay::frameSprite(strKind("mission_l_00", kind)));
        r.gaugeBox = addSpriteCenter("inpause_gauge_box", 521, eng::Vec2(0, -124.0f * float(i)));
        r.width = gaugeWidth(v, t);
        eng::Sprite* bar = inplay::frameSprite("inpause_gauge");
        // With the anchor at the left edge the bar grows to the right from -225, so a full 450
        // ends at +225.
        bar->setAnchorPoint(eng::Vec2(0, 0.5f));
        bar->setPositionX(-225);
        const float unit = bar->getContentSize().width;
        // The scale turns the picture's own width into r.width: a picture 10 wide needs 11.2 for
        // 112. A picture of width 0 avoids the division.
        bar->setScaleX(unit > 0 ? float(r.width) / unit : float(r.width));
        if (eng::Node* box = getChildByTag(r.gaugeBox)) box->addChild(bar, 0, kTagBar);
        addLabelCenter(fMissionComment(kind, t), 22, r.textBox, 1, eng::Vec2(-180, 35), eng::Size(), 1);
        addLabelCenter(fMissionDetail(kind, t), 15, r.textBox, 1, eng::Vec2(-180, -17), eng::Size(), 1);
        // A target of 0 follows gaugeWidth: value 0 shows the counts, a value above 0 shows CLEAR.
        if (r.width < kGaugeFull) {
            r.label = addLabelCenter(strFormat("( %d / %d )", v, t), 13, r.gaugeBox, 5, eng::Vec2(), eng::Size(), 5);
        } else {
            bar->setColor(eng::Color3B(255, 105, 180));
            r.label = addLabelCenter("CLEAR", 13, r.gaugeBox, 5, eng::Vec2(), eng::Size(), 5);
        }
    }
}

// ---- buttons ----

void PopupPause::onResume_B(CRSprite*) {
    if (m_bClosed) return;
    // Set before the closing call, so a second press, or a call made from within it, returns at
    // the top.
    m_bClosed = true;
    onClose_B(nullptr);
    MainInplay* hud = runningHud();
    // touchPause is cleared only in the other branch; when the continue is shown, this method
    // leaves it as it was.
    if (hud && SystemMode == 1 && NowGameMode_2_ == 9 && (Player[0].PlayFlags & 0x08))
        hud->showContinue();
    else
        MainLayer::touchPause = false;
}

void PopupPause::onMenu_B(CRSprite*) {
    // m_bClosed stays false, so the pause form can still resume afterwards.
    if (PopupBox* box = PopupBox::create(kQuitBox, 0)) addPopup(box, kQuitZ);
}

void PopupPause::onSensitivity_B(CRSprite*) {
    const int s = optionInfo.sensitivity;
    // Steps 0, 1, 2 and back to 0; a value out of range also becomes 0.
    optionInfo.sensitivity = std::int8_t(s >= 0 && s < 2 ? s + 1 : 0);
    SaveManager::In()->saveOptionInfo(1);
    changeSprite(m_nSensitivity, strKind("inpause_btn_sensitive0", optionInfo.sensitivity));
}

void PopupPause::onButton_B(CRSprite*) {
    const int b = optionInfo.button;
    // Steps through the four layouts, 3 going back to 0, as does a value out of range.
    optionInfo.button = std::int8_t(b >= 0 && b < 3 ? b + 1 : 0);
    SaveManager::In()->saveOptionInfo(1);
    changeSprite(m_nLayout, padPicture(optionInfo.button));
    // The running HUD has to set up its buttons again for the new layout; without a HUD only the
    // option and the picture change.
    if (MainInplay* hud = runningHud()) hud->initButton();
}

void PopupPause::onBackPressed() {
    if (!intro) {
        // Tested here as well because onResume_B would merely return, and onClose_P would then run
        // again.
        if (m_bClosed) return;
        onResume_B(nullptr);
        onClose_P(nullptr);
        return;
    }
    // The Infinite Duel intro ignores the back key and ends by its own timers.
    if (endlessMode) return;
    onSkip_B(nullptr);
}
