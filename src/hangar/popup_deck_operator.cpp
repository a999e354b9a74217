/*
 * Lets the player pick at most one free operator for a deck job, shows the price and time that
 * result, and starts the job. pushRow records the choice twice, as m_pChosen for the skill sums
 * and the drawing and as g_nOperatorNo for the start. onStart_B pays first and does the rest in
 * the payment callback: it takes the inputs, marks plane and operator with the slot's item number,
 * stores the end time and opens the progress popup. Leaving without a start clears the choice and
 * returns to the set-up screen of the same job kind.
 */
#include "hangar/popup_deck_operator.h"

#include <algorithm>
#include <cmath>

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "hangar/deck_setup_common.h"
#include "hangar/deck_slots.h"
#include "hangar/popup_deck_development.h"
#include "hangar/popup_deck_progress.h"
#include "hangar/popup_deck_remodeling_decomposition.h"
#include "map/menu_map.h"
#include "map/menu_map_deck.h"
#include "map/tutorial_data.h"
#include "platform/engine/label.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sprite.h"
#include "save/save_manager.h"

using namespace deck_setup;

namespace {

constexpr int kPieceItem = 20;
// Message numbers looked up by job kind, so kind() has to stay within 0 to 3.
constexpr int kCaption[] = {0, 80, 117, 118};
const char* const kSheets[] = {"ihd/44_oper_up", "ihd/12_oper", "ihd/91_oper_face", "ihd/64_deckop"};
constexpr int kMakeTime = 0, kMakePrice = 1;

// The development or upgrade lesson runs for the selected kind.
bool inLesson() { return PopupDeckProgress::inLesson(); }

// Null when another layer than the map is running or the map has no planes tab, so callers have to
// test it.
MenuMapDeck* planesTab() {
    auto* map = dynamic_cast<MenuMap*>(MenuLayer::getLayer());
    return map ? dynamic_cast<MenuMapDeck*>(map->getChildByTag(MenuMap::kTagDeck)) : nullptr;
}

// base less q rounded to a tenth, q = pct / 100 x base taken in single precision.
double reduced(double base, int pct) {
    // For a base of 333 and 10 percent, q is 33.3 and the result 299.7; the callers cut the
    // fraction, which makes 299.
    const float q = float(pct) / 100.0f * float(base);
    return base - std::floor(double(q) * 10 + 0.5) / 10;
}

eng::Sprite* addFrame(eng::Node* into, const std::string& name, int z, eng::Vec2 at = {}) {
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(name);
    if (!s) return nullptr;
    s->setPosition(at);
    into->addChild(s, z);
    return s;
}

// The anchor is at the left middle, so the position given is where the text starts, not its
// centre.
eng::Label* addText(eng::Node* into, const std::string& text, float size, eng::Vec2 at, const eng::Color3B& colour) {
    eng::Label* l = eng::Label::createWithSystemFont(text, "", size);
    l->setAnchorPoint(eng::Vec2(0, 0.5f));
    l->setPosition(at);
    l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    into->addChild(l, 2);
    return l;
}

}  // namespace

PopupDeckOperator* PopupDeckOperator::create(int basePrice, std::int64_t baseTime) {
    return eng::createWith<PopupDeckOperator>([&](PopupDeckOperator* p) {
        p->m_nBasePrice = basePrice;
        p->m_nBaseTime = baseTime;
        return p->init();
    });
}

bool PopupDeckOperator::init() {
    if (!MenuLayer::init(kId, false)) return false;
    initOn();
    // Drops a choice left from an earlier popup, since onStart_B would otherwise mark that
    // operator as busy.
    g_nOperatorNo = -1;
    fOperatorSortInfo();
    m_pChosen = nullptr;
    return true;
}

PopupDeckOperator::~PopupDeckOperator() {
    // The start tag is set after the sheets are loaded, so zero means there is nothing to unload.
    if (!m_nStartTag) return;
    for (const char* sheet : kSheets) unloadPList(sheet);
    // The sheet name is worked out again here, so the job kind has to be the same as when the
    // sheet was loaded.
    unloadPList(strFormat("ihd/63_deckf%d", kind()));
}

