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

eng::Sprite* part(eng::Node* node, const std::string& frame, int z, eng::Vec2 p) {
    return addRowPart(node, frame, z, p, "MenuMapUnit");
}

// A "+/" frame at the place its own sheet entry gives.
eng::Sprite* placed(eng::Node* node, const std::string& frame, int z) {
    return part(node, frame, z, CoreLayer::coverSprite(frame));
}

// A bold system-font label anchored at its left middle.
eng::Label* label(eng::Node* node, const std::string& text, float size, int outline, eng::Vec2 p, int z) {
    eng::Label* l = eng::Label::createWithSystemFont(text, fontBold(), calcFontSize(size));
    if (!l) return nullptr;
    if (outline > 0) l->enableOutline(eng::Color4B(0, 0, 0, 255), outline);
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
    const eng::Vec2 face = rowFacePlace();

    drawOperatorRow(node, *card, m_nNowSkill == 0, 14, "MenuMapUnit");
    const int k = hOperatorUpgrade(*card);
    if ((top || selected) && k >= 0 && card->use < 2) placed(node, strFormat("+/oper_btn_upgrade0%d", k), 5);
    if (top) {
        const int tickets = fItemCountFast(kItemChangers);
        if (tickets > 0) {
            if (eng::Sprite* changer = placed(node, "+/oper_btn_changer", 20); changer && grade == 1)
                changer->setShaderName(eng::kShaderGrey);
            label(node, strFormat("x %d", tickets), 16, 2, eng::Vec2(240, -28), 21);
        }
    }

    if (!top && selected && i != m_nUseRow && card->use < 1) placed(node, "+/oper_btn_select", 15);
    if (card->lock)
        part(node, "oper_face_lock", 16, face);
    else if (card->use < 0)
        part(node, "oper_face_new", 16, face);
    else if (!top && card->use > kMakingMark)
        placed(node, "+/oper_icon_making", 17);
}
