/*
 * Lists the achievements and pays the reward of a finished one when its button is tapped.
 * calcStrokeData writes each row's place in the list into its mark, and the drawing and tap
 * callbacks both go from a list index to a table row through rowAtOrder. A claim pays the goods,
 * marks the row claimed, renumbers the table and then refreshes the list. A tutorial arrow can
 * hang on the first list row; the first claim made with it showing moves it on to the home button.
 */
#include "shop/popup_stroke.h"

#include <algorithm>

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/achievements.h"
#include "app/rules/missions.h"
#include "app/rules/operators.h"
#include "app/rules/purse.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "map/menu_map_home.h"
#include "map/new_marks.h"
#include "map/popup_tutorial.h"
#include "platform/engine/skeleton.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/list_rows.h"

namespace {

constexpr const char* kSheets[] = {"ihd/35_stroke", "ihd/51_menubox"};
constexpr const char* kRowFrame = "stroke_lst_box";
constexpr int kPopStyle = 4;
constexpr int kFrameZ = 301, kTitleZ = 401, kHomeZ = 499, kHomeArrowZ = 999;
constexpr int kIconZ = 11, kStateZ = 12;
constexpr float kArrowGlobalZ = 1000;
constexpr int kUserTutorial = 23;       // userInfo: tutorial flag n at 23 + n
constexpr int kUserTutorialArrow = 43;  // userInfo: "tutorialArrow" entry n at 43 + n
constexpr int kUserRubiesFromAchievements = 61;  // "asr"
constexpr int kChapterHere = 16, kChapterBefore = 19;
constexpr int kArrowTaken = 8, kArrowOnHome = 9;
constexpr int kArrowRight = 2;  // addArrowAniCenter's direction
// The numbers do not give the list order, which calcStrokeData sets as ready, running, claimed.
constexpr int kStateRunning = 1, kStateReady = 2, kStateClaimed = 9;
// The claim button of a row, in content units from the row's top.
constexpr float kClaimLeft = 389, kClaimRight = 541, kClaimTop = 10, kClaimBottom = 107;
// Operator numbers 1 to 16 map to texts 16 to 31, and the special operator also uses text 31.
constexpr int kOperatorNameText = 15, kSpecialNameText = 31;

int& arrowFlag(int n) { return userInfo[kUserTutorialArrow + n]; }
bool chapterDone(int n) { return userInfo[kUserTutorial + n] != 0; }

// Finds the table row holding a place in the list. Places count from 1, so callers pass the index
// plus 1, and 0 or less finds nothing.
StrokeRow* rowAtOrder(int order) {
    if (!strokeData || order <= 0) return nullptr;
    for (int i = 0; i < strokeCount; ++i)
        if (strokeData[i].mark == order) return &strokeData[i];
    return nullptr;
}

std::int32_t counterOf(const StrokeRow& row) {
    // A row whose counter lies outside the table shows a progress of 0.
    return row.counter >= 0 && row.counter < kAchievementCounters ? achievements[row.counter] : 0;
}

// Returns the empty text in place of null, since createItem passes the result on as a format.
const char* tableAt(int n) {
    if (!TableText || n < 0 || n >= kTableTexts || !TableText[n]) return "";
    return TableText[n];
}

// The analytics event of the rubies achievements have paid in all; null below 10.
const char* rubyEvent(int total) {
    // Tested from the top down so that the highest step reached wins: a total of 120 gives the 100
    // event.
    if (total >= 200) return "Achievements_ruby200";
    if (total >= 100) return "Achievements_ruby100";
    if (total >= 50) return "Achievements_ruby50";
    if (total >= 10) return "Achievements_ruby10";
    return nullptr;
}

}  // namespace

PopupStroke::~PopupStroke() {
    if (m_bSheets)
        for (const char* sheet : kSheets) unloadPList(sheet);
}

bool PopupStroke::init() { return MenuLayer::init(kLayerId, false); }

void PopupStroke::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    scalePopup();
    for (const char* sheet : kSheets) loadPList(sheet);
    m_bSheets = true;
    // The frame and home button are built before the list, and m_nHomeTag is set here for
    // clearArrow to use.
    initStroke();
    initStrokeScroll();
    Popping(kPopStyle, true);
    addFilm(shop::kListFilmTime, shop::kListFilmOpacity, shop::kListFilmZ);

    // Chapter 16 opens only after chapter 19 is done: their flags are userInfo 39 and 42.
    if (chapterDone(kChapterBefore) && !chapterDone(kChapterHere)) {
        // Opened once this popup is on the stack, so that the overlay stands over it.
        scheduleOnce([](float) { PopupTutorial::openAt(kChapterHere, 1); }, 0, "_tutorial");
    }
    // Happens once, on the first opening after chapter 19. The flag is saved even if no home menu
    // is running.
    if (optionInfo.joinStroke == 0 && chapterDone(kChapterBefore)) {
        if (MenuMapHome* home = MenuMapHome::running()) home->clearTutoArrow();
        optionInfo.joinStroke = 1;
        SaveManager::In()->saveOptionInfo(1);
    }
}