int PopupDeckOperator::makePercent(int k) const {
    if (!m_pChosen) return 0;
    int pct = 0;
    // Skills add up: two of the asked kind worth 5 and 3 give 8. Numbers outside the make-skill
    // table count as empty places.
    for (std::int16_t s : m_pChosen->mskill)
        if (s >= 0 && s < kSkillMakeRows && skillMake[std::size_t(s)].kind == k) pct += skillMake[std::size_t(s)].value;
    return pct;
}

int PopupDeckOperator::getCalcSkillGold() const {
    if (!m_pChosen) return m_nBasePrice;
    return int(reduced(double(m_nBasePrice), makePercent(kMakePrice)));
}

std::int64_t PopupDeckOperator::getCalcSkillTime() const {
    if (!m_pChosen) return m_nBaseTime;
    // The time is in milliseconds: 3600000 with 10 percent off becomes 3240000.
    return std::int64_t(reduced(double(m_nBaseTime), makePercent(kMakeTime)));
}

void PopupDeckOperator::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    const int k = kind();
    for (const char* sheet : kSheets) loadPList(sheet);
    loadPList(strFormat("ihd/63_deckf%d", k));
    addButtonWhole(nullptr, crButton(&PopupDeckOperator::onPostPopup_B));
    addSpriteCenter("deck_box_title", 1);
    addSpriteCenter("__oper_box", 1);
    addSpriteCenter(strFormat("%s/deckf%d_txt_title", lang(), k), 2);
    addSpriteCenter("__oper_frame", 2);
    m_nChosenTag = addSpriteCenter("oper_spr_sel", kZ);
    m_nStartTag = addButtonCenter("deckop_btn_start", kZ, nullptr, crButton(&PopupDeckOperator::onStart_B));
    addSpriteCenter(strFormat("%s/deckop_txt_f%dstart", lang(), k), kZ + 1);
    m_nPriceLabel = addLabelCenter("", 20, m_nStartTag, 5, eng::Vec2(100, -15), {}, 5);
    m_nTextTag = addSpriteCenter("deckop_textbox", kZ);
    addLabelCenter(message(kCaption[k]), 19, m_nTextTag, 5, eng::Vec2(0, 10), eng::Size(240, 45), 5);
    m_nTimeLabel = addLabelCenter("", 20, m_nTextTag, 5, eng::Vec2(0, -25), {}, 5);
    drawLabels();

    // Only operators with a use of zero or less are free. The vector borrows pointers from the
    // owned list, so those operators have to outlive the popup's use of them.
    m_aListed.clear();
    for (const auto& op : SaveManager::In()->operatorList)
        if (op->use <= 0) m_aListed.push_back(op.get());
    // The list is also cut to the places left: with 8 free operators, a limit of 6 and 2 in use,
    // only the first 4 are shown. A negative result becomes zero before the resize.
    const int rows = std::min<int>(int(m_aListed.size()), fOperatorCountGrade(-1) - fOperatorCountUse());
    m_aListed.resize(std::size_t(std::max(rows, 0)));
    if (!m_aListed.empty()) {
        // The gap of 9 after the last row is left out: 4 rows give 4 * 126 - 9 = 495, which puts
        // row 0 at 378 and row 3 at exactly 0.
        const float height = float(int(m_aListed.size()) * kRowPitch - 9);
        m_nListTag = addScrollView(kZ, eng::Vec2(-290, -330), eng::Vec2(290, 120), height, 0, kRowPitch);
        if (CoreLayer* inner = innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nListTag)))) {
            for (int i = 0; i < int(m_aListed.size()); ++i) {
                eng::Node* row = eng::Node::create();
                row->setPosition(eng::Vec2(0, height - float(i * kRowPitch) - 117));
                row->setVisible(false);
                inner->addChild(row, 0, i);
            }
            inner->setScrollItem<PopupDeckOperator>(this, &PopupDeckOperator::pushRow, &PopupDeckOperator::createRow,
                                                    &PopupDeckOperator::destroyRow);
        }
    }
    addButtonCenter("deck_btn_close", kZ + 2, nullptr, crButton(&PopupDeckOperator::onPostPopup_B));
    initOff();
    addFilm(0, 124, 0);
    PopupTutorialDataManager::In()->getTutorialDataComapre(10, 5);
    PopupTutorialDataManager::In()->getTutorialDataComapre(11, 12);
}

