#pragma once
// Rules that hold alike for the owned lists (which own their records) and the
// filtered lists (which point into them): anything indexable whose elements
// point to an OperatorInfo or a PlaneInfo.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "app/rules/operators.h"

// A mark is kept in a signed byte; callers pass it as an int.
inline std::int8_t useMark(int mark) { return static_cast<std::int8_t>(mark); }

// The position of record in list, or -1.
template <class List, class T>
int positionOf(const List& list, const T* record) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (&*list[i] == record) return static_cast<int>(i);
    return -1;
}

// The position of the first record with that mark, or -1.
template <class List>
int findForUse(const List& list, int mark) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->use == useMark(mark)) return static_cast<int>(i);
    return -1;
}

// Record i takes the mark from whichever record of the list had it; a
// position outside the list (-1 from a search that found nothing) changes nothing.
template <class List>
void makeToUse(List& list, int i, int mark) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return;
    for (auto& record : list)
        if (record->use == useMark(mark)) record->use = kUseNone;
    list[static_cast<std::size_t>(i)]->use = useMark(mark);
}

// g >= 0: the cards of grade g (the id's thousands) not in the cockpit;
// g < 0: all cards less the cockpit one.
template <class List>
int countGrade(const List& list, int g) {
    if (g < 0) return static_cast<int>(list.size()) - (findForUse(list, kUseCockpit) >= 0 ? 1 : 0);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [g](const auto& card) {
        return card->id / 1000 == g && card->use != kUseCockpit;
    }));
}
