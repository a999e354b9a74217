#pragma once
// The table of the player's achievements and their platform ids.

// Frees a previous table and builds it anew.
void initAchievement();