void PopupDeckOperator::drawLabels() {
    changeLabelString(m_nStartTag, m_nPriceLabel, strFormat("%d", getCalcSkillGold()));
    changeLabelString(m_nTextTag, m_nTimeLabel, intToTime(getCalcSkillTime() / 1000, true));
}

// Serves both the list rows and the panel of the chosen operator; only a row gets the select mark
// and the background box.
void PopupDeckOperator::drawOperator(eng::Node* into, const OperatorInfo& op, bool row) {
    const OperatorData* data = fOperatorInfoToData(op.id);
    addFrame(into, strKind("oper_face00", hOperatorFaceForInfo(op)), 1, coverSprite("+/oper_face"));
    if (TableText)
        if (eng::Label* name = addText(into, TableText[op.id % 100 + 15], 18, eng::Vec2(-116, 38), eng::Color3B(255, 208, 28)))
            name->enableOutline(eng::Color4B(0, 0, 0, 255), 2);
    addFrame(into, "+/oper_lst_lv", 1, eng::Vec2(-140, 38));
    eng::Label* level = eng::Label::createWithBMFont(fontFile("oper_level"), strFormat("%d", op.level),
                                                     eng::TextHAlignment::CENTER, 0);
    level->setPosition(eng::Vec2(-140, 38));
    into->addChild(level, 2);
    if (data) addFrame(into, strKind("oper_face_grade0", data->grade), 2);
    // Counts the skills drawn, not the places looked at, so an empty place leaves no gap: the
    // lines sit at 10, -12 and -34.
    int k = 0;
    for (std::int16_t s : op.mskill) {
        if (s < 0 || s >= kSkillMakeRows) continue;
        const SkillData& skill = skillMake[std::size_t(s)];
        if (TableText)
            addText(into, strFormat(TableText[skill.text], int(skill.value)), 16, eng::Vec2(-160, 10.0f - 22.0f * float(k)),
                    eng::Color3B(255, 255, 255));
        ++k;
    }
    // One mark at most is shown, and the lock wins over the new mark that a negative use stands
    // for.
    if (op.lock)
        addFrame(into, "oper_face_lock", 3);
    else if (op.use < 0)
        addFrame(into, "oper_face_new", 3);
    if (!row) return;
    // Comparing addresses works because the list and m_pChosen point at the same owned objects.
    const bool chosen = &op == m_pChosen;
    if (op.use > 20)
        addFrame(into, "+/oper_icon_making", 3);
    else
        addFrame(into, chosen ? "+/oper_up_img_selected" : "+/oper_up_btn_select", 3);
    addFrame(into, chosen ? "oper_lst_sel" : "oper_lst_box", 0);
}

void PopupDeckOperator::createRow(eng::Node* row, int i) {
    row->removeAllChildren();
    row->setVisible(true);
    if (i >= 0 && i < int(m_aListed.size())) drawOperator(row, *m_aListed[std::size_t(i)], true);
}

void PopupDeckOperator::destroyRow(eng::Node* row) {
    row->setVisible(false);
    row->removeAllChildren();
}

void PopupDeckOperator::pushRow(eng::Vec2 p) {
    if (noBack() || noInit()) return;
    const int row = int(p.y / float(kRowPitch));
    // The remainder is the depth inside the row: a touch at 300 gives row 2 and y 48. Depths over
    // 117 fall in the gap between rows.
    const float y = p.y - float(kRowPitch * row);
    if (row < 0 || y < 0 || y > 117 || row >= int(m_aListed.size())) return;
    OperatorInfo* op = m_aListed[std::size_t(row)];
    // Only the right-hand strip, x from 469 to below 580, chooses an operator; touches elsewhere
    // in the row do nothing.
    if (op->use >= 1 || p.x < 469 || p.x >= 580 || y < 3 || y >= 119) return;
    m_pChosen = op;
    // onStart_B passes on an index rather than a pointer, so both forms of the choice have to be
    // set together.
    g_nOperatorNo = hOperatorIndexForInfo(op);
    if (eng::Node* panel = getChildByTag(m_nChosenTag)) {
        CRSprite* holder = getButton(m_nChosenTag);
        eng::Node* into = holder ? static_cast<eng::Node*>(holder) : panel;
        // Removes the previous operator's pictures, which would otherwise stay under the new ones.
        into->removeAllChildren();
        drawOperator(into, *op, false);
    }
    if (CoreLayer* inner = innerLayerOf(dynamic_cast<eng::ScrollView*>(getChildByTag(m_nListTag)))) inner->fateItem(true);
    drawLabels();
}

