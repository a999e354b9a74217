/*
 * Zeroes one copy's group counters at a time, or, after SeqWorkClear, fills the three copies'
 * instruction tables with SeqCodeNone, which runInstructions passes over without a call.
 */
#include "arcade/seq/seq_reset.h"

#include <algorithm>
#include <iterator>

#include "arcade/seq/seq.h"

void SeqInit_2_() { std::fill(std::begin(Group_2_), std::end(Group_2_), 0); }
void SeqInit() { std::fill(std::begin(Group), std::end(Group), 0); }
void SeqInit_4_() { std::fill(std::begin(Group_4_), std::end(Group_4_), 0); }

void SeqStateClear() {
    SeqWorkClear();
    std::fill(std::begin(SeqTbl_2_), std::end(SeqTbl_2_), SeqCodeNone);
    std::fill(std::begin(SeqTbl), std::end(SeqTbl), SeqCodeNone);
    std::fill(std::begin(SeqTbl_4_), std::end(SeqTbl_4_), SeqCodeNone);
}
