// The upgrade confirmation: what the upgrade will do, its gold, and the
// change itself a frame after the charge.
#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/random.h"
#include "app/core/records.h"
#include "app/rules/achievements.h"
#include "app/rules/list_views.h"
#include "app/rules/missions.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_new_card.h"
#include "hangar/popup_operator_up.h"
#include "map/menu_map_unit.h"
#include "map/tutorial_data.h"
#include "platform/base/log.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"

namespace {

const char* const kSheets[] = {"ihd/45_oper_conf", "ihd/91_oper_face"};
constexpr int kTutorialFlags = 23, kLevelTutorial = 6, kEvolveTutorial = 7;
constexpr int kLevelTenCounters = 5;  // 5, 6, 7 for grades B, A, S
constexpr int kFromB = 8, kToS = 9, kAwakened = 15;
constexpr float kFilmTime = 0.24f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1, kBoxZ = 100, kFaceZ = 110, kTextZ = 120, kButtonZ = 130;
constexpr int kCentred = 5;
constexpr int kLackGold = 1;
const eng::Color3B kNameColour(255, 195, 19);

const char* message(int n) { return MessageText && n >= 0 && n < kMessageTexts ? MessageText[n] : ""; }
OperatorInfo* owned(int i) {
    // The range is tested before the cast, so a negative index gives null instead of a huge
    // position. The pointer leads to the record, not to its slot, and so survives the erasing of
    // other entries.
    auto& list = SaveManager::In()->operatorList;
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
}
bool onStack(const MenuLayer* layer) {
    return std::any_of(MenuLayer::popupArray.begin(), MenuLayer::popupArray.end(),
                       [layer](const auto& p) { return p.get() == layer; });
}
void setRow(OperatorInfo& card) {
    // The row index is derived from the id, so this has to run again after each id change. An
    // unknown id leaves the old index in place.
    if (const OperatorData* row = fOperatorInfoToData(card.id))
        card.row = static_cast<std::uint8_t>(row - operatorData.data());
}
// Each set skill of the levelled ranges moved by n rows.
void moveSkills(OperatorInfo& card, int g, int n) {
    // A negative entry means no skill and is left alone. The attack range starts at 1 and the
    // other at 0: grade 2 moves askill[1], askill[2], mskill[0] and mskill[1]. askill[0] is never
    // moved.
    const int top = std::min(g, 3);
    for (int s = 1; s <= top; ++s)
        if (card.askill[std::size_t(s)] >= 0) card.askill[std::size_t(s)] = std::int16_t(card.askill[std::size_t(s)] + n);
    for (int s = 0; s < top; ++s)
        if (card.mskill[std::size_t(s)] >= 0) card.mskill[std::size_t(s)] = std::int16_t(card.mskill[std::size_t(s)] + n);
}
// Counter c set to 1 when it is still 0; with unlock the platform achievement too; saved.
void firstTime(int c, bool unlock) {
    // Returning early on a counter already set avoids a repeated unlock and a needless save.
    if (achievements[c] != 0) return;
    achievements[c] = 1;
    if (unlock) hAchievement(c);
    SaveManager::In()->saveAchievementsInfo(1);
}

}  // namespace

PopupOperatorConf::~PopupOperatorConf() {
    // The flag is set only after the sheets were loaded, so a popup that never finished entering
    // unloads nothing.
    if (m_bSheets)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

bool PopupOperatorConf::tutorialsDone() {
    // These are userInfo[29] and userInfo[30]. Until both are set, onOk_P charges 0 and apply
    // closes without a reveal.
    return userInfo[kTutorialFlags + kLevelTutorial] != 0 && userInfo[kTutorialFlags + kEvolveTutorial] != 0;
}

int PopupOperatorConf::costOf(int upgradeClass, int grade) {
    switch (upgradeClass) {
        // Only a level-up is priced by grade: grade 2 costs 2000, grade 3 and above 5000. The
        // other classes have one fixed price each.
        case 0: return grade <= 1 ? 1000 : grade == 2 ? 2000 : 5000;
        case 1: return 10000;
        case 2: return 20000;
        case 3: return 50000;
        default: return 0;
    }
}

bool PopupOperatorConf::init(int target, int material) {
    m_pTarget = owned(target);
    // A missing target fails the popup, while a missing material is accepted, since classes 1 and
    // 2 do not use one. m_nMaterial then becomes -1.
    if (!m_pTarget || !MenuLayer::init(kId, true)) return false;
    m_nTarget = target;
    m_nMaterial = material;
    m_pMaterial = owned(material);
    if (!m_pMaterial) m_nMaterial = -1;
    return true;
}

void PopupOperatorConf::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    // The sheets must be in before initOperatorConf, which creates its sprites by frame name.
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bSheets = true;
    initOperatorConf();
    Popping(4, true);
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
    PopupTutorialDataManager::In()->getTutorialDataComapre(6, 8);
    PopupTutorialDataManager::In()->getTutorialDataComapre(7, 4);
}

