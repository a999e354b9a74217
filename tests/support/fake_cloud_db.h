#pragma once
// A cloud database on the stand-in Java side: a JSON tree that answers the
// database methods of the activity through the AppFirebase entries, from a
// second thread, as the Java side does. Every write and read that carries an
// id waits in a list until the test releases it (one by one in any order,
// or all), and is applied or read at its release. A missing node answers the
// empty text; the server's timestamp placeholder becomes the pinned clock.
// Writes and reads by id can be scripted to fail. Sign-in calls are only
// recorded; the account (signed in, id, e-mail) is what the test sets.
#include <json/json.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class FakeCloudDb {
public:
    // Defines the activity's database methods on the stand-in Java side.
    FakeCloudDb();
    ~FakeCloudDb();
    FakeCloudDb(const FakeCloudDb&) = delete;
    FakeCloudDb& operator=(const FakeCloudDb&) = delete;

    enum class Kind { Set, Update, Read, Count };
    struct Request {
        Kind kind;
        std::string method;  // the Java method's name
        std::string path;
        std::string json;  // writes
        std::int32_t id = 0;
        std::int64_t extra = 0;
    };

    // The tree, "" or "a/b" paths; a missing node is null.
    Json::Value& root() { return root_; }
    Json::Value node(const std::string& path) const;
    void put(const std::string& path, const Json::Value& value);
    // The node's text as the Java side answers it ("" for a missing node).
    std::string text(const std::string& path) const;

    // The account the Java side reports.
    bool signedIn = false;
    std::string uid;
    std::string email;
    std::string userName;

    // The next `times` writes with this id fail with code (-2 network, -3 refused);
    // the next `times` reads with this id fail.
    void failWrite(std::int32_t id, std::int32_t code, int times = 1);
    void failRead(std::int32_t id, int times = 1);

    // Requests waiting for their answer, oldest first.
    const std::deque<Request>& pending() const { return pending_; }
    // Every request seen, in order, answered or not (writes with id 0 too).
    const std::vector<Request>& requests() const { return requests_; }
    // Answers the pending request at index from a second thread, then forgets it.
    void release(std::size_t index);
    // Answers every pending request in order.
    void releaseAll();
    // Answers and drains the hand-over queue until nothing is pending (the
    // chains of requests run to their end), at most `rounds` times.
    void settle(int rounds = 20);

private:
    void answer(const Request& r);
    void apply(const Request& r, const Json::Value& value);
    Json::Value root_;
    std::deque<Request> pending_;
    std::vector<Request> requests_;
    std::map<std::int32_t, std::vector<std::int32_t>> writeFailures_;
    std::map<std::int32_t, int> readFailures_;
    int keyCounter_ = 0;
};

// Drains the hand-over queue once, as the next frame does.
void runPosted();

}  // namespace testing_support
