// One operator drawn into a list row or into the in-use panel: face, name,
// level, grade frame, three skill lines, and the buttons and marks that its
// state allows. Positions are from the row's (or panel's) centre, y up.
#include <string>

#include "app/rules/purse.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "hangar/card_parts.h"
#include "hangar/operator_texts.h"
#include "map/menu_map_unit.h"
#include "platform/base/log.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"

namespace {

constexpr int kItemChangers = 18;
constexpr int kMakingMark = 20;
const eng::Color3B kNameColour(255, 208, 28);
const eng::Color4B kOutline(0, 0, 0, 255);
const char* const kFacePlace = "+/oper_face";

eng::Sprite* part(eng::Node* node, const std::string& frame, int z, eng::Vec2 p) {
    return addRowPart(node, frame, z, p, "MenuMapUnit");
}

// A "+/" frame at the place its own sheet entry gives.
eng::Sprite* placed(eng::Node* node, const std::string& frame, int z) {
    return part(node, frame, z, CoreLayer::coverSprite(frame));
}

// A bold system-font label anchored at its left middle.
eng::Label* label(eng::Node* node, const std::string& text, float size, const eng::Color3B& colour, int outline,
                  eng::Vec2 p, int z) {
    eng::Label* l = eng::Label::createWithSystemFont(text, fontBold(), calcFontSize(size));
    if (!l) return nullptr;
    l->setColor(colour);
    if (outline > 0) l->enableOutline(kOutline, outline);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(p);
    node->addChild(l, z);
    return l;
}

}  // namespace

void MenuMapUnit::drawOperatorList(eng::Node* node, int i, bool top, bool selected) {
    if (!node) return;
    node->removeAllChildren();
    OperatorInfo* card = entry(i);
    if (!card || !fOperatorInfoToData(card->id)) return;
    const int grade = operatorGrade(*card);
    const eng::Vec2 face = coverSprite(kFacePlace);

    part(node, strKind("oper_face00", hOperatorFaceForInfo(*card)), 1, face);
    label(node, operatorName(*card), 18, kNameColour, 2, eng::Vec2(-116, 38), 2);
    placed(node, "+/oper_lst_lv", 3);
    if (eng::Label* level = eng::Label::createWithBMFont(fontFile("oper_level"), std::to_string(card->level))) {
        level->setAnchorPoint(eng::Vec2(0, 0.5f));
        level->setPosition(eng::Vec2(-140, 38));
        node->addChild(level, 4);
    }
    const int k = hOperatorUpgrade(*card);
    if ((top || selected) && k >= 0 && card->use < 2) placed(node, strFormat("+/oper_btn_upgrade0%d", k), 5);
    if (top) {
        const int tickets = fItemCountFast(kItemChangers);
        if (tickets > 0) {
            if (eng::Sprite* changer = placed(node, "+/oper_btn_changer", 20); changer && grade == 1)
                changer->setShaderName(eng::kShaderGrey);
            label(node, strFormat("x %d", tickets), 16, eng::Color3B(255, 255, 255), 2, eng::Vec2(240, -28), 21);
        }
    }
    part(node, strKind("oper_face_grade0", grade), 6, face);

    // With attack skills an SS card shows its special skill on the first line.
    int rows[3];
    if (m_nNowSkill == 0) {
        rows[0] = grade == 4 ? card->askill[0] : card->askill[1];
        rows[1] = card->askill[2];
        rows[2] = card->askill[3];
    } else {
        for (int n = 0; n < 3; ++n) rows[n] = card->mskill[static_cast<std::size_t>(n)];
    }
    for (int n = 0; n < 3; ++n) {
        if (rows[n] < 0) continue;
        const std::string text = m_nNowSkill == 0 ? attackSkillText(rows[n]) : makeSkillText(rows[n]);
        label(node, text, 14, eng::Color3B(255, 255, 255), 0, eng::Vec2(-160, float(10 - 22 * n)), 31 + n);
    }

    if (!top && selected && i != m_nUseRow && card->use < 1) placed(node, "+/oper_btn_select", 15);
    if (card->lock)
        part(node, "oper_face_lock", 16, face);
    else if (card->use < 0)
        part(node, "oper_face_new", 16, face);
    else if (!top && card->use > kMakingMark)
        placed(node, "+/oper_icon_making", 17);
}
