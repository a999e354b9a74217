#pragma once
// The hangar's operator and plane lists as the player filters and sorts them:
// SaveManager's filtered lists, second sequences of pointers into the owned
// records, rebuilt from the owned lists whenever a filter or the sort
// direction changes or a record is added. The screens address entries by their
// position in the filtered list and translate positions with the functions
// here. The settings are the static members of PopupOperatorList and
// PopupDeckList. Engine thread only.
#include "app/rules/operators.h"
#include "app/rules/planes.h"

// ---- Operators ---------------------------------------------------------------

// Copies the owned list, drops the cards the filters hide, plays the list's
// sound when the count changed under an open operator list, and sorts.
void hOperatorSetList();
// Stable: the settings' level order.
void hOperatorSetSort();

// The filters, each on the entry at position pos: 1 when they removed it, else 0.
// Removed when grade is g and grade g is hidden.
int hOperatorEraseListGrade(int grade, int g, int pos);
// Removed when lock is set and locked cards are hidden.
int hOperatorEraseListLock(int lock, int pos);
// Removed unless one of its skills has the kind of an enabled button of its sort.
int hOperatorEraseListSkill(int pos);

// True when a goes before b.
bool hOperatorCmpUpLevel(const OperatorInfo& a, const OperatorInfo& b);    // level, grade down; id up
bool hOperatorCmpDownLevel(const OperatorInfo& a, const OperatorInfo& b);  // the exact reverse
bool hOperatorCmpUpSeries(const OperatorInfo& a, const OperatorInfo& b);   // card number up; grade, level down
bool hOperatorCmpDownSeries(const OperatorInfo& a, const OperatorInfo& b); // the exact reverse

// The filtered position of the first card with that use mark, or -1.
int hOperatorFilterFindForUse(int mark);
// fOperatorCountGrade over the filtered list.
int hOperatorFilterCountGrade(int g);
// The owned index of the card at filtered position i, or -1.
int hOperatorBaseToOperatorFilterFindForIndex(int i);
// fOperatorMakeToUse over the filtered list.
void hOperatorFilterMakeToUse(int i, int mark);

// ---- Planes ------------------------------------------------------------------

// As hOperatorSetList with the level class and lock filters.
void hPlaneSetList();
void hPlaneSetSort();

// Removed when level is of class c and class c is hidden.
int hPlaneEraseListLevel(int level, int c, int pos);
// Removed when lock is set and locked planes are hidden.
int hPlaneEraseListLock(int lock, int pos);
// Removed when series is c + 1 and class c is hidden.
int hPlaneEraseListSeries(int series, int c, int pos);

bool hPlaneCmpUpLevel(const PlaneInfo& a, const PlaneInfo& b);    // level down, id up
bool hPlaneCmpDownLevel(const PlaneInfo& a, const PlaneInfo& b);  // level up, id down

// The filtered position of the first plane with that use mark, or -1.
int hPlaneFilterFindForUse(int mark);
// The owned position of the plane at filtered position i, or -1.
int hPlaneFilterToPlaneBaseFindForIndex(int i);
// The filtered position of owned plane i, or -1 (outside the list, or hidden).
int hPlaneBaseToPlaneFilterFindForIndex(int i);
// fPlaneMakeToUse over the filtered list.
void hPlaneFilterMakeToUse(int i, int mark);
