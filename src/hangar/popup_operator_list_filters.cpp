// The operator list's filter panels: the grade panel, a plain child of the
// list, and the skill panel on the popup stack over it. Each works on a copy
// of the list's flags and has the list toggle the real one and rebuild.
#include "app/core/plist_registry.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/operator_texts.h"
#include "hangar/popup_operator_list.h"

namespace {

const char* const kSkillSheet = "ihd/48_oper_skill";
const char* const kGradeToggles[] = {"oper_list_btn_grade_b0", "oper_list_btn_grade_a0", "oper_list_btn_grade_s0",
                                     "oper_list_btn_grade_ss0"};
// The skill buttons' labels (table texts), by button.
constexpr int kSkillLabels[PopupOperatorListSkill::kButtons] = {301, 308, 302, 309, 303, 310, 304, 311,
                                                                305, 312, 306, 313, 307, 314, 315, 316};
constexpr int kBoxZ = 100, kButtonZ = 110, kFilmZ = 1;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kCentred = 5;
constexpr int kLabelOutline = 3;

// Korean, Traditional Chinese, Japanese and Simplified Chinese take the larger labels.
float skillLabelSize() {
    switch (textLanguage()) {
        case 1:
        case 2:
        case 3:
        case 9: return 25;
        default: return 18;
    }
}

}  // namespace

// --- grades ---

bool PopupOperatorListGrade::init() { return MenuLayer::init(kId, true); }

void PopupOperatorListGrade::onEnter() {
    MenuLayer::onEnter();
    // Not a popup of the stack: the back key is the list's.
    setKeyboardEnabled(false);
}

void PopupOperatorListGrade::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    initGrade();
}

void PopupOperatorListGrade::initGrade() {
    if (auto* list = dynamic_cast<PopupOperatorList*>(getParent())) m_anGrade = list->getAnGrade();
    addButtonCenter("oper_list_btn_grade0", kButtonZ, nullptr, crButton(&PopupOperatorListGrade::onGrade_B));
    addSpriteCenter("oper_list_box_grade", kBoxZ);
    for (int k = 0; k < 4; ++k) {
        const int tag = addButtonCenter(strKind(kGradeToggles[k], m_anGrade[std::size_t(k + 1)]), kButtonZ, nullptr,
                                        crButton(&PopupOperatorListGrade::onGradeDetail_B));
        if (k == 0) m_nToggleTag = tag;
    }
}

void PopupOperatorListGrade::onGrade_B(CRSprite*) {
    eng::RefPtr<PopupOperatorListGrade> self(this);
    removeFromParent();
}

void PopupOperatorListGrade::onGradeDetail_B(CRSprite* sprite) {
    const int k = pushButton(m_nToggleTag, sprite);
    if (k < 0 || k > 3) return;
    std::uint8_t& flag = m_anGrade[std::size_t(k + 1)];
    flag = flag ? 0 : 1;
    changeSprite(m_nToggleTag + k, strKind(kGradeToggles[k], flag));
    if (auto* list = dynamic_cast<PopupOperatorList*>(getParent())) list->setAnGrade(k + 1);
}

// --- skills ---

PopupOperatorListSkill::~PopupOperatorListSkill() {
    if (m_nFirstTag) unloadPList(kSkillSheet);
}

bool PopupOperatorListSkill::init() { return MenuLayer::init(kId, true); }

void PopupOperatorListSkill::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // The panel is pushed after it entered: the list is still the top.
    m_pList = dynamic_cast<PopupOperatorList*>(getPopup());
    m_anSkillBtEnable = PopupOperatorList::m_anSkillBtEnable;
    loadPList(kSkillSheet);
    addSpriteCenter("oper_skill_box_", kBoxZ);
    initSkillBt();
    addFilm(0, kFilmOpacity, kFilmZ);
    addButtonCenter("oper_skill_btn_home", kButtonZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    PopupOperatorList::updateSignal = 1;
}

void PopupOperatorListSkill::initSkillBt() {
    const float size = skillLabelSize();
    for (int k = 0; k < kButtons; ++k) {
        const int tag = addButtonCenter(strKind("oper_skill_btn_01", k + 1), kButtonZ, nullptr,
                                        crButton(&PopupOperatorListSkill::on_Skill_B));
        if (k == 0) m_nFirstTag = tag;
        const char* text = TableText ? TableText[kSkillLabels[k]] : "";
        const int label = addLabelCenter(text, size, tag, kCentred, {}, {250, 55}, kCentred);
        changeLabelStroke(tag, label, kLabelOutline, eng::Color4B(0, 0, 0, 255));
        if (!m_anSkillBtEnable[std::size_t(k + 1)]) changeGrayscale(tag);
    }
}

void PopupOperatorListSkill::on_Skill_B(CRSprite* sprite) {
    const int k = pushButton(m_nFirstTag, sprite);
    if (k < 0 || k >= kButtons) return;
    std::uint8_t& flag = m_anSkillBtEnable[std::size_t(k + 1)];
    flag = flag ? 0 : 1;
    if (flag)
        changeColorful(m_nFirstTag + k);
    else
        changeGrayscale(m_nFirstTag + k);
    if (m_pList) m_pList->setAnSkill(k + 1);
}
