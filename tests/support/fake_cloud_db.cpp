/*
 * Stands in for the Java side of the cloud database: it keeps a JSON tree, answers the JNI calls
 * the game makes and reports results through the native callbacks. Reads, counts and writes with a
 * nonzero id wait in a queue until a test releases them, so the test decides when and in what
 * order answers arrive. Writes with id 0 and removals take effect at once. Releasing a request
 * changes or reads the tree and then calls back on another thread; settle also runs the work
 * posted to the handover queue.
 */
#include "support/fake_cloud_db.h"

#include <cstdio>
#include <thread>
#include <utility>

#include "online/app_firebase.h"
#include "online/jni_helpers.h"
#include "platform/base/handover.h"
#include "platform/base/system.h"
#include "platform/jni/bridge.h"

namespace testing_support {
namespace {

using platform::jni::Answer;
using platform::jni::Bridge;
using platform::jni::Call;

constexpr const char* kSSI = "(Ljava/lang/String;Ljava/lang/String;I)V";
constexpr const char* kSI = "(Ljava/lang/String;I)V";
constexpr const char* kSII = "(Ljava/lang/String;II)V";
constexpr const char* kSIII = "(Ljava/lang/String;III)V";
constexpr const char* kSIJ = "(Ljava/lang/String;IJ)V";
constexpr const char* kS = "(Ljava/lang/String;)V";
constexpr const char* kSS = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kStr = "()Ljava/lang/String;";
constexpr const char* kStrS = "(Ljava/lang/String;)Ljava/lang/String;";

struct Defined {
    const char* name;
    const char* sig;
    bool instance;
};
// The constructor defines and the destructor undefines by this one table, so a method given a
// reaction below must also be listed here with the same signature and instance flag.
constexpr Defined kMethods[] = {
    {"JniFirebaseSetValue", kSSI, false},       {"JniFirebaseUpdateValue", kSSI, false},
    {"JniFirebaseRemoveValue", kS, false},      {"JniFirebaseGenerateKey", kStrS, true},
    {"JniFirebaseReadValue", kSIJ, false},      {"JniFirebaseReadScore", kSII, false},
    {"JniFirebaseReadEndlessTop", kSI, false},  {"JniFirebaseReadEndlessMy", kSII, false},
    {"JniFirebaseReadEndlessPart", kSIII, false}, {"JniFirebaseRunCount", kSI, false},
    {"JniFirebaseIsSignedIn", "()Z", false},    {"JniFirebaseConnected", "()Z", false},
    {"JniFirebaseUserId", kStr, true},          {"JniFirebaseUserName", kStr, true},
    {"JniFirebaseUserEmail", kStr, true},       {"JniFirebaseSignInAnonymous", kSSI, false},
    {"JniFirebaseSignInFacebook", "()V", false}, {"JniFirebaseSignOut", "()V", false},
    {"JniFirebaseReadTime", "()V", false},      {"JniFirebaseConnectCheck", "()V", false},
    {"JniFirebaseReadMail", "()V", false},      {"JniFirebaseAnalyticsEvent", kSI, false},
    {"JniFirebaseAnalyticsUserProperty", kSS, false},
};

// Empty segments are dropped, so "/a//b/" gives a and b, and both "" and "/" mean the root.
std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : path) {
        if (c == '/') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// The server's own time in place of each timestamp placeholder.
void stampTimes(Json::Value& v) {
    if (v.isObject()) {
        const Json::Value* sv = v.find(".sv", &".sv"[3]);
        // Only an object whose sole member is the placeholder is replaced, as a whole; an object
        // with further members is searched member by member instead.
        if (v.size() == 1 && sv && sv->isString() && sv->asString() == "timestamp") {
            v = Json::Value(Json::Int64(platform::sys::utcMillis()));
            return;
        }
        for (const std::string& name : v.getMemberNames()) stampTimes(v[name]);
    } else if (v.isArray()) {
        for (Json::ArrayIndex k = 0; k < v.size(); ++k) stampTimes(v[k]);
    }
}

Json::Value parse(const std::string& text) {
    Json::Value v;
    Json::Reader reader;
    // Unreadable text becomes null, which a Set then treats as a removal and an Update ignores.
    if (!reader.parse(text, v, false)) return Json::Value();
    return v;
}

std::string written(const Json::Value& v) {
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, v);
}

}  // namespace

void runPosted() { platform::HandoverQueue::instance().drain(); }

