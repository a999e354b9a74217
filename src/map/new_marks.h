#pragma once
// The new marks of the world map's home and stage-map tabs (unread mail,
// claimable achievements), refreshed at the next frame on the engine thread:
// the mailbox, the achievements list and the Java side's answers ask for it.
void hMailNewMark();
