/*
 * Runs the rules over the owned cards, which live in SaveManager's list, and reads their fixed
 * data from the operator tables. A new card draws its random skills while it is constructed, then
 * is marked, optionally sorted, and saved. Positions change whenever the list is sorted, while use
 * marks travel with the card, so a card is found again by its mark and not by an index kept from
 * earlier. Upgrade counting and picking share one material test, which keeps their results in
 * step.
 */
#include "app/rules/operators.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/core/random.h"
#include "app/rules/card_lists.h"
#include "app/rules/table_rows.h"
#include "platform/base/log.h"
#include "save/save_manager.h"

namespace {

constexpr const char* kTag = "Operator";

std::vector<std::unique_ptr<OperatorInfo>>& owned() { return SaveManager::In()->operatorList; }

int ownedSize() { return static_cast<int>(owned().size()); }

OperatorInfo* cardAt(int i) { return i >= 0 && i < ownedSize() ? owned()[std::size_t(i)].get() : nullptr; }

// The pointer must point into operatorData itself; a pointer to a copied row would give a
// meaningless index.
int rowIndex(const OperatorData* row) { return static_cast<int>(row - operatorData.data()); }

int grade(int id) { return id / 1000; }
// 9016 is upgraded like a grade-1 card.
int upgradeGrade(int id) { return id == kOperatorSpecialId ? 1 : grade(id); }

// In the cockpit or on a deck job.
bool busy(const OperatorInfo& c) { return c.use > 0; }

// Whether card c may be used up to upgrade card t.
bool upgradeMaterial(const OperatorInfo& t, const OperatorInfo& c) {
    // The added-last mark is negative, so it does not make a card busy and a fresh card can be
    // used up.
    if (&c == &t || busy(c) || c.lock != 0) return false;
    // A grade-3 card at level 10 takes only other grade-3 cards at level 10, whatever their
    // numbers.
    const bool transform = t.id >= 3000 && t.id <= 3999 && t.level == 10;
    if (transform) return c.id >= 3000 && c.id <= 3999 && c.level == 10;
    // Refuses grade 4 and 9016 as targets, and also grades 1 and 2 at level 10.
    if (t.id >= 4000 || t.level > 9) return false;
    // Below level 10 the grades must match: 9016 at level 9 or less can feed 1005, but not 2005.
    return upgradeGrade(c.id) == upgradeGrade(t.id) && c.level <= 9;
}

int addCard(int id, int level, bool sort) {
    if (!fOperatorInfoToData(id)) return -1;
    auto card = std::make_unique<OperatorInfo>(id);
    card->level = static_cast<std::int8_t>(level);
    owned().push_back(std::move(card));
    // Marked before the sort, because the sort may move the card away from the last position; the
    // return value is then looked up by the mark.
    fOperatorMakeToUse(ownedSize() - 1, kUseAddedLast);
    if (sort) fOperatorSortInfo();
    SaveManager::In()->saveOperatorInfo(1);
    return fOperatorFindForUse(kUseAddedLast);
}

}  // namespace

OperatorInfo::OperatorInfo(int cardId) : id(static_cast<std::int16_t>(cardId)), level(1) {
    const OperatorData* data = fOperatorInfoToData(cardId);
    if (!data) return;  // an unknown card keeps empty skills
    row = static_cast<std::uint8_t>(rowIndex(data));
    // The tables store row + 1, so subtracting 1 gives the row, and a stored 0 would become -1,
    // the empty mark.
    askill[0] = static_cast<std::int16_t>(data->ownSkill - 1);
    askill[1] = static_cast<std::int16_t>(data->baseSkill - 1);
    const int g = data->grade;
    const auto draw = [](std::span<const OperatorRate> table) {
        return static_cast<std::int16_t>(operatorRateSkill(table, static_cast<int>(Random(1000))));
    };
    // Attack draws are grade - 1, at most two, and go behind the two fixed skills. With the loop
    // below, grade 1 draws 0 + 1 skills, grade 2 draws 1 + 2, and grades 3 and 4 draw 2 + 3.
    for (int j = 1; j < g && j <= 2; ++j) askill[std::size_t(j + 1)] = draw(operatorRateAttack);
    for (int k = 0; k < g && k <= 2; ++k) mskill[std::size_t(k)] = draw(operatorRateMake);
}

// The comparison is strict: in operatorRateAttack a draw of 199 gives row 0, while 200 gives row
// 22.
int operatorRateSkill(std::span<const OperatorRate> table, int r) {
    for (const OperatorRate& rate : table)
        if (rate.threshold > r) return rate.skill - 1;
    return -1;
}

const GachaRate* gachaRateAt(std::span<const GachaRate> table, int r) {
    return perMilleRow<GachaRate>(table, r, [](const GachaRate&) { return true; });
}