FakeCloudDb::FakeCloudDb() : root_(Json::nullValue) {
    Bridge& java = Bridge::instance();
    java.defineActivity();
    for (const Defined& m : kMethods) java.define(ACTIVITY_NAME, m.name, m.sig, m.instance);
    // Shared by the reactions below, each holding its own copy. It captures this, so the reactions
    // must not be called once the object is gone.
    auto queue = [this](Kind kind, const Call& c, std::int32_t id, std::int64_t extra) -> Answer {
        // Argument 1 is the JSON text only for Set and Update; in the other calls it is the
        // integer id.
        Request r{kind, c.name, c.stringArg(0), kind == Kind::Set || kind == Kind::Update ? c.stringArg(1) : "", id,
                  extra};
        requests_.push_back(r);
        // Such a write never reaches answer, so failures set for id 0 do not affect it and no
        // callback follows.
        if ((kind == Kind::Set || kind == Kind::Update) && id == 0) {
            apply(r, parse(r.json));  // nobody waits for the answer
        } else {
            pending_.push_back(r);
        }
        return {};
    };
    java.react(ACTIVITY_NAME, "JniFirebaseSetValue", kSSI,
               [queue](const Call& c) { return queue(Kind::Set, c, std::int32_t(c.intArg(2)), 0); });
    java.react(ACTIVITY_NAME, "JniFirebaseUpdateValue", kSSI,
               [queue](const Call& c) { return queue(Kind::Update, c, std::int32_t(c.intArg(2)), 0); });
    java.react(ACTIVITY_NAME, "JniFirebaseReadValue", kSIJ,
               [queue](const Call& c) { return queue(Kind::Read, c, std::int32_t(c.intArg(1)), c.intArg(2)); });
    java.react(ACTIVITY_NAME, "JniFirebaseReadScore", kSII,
               [queue](const Call& c) { return queue(Kind::Read, c, std::int32_t(c.intArg(1)), c.intArg(2)); });
    // The three calls differ in their trailing integers, which are ignored here: the id is
    // argument 1 in each, and the answer is the whole node at the path.
    for (auto [name, sig] : {std::pair{"JniFirebaseReadEndlessTop", kSI}, std::pair{"JniFirebaseReadEndlessMy", kSII},
                             std::pair{"JniFirebaseReadEndlessPart", kSIII}}) {
        java.react(ACTIVITY_NAME, name, sig,
                   [queue](const Call& c) { return queue(Kind::Read, c, std::int32_t(c.intArg(1)), 0); });
    }
    java.react(ACTIVITY_NAME, "JniFirebaseRunCount", kSI,
               [queue](const Call& c) { return queue(Kind::Count, c, std::int32_t(c.intArg(1)), 0); });
    java.react(ACTIVITY_NAME, "JniFirebaseRemoveValue", kS, [this](const Call& c) -> Answer {
        // Recorded as a Set of null with id 0. It acts immediately, even ahead of earlier writes
        // that are still pending.
        Request r{Kind::Set, c.name, c.stringArg(0), "null", 0, 0};
        requests_.push_back(r);
        put(r.path, Json::Value());
        return {};
    });
    java.react(
        ACTIVITY_NAME, "JniFirebaseGenerateKey", kStrS,
        [this](const Call&) -> Answer {
            char key[32];
            // Zero padding keeps the keys in rising text order, -Kfake000001 before -Kfake000002,
            // up to 999999.
            std::snprintf(key, sizeof key, "-Kfake%06d", ++keyCounter_);
            return std::string(key);
        },
        true);
    // These answers read the fields at call time, so a test can change the user or the sign-in
    // state midway.
    java.react(ACTIVITY_NAME, "JniFirebaseIsSignedIn", "()Z", [this](const Call&) -> Answer { return signedIn; });
    java.react(ACTIVITY_NAME, "JniFirebaseConnected", "()Z", [](const Call&) -> Answer { return true; });
    java.react(ACTIVITY_NAME, "JniFirebaseUserId", kStr, [this](const Call&) -> Answer { return uid; }, true);
    java.react(ACTIVITY_NAME, "JniFirebaseUserName", kStr, [this](const Call&) -> Answer { return userName; }, true);
    java.react(ACTIVITY_NAME, "JniFirebaseUserEmail", kStr, [this](const Call&) -> Answer { return email; }, true);
}

FakeCloudDb::~FakeCloudDb() {
    Bridge& java = Bridge::instance();
    for (const Defined& m : kMethods) java.undefine(ACTIVITY_NAME, m.name, m.sig, m.instance);
}

// Returns a copy, so changing it leaves the tree alone. A missing path and a path through a plain
// value, such as a/b when a is 5, both give null.
Json::Value FakeCloudDb::node(const std::string& path) const {
    const Json::Value* v = &root_;
    for (const std::string& s : segments(path)) {
        if (!v->isObject() || !v->isMember(s)) return Json::Value();
        v = &(*v)[s];
    }
    return *v;
}

