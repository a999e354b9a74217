#pragma once
// The area ranking's name entry (31920), opened after a better area total: a
// five-frame name typed on a 36-key keyboard straight into the score record's
// name, the country field with its picker, and the send of the area total
// under that name and country.
#include <cstdint>

#include "ui/menu_layer.h"

class PopupRankingInput : public MenuLayer {
public:
    static constexpr int kId = 31920;
    static constexpr int kFrames = 5;

    ~PopupRankingInput() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Stays in view under the country picker; fades out under anything else.
    void prePopup(MenuLayer* popup) override;
    void setCountry(int code, int index) override;

    void onFrame(CRSprite* sprite);
    void onKeyBoard(CRSprite* sprite);
    void onDelete(CRSprite* sprite);
    void onSend(CRSprite* sprite);
    void onCountry(CRSprite* sprite);

    int cursor() const { return m_nCursor; }
    std::int32_t country() const { return m_nCountry; }
    int frameTag(int i) const { return m_nFrame + i; }
    int keyTag(int k) const { return m_nKey + k; }
    int countryTag() const { return m_nCountryTag; }
    int frameLabel(int i) const { return i >= 0 && i < kFrames ? m_aFrameLabel[i] : 0; }
    int area() const { return m_nArea; }

private:
    void initRankingInput();
    // Writes c at position i of the record's name and on its frame.
    void putChar(int i, char c);
    void flickerCursor(int previous);

    int m_nCursor = 0;
    std::int32_t m_nCountry = 0;
    int m_nArea = 0;
    int m_nFrame = 0, m_nKey = 0, m_nCountryTag = 0;
    int m_aFrameLabel[kFrames] = {};
    bool m_bSheets = false;
};
