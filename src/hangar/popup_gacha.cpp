/*
 * Sells single and five-fold operator draws and passes the recruits on to a reveal popup. The
 * button handlers call pay(), which works out the cost and hands drawStep() to hCostSub as the
 * step to run once the charge goes through. drawStep() picks the ids, adds them to the owned
 * operators, counts and saves them, and then replaces this popup by the reveal. Until the flag of
 * tutorial chapter 5 is set, the single A draw costs nothing and its result is fixed.
 */
#include "hangar/popup_gacha.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/achievements.h"
#include "app/rules/operators.h"
#include "app/rules/purse.h"
#include "app/sound/sound.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "hangar/popup_new_card.h"
#include "hangar/popup_new_card5.h"
#include "hangar/tutorial_step.h"
#include "map/menu_map_unit.h"
#include "platform/engine/skeleton.h"
#include "save/save_manager.h"

namespace {

const char* const kSheets[] = {"ihd/38_gacha", "ihd/51_menubox"};
constexpr int kItemTickets = 10;
// Entries of initTable. A comes before S here, the reverse of the order in Draw, so a Draw value
// cannot be turned into an entry by adding an offset.
constexpr int kPriceA = 4, kPriceS = 5, kPriceA5 = 6, kPriceS5 = 7;
constexpr int kRubyTable = 0, kGoldTable = 1;
constexpr int kRecruited = 4;  // achievement counter
constexpr int kSoundLoop = 801;
constexpr int kTutorialChapter = 5, kTutorialStep = 5, kTutorialFlags = 23;
constexpr float kFilmTime = 0.24f, kSwing = 1.55f, kPressScale = 1.01f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1, kBoxZ = 100, kPictureZ = 105, kButtonZ = 110, kCardZ = 120, kTextZ = 130;
constexpr int kRightMiddle = 9, kCentred = 5;
constexpr float kPriceSize = 24;

// The flag of chapter n stands at userInfo[23 + n], so chapter 5 reads userInfo[28].
bool chapterFiveDone() { return userInfo[kTutorialFlags + kTutorialChapter] != 0; }
int price(int entry) { return getNMS(initTable[entry]); }

// Draws one row from the given rate table; -1 stands for no row.
int drawId(int table) {
    const GachaRate* row = fGachaRateToData(table);
    return row ? row->id : -1;
}

// Compares pointers without reading through layer, so it tells just whether the popup is still
// among the open ones.
bool onStack(const MenuLayer* layer) {
    return std::any_of(MenuLayer::popupArray.begin(), MenuLayer::popupArray.end(),
                       [layer](const auto& p) { return p.get() == layer; });
}

void event(const char* name) { GameManager::In()->adbrixRetention(name); }

}  // namespace

PopupGacha::~PopupGacha() {
    // m_bSheets is set once the sheets have been loaded, so a popup destroyed before it was shown
    // does not unload what it never loaded.
    if (m_bSheets)
        for (const char* sheet : kSheets) unloadPList(sheet);
    EffectStopNew();
}

bool PopupGacha::init() {
    if (!MenuLayer::init(kId, true)) return false;
    initOn();
    m_pCard = nullptr;
    return true;
}

void PopupGacha::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    scalePopup();
    EffectPlayNew(kSoundLoop, true);
    // The sheets come before initGacha(), whose sprites look up their frames by name.
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bSheets = true;
    initGacha();
    Popping(4, true);
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
    openTutorialAt(this, kTutorialChapter, kTutorialStep);
}