void PopupStroke::initStroke() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // The frame swallows taps on the box, so that only a tap outside it closes.
    addButtonCenter("menubox", kFrameZ, nullptr, nullptr);
    addSpriteCenter(strCountry("%s/stroke_txt_title", 0), kTitleZ);
    m_nHomeTag = addButtonCenter("ui_btn_home", kHomeZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
}

// Numbers the rows in three passes over the table, so rows of equal state keep their table order.
// States 1, 2, 9, 2 get marks 3, 1, 4, 2 and the result is 4. A row in another state is not
// counted.
int PopupStroke::calcStrokeData() {
    hStrokeCalc();
    if (!strokeData) return 0;
    int order = 0;
    for (int state : {kStateReady, kStateRunning, kStateClaimed})
        for (int i = 0; i < strokeCount; ++i)
            if (strokeData[i].state == state) strokeData[i].mark = std::uint8_t(++order);
    return order;
}

void PopupStroke::initStrokeScroll() {
    // The marks must be set before the rows are made, as createItem finds its data through them.
    m_nRows = calcStrokeData();
    shop::addListRows(this, kRowFrame, m_nRows);
    if (CoreLayer* inner = getScrollViewLayer())
        inner->setScrollItem(this, &PopupStroke::pushItem, &PopupStroke::createItem, &PopupStroke::destroyItem);
}

void PopupStroke::createItem(eng::Node* row, int index) {
    if (!row) return;
    // Clears what an earlier showing left, so that children do not double when the row comes back
    // into view.
    row->removeAllChildren();
    row->setVisible(true);
    if (index < 0 || index >= m_nRows) return;
    const StrokeRow* data = rowAtOrder(index + 1);
    if (!data) return;

    // The title text is a format that takes the goal.
    shop::addRowLabel(row, strFormat(tableAt(data->title), data->goal), 20, eng::Vec2(130, 58.5f),
                      eng::Size(224, 100), kTagText);
    // The count is capped at the goal: a counter of 37 against a goal of 30 shows "30 / 30".
    shop::addRowLabel(row, strFormat("%d / %d", std::min(counterOf(*data), data->goal), data->goal), 20,
                      eng::Vec2(465, 30), eng::Size::ZERO, kTagProgress, true);

    eng::Sprite* icon = shop::frameSprite(strKind("+/stroke_item_00", data->rewardKind));
    icon->setPosition(eng::Vec2(65, 70));
    row->addChild(icon, kIconZ, kTagIcon);
    // For an operator, rewardCount is its id and not an amount: 2003 shows table text 18 and grade
    // "A". An id without a name gets no label.
    if (data->rewardKind == kGiftOperator) {
        if (const char* name = getOperatorName(data->rewardCount)) {
            const char* grade = getOperatorGrade(data->rewardCount);
            shop::addRowLabel(row, strFormat("%s / %s", name, grade ? grade : ""), 15, eng::Vec2(65, 20),
                              eng::Size::ZERO, kTagAmount, true);
        }
    } else if (data->rewardPicture > 0) {
        shop::addRowLabel(row, intToComma(data->rewardCount), 15, eng::Vec2(65, 20), eng::Size::ZERO, kTagAmount,
                          true);
    }

    // A running achievement has no mark, and the progress label stands alone there.
    const char* mark = data->state == kStateReady     ? "+/stroke_btn_box"
                       : data->state == kStateClaimed ? "+/stroke_icon_complete"
                                                      : nullptr;
    if (mark) {
        eng::Sprite* s = shop::frameSprite(mark);
        // Centred on the claim area's width, so the drawn button and the tap test share the same
        // left and right limits.
        s->setPosition(eng::Vec2((kClaimLeft + kClaimRight) / 2, 58.5f));
        row->addChild(s, kStateZ, kTagState);
    }
}

void PopupStroke::destroyItem(eng::Node* row) {
    if (!row) return;
    row->setVisible(false);
    row->removeAllChildren();
}

