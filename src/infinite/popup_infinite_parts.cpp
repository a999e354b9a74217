/*
 * Helpers shared by the mode's popups: text lookups that never give null, an exit button wired to
 * both close handlers, and a row label whose anchor follows its alignment.
 */
#include "infinite/popup_infinite_parts.h"

#include "app/text/fonts.h"
#include "app/texts/texts.h"

namespace infinite {

const char* messageText(int n) {
    return MessageText && n >= 0 && n < kMessageTexts && MessageText[n] ? MessageText[n] : "";
}

const char* titleText(int n) {
    return TitleText && n >= 0 && n < kTitleTexts && TitleText[n] ? TitleText[n] : "";
}

int addExitButton(MenuLayer* popup, const std::string& frame) {
    return popup->addButtonCenter(frame, kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
}

eng::Label* addRowLabel(eng::Node* row, const std::string& text, float size, int align, eng::Vec2 pos,
                        eng::Size box) {
    // The horizontal part sits in bits 2 and 3, the vertical part in bits 0 and 1. Align 9 gives h
    // = 2 and v = 1: right, vertically centred, anchor (1, 0.5).
    const int h = (align >> 2) & 3, v = align & 3;
    const auto hAlign = h == 0 ? eng::TextHAlignment::LEFT : h == 1 ? eng::TextHAlignment::CENTER : eng::TextHAlignment::RIGHT;
    const auto vAlign = v == 0 ? eng::TextVAlignment::TOP : v == 1 ? eng::TextVAlignment::CENTER : eng::TextVAlignment::BOTTOM;
    eng::Label* label = eng::Label::createWithSystemFont(text, fontBold(), calcFontSize(size), box, hAlign, vAlign);
    label->enableBold();
    label->setAnchorPoint(eng::Vec2(float(h) / 2, float(v) / 2));
    label->setPosition(pos);
    // Without a row the label is still returned, but has no parent.
    if (row) row->addChild(label, 1);
    return label;
}

}  // namespace infinite
