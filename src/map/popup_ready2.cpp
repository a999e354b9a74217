/*
 * Builds the stage-ready screen and redraws parts of it as the player taps. The mode is read in
 * init, but the panels are built only after the enter transition, once their sprite sheets are
 * loaded. What they show comes from the loaded stage step, the saved score words and the item
 * switches in itemCheck. Built nodes are kept as integer tags, with 0 meaning not built yet, and
 * handlers change the shared state first and then call the draw methods, which look the nodes up
 * again by tag. The mode toggle reloads the stage step, so the panels drawn from it have to be
 * redrawn after that.
 */
#include "map/popup_ready2.h"

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/bombs.h"
#include "app/rules/item_data.h"
#include "app/rules/stage_score.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "map/centred_sprite.h"
#include "app/texts/texts.h"
#include "map/menu_map.h"
#include "map/popup_ready_item_shop.h"
#include "map/popup_ready_mission.h"
#include "map/stage_step.h"
#include "platform/engine/label.h"
#include "platform/engine/skeleton.h"
#include "platform/engine/sprite.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "save/step_data.h"

namespace {

// Both the loading after the transition and the unloading in the destructor walk this one list, so
// a sheet added here is loaded and released in step.
constexpr const char* kSheets[] = {"ihd/31_ready", "ihd/31_readyani", "ihd/93_mission"};
constexpr int kDifficult = 17;     // userInfo: hard mode
constexpr int kFirstItem = 11;     // item kind of slot 0
constexpr int kItemUseBit = 11;    // "item_use" bit of slot 0
constexpr int kNoItemText = 134;   // "Select an item to use"
constexpr int kKorean = 1;
constexpr float kPressScale = 1.01f;
constexpr float kExtraFade = 0.33f;
// Indexed by marker kind minus one, and not in numeric order: kind 2 plays ss_bu03 and kind 3
// plays ss_bu02.
constexpr const char* kMarkers[] = {"ss_bu01", "ss_bu03", "ss_bu02"};

eng::SkeletonAnimation* looping(const std::string& name, const std::string& animation) {
    auto* anim = eng::SkeletonAnimation::createWithJsonFile("anim/" + name + ".json", "anim/" + name + ".atlas", 1);
    if (anim) anim->setAnimation(0, animation, true);
    return anim;
}

// An index out of range, a table not loaded or a null entry all give an empty string, so callers
// can pass the result straight to a label.
const char* message(int n) { return n >= 0 && n < kMessageTexts && MessageText && MessageText[n] ? MessageText[n] : ""; }
const char* tableText(int n) { return n >= 0 && n < kTableTexts && TableText && TableText[n] ? TableText[n] : ""; }

int stageNumber() { return stepU16(step_at::kStage); }
int missionKind(int i) { return stepI8(step_at::kStar + i); }
// Goals are four bytes apart while the kinds above are one byte each: mission 2 has its kind at
// kStar + 2 and its goal at kStarVal + 8.
int missionGoal(int i) { return stepI32(step_at::kStarVal + 4 * i); }
// Slot s is open when bit 11 + s of the stage's item mask is set, so the six slots use bits 11 to
// 16. A mask of 0x1800 opens slots 0 and 1 only.
bool slotAllowed(int s) { return (std::uint32_t(stepI32(step_at::kItemUse)) >> (kItemUseBit + s)) & 1u; }

}  // namespace

PopupReady2::~PopupReady2() {
    // A popup destroyed before its transition ended never loaded the sheets, so it must not unload
    // them.
    if (m_bLoaded)
        for (const char* sheet : kSheets) unloadPList(sheet);
    EffectStopNew();
}

bool PopupReady2::init() {
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    m_bHard = userInfo[kDifficult] != 0;
    return true;
}

