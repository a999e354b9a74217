#pragma once
// Stand-in for the Java side of the app. Java methods exist only when a test
// (or the host) defines them; a call to an absent method does nothing and
// yields nothing. Every call is recorded with its arguments and thread, and a
// test scripts answers and reactions. Java objects handed to native code
// (strings, arrays) are counted until released, so a test sees a leak.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <variant>
#include <vector>

namespace platform::jni {

using Bytes = std::vector<std::uint8_t>;
using Arg = std::variant<std::int32_t, std::int64_t, std::string, std::vector<std::int32_t>,
                         std::vector<std::int64_t>, bool, float>;
// A string or array answer is either its content or an int64 reference to a
// Java object made with newString/newBytes, which the caller deletes; a Java
// null is monostate.
using Answer = std::variant<std::monostate, bool, std::int64_t, std::string, Bytes, float>;

inline constexpr const char* kActivityClass = "AppActivity";

struct Call {
    std::string cls, name, sig;
    bool instance = false;
    std::vector<Arg> args;
    std::thread::id thread;

    std::int64_t intArg(std::size_t i) const;      // 0 when absent or not a number; a boolean as 0 or 1
    std::string stringArg(std::size_t i) const;    // empty when absent or not a text
};

struct MethodId {
    std::string cls, name, sig;
    bool instance = false;
};

// A Java object held by native code (a local reference).
struct Ref {
    std::int64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Bridge {
public:
    using Reaction = std::function<Answer(const Call&)>;

    static Bridge& instance();

    // --- Java side, for tests and the host ---
    void define(const std::string& cls, const std::string& name, const std::string& sig, bool instance = false);
    void answer(const std::string& cls, const std::string& name, const std::string& sig, Answer value,
                bool instance = false);
    void react(const std::string& cls, const std::string& name, const std::string& sig, Reaction reaction,
               bool instance = false);
    void undefine(const std::string& cls, const std::string& name, const std::string& sig, bool instance = false);
    // The activity object that instance methods are called on (JniGetActivity).
    void defineActivity();

    std::vector<Call> calls() const;
    std::vector<Call> callsTo(const std::string& name) const;
    std::size_t callCount(const std::string& name) const;
    void clearCalls();
    // Forgets methods, calls and references.
    void reset();

    // --- native side ---
    std::optional<MethodId> staticMethod(const std::string& cls, const std::string& name,
                                         const std::string& sig) const;
    std::optional<MethodId> instanceMethod(const std::string& cls, const std::string& name,
                                           const std::string& sig) const;
    // Records the call and returns the scripted answer (empty for none).
    Answer call(const MethodId& method, std::vector<Arg> args = {});

    // Results that are Java objects come back as references the caller must delete.
    Ref newString(const std::string& text);
    Ref newBytes(Bytes data);
    // Java arrays that native code makes to pass int or long arrays.
    Ref newInts(std::vector<std::int32_t> data);
    Ref newLongs(std::vector<std::int64_t> data);
    void deleteLocalRef(Ref ref);
    // Reading an object's content acquires it until the matching release.
    std::optional<std::string> acquireString(Ref ref);
    std::optional<Bytes> acquireBytes(Ref ref);
    void release(Ref ref);

    int liveRefs() const;
    int liveAcquisitions() const;

private:
    using Key = std::tuple<std::string, std::string, std::string, bool>;
    struct Method {
        std::optional<Answer> answer;
        Reaction reaction;
    };
    struct Object {
        std::variant<std::string, Bytes, std::vector<std::int32_t>, std::vector<std::int64_t>> value;
        int acquired = 0;
    };
    Ref add(Object object);

    mutable std::mutex mutex_;
    std::map<Key, Method> methods_;
    std::vector<Call> calls_;
    std::map<std::int64_t, Object> objects_;
    std::int64_t nextRef_ = 1;
    int acquisitions_ = 0;
};

}  // namespace platform::jni
