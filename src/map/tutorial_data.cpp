/*
 * Keeps one current chapter and step, and decides from the done flags in userInfo which tutorial
 * comes next. setData points that row at the first unfinished basic chapter or, with all three
 * done, rolls half-done later courses back in the saved lists and clears the row.
 * getTutorialDataComapre opens the overlay only for a caller naming the current row, while
 * setTutorialData goes straight to PopupTutorial. The resets work on the lists SaveManager holds
 * and on itemInfo, then call its save methods.
 */
#include "map/tutorial_data.h"

#include <algorithm>
#include <memory>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/list_views.h"
#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "app/rules/purse.h"
#include "map/menu_map.h"
#include "map/menu_map_cash.h"
#include "map/popup_tutorial.h"
#include "platform/base/log.h"
#include "play/main_layer.h"
#include "save/save_manager.h"

namespace {
// Chapters count from 1, so the flags used here run from entry 24 (chapter 1) to entry 42 (chapter
// 19).
constexpr int kChapterFlags = 23;  // userInfo: entry 23 + n is chapter n's done flag
constexpr int kTutorialChapters = 19;
constexpr int kRestartWings = 5;            // what the play chapter starts over with
constexpr int kGivenPlaneId = 21;           // the plane the development chapter hands out
constexpr int kStarterLevel = 9;            // the course's starting operator
constexpr int kSkillRowsOn = 8;             // its skills' rows past the drawn ones
constexpr int kGradeMax = 3;
constexpr int kCourseDevelop = 10, kCourseUpgrade = 11;

bool inRange(int chapter) { return chapter >= 1 && chapter <= kTutorialChapters; }
// A chapter out of range reads as not done, so a caller that must refuse one checks inRange
// itself, as setTutorialData does.
bool done(int chapter) { return inRange(chapter) && userInfo[kChapterFlags + chapter] != 0; }
void setDone(int chapter, bool on) {
    if (inRange(chapter)) userInfo[kChapterFlags + chapter] = on ? 1 : 0;
}

MenuMap* runningMap() { return dynamic_cast<MenuMap*>(MenuLayer::getLayer()); }

bool isCourseCard(const OperatorInfo& card) { return card.id >= 1000 && card.id <= 1999; }

// Clears a hangar slot's mark from the operators: with its job gone an
// operator left marked would stay working for good. Saves when one changed.
void freeSlotOperator(int mark) {
    if (fOperatorFindForUse(mark) < 0) return;
    fOperatorClearToUse(mark);
    SaveManager::In()->saveOperatorInfo(1);
}
}  // namespace

PopupTutorialDataManager* PopupTutorialDataManager::m_instance = nullptr;

PopupTutorialDataManager* PopupTutorialDataManager::In() {
    if (!m_instance) m_instance = new PopupTutorialDataManager();
    return m_instance;
}

void PopupTutorialDataManager::reset() {
    // The row look-up falls back to the built-in table here too, so a table given through setTable
    // has to be given again.
    chapter = step = -1;
    resume = spare = 0;
    m_pTable = nullptr;
}

const TutorialRow* PopupTutorialDataManager::getTutorialData(int chapter, int step) const {
    // The leading :: is needed: the method hides the free function of the same name and would
    // otherwise call itself.
    if (!m_pTable) return ::getTutorialData(chapter, step);
    // Only a negative chapter ends the scan, so a table without that last row would be read past
    // its end. Of two equal rows the first wins.
    for (const TutorialRow* row = m_pTable; row->chapter >= 0; ++row) {
        if (row->chapter == chapter && row->step == step) return row;
    }
    return nullptr;
}

void PopupTutorialDataManager::getTutorialDataComapre(int chapter, int step) {
    platform::log(platform::LogLevel::Debug, "PopupTutorialDataManager", "getTutorialDataComapre %d %d", chapter, step);
    // The parameters hide the fields, hence this->. First the keeper's own row must exist, then
    // the caller must mean that very row.
    if (!getTutorialData(this->chapter, this->step)) return;
    if (this->chapter != chapter || this->step != step || done(chapter)) return;
    // The running stage stops under the overlay.
    if (chapter == 3) MainLayer::touchPause = true;
    MenuLayer::addPopup(eng::createAutoreleased<PopupTutorial>(), PopupTutorial::kId);
}

void PopupTutorialDataManager::setTutorialData(int chapter, int step) {
    platform::log(platform::LogLevel::Debug, "PopupTutorialDataManager", "setTutorialData %d %d", chapter, step);
    if (!inRange(chapter) || done(chapter)) return;
    PopupTutorial::openAt(chapter, step);
}

int PopupTutorialDataManager::setData() {
    platform::log(platform::LogLevel::Debug, "PopupTutorialDataManager", "setData");
    SaveManager* save = SaveManager::In();
    // The lowest unfinished chapter wins: with 2 done and 3 and 4 open, 3 is returned. The early
    // return also keeps the later courses untouched until the basic ones are finished.
    for (int basic = 2; basic <= 4; ++basic) {
        if (done(basic)) continue;
        chapter = std::int8_t(basic);
        step = 1;
        if (basic == 3) {
            // The play chapter starts over with a fixed purse, not one topped up at every restart.
            setNMS(itemInfo[kItemWings], kRestartWings);
            save->saveItemInfo(1);
            if (MenuMap* map = runningMap())
                if (auto* bar = dynamic_cast<MenuMapCash*>(map->getChildByTag(MenuLayer::kIdCashBar)))
                    bar->editGoods(kItemWings);
        }
        return basic;
    }
    // Called without a test because it reads the flags of chapters 5 to 8 itself.
    resetOperatorCourse();
    if (!done(kCourseDevelop)) resetDevelopCourse();
    if (!done(kCourseUpgrade)) resetUpgradeCourse();
    chapter = step = -1;
    return -1;
}

