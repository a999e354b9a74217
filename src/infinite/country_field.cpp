/*
 * Gives the ranking screens a shared keyboard, a blinking cursor frame and the drawing of a
 * country. A country comes in two forms, a table index that leads to its name and a code word that
 * leads to its flag; countryCodeWord turns the first into the second. The text lookups answer a
 * missing table or a bad index with an empty string, so a label can be built from the result.
 */
#include "infinite/country_field.h"

#include <cstring>

#include "app/rules/endless.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "platform/engine/label.h"

namespace ranking {

const char* const kKeyNames[kKeys] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L",
                                      "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X",
                                      "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

namespace {
constexpr float kFieldFlagX = -210, kFieldNameX = -175, kFieldFlagScale = 0.6f, kFieldNameSize = 22;
}  // namespace

int addKeyboard(CoreLayer* layer, int z, SEL_CRButton key, SEL_CRButton send, SEL_CRButton erase) {
    int first = 0;
    for (int k = 0; k < kKeys; ++k) {
        // Callers find key k at the first tag + k, so nothing else may be added to the layer
        // between the keys.
        const int tag = layer->addButtonCenter(strFormat("result_rank_btn_%s", kKeyNames[k]), z, nullptr, key);
        if (k == 0) first = tag;
    }
    layer->addButtonCenter("result_rank_btn_send", z, nullptr, send);
    layer->addButtonCenter("result_rank_btn_send_delete", z, nullptr, erase);
    return first;
}

void flickerFrame(CoreLayer* layer, int firstFrame, int previous, int cursor) {
    // A negative previous means no frame was blinking. The old frame may be stopped in its hidden
    // phase, so it is made visible again.
    if (previous >= 0 && previous != cursor) {
        if (eng::Node* old = layer->getChildByTag(firstFrame + previous)) {
            old->stopAllActions();
            old->setVisible(true);
        }
    }
    if (eng::Node* frame = layer->getChildByTag(firstFrame + cursor)) {
        // The blink is stopped before a new one starts, so calling again with the same cursor does
        // not stack two.
        frame->stopAllActions();
        frame->setVisible(true);
        CoreLayer::callEffectFlicker(frame);
    }
}

std::int32_t countryCodeWord(int index) {
    if (index < 0 || index >= kCountryCodes) index = kUnknownCountry;
    return countryCodeOf(g_aCountryCode[index]);
}

std::int32_t countryCodeOf(const char* text) {
    std::uint32_t word = 0;
    // "kr" gives 0x6B + (0x72 << 8) = 0x726B = 29291. The step through an unsigned byte keeps
    // bytes above 127 from filling the upper bits.
    for (int b = 0; text && b < 2 && text[b]; ++b) word |= std::uint32_t(std::uint8_t(text[b])) << (8 * b);
    return std::int32_t(word);
}

std::string countryText(std::int32_t code) {
    // The fifth byte stays zero, so even a code that fills all four bytes ends as a string.
    char bytes[5] = {};
    std::memcpy(bytes, &code, 4);
    return std::string(bytes);
}

const char* countryName(int index) {
    if (!CountryName || index < 0 || index >= kCountryNames || !CountryName[index]) return "";
    return CountryName[index];
}

const char* messageText(int n) {
    if (!MessageText || n < 0 || n >= kMessageTexts || !MessageText[n]) return "";
    return MessageText[n];
}

eng::Sprite* flagSprite(std::int32_t code) {
    if (eng::Sprite* flag = eng::Sprite::create(strFlagPng(code))) return flag;
    return eng::Sprite::create(strFlagPng(kUnknownCode));
}

void drawCountryField(CoreLayer* layer, int field, std::int32_t code, int index) {
    eng::Node* holder = layer ? layer->getChildByTag(field) : nullptr;
    if (!holder) return;
    // The old flag and name go first; otherwise each new choice would pile up under the same tags.
    holder->removeChildByTag(kTagFieldFlag);
    holder->removeChildByTag(kTagFieldName);
    if (eng::Sprite* flag = flagSprite(code)) {
        flag->setPosition(eng::Vec2(kFieldFlagX, 0));
        flag->setScale(kFieldFlagScale);
        holder->addChild(flag, 1, kTagFieldFlag);
    }
    eng::Label* name = eng::Label::createWithSystemFont(countryName(index), fontBold(), calcFontSize(kFieldNameSize));
    // Anchored at its left edge, so long and short names start at the same x.
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(eng::Vec2(kFieldNameX, 0));
    holder->addChild(name, 1, kTagFieldName);
}

}  // namespace ranking