// Changes the label alone; the charge of zero comes from the lesson test in onStart_B.
void PopupDeckOperator::tutorialUiChange() { changeLabelString(m_nStartTag, m_nPriceLabel, "0"); }

void PopupDeckOperator::onStart_B(CRSprite*) {
    if (noInit()) return;
    const int price = inLesson() ? 0 : getCalcSkillGold();
    // Copied before paying, because the charge can be booked after the popup has closed, when
    // these globals may already point at another slot or plane.
    const int k = kind(), item = fSlotGetItemIndex(), plane = g_nSelPlane, op = g_nOperatorNo;
    const bool lesson = inLesson();
    const std::int64_t time = getCalcSkillTime();
    // Captured by the callback as well, so the popup object still exists when the charge is
    // booked.
    eng::RefPtr<PopupDeckOperator> self(this);
    const int paid = hCostSub(price, [self, k, item, plane, op, lesson, time] {
        SaveManager* save = SaveManager::In();
        // The job starts once paid, whether or not the popup is still shown.
        if (k == kDeckDevelop && !lesson) fItemSubCount(kPieceItem, kDevelopPieces);
        // The index is checked against the list as it stands when the callback runs; outside it,
        // no plane is marked.
        const auto& planes = save->planeList;
        const PlaneInfo* p = plane >= 0 && std::size_t(plane) < planes.size() ? planes[std::size_t(plane)].get() : nullptr;
        // Materials follow from the plane's present level, which rises only when the finished job
        // is collected. The lesson takes none.
        if (k == kDeckUpgrade && !lesson && p)
            if (const UpgradeData* row = fUpGradeToData(p->level))
                for (const MaterialCount& m : row->materials)
                    if (const PlaneMaterialData* d = fPlaneMaterialToData(m.material)) fItemSubCount(d->itemKind, m.count);
        // A development has no plane yet. For the other kinds the slot's item number is stored as
        // the plane's use, which is how the progress popup finds it again.
        if (k != kDeckDevelop && p) {
            fPlaneMakeToUse(plane, item);
            save->savePlaneInfo(1);
            if (MenuMapDeck* tab = planesTab()) tab->setPlaneInfo();
        }
        // An operator is optional; -1 starts the job at full price and time.
        if (op >= 0) {
            fOperatorMakeToUse(op, item);
            save->saveOperatorInfo(1);
        }
        // Stores the moment the job ends, not its length, so the countdown goes on without the
        // popup. A positive value marks the slot as running.
        setNMS64(itemInfo[item], GameManager::In()->getUtcMillis() + time);
        save->saveItemInfo(1);
        // By now the job is saved, so a popup that has closed in the meantime only skips the
        // change of screen.
        if (!deckPopupShown(self.get())) return;
        closeDeckPopup(self.get());
        addPopup(eng::createAutoreleased<PopupDeckProgress>(false, true), kId);
    });
    if (!paid) fCostLack(price);
}

void PopupDeckOperator::onPostPopup_B(CRSprite*) {
    if (noInit()) return;
    // Closing can drop the last other reference, and addPopup is still called on this object
    // afterwards.
    eng::RefPtr<PopupDeckOperator> self(this);
    g_nOperatorNo = -1;
    m_pChosen = nullptr;
    closeDeckPopup(this);
    if (kind() == kDeckDevelop)
        addPopup(eng::createAutoreleased<PopupDeckDevelopment>(false), kId);
    else
        addPopup(eng::createAutoreleased<PopupDeckRemodelingDecomposition>(false), kId);
}

// The back key has to take the same way as the close button, so that the choice is cleared and the
// set-up screen returns.
void PopupDeckOperator::onBackPressed() { onPostPopup_B(nullptr); }
