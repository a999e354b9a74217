/*
 * Keeps two numberings apart: a row number follows the sorted names, while the index stored in
 * each entry follows the country code table. The entries are filled and sorted in init, and the
 * art and the list are built once the enter transition is over. The scroll list gets empty row
 * nodes, which createItem fills and destroyItem empties again. A tap goes from height to row to
 * table index, then to the parent's setCountry, and the picker closes.
 */
#include "infinite/popup_ranking_country.h"

#include <algorithm>
#include <cmath>

#include "app/core/plist_registry.h"
#include "app/text/fonts.h"
#include "app/texts/texts.h"
#include "infinite/country_field.h"
#include "platform/engine/label.h"
#include "platform/engine/sprite.h"

namespace {
constexpr const char* kSheet = "ihd/19_resultrank";
constexpr int kBackZ = 300, kFieldZ = 301, kListZ = 401;
constexpr float kFlagX = 25, kNameX = 60, kFlagScale = 0.6f, kNameSize = 22;
// The list's view on the menu column, under the country field.
const eng::Vec2 kListFrom(-250, -330), kListTo(250, 170);
}  // namespace

PopupRankingCountry::~PopupRankingCountry() {
    // The flag marks the sheet as loaded, so a picker destroyed before its transition ended does
    // not unload a sheet it never took.
    if (m_bSheets) unloadPList(kSheet);
}

bool PopupRankingCountry::init() {
    if (!MenuLayer::init(kId, false)) return false;
    m_aCountries.clear();
    m_aCountries.reserve(kCountryNames);
    for (int i = 0; i < kCountryNames; ++i) m_aCountries.push_back({ranking::countryName(i), i});
    // A row number means a country only after this sort, which is why each entry carries its table
    // index along. Equal names keep their table order.
    std::stable_sort(m_aCountries.begin(), m_aCountries.end(),
                     [](const CountrySort& a, const CountrySort& b) { return cmp(&a, &b); });
    m_nRows = int(m_aCountries.size());
    return true;
}

bool PopupRankingCountry::cmp(const CountrySort* a, const CountrySort* b) {
    // std::string compares its bytes as unsigned characters, and a text that
    // begins the other is the smaller.
    return a->name < b->name;
}

void PopupRankingCountry::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    loadPList(kSheet);
    m_bSheets = true;
    initRankingCountry();
}

void PopupRankingCountry::initRankingCountry() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    addSpriteCenter("result_rank_box_country_box", kBackZ);
    const int field = addButtonCenter("result_rank_box_country", kFieldZ, nullptr,
                                      crButton(&PopupRankingCountry::onCountry));
    changeOpacity(field, 0);
    initListScroll();
}

void PopupRankingCountry::initListScroll() {
    const float height = float(m_nRows * kRowPitch - 10);
    m_nScrollTag = addScrollView(kListZ, kListFrom, kListTo, height, 0, kRowPitch);
    CoreLayer* inner = getScrollViewLayer();
    if (!inner) return;
    const float width = kListTo.x - kListFrom.x;
    for (int r = 0; r < m_nRows; ++r) {
        eng::Node* row = eng::Node::create();
        // Content y grows upwards here. With 10 rows the height is 430, so row 0 is centred at 408
        // and row 9 at 12.
        row->setPosition(eng::Vec2(0, height - float(kRowPitch * r) - float(kRowPitch) / 2));
        row->setContentSize(eng::Size(width, float(kRowPitch)));
        row->setVisible(false);
        inner->addChild(row, 0, r);
    }
    inner->setScrollItem(this, &PopupRankingCountry::pushItem, &PopupRankingCountry::createItem,
                         &PopupRankingCountry::destroyItem);
}

void PopupRankingCountry::pushItem(eng::Vec2 point) {
    if (noBack() || point.y < 0) return;
    // Taps count y down from the top: 43.9 is still row 0, 44 is row 1. A tap below the last row
    // is ignored.
    const int r = int(std::floor(point.y / float(kRowPitch)));
    if (r >= m_nRows) return;
    const int index = m_aCountries[std::size_t(r)].index;
    // Closing may drop the last other reference to the picker, so this one holds it until the
    // method returns.
    eng::RefPtr<PopupRankingCountry> self(this);
    if (auto* parent = dynamic_cast<MenuLayer*>(getParent())) parent->setCountry(ranking::countryCodeWord(index), index);
    closePicker();
}

void PopupRankingCountry::createItem(eng::Node* row, int r) {
    if (!row) return;
    // Emptying the row first keeps a second call for the same row from stacking its sprites.
    row->removeAllChildren();
    row->setVisible(true);
    if (r >= 0 && r < m_nRows) drawCountryList(row, m_aCountries[std::size_t(r)].index);
}

void PopupRankingCountry::destroyItem(eng::Node* row) {
    if (!row) return;
    row->setVisible(false);
    row->removeAllChildren();
}

// Children sit at y 0, the row's own origin, which initListScroll put in the middle of its 44-unit
// band. A missing back or flag sprite is left out and the name is still drawn.
void PopupRankingCountry::drawCountryList(eng::Node* row, int index) {
    if (!row) return;
    if (eng::Sprite* back = eng::Sprite::createWithSpriteFrameName("result_rank_box_country_list")) {
        back->setAnchorPoint(eng::Vec2(0, 0.5f));
        row->addChild(back, 0);
    }
    if (eng::Sprite* flag = ranking::flagSprite(ranking::countryCodeWord(index))) {
        flag->setPosition(eng::Vec2(kFlagX, 0));
        flag->setScale(kFlagScale);
        row->addChild(flag, 1);
    }
    eng::Label* name = eng::Label::createWithSystemFont(ranking::countryName(index), fontBold(), calcFontSize(kNameSize));
    name->setAnchorPoint(eng::Vec2(0, 0.5f));
    name->setPosition(eng::Vec2(kNameX, 0));
    row->addChild(name, 1);
}

void PopupRankingCountry::onCountry(CRSprite*) { closePicker(); }

void PopupRankingCountry::closePicker() {
    eng::RefPtr<PopupRankingCountry> self(this);
    onClose_B(nullptr);
    onClose_P(nullptr);
}
