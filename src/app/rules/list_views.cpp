#include "app/rules/list_views.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "app/core/host.h"
#include "app/rules/card_lists.h"
#include "app/sound/sound.h"
#include "save/save_manager.h"

namespace {

constexpr int kListSound = 814;

// The skill kind each filter button stands for (index 1 to 16): buttons 1 to
// 14 test active skills against skillAttack, 15 and 16 passive skills against skillMake.
constexpr int kSkillButtons = 16;
constexpr int kFirstMakeButton = 15;
constexpr int kSkillButtonKind[kSkillButtons + 1] = {-1, 3, 5, 4, 9, 6, 14, 17, 15, 0, 13, 7, 12, 1, 2, 0, 1};

constexpr int kPlaneClasses = 3;

std::vector<OperatorInfo*>& cards() { return SaveManager::In()->operatorFilterList; }
std::vector<PlaneInfo*>& planes() { return SaveManager::In()->planeFilterList; }

template <class T>
bool inside(const std::vector<T*>& list, int pos) {
    return pos >= 0 && static_cast<std::size_t>(pos) < list.size();
}

// Removes the entry at pos when hide holds; 1 when it did.
template <class T>
int eraseIf(std::vector<T*>& list, int pos, bool hide) {
    if (!hide || !inside(list, pos)) return 0;
    list.erase(list.begin() + pos);
    return 1;
}

// The owned list's pointers in order.
template <class T, class Owned>
void copyOwned(std::vector<T*>& list, const Owned& owned) {
    list.clear();
    for (const auto& record : owned) list.push_back(record.get());
}

// Walks the list with filter(pos), which removes the entry at pos or not;
// pos moves on only past an entry that stayed.
template <class T, class Filter>
void dropHidden(std::vector<T*>& list, Filter filter) {
    std::size_t pos = 0;
    while (pos < list.size())
        if (!filter(static_cast<int>(pos))) ++pos;
}

// A cloud section may bring a card without a table row; its id still tells its grade.
int cardGrade(const OperatorInfo& card) {
    const OperatorData* data = fOperatorInfoToData(card.id);
    return data ? data->grade : card.id / 1000;
}

// Whether a skill slot holds a row of the table whose kind is kind.
template <class Table>
bool skillOfKind(const Table& table, int row, int kind) {
    return row >= 0 && static_cast<std::size_t>(row) < table.size() && table[static_cast<std::size_t>(row)].kind == kind;
}

bool passesSkillFilter(const OperatorInfo& card) {
    for (int b = 1; b <= kSkillButtons; ++b) {
        if (operatorListSkillButton(b) == 0) continue;
        const int kind = kSkillButtonKind[b];
        const bool found = b < kFirstMakeButton
            ? std::any_of(card.askill.begin(), card.askill.end(), [&](int row) { return skillOfKind(skillAttack, row, kind); })
            : std::any_of(card.mskill.begin(), card.mskill.end(), [&](int row) { return skillOfKind(skillMake, row, kind); });
        if (found) return true;
    }
    return false;
}

int planeClass(int level) {
    if (level == 0) return 1;
    if (level == 10) return 2;
    return level >= 1 && level <= 9 ? 0 : -1;
}

bool planeClassHidden(int c) {
    return c >= 0 && c < kPlaneClasses && deckListClass(c) == 0;
}

template <class T, class Before>
void sortList(std::vector<T*>& list, Before before) {
    // Equal entries keep their order, as an insertion sort would leave them.
    std::stable_sort(list.begin(), list.end(), [&](const T* a, const T* b) { return before(*a, *b); });
}

// Tells the player the list changed, while a popup of the list is on top.
void soundWhenChanged(std::size_t before, std::size_t after, bool (*listOnTop)()) {
    if (before == after) return;
    if (listOnTop()) EffectPlayNew(kListSound, false);
}

}  // namespace

// ---- Operators ---------------------------------------------------------------

void hOperatorSetList() {
    auto& list = cards();
    const std::size_t before = list.size();
    copyOwned(list, SaveManager::In()->operatorList);
    // A removal puts another card at pos, so the pass ends there and that card is tested afresh.
    dropHidden(list, [&](int pos) {
        const OperatorInfo& card = *list[static_cast<std::size_t>(pos)];
        const int grade = cardGrade(card);
        for (int g = 4; g >= 1; --g)
            if (hOperatorEraseListGrade(grade, g, pos)) return true;
        return hOperatorEraseListLock(card.lock, pos) || hOperatorEraseListSkill(pos);
    });
    soundWhenChanged(before, list.size(), operatorListOnTop);
    hOperatorSetSort();
}

