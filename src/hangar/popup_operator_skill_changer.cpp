/*
 * Runs a paid draw in two passes of the same popup class. In choice mode the player marks a slot,
 * and OK spends the item, draws the skill and plays the animation; its end, or the back key,
 * replaces the popup with a second one in result mode that carries the skill and slot. The card
 * itself changes only in take(), when the result is accepted. The operator is looked up again at
 * each step through inUse(), not stored, and neighbouring buttons and sprites are addressed as a
 * first tag plus 0 or 1.
 */
#include "hangar/popup_operator_skill_changer.h"

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/random.h"
#include "app/rules/purse.h"
#include "app/sound/sound.h"
#include "app/texts/texts.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_show_card.h"
#include "platform/base/handover.h"
#include "platform/base/log.h"
#include "platform/engine/skeleton.h"
#include "save/save_manager.h"

namespace {

const char* const kSheet = "ihd/50_oper_skill_change";
constexpr int kItemChangers = 18;
constexpr int kTitle = 64, kIntro = 250, kAbout = 237, kChoose = 238, kUsed = 243, kAsk = 244, kKept = 245,
              kReplaced = 246;
constexpr int kSoundDraw = 799;
constexpr float kMusicBack = 0.5f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1, kBoxZ = 100, kRowZ = 110, kRadioZ = 111, kMarkZ = 112, kButtonZ = 120, kAnimZ = 300;
constexpr int kCentred = 5, kLeftMiddle = 1;
const eng::Size kTextBox(480, 70);

// A missing table or an index outside 0 to size - 1 gives an empty text, so labels can be built
// without further checks.
const char* text(const char* const* table, int n, int size) { return table && n >= 0 && n < size ? table[n] : ""; }
const char* message(int n) { return text(MessageText, n, kMessageTexts); }

void toast(int n) { GameManager::In()->toast(message(n)); }

}  // namespace

PopupOperatorSkillChanger::~PopupOperatorSkillChanger() {
    // The sheet is loaded only once the popup has entered; one destroyed before that has nothing
    // to unload.
    if (m_bSheet) unloadPList(kSheet);
}

bool PopupOperatorSkillChanger::init(bool result, int skill, int slot) {
    if (!MenuLayer::init(kId, true)) return false;
    initOn();
    m_bResult = result;
    m_nSkill = skill;
    m_nSlot = slot;
    return true;
}

// The pointer is borrowed from SaveManager's list, so use it at once and do not keep it across
// changes to that list.
OperatorInfo* PopupOperatorSkillChanger::inUse() {
    const int i = fOperatorFindForUse(kUseCockpit);
    return i >= 0 ? SaveManager::In()->operatorList[static_cast<std::size_t>(i)].get() : nullptr;
}

int PopupOperatorSkillChanger::drawSkill(const OperatorInfo& card, int slot) {
    // A family is the first row of a run and the offset picks the row within it: a level 4 card
    // that draws family 20 gets row 23. Ids 4000 to 4999 use offset 9 whatever their level.
    const int offset = card.id >= 4000 && card.id <= 4999 ? 9 : card.level - 1;
    // For any other slot -1 stands for no current skill; it equals no drawn row, as the family is
    // at least 0 and the offset is not negative from level 1 up.
    const int current = slot >= 2 && slot <= 3 ? card.askill[static_cast<std::size_t>(slot)] : -1;
    for (;;) {
        const int family = operatorRateSkill(operatorRateAttack, int(Random(1000)));
        // A draw that hits no family, or the skill already in the slot, is repeated and not
        // returned, so callers get a real change.
        if (family < 0) continue;
        const int skill = family + offset;
        if (skill != current) return skill;
    }
}

void PopupOperatorSkillChanger::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    loadPList(kSheet);
    m_bSheet = true;
    initOperatorSillChanger();
    Popping(4, true);
    addFilm(0, kFilmOpacity, kFilmZ);
    initOff();
}

void PopupOperatorSkillChanger::initOperatorSillChanger() {
    m_nBoxTag = addSpriteCenter("oper_skill_change_box", kBoxZ);
    addLabelCenter(text(TitleText, kTitle, kTitleTexts), 24, m_nBoxTag, kCentred, {0, 220}, kTextBox, kCentred);
    OperatorInfo* card = inUse();
    if (!card) {
        platform::log(platform::LogLevel::Warn, "PopupOperatorSkillChanger", "no operator in use");
    } else if (m_bResult) {
        buildResult(*card);
    } else {
        buildChoice(*card);
    }
    m_nCancelTag = addButtonCenter("oper_skill_change_confirmbox_L_bt_cancel", kButtonZ, nullptr,
                                   crButton(&PopupOperatorSkillChanger::onYesOrNo));
    addButtonCenter("oper_skill_change_confirmbox_L_bt_ok", kButtonZ, nullptr,
                    crButton(&PopupOperatorSkillChanger::onYesOrNo));
    // draw() paused the music before this second popup was opened, so the result mode is what
    // brings it back, half a second later.
    if (m_bResult) scheduleOnce([](float) { MusicResumeNew(); }, kMusicBack, "__SKILL_MUSIC_RESUME_NEW__");
}