void PopupReady2::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    // The sheets come before all the init calls below, which look up frames from them by name.
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bLoaded = true;
    initTitle();
    initMission();
    initPartner();
    initItem();
    initStart();
    initExtra();
    initFriend();
    // The press scale is a static shared by all buttons, so it is set just for the button created
    // next and put back to 1 afterwards.
    CRSprite::m_scaleBigger = kPressScale;
    addButtonCenter("ready_btn_close", 501, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    CRSprite::m_scaleBigger = 1.0f;
    Popping(4, true);
    addFilm(0.24f, 124, 1);
    initOff();
    // The screen is put on the popup stack only once it has been built: an
    // overlay the hooks open must come above it.
    scheduleOnce([this](float) { runTutorialHooks(); }, 0, "_tutorial_hooks");
}

void PopupReady2::postPopup() { changeItem(); }

void PopupReady2::postPopping() {
    if (auto* map = dynamic_cast<MenuMap*>(getLayer())) map->m_bPlaneMoving = false;
}

// --- title and stars ---

int readyStageStars(bool hard) {
    const int index = stageNumber() - 1;
    const int words = scoreInfoCells() - kScoreWordBase - 2;
    // The index is checked both against the highest stage reached and against the number of score
    // words, so a stage without a word yields 0 stars and reads nothing out of bounds.
    if (index < 0 || index > scoreInfo[kScoreLimStage] || index >= words) return 0;
    const std::uint32_t word = std::uint32_t(scoreInfo[kScoreWordBase + index]);
    // The top four bits of the word hold two star counts of two bits each, hard above normal. A
    // word of 0x90000000 has 1001 there: 2 stars in hard mode and 1 in normal.
    return int((word >> (hard ? 30 : 28)) & 3u);
}

void PopupReady2::initTitle() {
    m_nTitle = addSpriteCenter("ready_txt_stage", 306);
    addLabelCenter(strFormat("%03d", stageNumber()), "ready_stage", m_nTitle, 1, eng::Vec2(72, 0));
    initTitleStar();
}

void PopupReady2::initTitleStar() {
    // Removing the old strip takes its star pictures with it, so a mode change can't leave stars
    // of the other mode behind.
    if (m_nStar) removeChildByTag(m_nStar);
    m_nStar = addSpriteCenter("ready_img_stage_star", 305);
    CRSprite* box = getButton(m_nStar);
    const int n = stageStars();
    // The first digit of the frame is the mode and the second the position: two stars in hard mode
    // add star10 and star11.
    for (int k = 0; k < n; ++k) addCentred(box, strFormat("+/ready_icon_star%d%d", m_bHard ? 1 : 0, k), k);
}

// --- missions ---

void PopupReady2::initMission() {
    m_nMissionBox = addButtonCenter("ready_box_mission", 301, nullptr, crButton(&PopupReady2::onMission_B));
    addSpriteCenter("ready_txt_mission", 302);
    for (int i = 0; i < 3; ++i) {
        m_anMission[i] = addSpriteCenter(strKind("ready_box_mission0", i), 303);
        m_anMissionText[i] = addSpriteCenter(strKind("ready_box_mission_txt0", i), 310);
        m_anMissionLabel[i] = addLabelCenter("", 15, m_anMissionText[i], 5, eng::Vec2(), eng::Size(), 5);
        drawMission(i);
    }
}

void PopupReady2::toggleMission() {
    for (int i = 0; i < 3; ++i) {
        // drawMission only adds children, so the old picture and the old "no mission" text are
        // taken off first or they would pile up with every toggle. The label is emptied too, since
        // the "no mission" branch doesn't write to it.
        if (CRSprite* box = getButton(m_anMission[i])) box->removeChildByTag(i);
        if (CRSprite* text = getButton(m_anMissionText[i])) text->removeChildByTag(i + 10);
        changeLabelString(m_anMissionText[i], m_anMissionLabel[i], "");
        drawMission(i);
    }
}