void hOperatorSetSort() {
    sortList(cards(), operatorListLevelUpdown() ? hOperatorCmpDownLevel : hOperatorCmpUpLevel);
}

int hOperatorEraseListGrade(int grade, int g, int pos) {
    const bool hidden = g >= 1 && g <= 4 && operatorListGrade(g) == 0;
    return eraseIf(cards(), pos, grade == g && hidden);
}

int hOperatorEraseListLock(int lock, int pos) {
    return eraseIf(cards(), pos, lock != 0 && operatorListLock() == 0);
}

int hOperatorEraseListSkill(int pos) {
    auto& list = cards();
    if (!inside(list, pos)) return 0;
    return eraseIf(list, pos, !passesSkillFilter(*list[static_cast<std::size_t>(pos)]));
}

bool hOperatorCmpUpLevel(const OperatorInfo& a, const OperatorInfo& b) {
    if (a.level != b.level) return a.level > b.level;
    const int ga = cardGrade(a), gb = cardGrade(b);
    if (ga != gb) return ga > gb;
    return a.id < b.id;
}

bool hOperatorCmpDownLevel(const OperatorInfo& a, const OperatorInfo& b) { return hOperatorCmpUpLevel(b, a); }

bool hOperatorCmpUpSeries(const OperatorInfo& a, const OperatorInfo& b) {
    if (a.id % 100 != b.id % 100) return a.id % 100 < b.id % 100;
    const int ga = cardGrade(a), gb = cardGrade(b);
    if (ga != gb) return ga > gb;
    return a.level > b.level;
}

bool hOperatorCmpDownSeries(const OperatorInfo& a, const OperatorInfo& b) { return hOperatorCmpUpSeries(b, a); }

int hOperatorFilterFindForUse(int mark) { return findForUse(cards(), mark); }

int hOperatorFilterCountGrade(int g) { return countGrade(cards(), g); }

int hOperatorBaseToOperatorFilterFindForIndex(int i) {
    const auto& list = cards();
    return inside(list, i) ? positionOf(SaveManager::In()->operatorList, list[static_cast<std::size_t>(i)]) : -1;
}

void hOperatorFilterMakeToUse(int i, int mark) { makeToUse(cards(), i, mark); }

// ---- Planes ------------------------------------------------------------------

void hPlaneSetList() {
    auto& list = planes();
    const std::size_t before = list.size();
    copyOwned(list, SaveManager::In()->planeList);
    dropHidden(list, [&](int pos) {
        const PlaneInfo& plane = *list[static_cast<std::size_t>(pos)];
        for (int c = 0; c < kPlaneClasses; ++c)
            if (hPlaneEraseListLevel(plane.level, c, pos)) return true;
        return hPlaneEraseListLock(plane.lock, pos) != 0;
    });
    soundWhenChanged(before, list.size(), deckListOnTop);
    hPlaneSetSort();
}

void hPlaneSetSort() { sortList(planes(), deckListUpgradeUpdown() ? hPlaneCmpUpLevel : hPlaneCmpDownLevel); }

int hPlaneEraseListLevel(int level, int c, int pos) {
    return eraseIf(planes(), pos, planeClass(level) == c && planeClassHidden(c));
}

int hPlaneEraseListLock(int lock, int pos) { return eraseIf(planes(), pos, lock != 0 && deckListLock() == 0); }

int hPlaneEraseListSeries(int series, int c, int pos) {
    return eraseIf(planes(), pos, series == c + 1 && planeClassHidden(c));
}

bool hPlaneCmpUpLevel(const PlaneInfo& a, const PlaneInfo& b) {
    if (a.level != b.level) return a.level > b.level;
    return a.id < b.id;
}

bool hPlaneCmpDownLevel(const PlaneInfo& a, const PlaneInfo& b) { return hPlaneCmpUpLevel(b, a); }

int hPlaneFilterFindForUse(int mark) { return findForUse(planes(), mark); }

// Both translations go by where the record itself sits: a plane's index field
// is only its position while nothing reordered or replaced the owned list.
int hPlaneFilterToPlaneBaseFindForIndex(int i) {
    const auto& list = planes();
    return inside(list, i) ? positionOf(SaveManager::In()->planeList, list[static_cast<std::size_t>(i)]) : -1;
}

int hPlaneBaseToPlaneFilterFindForIndex(int i) {
    const auto& owned = SaveManager::In()->planeList;
    if (i < 0 || static_cast<std::size_t>(i) >= owned.size()) return -1;
    return positionOf(planes(), owned[static_cast<std::size_t>(i)].get());
}

void hPlaneFilterMakeToUse(int i, int mark) { makeToUse(planes(), i, mark); }