void PopupOperatorSkillChanger::buildChoice(const OperatorInfo& card) {
    const int grade = operatorGrade(card);
    addLabelCenter(message(kIntro), 18, m_nBoxTag, kCentred, {0, 150}, kTextBox, kCentred);
    const std::string about =
        formatTexts(message(kAbout), {gradeLetter(grade), std::to_string(card.level), operatorName(card)});
    addLabelCenter(about, 20, m_nBoxTag, kCentred, {0, 70}, kTextBox, kCentred);
    addLabelCenter(message(kChoose), 20, m_nBoxTag, kCentred, {0, 10}, kTextBox, kCentred);
    // Slot 2 gets its text from grade 2 and slot 3 from grade 3: a grade 2 card shows one filled
    // row, a grade 3 card two. The second row and its radio box are still created and then hidden,
    // so the tag plus 1 exists for every grade.
    const bool second = grade >= 3;
    m_nRowTag = addButtonCenter("oper_skill_change_list_1", kRowZ, nullptr,
                                crButton(&PopupOperatorSkillChanger::onGradeRadio));
    addButtonCenter("oper_skill_change_list_2", kRowZ, nullptr, crButton(&PopupOperatorSkillChanger::onGradeRadio));
    if (grade >= 2) addLabelCenter(attackSkillText(card.askill[2]), 14, m_nRowTag, kLeftMiddle, {-190, 0}, {}, kLeftMiddle);
    if (second) addLabelCenter(attackSkillText(card.askill[3]), 14, m_nRowTag + 1, kLeftMiddle, {-190, 0}, {}, kLeftMiddle);
    m_nRadioBoxTag = addSpriteCenter("oper_skill_change_box_radio_1", kRadioZ);
    addSpriteCenter("oper_skill_change_box_radio_2", kRadioZ);
    m_nRadioTag = addSpriteCenter("oper_skill_change_bt_radio_1", kMarkZ);
    addSpriteCenter("oper_skill_change_bt_radio_2", kMarkZ);
    changeVisible(m_nRowTag + 1, second);
    changeVisible(m_nRadioBoxTag + 1, second);
    changeRadioWhole();
}

void PopupOperatorSkillChanger::buildResult(const OperatorInfo& card) {
    addLabelCenter(message(kUsed), 18, m_nBoxTag, kCentred, {0, 110}, kTextBox, kCentred);
    const int current = m_nSlot >= 2 && m_nSlot <= 3 ? card.askill[static_cast<std::size_t>(m_nSlot)] : -1;
    const int before = addSpriteCenter("oper_skill_change_box_skill_before", kRowZ);
    addLabelCenter(attackSkillText(current), 16, before, kCentred, {}, {}, kCentred);
    const int after = addSpriteCenter("oper_skill_change_box_skill_after", kRowZ);
    addLabelCenter(attackSkillText(m_nSkill), 16, after, kCentred, {}, {}, kCentred);
    addSpriteCenter("oper_skill_change_img_arrow", kRowZ);
    addLabelCenter(message(kAsk), 22, m_nBoxTag, kCentred, {0, -180}, kTextBox, kCentred);
}

void PopupOperatorSkillChanger::onGradeRadio(CRSprite* sprite) {
    if (noInit()) return;
    const int k = pushButton(m_nRowTag, sprite);
    if (k < 0 || k > 1) return;
    // Row 0 stands for askill slot 2 and row 1 for slot 3.
    m_nSlot = k + 2;
    changeRadioWhole();
}

// With no slot chosen yet, m_nSlot is -1 and both marks stay hidden. In result mode there are no
// marks, so the tag is 0 and nothing is done.
void PopupOperatorSkillChanger::changeRadioWhole() {
    if (!m_nRadioTag) return;
    changeVisible(m_nRadioTag, m_nSlot == 2);
    changeVisible(m_nRadioTag + 1, m_nSlot == 3);
}