void PopupReady2::drawMission(int i) {
    const int kind = missionKind(i);
    // The first mission is drawn whatever its kind. The other two count as absent when their kind
    // is below 1: with kind 0, mission 2 gets the empty icon under tag 2 and the empty text under
    // tag 12, the tags toggleMission removes.
    if (i == 0 || kind >= 1) {
        addCentred(getButton(m_anMission[i]), strKind("mission_00", kind), i);
        changeLabelString(m_anMissionText[i], m_anMissionLabel[i], fMissionText(kind, missionGoal(i)));
        return;
    }
    addCentred(getButton(m_anMission[i]), "+/ready_icon_nomissson", i);
    addCentred(getButton(m_anMissionText[i]), "+/ready_txt_nomission", i + 10);
}

// --- pre-stage items ---

void PopupReady2::initItem() {
    m_nItemBox = addSpriteCenter("ready_box_item", 301);
    addSpriteCenter("ready_txt_item", 302);
    SaveManager::In()->loadItemCheck();
    for (int s = 0; s < kItemSlots; ++s) {
        std::uint8_t& on = itemCheck[kFirstItem + s];
        // A switch remembered from earlier is dropped when this stage forbids the item or none is
        // held. Slot 2 is item kind 13: switched on with a count of 0, it is cleared here, before
        // the buttons are created from the switches.
        if (!(on && slotAllowed(s) && fItemCountFast(kFirstItem + s) >= 1)) on = 0;
    }
    CRSprite::m_scaleBigger = kPressScale;
    for (int s = 0; s < kItemSlots; ++s) {
        const bool on = itemCheck[kFirstItem + s] != 0;
        m_anItem[s] = addButtonCenter(strKind(on ? "ready_btn_item_sel00" : "ready_btn_item00", s), 431 + s,
                                      crButton(&PopupReady2::onItem_B), nullptr);
        CRSprite* button = getButton(m_anItem[s]);
        if (!slotAllowed(s)) changeDisable(m_anItem[s], true);
        if (eng::Sprite* picture = addCentred(button, strKind("+/ready_spr_item00", s), kTagItemPicture))
            if (!slotAllowed(s)) picture->setShaderName(eng::kShaderGrey);
        if (eng::Sprite* badge = addCentred(button, "+/ready_icon_number", kTagItemBadge)) {
            eng::Label* count = eng::Label::createWithSystemFont("", fontBold(), calcFontSize(18));
            count->setColor(eng::Color3B(0, 0, 0));
            count->setPosition(eng::Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
            badge->addChild(count, 1, kTagItemCount);
        }
        addCentred(button, "+/ready_icon_check", kTagItemCheck);
        drawItem(s);
    }
    CRSprite::m_scaleBigger = 1.0f;
    // A label is addressed by its parent's tag together with its own, so the box's tag is kept as
    // the first half of the pair.
    m_nItemText = m_nItemBox;
    m_nItemLabel = addLabelCenter("", 16, m_nItemBox, 5, eng::Vec2(0, -65), eng::Size(570, 50), 5);
    changeLabelStroke(m_nItemText, m_nItemLabel, 2, eng::Color4B(0, 0, 0, 255));
    // The description shown at the start is that of the lowest slot switched on; with none, first
    // stays -1 and the prompt to choose an item appears.
    int first = -1;
    for (int s = 0; s < kItemSlots && first < 0; ++s)
        if (slotAllowed(s) && itemCheck[kFirstItem + s]) first = s;
    showItemText(first);
}

void PopupReady2::drawItem(int s) {
    const bool on = itemCheck[kFirstItem + s] != 0;
    changeSprite(m_anItem[s], strKind(on ? "ready_btn_item_sel00" : "ready_btn_item00", s));
    CRSprite* button = getButton(m_anItem[s]);
    if (!button) return;
    if (eng::Node* check = button->getChildByTag(kTagItemCheck)) check->setVisible(on);
    // The count is read afresh on each draw, which is how a purchase in the item shop reaches the
    // badge. At zero the badge changes to the buy frame and the number is hidden.
    const int count = fItemCountFast(kFirstItem + s);
    if (auto* badge = dynamic_cast<eng::Sprite*>(button->getChildByTag(kTagItemBadge))) {
        if (eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                count != 0 ? "+/ready_icon_number" : "+/ready_icon_itembuy"))
            badge->setSpriteFrame(frame);
        if (auto* label = dynamic_cast<eng::Label*>(badge->getChildByTag(kTagItemCount))) {
            label->setString(intToStr(count));
            label->setVisible(count != 0);
        }
    }
}