// Follows the database's rule that writing null removes the node. The root is the exception in
// form only: it is simply assigned.
void FakeCloudDb::put(const std::string& path, const Json::Value& value) {
    const std::vector<std::string> segs = segments(path);
    if (segs.empty()) {
        root_ = value;
        return;
    }
    if (value.isNull()) {
        Json::Value* v = &root_;
        for (std::size_t k = 0; k + 1 < segs.size(); ++k) {
            // Removing something that is not there must not create its parents, so the walk stops
            // at the first gap.
            if (!v->isObject() || !v->isMember(segs[k])) return;
            v = &(*v)[segs[k]];
        }
        if (v->isObject()) v->removeMember(segs.back());
        return;
    }
    Json::Value* v = &root_;
    for (const std::string& s : segs) {
        // A plain value or a gap on the way becomes an object: writing a/b when a is 5 discards
        // the 5.
        if (!v->isObject()) *v = Json::Value(Json::objectValue);
        v = &(*v)[s];
    }
    *v = value;
}

std::string FakeCloudDb::text(const std::string& path) const {
    const Json::Value v = node(path);
    return v.isNull() ? std::string() : written(v);
}

// Queues the code the given number of times for this id. Calls add up, and the failures are used
// in the order they were set.
void FakeCloudDb::failWrite(std::int32_t id, std::int32_t code, int times) {
    for (int k = 0; k < times; ++k) writeFailures_[id].push_back(code);
}

void FakeCloudDb::failRead(std::int32_t id, int times) { readFailures_[id] += times; }

void FakeCloudDb::apply(const Request& r, const Json::Value& parsed) {
    Json::Value value = parsed;
    stampTimes(value);
    if (r.kind == Kind::Set) {
        put(r.path, value);
    } else if (value.isObject()) {
        // An update touches only the named children: {"a": 1, "b": null} at p sets p/a, removes
        // p/b and keeps the rest of p. Since put splits the joined path, a name like "x/y" reaches
        // a deeper node.
        for (const std::string& name : value.getMemberNames()) put(r.path + "/" + name, value[name]);
    }
}

void FakeCloudDb::answer(const Request& r) {
    if (r.kind == Kind::Set || r.kind == Kind::Update) {
        auto fail = writeFailures_.find(r.id);
        if (fail != writeFailures_.end() && !fail->second.empty()) {
            const std::int32_t code = fail->second.front();
            // Each failure serves one answer and leaves the tree unchanged, so a retry under the
            // same id succeeds once the list is used up.
            fail->second.erase(fail->second.begin());
            // The callback runs off the caller's thread, as a Java callback may. Joining at once
            // keeps the order of answers fixed and keeps the locals captured by reference alive.
            std::thread([&] { AppFirebase::nativeFirebaseWriteFailed(r.id, code); }).join();
            return;
        }
        apply(r, parse(r.json));
        std::thread([&] { AppFirebase::nativeFirebaseWriteSuccess(r.id); }).join();
        return;
    }
    // Checked before the count below, so a failed count does not raise the counter.
    auto fail = readFailures_.find(r.id);
    if (fail != readFailures_.end() && fail->second > 0) {
        --fail->second;
        std::thread([&] { AppFirebase::nativeFirebaseReadFailed(r.id, r.extra); }).join();
        return;
    }
    if (r.kind == Kind::Count) {
        Json::Value counter = node(r.path);
        // {"cnt": 4} gives 5; a missing node or a cnt that is no whole number starts at 1. Only
        // cnt is written back, so its siblings stay, and the answer carries the whole node.
        const Json::Int64 n = counter.isObject() && counter["cnt"].isIntegral() ? counter["cnt"].asInt64() + 1 : 1;
        put(r.path + "/cnt", Json::Value(n));
    }
    // Read at release, not when the request was made, so a read sees any write applied in between.
    const std::string value = text(r.path);
    std::thread([&] { AppFirebase::nativeFirebaseReadValue(value, r.id, r.extra); }).join();
}

void FakeCloudDb::release(std::size_t index) {
    if (index >= pending_.size()) return;
    // Copied and taken off the list before answering, so a request queued during the answer can
    // neither invalidate it nor shift the wrong entry out. An index past the end does nothing.
    const Request r = pending_[index];
    pending_.erase(pending_.begin() + std::ptrdiff_t(index));
    answer(r);
}

// Answers from the front, oldest first, and goes on until the list is empty, including requests
// added meanwhile.
void FakeCloudDb::releaseAll() {
    while (!pending_.empty()) release(0);
}

// Posted work can send new requests, whose answers can post more work, so releasing and draining
// alternate until nothing is posted. The round limit stops an endless exchange, in which case
// requests may still be pending on return.
void FakeCloudDb::settle(int rounds) {
    for (int k = 0; k < rounds; ++k) {
        releaseAll();
        if (platform::HandoverQueue::instance().pending() == 0) return;
        runPosted();
    }
}

}  // namespace testing_support
