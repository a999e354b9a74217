#include "app/rules/missions.h"

#include "app/core/records.h"
#include "app/rules/achievements.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "online/native_utils.h"

// Filled with the mission chains when the achievements list lands.
const StrokeRow g_aStrokeData[kStrokeTableRows] = {};

const MissionRow g_aMissionData[kMissionKinds + 1] = {
    // kind, goal, comment, -, fail, clear id, -, fail id, -, detail, short
    {0, 32, 54, 0, 0, 0, 0, 0, 0, 335, 386},       // stage clear
    {1, 33, 55, 0, 362, 1, 0, 1, 0, 336, 387},     // final score at least N
    {2, 34, 56, 0, 363, 0, 0, 2, 0, 338, 388},     // survive with N % of life or more
    {3, 35, 57, 0, 364, 0, 0, 2, 0, 339, 389},     // never get hit
    {11, 36, 58, 0, 365, 1, 0, 1, 0, 337, 390},    // destroy N enemies
    {12, 37, 59, 0, 366, 0, 0, 1, 0, 341, 391},    // destroy N % of the enemies
    {13, 38, 60, 0, 367, 1, 0, 1, 0, 342, 392},    // destroy N heavy enemies
    {14, 39, 61, 0, 368, 0, 0, 1, 0, 343, 393},    // destroy N % of the heavy enemies
    {21, 40, 62, 0, 369, 1, 0, 1, 0, 344, 394},    // collect N coins
    {22, 41, 63, 0, 370, 0, 0, 1, 0, 345, 395},    // collect N % of the coins
    {23, 42, 64, 0, 371, 1, 0, 1, 0, 346, 396},    // collect N large coins
    {25, 43, 65, 0, 372, 1, 0, 1, 0, 347, 397},    // collect N gems
    {26, 44, 66, 0, 373, 0, 0, 1, 0, 348, 398},    // collect N % of the gems
    {27, 216, 173, 0, 374, 1, 0, 1, 0, 0, 0},      // collect N candies
    {28, 217, 174, 0, 375, 0, 0, 1, 0, 0, 0},      // collect N % of the candies
    {29, 45, 67, 0, 376, 1, 0, 1, 0, 349, 399},    // N chains in total
    {30, 46, 68, 0, 377, 1, 0, 1, 0, 350, 400},    // N chains in a row
    {41, 47, 69, 0, 378, 1, 0, 1, 0, 351, 401},    // use N bombs
    {42, 48, 70, 0, 379, 1, 0, 1, 0, 352, 402},    // use a level-1 or higher skill N times
    {43, 49, 71, 0, 380, 1, 0, 1, 0, 353, 403},    // use a level-2 or higher skill N times
    {45, 50, 72, 0, 381, 1, 0, 1, 0, 354, 404},    // use the melee skill N times
    {51, 51, 73, 0, 382, 0, 0, 2, 0, 355, 405},    // use no bomb
    {52, 52, 74, 0, 383, 0, 0, 2, 0, 356, 406},    // use no skill
    {61, 167, 171, 0, 0, 1, 0, 1, 0, 0, 0},        // destroy N enemies in giant mode
    {62, 168, 172, 0, 0, 1, 0, 1, 0, 0, 0},        // destroy N % of the enemies in giant mode
    {98, 166, 166, 0, 384, 1, 0, 1, 0, 357, 407},  // destroy the boss core
    {99, 53, 75, 0, 385, 0, 0, 2, 0, 358, 408},    // N partners survive
    {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

namespace {

const MissionRow* findMission(int kind) {
    for (const MissionRow* row = g_aMissionData; row->kind >= 0; ++row) {
        if (row->kind == kind) return row;
    }
    return nullptr;
}

// Null while the texts are not chosen, or for a number outside the table.
const char* tableText(int n) {
    if (!TableText || n < 0 || n >= kTableTexts) return nullptr;
    return TableText[n];
}

const char* formatted(int text, int n) {
    const char* format = tableText(text);
    return format ? strFormat(format, n) : nullptr;
}

const char* orBlank(const char* text) { return text ? text : " "; }

}  // namespace

const char* fMissionText(int kind, int n) {
    const MissionRow* row = findMission(kind);
    const char* text = row ? formatted(row->goalText, n) : nullptr;
    return text && *text ? text : intToComma(n);
}

const char* fMissionComment(int kind, int n) {
    const MissionRow* row = findMission(kind);
    return orBlank(row ? formatted(row->commentText, n) : nullptr);
}

const char* fMissionDetail(int kind, int n) {
    const MissionRow* row = findMission(kind);
    return orBlank(row ? formatted(row->detailText, n) : nullptr);
}

const char* fMissionFail(int kind, int a, int b) {
    const MissionRow* row = findMission(kind);
    return orBlank(row ? formatted(row->failText, kind == 2 ? b : a) : nullptr);
}

const char* fMissionShort(int kind) {
    const MissionRow* row = findMission(kind);
    return orBlank(row ? tableText(row->shortText) : nullptr);
}

int fGetMissionClearId(int kind) {
    const MissionRow* row = findMission(kind);
    return row ? row->clearId : 255;
}

int fGetMissionFailId(int kind) {
    const MissionRow* row = findMission(kind);
    return row ? row->failId : 255;
}

void hAchievement(int counter) {
    if (!achiInfo || counter < 0 || counter >= kAchievementCounters) return;
    for (int i = 0; i < kAchiRows; ++i) {
        const AchiInfo& row = achiInfo[i];
        if (row.counter == counter && row.goal <= achievements[counter] && row.unlocked == 0) {
            NativeUtils::unlockAchievement(row.id);
        }
    }
}

void hStrokeCalc() {
    if (!strokeData) return;
    for (int i = 0; i < strokeCount; ++i) {
        StrokeRow& row = strokeData[i];
        row.mark = 0;
        if (row.state <= 8) row.state = 0;
    }
    int i = 0;
    for (int group = 1; i < strokeCount && strokeData[i].group == group; ++group) {
        bool shown = false;
        for (; i < strokeCount && strokeData[i].group == group; ++i) {
            StrokeRow& row = strokeData[i];
            if (shown || row.state == 9) continue;
            shown = true;
            // A counter index outside the counters (a damaged row) never counts as reached.
            const bool known = row.counter >= 0 && row.counter < kAchievementCounters;
            row.state = known && achievements[row.counter] >= row.goal ? 2 : 1;
        }
    }
}
