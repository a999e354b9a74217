#pragma once
// The area ranking board (31910): the top ten of an area's ranking and the
// player's own row with its place or top percentage, the switch of the
// board's showing after every stage, and the help.
#include <cstdint>
#include <string>

#include "ui/menu_layer.h"

class PopupHomeRanking : public MenuLayer {
public:
    static constexpr int kId = 31910;
    static constexpr int kRows = 10;
    static constexpr int kHelpBox = 33044;  // message 20, large, OK; its OK shows the second page

    ~PopupHomeRanking() override;
    using MenuLayer::init;
    // area 0: the area of the last selected stage.
    bool init(int area) override;
    void onEnterTransitionDidFinish() override;

    void onRanking(CRSprite* sprite);
    void onHelp(CRSprite* sprite);

    // The own row's place text: the place when 1 to 10, else the top
    // percentage against the list's tenth (or last) score.
    static std::string placeText(int order, std::int64_t own, const std::int32_t* scores, int count);

    int area() const { return m_nArea; }
    int kind() const { return m_nKind; }
    int rowsShown() const { return m_nRowsShown; }
    // The holder of row i (1 to 10; 11 the own row), 0 when not drawn.
    int rowTag(int i) const { return i >= 1 && i <= kRows + 1 ? m_aRowTag[i - 1] : 0; }
    int toggleTag() const { return m_nToggle; }

private:
    void initRanking();
    void drawRow(int tag, const std::string& place, std::int32_t country, const std::string& name,
                 std::int64_t score);

    int m_nKind = 0;
    int m_nArea = 0;
    int m_nBoard = 0, m_nToggle = 0;
    int m_nRowsShown = 0;
    int m_aRowTag[kRows + 1] = {};
    bool m_bSheets = false;
};
