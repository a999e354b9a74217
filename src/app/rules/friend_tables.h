#pragma once
// The social friends' best values and the social requests, filled by the save
// code and the social answers. Engine thread only.
#include <cstdint>

struct FbRow {
    std::int64_t id;  // social id
    std::int32_t value;
};

extern FbRow* fbFriend;
extern int fbFriendCnt;  // rows in use
extern int fbFriendMax;  // room
extern FbRow* fbRequest;
extern int fbRequestCnt;
extern int fbRequestMax;

// A known id takes a greater value (1) or keeps its own (0); a new id is appended (1).
int fbFriendOne(std::int64_t id, std::int32_t value);
// The same on the request table.
void fbRequestOne(std::int64_t id, std::int32_t value);

// Empties both tables back to their first room.
void resetFbTables();