const OperatorData* fOperatorInfoToData(int id) { return rowWhere(operatorData, &OperatorData::id, id); }

int fOperatorAddInfo(int id) { return addCard(id, 1, true); }

int fOperatorTutorialAddInfo(int id) { return addCard(id, 10, false); }

void fOperatorSortInfo() {
    auto& list = owned();
    // Insertion sort keeps equal cards in their order; the lists are short.
    for (std::size_t i = 1; i < list.size(); ++i) {
        // The moved-from slot is null until a card is put back, so the loop below compares against
        // the held card and never reads that slot.
        auto card = std::move(list[i]);
        const auto before = [&](const OperatorInfo& a, const OperatorInfo& b) {
            // 9016 counts as grade 9 here, so it sorts ahead of the grade-4 cards.
            if (grade(a.id) != grade(b.id)) return grade(a.id) > grade(b.id);
            if (a.level != b.level) return a.level > b.level;
            return a.id < b.id;
        };
        std::size_t j = i;
        for (; j > 0 && before(*card, *list[j - 1]); --j) list[j] = std::move(list[j - 1]);
        list[j] = std::move(card);
    }
    for (auto& card : list) {
        const OperatorData* data = fOperatorInfoToData(card->id);
        if (data) card->row = static_cast<std::uint8_t>(rowIndex(data));
    }
}

void fOperatorMakeToUse(int i, int mark) { makeToUse(owned(), i, mark); }

void fOperatorClearToUse(int mark) {
    for (auto& card : owned())
        if (card->use == useMark(mark)) card->use = kUseNone;
}

int fOperatorFindForUse(int mark) { return findForUse(owned(), mark); }

OperatorInfo* hOperatorUse() {
    for (auto& card : owned())
        if (card->use != kUseNone) return card.get();
    return nullptr;
}

int hOperatorIndexForInfo(const OperatorInfo* card) { return positionOf(owned(), card); }

int fOperatorCountGrade(int g) { return countGrade(owned(), g); }

int fOperatorCountUse() {
    return static_cast<int>(std::count_if(owned().begin(), owned().end(), [](const auto& c) {
        return c->use >= kUseDeckFirst && c->use <= kUseDeckLast;
    }));
}

int fOperatorCountForUpgrade(int i) {
    const OperatorInfo* target = cardAt(i);
    if (!target) return 0;
    return static_cast<int>(std::count_if(owned().begin(), owned().end(),
                                          [target](const auto& c) { return upgradeMaterial(*target, *c); }));
}

int fOperatorIndexForUpgrade(int i, int k) {
    const OperatorInfo* target = cardAt(i);
    if (!target || k < 0) return ownedSize();
    // k drops only on a card that qualifies, because && skips the decrement otherwise; k = 2
    // therefore returns the third match.
    for (int n = 0; n < ownedSize(); ++n)
        if (upgradeMaterial(*target, *owned()[std::size_t(n)]) && k-- == 0) return n;
    return ownedSize();
}

const GachaRate* fGachaRateToData(int kind) {
    if (kind != 0 && kind != 1) return nullptr;
    const std::span<const GachaRate> table = kind == 1 ? std::span(goldGachaRate) : std::span(rubyGachaRate);
    return gachaRateAt(table, static_cast<int>(Random(1000)));
}

int fOperatorFace() {
    const int i = fOperatorFindForUse(kUseCockpit);
    if (i < 0) {
        // The map keeps a card in the cockpit; should none be there, show the starter's face.
        platform::log(platform::LogLevel::Warn, kTag, "no operator in the cockpit; the starter's face");
        return hOperatorFaceForId(kOperatorStarterId);
    }
    return hOperatorFaceForInfo(*owned()[std::size_t(i)]);
}

int hOperatorFaceForId(int id) {
    const OperatorData* data = fOperatorInfoToData(id);
    // 4009 has its own face 99; 3012 has none and falls back to its number minus 1, face 11.
    if (data && data->face >= 0) return data->face;
    return id % 100 - 1;
}

int hOperatorFaceForInfo(const OperatorInfo& card) { return hOperatorFaceForId(card.id); }

// Keeps the number and swaps the grade: 3009 shows the face of 4009.
int hOperatorFaceForTransform(const OperatorInfo& card) { return hOperatorFaceForId(card.id % 100 + 4000); }

int hOperatorUpgrade(const OperatorInfo& card) {
    // Tested before the level, so 9016 and grade-4 cards give -1 even below level 10. Card 3007
    // gives 0 at level 4 and 3 at level 10.
    if (card.id >= 4000) return -1;
    if (card.level < 10) return 0;
    if (card.id >= 1000 && card.id <= 3999) return grade(card.id);
    return -1;
}
