#pragma once
// The enemy rank of each copy. Least form for now: the call is traced.

// Recalculates copy 2's enemy rank and bullet limits from the stage and the
// players' power.
void RankCalc_2_();
// Copy 4's, by difficultyMode.
void RankCalc_4_();
