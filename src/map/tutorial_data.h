#pragma once
// The tutorial's keeper: the chapter and step being shown, the resume flag,
// the row look-up over the tutorial table (the built-in one unless a test
// gives its own), the overlay's openings and the course check of the home
// tab's first entry, which repairs the operator and plane lists a half-done
// course left behind. Created on first use, kept for the process's life.
// Engine thread only.
#include <cstdint>

#include "app/rules/tutorial_data.h"

class PopupTutorialDataManager {
public:
    // The keeper, created when missing.
    static PopupTutorialDataManager* In();
    static PopupTutorialDataManager* m_instance;

    virtual ~PopupTutorialDataManager() = default;
    // The back key means nothing to the keeper.
    virtual void onBackPressed() {}

    // The current row; -1 none.
    std::int8_t chapter = -1;
    std::int8_t step = -1;
    // Set when the player continues an unfinished course: the ready screen
    // then starts its stage by itself in chapter 3.
    std::uint8_t resume = 0;
    std::uint8_t spare = 0;

    // No row, no resume, the built-in table.
    void reset();

    // The row of that chapter and step in the table, or null.
    const TutorialRow* getTutorialData(int chapter, int step) const;
    // Compares the shown step with the game's state; the tutorial popups fill it in.
    void getTutorialDataComapre() {}
    // Opens the overlay when that chapter and step are the current row, the
    // row exists and the chapter is not done; the running stage pauses first
    // in chapter 3. Otherwise nothing.
    void getTutorialDataComapre(int chapter, int step);
    // Starts a chapter at that step over the running screen, unless the
    // chapter is done.
    void setTutorialData(int chapter, int step);
    // The course check of the home tab's first entry: makes step 1 of an
    // unfinished basic chapter (2 to 4) the current row and returns that
    // chapter; otherwise puts back what a half-done operator or hangar course
    // changed and returns -1 with no row.
    int setData();
    // The course's starting operator, in use, at the front of the owned list;
    // not saved.
    void newOperatorInfoFirstInsert();

    // The table rows, ended by a row with a negative chapter; null: the built-in table.
    void setTable(const TutorialRow* rows) { m_pTable = rows; }

private:
    const TutorialRow* m_pTable = nullptr;

    // The operator course's leftovers taken away, the course restarted.
    void resetOperatorCourse();
    // The development and upgrade courses' plane and slot put back.
    void resetDevelopCourse();
    void resetUpgradeCourse();
};
