#pragma once
// The Infinite Duel's name editor (31998): the two characters of a name
// registered without the social network, typed on a 36-key keyboard; the
// number part after them never changes. Opened from the sign-up form, whose
// name it hands back, and from the rank history, where it also changes the
// country and stores the new name at once.
#include <cstdint>
#include <string>

#include "ui/menu_layer.h"

class PopupInfiniteNameInput : public MenuLayer {
public:
    static constexpr int kId = 31998;
    static constexpr int kFrames = 2;

    static PopupInfiniteNameInput* create(const char* name);
    ~PopupInfiniteNameInput() override;
    using MenuLayer::init;
    // The first two characters to edit, the number part from the fourth on.
    bool init(const char* name);
    void onEnterTransitionDidFinish() override;
    void setCountry(int code, int index) override;

    void onFrame(CRSprite* sprite);
    void onKeyBoard(CRSprite* sprite);
    void onDelete(CRSprite* sprite);
    void onSend(CRSprite* sprite);
    void onCountry(CRSprite* sprite);

    const std::string& buffer() const { return m_strBuffer; }
    const std::string& numberPart() const { return m_strNumber; }
    int cursor() const { return m_nCursor; }
    std::int32_t country() const { return m_nCountry; }
    int frameTag(int i) const { return m_nFrame + i; }
    int keyTag(int k) const { return m_nKey + k; }
    int countryTag() const { return m_nCountryTag; }

private:
    void initNameInput();
    void putChar(char c);
    void flickerCursor(int previous);

    std::string m_strBuffer = "--";
    std::string m_strNumber;
    int m_nCursor = 0;
    std::int32_t m_nCountry = 0;
    int m_nFrame = 0, m_nKey = 0, m_nCountryTag = 0;
    int m_aFrameLabel[kFrames] = {};
    bool m_bSheets = false;
};