void PopupReady2::changeItem() {
    for (int s = 0; s < kItemSlots; ++s) drawItem(s);
}

void PopupReady2::showItemText(int slot) {
    changeLabelString(m_nItemText, m_nItemLabel, slot < 0 ? message(kNoItemText) : itemDescription(kFirstItem + slot));
}

void PopupReady2::onItem_B(CRSprite* sprite) {
    int s = 0;
    while (s < kItemSlots && getButton(m_anItem[s]) != sprite) ++s;
    if (s == kItemSlots) return;
    // With none held, a tap opens the shop for that slot and leaves the switch as it was.
    if (fItemCountFast(kFirstItem + s) < 1) {
        addPopup(eng::createAutoreleased<PopupReadyItemShop>(s), PopupReadyItemShop::kId);
        return;
    }
    std::uint8_t& on = itemCheck[kFirstItem + s];
    on = on ? 0 : 1;
    drawItem(s);
    // The text follows the last tap and not the set of switches: turning slot 1 off shows the
    // prompt even while slot 0 is still on.
    showItemText(on ? s : -1);
    constexpr int kItemArrowFlag = 46, kCurStage = 2;
    // The arrow flag is set and saved once, at the first item switched while the current stage is
    // 1; later taps skip this block.
    if (userInfo[kItemArrowFlag] == 0 && scoreInfo[kCurStage] == 1) {
        userInfo[kItemArrowFlag] = 1;
        SaveManager::In()->saveDataStruct();
        if (m_nArrow) removeChildByTag(m_nArrow);
        m_nArrow = 0;
    }
}

// --- start and mode ---

void PopupReady2::initStart() {
    const int hard = m_bHard ? 1 : 0;
    m_nStart = addButtonCenter(strKind("ready_btn_start00", hard), 401, nullptr, crButton(&PopupReady2::onStart_B));
    changeEffectSoundNum(m_nStart, 0);
    m_nToggle = addButtonCenter(strKind("ready_btn_toggle00", hard), 402, nullptr, crButton(&PopupReady2::onToggle_B));
}

void PopupReady2::onToggle_B(CRSprite*) {
    m_bHard = !m_bHard;
    userInfo[kDifficult] = m_bHard ? 1 : 0;
    SaveManager::In()->saveDataStruct();
    // The stage number is itself read from the step data, so it is taken before the reload. The
    // missions and the marker read that data directly and must be redrawn after it.
    loadStageStep(stageNumber() - 1);
    toggleMission();
    drawUnusual();
    const int hard = m_bHard ? 1 : 0;
    changeSprite(m_nStart, strKind("ready_btn_start00", hard));
    changeSprite(m_nToggle, strKind("ready_btn_toggle00", hard));
    initTitleStar();
    setFriendList();
}

// --- extra panel and special-rule marker ---

bool PopupReady2::hasExtra() const { return stepI16(step_at::kExtraText) != 0; }

