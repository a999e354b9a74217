#pragma once
// The tutorial's keeper: the chapter being shown and the row look-up over the
// tutorial table (the built-in one unless a test gives its own). Engine
// thread only.
#include <cstdint>

#include "app/rules/tutorial_data.h"

class PopupTutorialDataManager {
public:
    static PopupTutorialDataManager* In();

    int chapter = 0;  // the chapter being shown; 0 none
    int step = -1;    // the step of that chapter being shown; -1 none
    // Set when the player continues an unfinished course: the ready screen
    // then starts its stage by itself in chapter 3.
    std::uint8_t resume = 0;

    // The row of that chapter and step in the table, or null.
    const TutorialRow* getTutorialData(int chapter, int step) const;
    // Compares the shown step with the game's state; the tutorial popups fill it in.
    void getTutorialDataComapre() {}
    // Opens the tutorial popup when that chapter and step are the current
    // ones; logged until the tutorial popups land.
    void getTutorialDataComapre(int chapter, int step);
    // Starts a chapter at that step over the running screen, unless the
    // chapter is done.
    void setTutorialData(int chapter, int step);
    // Picks the course to offer from the chapters done, puts back what an
    // unfinished chapter changed and makes its first row the current one;
    // returns that chapter, or -1 with nothing left to offer. Logged until
    // the tutorial progress is built.
    int setData();

    // The table rows, ended by a row with a negative chapter; null: the built-in table.
    void setTable(const TutorialRow* rows) { m_pTable = rows; }

private:
    const TutorialRow* m_pTable = nullptr;
};
