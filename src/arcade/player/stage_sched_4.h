#pragma once
// Copy 4's stage flow: its stage counter, which runs in groups (Round) of
// seven stages, and the script actor that schedules a map's enemy waves and
// events.

struct ActvTask;

// Advances NowStage and difficultyStage by one. After stages 6 and 13 Round
// becomes the new stage / 7 and the result is 3 (the group ends); otherwise 3
// past stage 20, else 1 (the next stage's set-up).
int NextStage_4_();

// Starts the schedule script that the current map's number
// (stepData[7 + mapCnt]) names in the table at the first word of copy 4's
// sequence header, as a plain actor without parent; the actor, or null. A
// number with no script in the table starts nothing and is reported.
ActvTask* StageSchedAwake_4_();
