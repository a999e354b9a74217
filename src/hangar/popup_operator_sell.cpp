/*
 * Confirms and carries out the sale of one operator record. The card given to init is kept until
 * the popup has entered, when the question and its buttons are built; both buttons share one
 * handler, and only the one after cancel reaches sell(). The sale pays first, then drops the
 * pointers to the card, erases the record, rebuilds the filtered list and saves. Whatever the
 * answer, the handler then closes the popup.
 */
#include "hangar/popup_operator_sell.h"

#include <string>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/rules/list_views.h"
#include "app/rules/purse.h"
#include "app/texts/texts.h"
#include "hangar/operator_texts.h"
#include "map/menu_map.h"
#include "map/menu_map_unit.h"
#include "platform/base/log.h"
#include "save/save_manager.h"

namespace {

const char* const kSheet = "ihd/41_popup";
constexpr int kQuestion = 137;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1, kFillZ = 300, kBoxZ = 301, kButtonZ = 402, kCloseZ = 499;
constexpr float kFillInset = 10, kTextSize = 20;
constexpr int kCentred = 5;

// The operators tab of the running map, when it shows.
MenuMapUnit* operatorsTab() {
    auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer());
    return map ? dynamic_cast<MenuMapUnit*>(map->getChildByTag(MenuMap::kTagUnit)) : nullptr;
}

}  // namespace

PopupOperatorSell::~PopupOperatorSell() { unloadPList(kSheet); }

bool PopupOperatorSell::init(OperatorInfo* card) {
    // A null card is refused before the base class is set up, so a popup that opened had a card to
    // ask about.
    if (!card || !MenuLayer::init(kId, true)) return false;
    m_pOperator = card;
    loadPList(kSheet);
    return true;
}

void PopupOperatorSell::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    initOperatorSell();
    addButtonCenter("popup_btn_close_s", kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    Popping(4, true);
    addFilm(0, kFilmOpacity, kFilmZ);
    initOff();
}

// The order of the values follows the language: for grade A, level 5 and price 300, Spanish passes
// name, 5, A, 300 and the default passes A, 5, name, 300. A card with no table row shows price 0,
// the same fallback that sell() pays.
std::string PopupOperatorSell::question(const OperatorInfo& card) {
    const OperatorData* row = fOperatorInfoToData(card.id);
    const std::string grade = gradeLetter(operatorGrade(card)), level = std::to_string(card.level),
                      name = operatorName(card), price = std::to_string(row ? row->price : 0);
    const char* fmt = MessageText ? MessageText[kQuestion] : "";
    switch (textLanguage()) {
        case kLanguageSpanish: return formatTexts(fmt, {name, level, grade, price});
        case kLanguagePortuguese: return formatTexts(fmt, {name, grade, level, price});
        default: return formatTexts(fmt, {grade, level, name, price});
    }
}

void PopupOperatorSell::initOperatorSell() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    const int box = addButtonCenter("popup_box_s", kBoxZ, nullptr, nullptr, false, eng::Rect(-25, -25, 50, 50));
    addFill(box, kFillInset, kFillZ);
    if (m_pOperator) addLabelCenter(question(*m_pOperator), kTextSize, box, kCentred, {}, {495, 265}, kCentred);
    // The handler tells the buttons apart by their distance from this tag, so the sell button must
    // be the very next one added.
    m_nCancelTag = addButtonCenter("popup_btn_cancel_s", kButtonZ, nullptr,
                                   crButton(&PopupOperatorSell::onOepratorSell_B));
    addButtonCenter("popup_btn_sell_s", kButtonZ, nullptr, crButton(&PopupOperatorSell::onOepratorSell_B));
}

void PopupOperatorSell::onOepratorSell_B(CRSprite* sprite) {
    if (noInit()) return;
    // Keeps the popup alive until the handler ends, since closing may drop the last other
    // reference.
    eng::RefPtr<PopupOperatorSell> self(this);
    if (pushButton(m_nCancelTag, sprite) == 1) sell();
    onClose_B(sprite);
    onClose_P(sprite);
}

void PopupOperatorSell::sell() {
    OperatorInfo* card = m_pOperator;
    // Cleared up front because the record is destroyed below; the local pointer serves until then.
    m_pOperator = nullptr;
    SaveManager* save = SaveManager::In();
    // This position is used again by the erase, so nothing in between may reorder or resize
    // operatorList.
    const int index = hOperatorIndexForInfo(card);
    if (index < 0) {
        platform::log(platform::LogLevel::Warn, "PopupOperatorSell", "the operator is no longer owned: nothing sold");
        return;
    }
    const OperatorData* row = fOperatorInfoToData(card->id);
    MenuMapUnit::updateSignal = 1;
    fCostAdd(row ? row->price : 0);
    save->saveItemInfo(1);
    // The record is freed with its removal: the tab forgets it first and the
    // filtered list is rebuilt at once, so that nothing is left pointing at it.
    if (MenuMapUnit* tab = operatorsTab(); tab && tab->m_pSelOperator == card) tab->m_pSelOperator = nullptr;
    save->operatorList.erase(save->operatorList.begin() + index);
    hOperatorSetList();
    save->saveOperatorInfo(1);
    GameManager::In()->adbrixRetention("Operator_Sell");
}
