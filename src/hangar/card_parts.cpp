/*
 * Lays out the rows of an operator list and draws one operator's card into a node. addOperatorRows
 * builds hidden holders, each ending in an empty node for the drawing, and drawOperatorRow fills a
 * node with pictures and labels placed relative to that node's origin. Pictures go through
 * addRowPart, which logs a frame it cannot find, and system-font text goes through rowLabel.
 * Drawing only adds children, so a node that is used again has to be emptied by the caller first.
 */
#include "hangar/card_parts.h"

#include <string>

#include "app/rules/operators.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "hangar/operator_texts.h"
#include "platform/base/log.h"
#include "platform/engine/label.h"
#include "ui/core_layer.h"

namespace {

const eng::Color3B kNameColour(255, 208, 28);
const eng::Color4B kOutline(0, 0, 0, 255);

// A bold system-font label anchored at its left middle.
eng::Label* rowLabel(eng::Node* node, const std::string& text, float size, const eng::Color3B& colour, int outline,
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

eng::Sprite* addRowPart(eng::Node* node, const std::string& frame, int z, eng::Vec2 p, const char* owner) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    if (!s) {
        platform::log(platform::LogLevel::Warn, owner, "frame %s is missing", frame.c_str());
        return nullptr;
    }
    s->setPosition(p);
    node->addChild(s, z);
    return s;
}

eng::Vec2 rowFacePlace() { return CoreLayer::coverSprite("+/oper_face"); }

void drawOperatorRow(eng::Node* node, const OperatorInfo& card, bool attack, float skillSize, const char* owner) {
    const eng::Vec2 face = rowFacePlace();
    addRowPart(node, strKind("oper_face00", hOperatorFaceForInfo(card)), 1, face, owner);
    rowLabel(node, operatorName(card), 18, kNameColour, 2, eng::Vec2(-116, 38), 2);
    addRowPart(node, "+/oper_lst_lv", 3, CoreLayer::coverSprite("+/oper_lst_lv"), owner);
    if (eng::Label* level = eng::Label::createWithBMFont(fontFile("oper_level"), std::to_string(card.level))) {
        level->setAnchorPoint(eng::Vec2(0, 0.5f));
        level->setPosition(eng::Vec2(-140, 38));
        node->addChild(level, 4);
    }
    addRowPart(node, strKind("oper_face_grade0", operatorGrade(card)), 6, face, owner);
    // Three lines fit on a row, but an attack card has four skill slots. Slots 2 and 3 are shown
    // for all grades; the first line is slot 0 for grade 4 and slot 1 for the others.
    int rows[3];
    if (attack) {
        rows[0] = operatorGrade(card) == 4 ? card.askill[0] : card.askill[1];
        rows[1] = card.askill[2];
        rows[2] = card.askill[3];
    } else {
        for (int n = 0; n < 3; ++n) rows[n] = card.mskill[static_cast<std::size_t>(n)];
    }
    for (int n = 0; n < 3; ++n) {
        // A negative entry is an empty slot. Its line stays blank and the later ones keep their
        // places: with rows 5, -1, 7 the texts stand at y 10 and -34, and nothing at -12.
        if (rows[n] < 0) continue;
        rowLabel(node, attack ? attackSkillText(rows[n]) : makeSkillText(rows[n]), skillSize,
                 eng::Color3B(255, 255, 255), 0, eng::Vec2(-160, float(10 - 22 * n)), 31 + n);
    }
}

void addOperatorRows(CoreLayer* inner, int count) {
    constexpr float kPitch = 126, kRowX = 289, kRowHalf = 59.5f;
    if (!inner) return;
    const float top = inner->getContentSize().height;
    for (int k = 0; k < count; ++k) {
        eng::Node* row = eng::Node::create();
        // Rows are placed by their centres: row 0 at top - 59.5, row 1 at top - 185.5. The content
        // height is read once, so it must be set before the rows are added.
        row->setPosition(eng::Vec2(kRowX, top - (kPitch * float(k) + kRowHalf)));
        for (int t : {0, 1}) {
            eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(t == 0 ? "oper_lst_box" : "oper_lst_sel");
            // An empty sprite takes the place of a frame that cannot be found, so tags 0 and 1
            // exist in each row.
            row->addChild(s ? s : eng::Sprite::create(), 0, t);
        }
        row->addChild(eng::Node::create(), 1, 2);
        row->setVisible(false);
        inner->addChild(row, 0, k);
    }
}