void PopupTutorialDataManager::resetOperatorCourse() {
    SaveManager* save = SaveManager::In();
    if (done(5) && done(6) && done(7)) {
        // With 5 to 7 done, chapter 8 counts as done as well, and the operator list stays as it
        // is.
        if (!done(8)) {
            setDone(8, true);
            save->saveDataStruct();
        }
        return;
    }
    // Which leftovers go is judged by the first unfinished chapter.
    const int open = !done(5) ? 5 : !done(6) ? 6 : 7;
    // With 5 open only the special card goes, whatever its use. With 6 open a level 10 course card
    // in the cockpit goes too; card 1500 at level 10 stays if it is not in the cockpit. With 7
    // open the special card is no longer singled out, and a level 1 cockpit card up to id 2999
    // goes as well.
    const auto leftover = [open](const OperatorInfo& card) {
        if (open == 5) return card.id == kOperatorSpecialId;
        const bool inUse = card.use == kUseCockpit;
        if (open == 6) return card.id == kOperatorSpecialId || (inUse && card.level == 10 && isCourseCard(card));
        return inUse && ((card.level == 10 && isCourseCard(card)) || (card.level == 1 && card.id <= 2999));
    };
    const auto replaced = [open](const OperatorInfo& card) {
        return open != 5 && card.use == kUseCockpit && card.id != kOperatorSpecialId;
    };
    // Erased in one pass and the starters put in front afterwards: no position
    // is carried across a change of the list.
    int starters = 0;
    // The predicate also counts: it is asked once per card, so starters ends as the number of
    // cockpit cards to replace. Erasing destroys the records, so no pointer to a removed card may
    // be used afterwards.
    const std::size_t removed = std::erase_if(save->operatorList, [&](const std::unique_ptr<OperatorInfo>& card) {
        if (!leftover(*card)) return false;
        if (replaced(*card)) ++starters;
        return true;
    });
    for (int k = 0; k < starters; ++k) newOperatorInfoFirstInsert();
    // The cockpit, the operators tab and the stage start need one card in use:
    // a removed special card may have been it.
    bool changed = removed > 0;
    // Tested after the starters went in, since one of them may already fill the cockpit. Position
    // 0 exists only in a list that is not empty.
    if (!save->operatorList.empty() && fOperatorFindForUse(kUseCockpit) < 0) {
        fOperatorMakeToUse(0, kUseCockpit);
        changed = true;
    }
    if (changed) save->saveOperatorInfo(1);
    hOperatorSetList();
    // Finished chapters reopen too: with 5 done and 6 open, the course begins again at 5.
    for (int c = 5; c <= 7; ++c) setDone(c, false);
    save->saveDataStruct();
}

void PopupTutorialDataManager::resetDevelopCourse() {
    SaveManager* save = SaveManager::In();
    auto& planes = save->planeList;
    // Only an untouched copy matches, and one at most is erased: a plane 21 raised to level 3 or
    // in use stays with the player.
    const auto given = std::find_if(planes.begin(), planes.end(), [](const std::unique_ptr<PlaneInfo>& p) {
        return p->id == kGivenPlaneId && p->level == 0 && p->use == kUseNone;
    });
    if (given != planes.end()) planes.erase(given);
    save->savePlaneInfo(1);
    hPlaneSetList();
    // This number serves twice: as the itemInfo entry holding the slot's state and as the use mark
    // of the operator working there.
    const int slot = deckSlotItem(kDeckDevelop, 0);
    setNMS64(itemInfo[slot], kDeckSlotIdle);
    save->saveItemInfo(1);
    freeSlotOperator(slot);
    // The caller tested chapter 10 alone; 18 and 9 reopen with it even if they were done.
    setDone(18, false);
    setDone(9, false);
    save->saveDataStruct();
}

void PopupTutorialDataManager::resetUpgradeCourse() {
    SaveManager* save = SaveManager::In();
    const int slot = deckSlotItem(kDeckUpgrade, 0);
    // Planes carry the slot's number in use as well. They are released, not erased, because here
    // they are the player's own.
    for (auto& plane : save->planeList)
        if (plane->use == slot) plane->use = kUseNone;
    save->savePlaneInfo(1);
    setNMS64(itemInfo[slot], kDeckSlotIdle);
    save->saveItemInfo(1);
    freeSlotOperator(slot);
}

void PopupTutorialDataManager::newOperatorInfoFirstInsert() {
    auto card = std::make_unique<OperatorInfo>(kOperatorStarterId);
    card->level = kStarterLevel;
    card->use = kUseCockpit;
    const int g = std::min(kOperatorStarterId / 1000, kGradeMax);
    // The id's thousands give the number of skills, at most 3: an id of 2005 would shift askill 1
    // and 2 and mskill 0 and 1. A row of 3 becomes 11, while a negative entry stays as it is.
    for (int j = 1; j <= g; ++j)
        if (card->askill[std::size_t(j)] >= 0) card->askill[std::size_t(j)] += kSkillRowsOn;
    for (int k = 0; k < g; ++k)
        if (card->mskill[std::size_t(k)] >= 0) card->mskill[std::size_t(k)] += kSkillRowsOn;
    auto& list = SaveManager::In()->operatorList;
    // Each card already owned moves back by one, so a position taken before this call names
    // another card after it. The caller saves.
    list.insert(list.begin(), std::move(card));
}
