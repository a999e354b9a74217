#pragma once
// The country picker (31930): a list of every country by its name in the
// player's language, opened over a country field. A row hands its country's
// code word and table index to the popup it was opened over (setCountry) and
// closes the picker; a touch anywhere else closes it without a choice.
#include <string>
#include <vector>

#include "ui/menu_layer.h"

class PopupRankingCountry : public MenuLayer {
public:
    static constexpr int kId = 31930;
    static constexpr int kRowPitch = 44;

    struct CountrySort {
        std::string name;  // CountryName entry index
        int index = 0;     // in the country code table
    };

    ~PopupRankingCountry() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;

    // True when a's name sorts before b's: byte by byte, a text that begins
    // the other first.
    static bool cmp(const CountrySort* a, const CountrySort* b);

    // The list's callbacks: a tap (content y down from the top), a row shown, a row hidden.
    void pushItem(eng::Vec2 point);
    void createItem(eng::Node* row, int r);
    void destroyItem(eng::Node* row);
    void drawCountryList(eng::Node* row, int index);
    // The invisible copy of the caller's field: closes without a choice.
    void onCountry(CRSprite* sprite);

    const std::vector<CountrySort>& countries() const { return m_aCountries; }
    int rows() const { return m_nRows; }

private:
    void initRankingCountry();
    void initListScroll();
    void closePicker();

    std::vector<CountrySort> m_aCountries;
    int m_nRows = 0;
    bool m_bSheets = false;
};