void PopupReady2::initExtra() {
    m_nExtra = addSpriteCenter("ready_box_extra", 601);
    if (eng::Node* panel = getChildByTag(m_nExtra)) panel->setVisible(false);
    // The close button, the extra button and the text exist only for a stage with extra text. The
    // close button starts disabled because the panel starts hidden; showExtra keeps the two
    // opposite from then on.
    if (hasExtra()) {
        m_nExtraClose = addButtonCenter("ready_btn_extra_close", 701, crButton(&PopupReady2::onExtraClose_B), nullptr,
                                        false, eng::Rect(-40, -40, 80, 80));
        changeEmpty(m_nExtraClose);
        changeDisable(m_nExtraClose, true);
        m_nExtraButton = addButtonCenter("ready_btn_extra", 702, crButton(&PopupReady2::onExtra_B), nullptr, false,
                                         eng::Rect(-45, -45, 90, 90));
        changeEmpty(m_nExtraButton);
        if (eng::Node* holder = getChildByTag(m_nExtraButton))
            if (auto* anim = looping("s_mission", optionInfo.country == kKorean ? "s_mission" : "s_mission_g"))
                holder->addChild(anim, 1);
        const int text = addLabelCenter(tableText(stepI16(step_at::kExtraText)), 18, m_nExtra, 5, eng::Vec2(42, 0),
                                        eng::Size(442, 100), 5);
        changeLabelStroke(m_nExtra, text, 2, eng::Color4B(0, 0, 0, 255));
    }
    // The marker's button is built even when there is no marker, because a mode toggle can bring
    // one in later and drawUnusual needs a node to hang it on.
    m_nMarker = addButtonCenter("ready_btn_unusual", 471, crButton(&PopupReady2::onExtra_B2), nullptr, false,
                                eng::Rect(-45, -45, 90, 90));
    changeEmpty(m_nMarker);
    drawUnusual();
}

void PopupReady2::drawUnusual() {
    int kind = 0;
    // The first test that holds wins: a stage with the 0x10 bit set and a positive byte at kHero +
    // 3 is kind 1, not 2.
    if (stepI8(step_at::kHeroShot) & 0x10)
        kind = 1;
    else if (stepI8(step_at::kHero + 3) > 0)
        kind = 2;
    else if (stepI8(step_at::kHero + 4) < 0)
        kind = 3;
    // An unchanged kind returns early, so the running animation isn't restarted. It also covers
    // the first call with no marker, as m_nUnusual starts at 0.
    if (kind == m_nUnusual) return;
    m_nUnusual = kind;
    eng::Node* holder = getChildByTag(m_nMarker);
    if (!holder) return;
    holder->removeChildByTag(kTagMarkerAnim);
    if (kind == 0) return;
    if (auto* anim = looping(kMarkers[kind - 1], "ani")) holder->addChild(anim, 1, kTagMarkerAnim);
}

void PopupReady2::showExtra(bool on) {
    eng::Node* panel = getChildByTag(m_nExtra);
    if (on)
        fadeIn(panel, kExtraFade);
    else
        fadeOut(panel, kExtraFade, false);
    changeDisable(m_nExtraClose, !on);
}

void PopupReady2::onExtra_B(CRSprite*) { showExtra(!isVisibled(m_nExtra)); }

void PopupReady2::onExtra_B2(CRSprite* sprite) {
    // Only a marker of kind 1 reacts to a tap, by switching the extra panel; kinds 2 and 3 are
    // just shown.
    if (m_nUnusual == 1) onExtra_B(sprite);
}

void PopupReady2::onExtraClose_B(CRSprite*) { showExtra(false); }

// --- the mission list ---

void PopupReady2::setMissionBt() {
    auto* list = eng::createAutoreleased<PopupReadyMission>();
    if (!list) return;
    // This is a plain pointer; the child list owns the popup. It doubles as the open flag, which
    // stops a second tap from adding another list.
    m_pMission = list;
    addChild(list, kZMission, PopupReadyMission::kId);
}

void PopupReady2::onMission_B(CRSprite*) {
    if (m_pMission) return;
    setMissionBt();
    if (hasExtra()) showExtra(true);
}

void PopupReady2::onCloseMission_B(CRSprite*) {
    if (!m_pMission) return;
    // The local reference keeps the list alive until this method ends, since removing it from its
    // parent may drop the last other reference. The member is cleared first, so it never points to
    // a removed list.
    eng::RefPtr<PopupReadyMission> list(m_pMission);
    m_pMission = nullptr;
    list->removeFromParent();
    if (hasExtra()) showExtra(false);
}
