#pragma once
// The enemy rank of each copy. Least forms for now: the calls are traced.

// Recalculates the copy's enemy rank and bullet limits from the stage and the
// players' power.
void RankCalc_2_();
void RankCalc();
void RankCalc_4_();
