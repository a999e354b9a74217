/*
 * Looks up plane table rows and keeps the saved list of owned planes. The lookups yield a pointer
 * to a table row, or null when no row matches; the list functions work on the SaveManager's list
 * through owned(). A plane's number is its position, so adding gives the next free one and sorting
 * renumbers the whole list.
 */
#include "app/rules/planes.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/core/random.h"
#include "app/rules/card_lists.h"
#include "app/rules/deck_state.h"
#include "app/rules/operators.h"
#include "app/rules/table_rows.h"
#include "save/save_manager.h"

namespace {

std::vector<std::unique_ptr<PlaneInfo>>& owned() { return SaveManager::In()->planeList; }

int ownedSize() { return static_cast<int>(owned().size()); }

std::int8_t lowByte(int v) { return static_cast<std::int8_t>(v); }

}  // namespace

const FdRateData* fdRateAt(int kind, int r) {
    return perMilleRow<FdRateData>(fdrateData, r, [kind](const FdRateData& row) { return row.reward == kind; });
}

const PlaneData* fPlaneInfoToData(int id) { return rowWhere(planeData, &PlaneData::id, id); }

int fPlaneAddInfo(int id) {
    if (!fPlaneInfoToData(id)) return -1;
    auto plane = std::make_unique<PlaneInfo>();
    plane->id = static_cast<std::int16_t>(id);
    plane->index = ownedSize();
    // Read now, because the move into the list leaves plane null.
    const int at = plane->index;
    owned().push_back(std::move(plane));
    SaveManager::In()->savePlaneInfo(1);
    return at;
}

int fPlaneFindForUse(int mark) { return findForUse(owned(), mark); }

void fPlaneMakeToUse(int i, int mark) { makeToUse(owned(), i, mark); }

PlaneInfo* hPlaneUse() {
    for (auto& plane : owned())
        if (plane->use != kUseNone) return plane.get();
    return nullptr;
}

int fPlaneToImageNo(int id) {
    // Ids of 40 and up share picture 40; 25 keeps its own number, while 26, 30 to 39 and negative
    // ids fall through to 99.
    if (id >= 40) return 40;
    if (id >= 0 && id < 30 && id % 10 < 6) return id;
    return 99;  // the picture of an unknown plane
}

const UpgradeData* fUpGradeToData(int level) {
    return rowWhere(upgradeData, &UpgradeData::level, lowByte(level));
}

const DisassembleData* fDisassembleToData(int level) {
    return rowWhere(disassembleData, &DisassembleData::level, lowByte(level));
}

const PlaneMaterialData* fPlaneMaterialToData(int id) {
    return rowWhere(planeMaterialData, &PlaneMaterialData::id, static_cast<std::int16_t>(id));
}

const FdRateData* fFdRateToData(int kind) { return fdRateAt(kind, static_cast<int>(Random(1000))); }

int fSlotGetItemIndex() { return deckSlotItem(g_nDeckType, g_nSelSlot); }

// Positions taken before the sort may name another plane afterwards, whereas PlaneInfo pointers
// stay valid because only the owning pointers move.
void fPlaneSortInfo() {
    auto& list = owned();
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->level != b->level) return a->level > b->level;
        return a->id < b->id;
    });
    for (int i = 0; i < ownedSize(); ++i) list[std::size_t(i)]->index = i;
}

std::optional<std::array<int, 10>> fPlaneFindForUseSlot(int mark) {
    std::array<int, 10> found{};
    int count = 0;
    for (int i = 0; i < ownedSize() && count < 9; ++i)
        if (owned()[std::size_t(i)]->use >= mark) found[std::size_t(1 + count++)] = i;
    if (count == 0) return std::nullopt;
    // Three matches give 4 here, with their indexes in elements 1 to 3; the scan stops at nine,
    // which fills the array exactly.
    found[0] = 1 + count;
    return found;
}

int fPlaneCountGrade() { return -1; }