void PopupGacha::initGacha() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    addButtonCenter("menubox", kBoxZ, nullptr, nullptr, false, eng::Rect(-25, -25, 50, 50));
    for (const char* f : {"%s/gacha_txt_title", "%s/gacha_frame_L_txt_img", "%s/gacha_frame_R_txt_img",
                          "%s/gacha_img_txt_L_1", "%s/gacha_img_txt_L_2", "%s/gacha_img_txt_R_1",
                          "%s/gacha_img_txt_R_2"})
        addSpriteCenter(strCountry(f, 0), kPictureZ);
    for (const char* f : {"gacha_frame_L", "gacha_frame_R", "+/gacha_sale_L", "+/gacha_sale_R"})
        addSpriteCenter(f, kPictureZ);

    CRSprite::m_scaleBigger = kPressScale;
    // The code reaches a five-draw button as the tag of its single button plus one, so the two
    // calls of a pair must stay together with nothing added between them.
    m_nSTag = addButtonCenter("gacha_btn_buy_ruby_L_1", kButtonZ, nullptr, crButton(&PopupGacha::onSA_P));
    addButtonCenter("gacha_btn_buy_ruby_L_2", kButtonZ, nullptr, crButton(&PopupGacha::onSA_P_5));
    m_nATag = addButtonCenter("gacha_btn_buy_gold_R_1", kButtonZ, nullptr, crButton(&PopupGacha::onAB_P));
    addButtonCenter("gacha_btn_buy_gold_R_2", kButtonZ, nullptr, crButton(&PopupGacha::onAB_P_5));
    auto icon = [this](int tag, const char* frame) {
        if (eng::Node* holder = getChildByTag(tag))
            if (eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame)) {
                s->setPosition(coverSprite(frame));
                holder->addChild(s, 1);
            }
    };
    auto label = [this](int tag, std::int64_t amount) {
        return addLabelCenter(intToComma(amount), kPriceSize, tag, kRightMiddle, {76, -14}, {}, kRightMiddle);
    };
    // A held ticket replaces the ruby price on the single S button by the number of tickets,
    // matching costOf(), which then returns 0.
    const int tickets = fItemCountFast(kItemTickets);
    if (tickets > 0) {
        icon(m_nSTag, "+/gacha_icon_ticket_1");
        label(m_nSTag, tickets);
    } else {
        icon(m_nSTag, "+/gacha_icon_ruby_1");
        // Ruby prices are stored negative and gold prices positive, so the sign is turned here for
        // display: an entry of -300 would read 300.
        label(m_nSTag, -std::int64_t(price(kPriceS)));
    }
    icon(m_nSTag + 1, "+/gacha_icon_ruby_2");
    label(m_nSTag + 1, -std::int64_t(price(kPriceS5)));
    m_nALabel = label(m_nATag, price(kPriceA));
    label(m_nATag + 1, price(kPriceA5));

    addButtonCenter("ui_btn_home", kButtonZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));

    const int card = addNodeCenter(kCardZ, {320, 352});
    if (eng::Node* holder = getChildByTag(card)) {
        m_pCard = eng::SkeletonAnimation::createWithJsonFile("anim/gacha_card.json", "anim/gacha_card.atlas", 1);
        if (m_pCard) {
            m_pCard->setAnimation(0, "card_idle", true);
            holder->addChild(m_pCard);
        }
        addEffectRotate(holder, 50, 0, kSwing);
    }
    const int top = addNodeCenter(kTextZ, {320, 477});
    const int text = addLabelCenter(MessageText ? MessageText[11] : "", 22, top, kCentred, {}, {}, kCentred);
    changeLabelColor(top, text, eng::Color3B(255, 195, 19));
    addLabelCenter(MessageText ? MessageText[157] : "", 15, addNodeCenter(kTextZ, {320, 512}), kCentred, {}, {},
                   kCentred);
}

// Changes the label alone; the draw itself is free because costOf() returns 0 until chapter 5 is
// done. The two tags are set in initGacha(), so that has to run first.
void PopupGacha::tutorialUiChange() { changeLabelString(m_nATag, m_nALabel, "0"); }

int PopupGacha::costOf(Draw draw) {
    switch (draw) {
        case kSingleS: return fItemCountFast(kItemTickets) > 0 ? 0 : price(kPriceS);
        case kFiveS: return price(kPriceS5);
        case kSingleA: return chapterFiveDone() ? price(kPriceA) : 0;
        case kFiveA: return price(kPriceA5);
    }
    return 0;
}