void PopupOperatorSkillChanger::changeAllVisible(bool on) {
    changeVisible(m_nBoxTag, on);
    for (int k = 0; k < 2; ++k) {
        // The rows, radio boxes and marks exist only in choice mode; their tags stay 0 in result
        // mode, while the box and the two buttons are made in both.
        if (m_nRowTag) changeVisible(m_nRowTag + k, on);
        if (m_nRadioBoxTag) changeVisible(m_nRadioBoxTag + k, on);
        if (m_nRadioTag) changeVisible(m_nRadioTag + k, on);
        changeVisible(m_nCancelTag + k, on);
    }
}

// OK draws in choice mode and takes the skill in result mode; both return early because they
// handle the popup themselves. Cancel closes in either mode, and the toast about keeping the old
// skill appears only after a draw.
void PopupOperatorSkillChanger::onYesOrNo(CRSprite* sprite) {
    if (noInit()) return;
    eng::RefPtr<PopupOperatorSkillChanger> self(this);
    const bool ok = pushButton(m_nCancelTag, sprite) == 1;
    if (!m_bResult) {
        if (ok) {
            draw();
            return;
        }
    } else if (ok) {
        take();
        return;
    } else {
        toast(kKept);
    }
    onClose_B(sprite);
    onClose_P(sprite);
}

void PopupOperatorSkillChanger::draw() {
    // The tag is set once a draw has started, so a second OK cannot spend another item.
    if (m_nAnimTag) return;
    if (m_nSlot < 2) {
        toast(kChoose);
        return;
    }
    OperatorInfo* card = inUse();
    // The order matters: the item is taken only after an operator is found, and a failed
    // subtraction ends the draw with nothing changed.
    if (!card || !fItemSub(kItemChangers)) return;
    m_nSkill = drawSkill(*card, m_nSlot);
    // The spent item is saved before the animation starts, so leaving during the animation does
    // not undo the payment.
    SaveManager::In()->saveItemInfo(1);
    changeAllVisible(false);
    MusicPauseNew();
    EffectPlayNew(kSoundDraw, false);
    m_nAnimTag = addNodeCenter(kAnimZ, {320, 512});
    auto* anim = eng::SkeletonAnimation::createWithJsonFile("anim/gacha1.json", "anim/gacha1.atlas", 1);
    if (!anim) return;
    anim->setAnimation(0, "ready_ga", false);
    getChildByTag(m_nAnimTag)->addChild(anim);
    // The animation calls back while it stands in this popup; the popup is
    // held only by the queued step, so that nothing holds itself.
    PopupOperatorSkillChanger* popup = this;
    anim->setCompleteListener([popup](eng::TrackEntry*) {
        eng::RefPtr<PopupOperatorSkillChanger> self(popup);
        platform::HandoverQueue::instance().post([self] {
            // Only while the draw is still what shows: a skip may have shown the result already.
            for (const auto& p : MenuLayer::popupArray)
                if (p.get() == self.get()) {
                    // Showing the result changes the popup stack being walked here, so the loop
                    // must be left at once.
                    self->showResult();
                    return;
                }
        });
    });
}

void PopupOperatorSkillChanger::showResult() {
    // Removal may drop the last reference to this popup, so it is held until the new one has been
    // added.
    eng::RefPtr<PopupOperatorSkillChanger> self(this);
    const int skill = m_nSkill, slot = m_nSlot;
    removePopup();
    removeFromParent();
    addPopup(eng::createAutoreleased<PopupOperatorSkillChanger>(true, skill, slot), kId);
}

void PopupOperatorSkillChanger::onSkip() {
    // Once the popup is replaced here, a completion step still in the queue no longer finds it on
    // the stack and does nothing.
    if (m_nAnimTag) removeChildByTag(m_nAnimTag);
    showResult();
}

void PopupOperatorSkillChanger::take() {
    OperatorInfo* card = inUse();
    if (!card || m_nSlot < 2 || m_nSlot > 3 || m_nSkill < 0) return;
    // Still needed after the removal below, where m_nSlot is read to open the card view.
    eng::RefPtr<PopupOperatorSkillChanger> self(this);
    card->askill[static_cast<std::size_t>(m_nSlot)] = static_cast<std::int16_t>(m_nSkill);
    SaveManager::In()->saveOperatorInfo(1);
    toast(kReplaced);
    removePopup();
    removeFromParent();
    addPopup(eng::createAutoreleased<PopupShowCard>(card, m_nSlot), kZShowCard);
}

void PopupOperatorSkillChanger::onBackPressed() {
    // A started animation with the box hidden means the draw is playing; the back key then skips
    // to the result instead of closing, so the drawn skill is still offered.
    if (m_nAnimTag && !isVisibled(m_nBoxTag)) {
        onSkip();
        return;
    }
    MenuLayer::onBackPressed();
}