void PopupStroke::pushItem(eng::Vec2 p) {
    if (MenuLayer::noBack()) return;
    // The cast cuts toward zero, so a tap just above the list also gives row 0 and is turned away
    // by its negative inRow. An inRow beyond the row height is the gap below a row.
    const int row = int(p.y / float(shop::kListPitch));
    const float inRow = p.y - float(row * shop::kListPitch);
    if (row < 0 || inRow < 0 || inRow > float(shop::kListRowHeight) || row >= m_nRows) return;
    StrokeRow* data = rowAtOrder(row + 1);
    if (!data) return;
    // The state is tested along with the position, because a claimed row shows its mark in the
    // same place and must not pay again.
    if (p.x < kClaimLeft || p.x > kClaimRight || inRow < kClaimTop || inRow > kClaimBottom ||
        data->state != kStateReady)
        return;

    // Must come before the rows are refreshed: redrawing the first row removes its children, and
    // clearArrow records the step only if it still finds the arrow there.
    clearArrow();
    const int kind = data->rewardKind;
    const int amount = data->rewardCount;
    // Every reward of the table is one the purse takes.
    fItemAdd(kind, amount);
    SaveManager* save = SaveManager::In();
    save->saveItemInfo(1);
    // Set before the renumbering, so that the claimed row moves down among the claimed ones.
    data->state = kStateClaimed;
    m_nRows = calcStrokeData();
    shop::resetListRows(this, kRowFrame, m_nRows);
    if (CoreLayer* inner = getScrollViewLayer()) inner->fateItem(true);
    hMailNewMark();
    save->saveStrokeInfo(1);

    if (kind == kItemRubies) {
        int& total = userInfo[kUserRubiesFromAchievements];
        // A running total over all claims: 45 plus a reward of 10 gives 55, which reports the 50
        // event. Other rewards leave it alone.
        total += amount;
        save->saveDataStruct();
        if (const char* event = rubyEvent(total)) GameManager::In()->adbrixRetention(event);
    }
}

void PopupStroke::setArrow() {
    if (arrowFlag(kArrowTaken) != 0) return;
    CoreLayer* inner = getScrollViewLayer();
    // List rows are tagged by index, so tag 0 is the row at the top.
    eng::Node* first = inner ? inner->getChildByTag(0) : nullptr;
    if (!first) return;
    // Calling this again replaces the arrow and does not add a second one.
    if (eng::Node* old = first->getChildByTag(kTagArrow)) old->removeFromParent();
    eng::SkeletonAnimation* arrow = eng::SkeletonAnimation::createWithJsonFile("anim/arrow.json", "anim/arrow.atlas", 1);
    if (!arrow) return;
    arrow->setAnimation(0, "down", true);
    arrow->setPosition(eng::Vec2(468, 98.5f));
    // A global order lifts the arrow above nodes drawn in the usual order, so later rows do not
    // cover it.
    arrow->setGlobalZOrder(kArrowGlobalZ);
    first->addChild(arrow, 0, kTagArrow);
}

// Ends the arrow step. With no arrow on the first row it returns without setting the flag, so the
// hint can still be shown later.
void PopupStroke::clearArrow() {
    if (arrowFlag(kArrowTaken) != 0) return;
    CoreLayer* inner = getScrollViewLayer();
    eng::Node* first = inner ? inner->getChildByTag(0) : nullptr;
    eng::Node* arrow = first ? first->getChildByTag(kTagArrow) : nullptr;
    if (!arrow) return;
    arrow->removeFromParent();
    arrowFlag(kArrowTaken) = 1;
    SaveManager* save = SaveManager::In();
    if (eng::Node* home = m_nHomeTag ? getChildByTag(m_nHomeTag) : nullptr) {
        // Entries 8 and 9 of the arrow flags are userInfo 51 and 52: the first says the row arrow
        // is finished, the second that the home arrow was put up.
        arrowFlag(kArrowOnHome) = 1;
        save->saveDataStruct();
        const CRSprite* button = getButton(m_nHomeTag);
        // The width as drawn, scale included. Its negative is the offset that puts the arrow to
        // the left of the button.
        const float width = button ? button->getContentSize().width * button->getScaleX() : 0;
        addArrowAniCenter(home, kHomeArrowZ, kArrowRight, eng::Vec2(-width, 0));
    }
    save->saveDataStruct();
}

// An id is grade * 1000 + number: 3005 is grade 3, number 5, and gives table text 15 + 5 = 20. The
// special id is tested first because it need not fit that pattern. Null means the id names no
// operator.
const char* PopupStroke::getOperatorName(int id) {
    const int grade = id / 1000, n = id % 1000;
    if (id == kOperatorSpecialId) return tableAt(kSpecialNameText);
    if (grade >= 1 && grade <= 4 && n >= 1 && n <= 16) return tableAt(kOperatorNameText + n);
    return nullptr;
}

const char* PopupStroke::getOperatorGrade(int id) {
    static const char* const kGrades[] = {"B", "A", "S", "SS"};
    const int grade = id / 1000;
    // Grades 1 to 4 map to entries 0 to 3. Anything else gives null, which createItem turns into
    // an empty text.
    return grade >= 1 && grade <= 4 ? kGrades[grade - 1] : nullptr;
}
