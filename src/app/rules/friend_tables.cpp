/*
 * Keeps two tables of ids and values, each in a vector that the header's raw pointer, count and
 * room mirror. The references in Table tie them together, so put and reset update the globals
 * directly.
 */
#include "app/rules/friend_tables.h"

#include <vector>

namespace {

struct Table {
    int firstRoom, growth;
    std::vector<FbRow> rows;
    FbRow*& data;
    int& count;
    int& room;

    void reset() {
        rows.assign(std::size_t(firstRoom), FbRow{0, 0});
        data = rows.data();
        count = 0;
        room = firstRoom;
    }

    // Linear search by id: with 50 stored, 40 or 50 returns 0 and 60 replaces it.
    int put(std::int64_t id, std::int32_t value) {
        if (!data) reset();
        for (int i = 0; i < count; ++i) {
            if (rows[std::size_t(i)].id != id) continue;
            if (value <= rows[std::size_t(i)].value) return 0;
            rows[std::size_t(i)].value = value;
            return 1;
        }
        // Growing may move the rows, so data is set again and pointers taken earlier go stale.
        // Friends go from 200 rows to 300.
        if (count == room) {
            room += growth;
            rows.resize(std::size_t(room), FbRow{0, 0});
            data = rows.data();
        }
        rows[std::size_t(count++)] = FbRow{id, value};
        return 1;
    }
};

}  // namespace

FbRow* fbFriend = nullptr;
int fbFriendCnt = 0;
int fbFriendMax = 0;
FbRow* fbRequest = nullptr;
int fbRequestCnt = 0;
int fbRequestMax = 0;

namespace {
Table g_friends{200, 100, {}, fbFriend, fbFriendCnt, fbFriendMax};
Table g_requests{20, 20, {}, fbRequest, fbRequestCnt, fbRequestMax};
}  // namespace

int fbFriendOne(std::int64_t id, std::int32_t value) { return g_friends.put(id, value); }

void fbRequestOne(std::int64_t id, std::int32_t value) { g_requests.put(id, value); }

void resetFbTables() {
    g_friends.reset();
    g_requests.reset();
}