void PopupGacha::onSA_P(CRSprite*) { pay(kSingleS); }
void PopupGacha::onSA_P_5(CRSprite*) { pay(kFiveS); }
void PopupGacha::onAB_P(CRSprite*) { pay(kSingleA); }
void PopupGacha::onAB_P_5(CRSprite*) { pay(kFiveA); }

void PopupGacha::pay(Draw draw) {
    if (noInit()) return;
    // Settled before the charge and carried along, so that drawStep() takes a ticket exactly when
    // the price was waived for one.
    const bool ticket = draw == kSingleS && fItemCountFast(kItemTickets) > 0;
    const int cost = costOf(draw);
    // The callback holds this reference too, so the popup is still there if the charge comes
    // through after it has left the scene.
    eng::RefPtr<PopupGacha> self(this);
    if (!hCostSub(cost, [self, draw, ticket] { self->drawStep(draw, ticket); })) fCostLack(cost);
}

std::vector<int> PopupGacha::drawIds(Draw draw) {
    std::vector<int> ids;
    switch (draw) {
        case kSingleS: ids.push_back(drawId(kRubyTable)); break;
        case kFiveS:
            // At least one grade-S operator in every five.
            do {
                // All five are thrown away and drawn again, not just one replaced. Ids from 3000
                // up end the loop: 1004, 2011, 1002, 2003, 1010 is drawn again, while a set with
                // 3001 in it is kept.
                ids.clear();
                for (int i = 0; i < PopupNewCard5::kCards; ++i) ids.push_back(drawId(kRubyTable));
            } while (std::all_of(ids.begin(), ids.end(), [](int id) { return id < 3000; }));
            break;
        // Until chapter 5 is done this draw does not touch the gold table and gives the fixed
        // tutorial operator.
        case kSingleA: ids.push_back(chapterFiveDone() ? drawId(kGoldTable) : kOperatorSpecialId); break;
        case kFiveA:
            for (int i = 0; i < PopupNewCard5::kCards; ++i) ids.push_back(drawId(kGoldTable));
            break;
    }
    return ids;
}

void PopupGacha::drawStep(Draw draw, bool ticket) {
    // removeFromParent() below drops the scene's hold on this popup, so this reference keeps it
    // alive to the end of the method.
    eng::RefPtr<PopupGacha> self(this);
    SaveManager* save = SaveManager::In();
    const bool s = draw == kSingleS || draw == kFiveS;
    const std::vector<int> ids = drawIds(draw);
    if (draw == kSingleS) {
        if (ticket) {
            fItemSub(kItemTickets);
            save->saveItemInfo(1);
            event("Operator_RecruitS_one");
        } else {
            event("Operator_RecruitS_free");
        }
    }
    // The free tutorial draw is not reported as a recruit.
    if (draw == kSingleA && chapterFiveDone()) event("Operator_RecruitA_one");
    std::vector<OperatorInfo*> added;
    for (int id : ids) {
        const int at = fOperatorAddInfo(id);
        // A negative index means the operator was not added; it is neither counted nor revealed.
        if (at < 0) continue;
        // operatorList keeps the ownership; the reveal gets plain pointers to its records.
        added.push_back(save->operatorList[static_cast<std::size_t>(at)].get());
        ++achievements[kRecruited];
    }
    save->saveAchievementsInfo(1);
    if (draw == kFiveS) event("Operator_RecruitS_five");
    if (draw == kFiveA) event("Operator_RecruitA_five");
    MenuMapUnit::updateSignal = 1;
    // The popup may have been closed before the charge came through. The recruits are already
    // added by then, so just the reveal is left out.
    if (!onStack(this) || added.empty()) return;

    removePopup();
    removeFromParent();
    EffectStopNew();
    if (added.size() == 1) {
        addPopup(eng::createAutoreleased<PopupNewCard>(added[0], s, true, false, -1), kZReveal);
    } else if (added.size() == std::size_t(PopupNewCard5::kCards)) {
        // The five card layers count themselves off in this shared static, so it has to start from
        // 0 before they are built.
        PopupNewCard5::s_nAniCount = 0;
        addPopup(eng::createAutoreleased<PopupNewCard5>(added.data(), s), kZReveal);
    }
}