void PopupOperatorConf::initOperatorConf() {
    const OperatorInfo& t = *m_pTarget;
    const int cls = hOperatorUpgrade(t), g = operatorGrade(t);
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    addSpriteCenter("oper_conf_box", kBoxZ);
    // A negative class, meaning no upgrade is possible, still gets picture 0; onOk_P is what
    // refuses it.
    addSpriteCenter(strKind("oper_conf_txt_title0", std::max(cls, 0)), kBoxZ + 1);
    auto face = [this](const char* container, int faceNo, int grade) {
        const int tag = addSpriteCenter(container, kFaceZ);
        changeEmpty(tag);
        if (eng::Node* holder = getChildByTag(tag)) {
            if (auto* f = eng::Sprite::createWithSpriteFrameName(strKind("oper_face00", faceNo))) holder->addChild(f, 1);
            if (auto* b = eng::Sprite::createWithSpriteFrameName(strKind("oper_face_grade0", grade))) holder->addChild(b, 6);
        }
    };
    auto text = [this](const std::string& s, float size, eng::Vec2 at, eng::Size box = {}) {
        const int holder = addNodeCenter(kTextZ, at);
        return std::pair{holder, addLabelCenter(s, size, holder, kCentred, {}, box, kCentred)};
    };
    auto coloured = [this](std::pair<int, int> label) {
        changeLabelColor(label.first, label.second, kNameColour);
        changeLabelStroke(label.first, label.second, -3, eng::Color4B(0, 0, 0, 255));
    };
    const std::string name = operatorName(t);
    if (cls == 3) {
        face("oper_conf_face_l", hOperatorFaceForInfo(t), 3);
        face("oper_conf_face_r", hOperatorFaceForTransform(t), 4);
        addSpriteCenter("oper_conf_img_arrow", kFaceZ);
        coloured(text(name, 20, {193, 486}));
        // The new name is found through a copy with the raised id, so the real record stays
        // untouched until apply. Only the id is changed in the copy, which is enough for
        // operatorName.
        OperatorInfo ss = t;
        ss.id = std::int16_t(t.id + 1000);
        coloured(text(operatorName(ss), 20, {447, 486}));
        text(formatTexts(message(109), {name}) + "\nLv. 10", 20, {193, 530});
        text(formatTexts(message(110), {operatorName(ss)}) + "\nLv. 1", 20, {447, 530});
        text(attackSkillText(t.askill[1]), 18, {193, 570});
        text(attackSkillText(t.askill[0]), 18, {447, 570});
        text(formatTexts(message(112), {m_pMaterial ? operatorName(*m_pMaterial) : ""}), 24, {320, 680}, {470, 200});
    } else {
        face("oper_conf_face_c", hOperatorFaceForInfo(t), g);
        const auto label = text(name, 20, {320, 486});
        if (cls == 0) {
            const std::string ml = m_pMaterial ? std::to_string(m_pMaterial->level) : "",
                              mn = m_pMaterial ? operatorName(*m_pMaterial) : "", tl = std::to_string(t.level);
            // One message per grade: 103, 104 and 105 for grades 1, 2 and 3.
            const char* fmt = message(102 + g);
            // Portuguese takes each pair as name then level, the other languages as level then
            // name. The argument order must match the text's placeholders.
            const std::string s = textLanguage() == kLanguagePortuguese ? formatTexts(fmt, {mn, ml, name, tl})
                                                                        : formatTexts(fmt, {ml, mn, tl, name});
            text(s, 24, {320, 620}, {466, 421});
        } else {
            coloured(label);
            // Message 106 + g describes the present grade and 107 + g the next: grade 1 uses 107
            // and 108, grade 2 uses 108 and 109. The awakening continues the run with 109 and 110.
            text(formatTexts(message(106 + g), {name}) + "\nLv. 10", 24, {220, 560});
            OperatorInfo next = t;
            next.id = std::int16_t(t.id + 1000);
            text(formatTexts(message(107 + g), {operatorName(next)}) + "\nLv. 1", 24, {420, 560});
            text(message(100 + g), 24, {320, 680});
        }
    }
    addButtonCenter("oper_conf_btn_ok", kButtonZ, nullptr, crButton(&PopupOperatorConf::onOk_P));
    addButtonCenter("oper_conf_btn_cancel", kButtonZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
}

void PopupOperatorConf::onOk_P(CRSprite*) {
    if (noInit()) return;
    const int cls = hOperatorUpgrade(*m_pTarget);
    if (cls < 0) return;
    // A level-up and an awakening need their material.
    if ((cls == 0 || cls == 3) && !m_pMaterial) return;
    // With a tutorial pending the cost is 0, but the change still goes through hCostSub and so
    // takes the same path to apply.
    const int cost = tutorialsDone() ? costOf(cls, operatorGrade(*m_pTarget)) : 0;
    eng::RefPtr<PopupOperatorConf> self(this);
    // The callback runs later, so it holds a reference to the popup. It also carries the class
    // that was paid for, which apply compares with the operator's state at that moment.
    if (!hCostSub(cost, [self, cls] { self->apply(cls); })) {
        GameManager::In()->toast(kLackGold);
        onGold_B(nullptr);
    }
}

void PopupOperatorConf::removeMaterial() {
    SaveManager* save = SaveManager::In();
    // The position is looked up again from the pointer, because m_nMaterial may be out of date by
    // now. Erasing shifts the entries behind it, m_nTarget's included, so the target is followed
    // by pointer only.
    const int i = hOperatorIndexForInfo(m_pMaterial);
    m_pMaterial = nullptr;
    m_nMaterial = -1;
    if (i < 0) return;
    save->operatorList.erase(save->operatorList.begin() + i);
    // The record is freed: no filtered entry may be left pointing at it.
    hOperatorSetList();
}

void PopupOperatorConf::apply(int cls) {
    // removePopup and removeFromParent may release the popup while this method is still running.
    eng::RefPtr<PopupOperatorConf> self(this);
    SaveManager* save = SaveManager::In();
    OperatorInfo* t = m_pTarget;
    // The list lookup comes first so that a target no longer owned is not dereferenced by the
    // class test.
    if (hOperatorIndexForInfo(t) < 0 || hOperatorUpgrade(*t) != cls) {
        platform::log(platform::LogLevel::Warn, "PopupOperatorConf", "the operator changed before its upgrade: nothing applied");
        return;
    }
    // Taken before the id changes: the steps below need the grade the operator is leaving.
    const int g = operatorGrade(*t);
    if (cls == 0) {
        t->level = std::int8_t(t->level + 1);
        moveSkills(*t, g, 1);
        if (t->level == 10)
            for (int c = kLevelTenCounters; c < kLevelTenCounters + 3; ++c)
                if (achievements[c] == 0) {
                    // Counter c belongs to grade c - 4: 5 to grade 1, 6 to grade 2, 7 to grade 3.
                    if (g == c - kLevelTenCounters + 1) achievements[c] = 1;
                    save->saveAchievementsInfo(1);
                }
        removeMaterial();
    } else if (cls == 1 || cls == 2) {
        t->id = std::int16_t(t->id + 1000);
        t->level = 1;
        firstTime(cls == 1 ? kFromB : kToS, true);
        // Nine level-ups lead from 1 to 10 and each moved the skills by one row, so -9 returns
        // them to their level 1 rows: 20 grew to 29 and goes back to 20.
        moveSkills(*t, g, -9);
        // The new grade opens one more attack slot: leaving grade 1 fills askill[2], leaving grade
        // 2 fills askill[3]. moveSkills stops at slot g, so the drawn skill is not shifted.
        if (g + 1 <= 3) t->askill[std::size_t(g + 1)] = std::int16_t(operatorRateSkill(operatorRateAttack, int(Random(1000))));
        setRow(*t);
        if (cls == 2) GameManager::In()->adbrixRetention("Operator_Upgrade_s");
    } else {
        t->id = std::int16_t(t->id + 1000);
        t->level = 1;
        firstTime(kAwakened, true);
        setRow(*t);
        // The material goes before the save, so the stored list no longer holds it. t stays valid,
        // as only the material's record is freed.
        removeMaterial();
        GameManager::In()->adbrixRetention("Operator_Upgrade_ss");
        save->saveOperatorInfo(1);
        MenuMapUnit::updateSignal = 1;
        // The popup may have been closed between the charge and this call. The upgrade is already
        // saved by then, and only the change of screen is left out.
        if (!onStack(this)) return;
        removePopup();
        removeFromParent();
        addPopup(eng::createAutoreleased<PopupNewCard>(t, true, false, true, -1), kZReveal);
        return;
    }
    save->saveOperatorInfo(1);
    MenuMapUnit::updateSignal = 1;
    if (!onStack(this)) return;
    if (!tutorialsDone()) {
        onClose_B(nullptr);
        onClose_P(nullptr);
        return;
    }
    removePopup();
    removeFromParent();
    // Classes 0 to 2 arrive here and pass their class on to the reveal; the awakening above passes
    // -1.
    addPopup(eng::createAutoreleased<PopupNewCard>(t, true, false, true, cls), kZRevealAfterUpgrade);
}
