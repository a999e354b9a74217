#include "online/jni_helpers.h"

#include <optional>
#include <variant>

#include "platform/jni/bridge.h"

const char* const ACTIVITY_NAME = platform::jni::kActivityClass;

namespace {

using platform::jni::Answer;
using platform::jni::Arg;
using platform::jni::Bridge;

void callStatic(const char* method, const char* cls, const char* sig, std::vector<Arg> args) {
    auto& bridge = Bridge::instance();
    auto id = bridge.staticMethod(cls, method, sig);
    if (!id) return;
    bridge.call(*id, std::move(args));
}

// Fetches the activity object, calls the instance method and lets go of the activity again.
std::optional<Answer> callLocal(const char* method, const char* cls, const char* sig) {
    auto& bridge = Bridge::instance();
    auto getActivity = bridge.staticMethod(cls, "JniGetActivity", "()Ljava/lang/Object;");
    if (!getActivity) return std::nullopt;
    Answer activity = bridge.call(*getActivity);
    std::optional<Answer> result;
    if (auto id = bridge.instanceMethod(cls, method, sig)) result = bridge.call(*id);
    if (auto* ref = std::get_if<std::int64_t>(&activity)) bridge.deleteLocalRef(platform::jni::Ref{*ref});
    return result;
}

}  // namespace

void JniHelpers::jniCommonVoidCall(const char* method, const char* cls) { callStatic(method, cls, "()V", {}); }

void JniHelpers::jniCommonVoidCall_S(const char* method, const char* cls, const std::string& a) {
    callStatic(method, cls, "(Ljava/lang/String;)V", {a});
}

void JniHelpers::jniCommonVoidCall_SI(const char* method, const char* cls, const std::string& a, int b) {
    callStatic(method, cls, "(Ljava/lang/String;I)V", {a, std::int32_t(b)});
}

void JniHelpers::jniCommonVoidCall_SS(const char* method, const char* cls, const std::string& a,
                                      const std::string& b) {
    callStatic(method, cls, "(Ljava/lang/String;Ljava/lang/String;)V", {a, b});
}

std::int64_t JniHelpers::jniLocalLongCall(const char* method, const char* cls) {
    auto answer = callLocal(method, cls, "()J");
    if (!answer) return 0;
    if (auto* v = std::get_if<std::int64_t>(&*answer)) return *v;
    return 0;
}

std::vector<std::uint8_t> JniHelpers::jniLocalByteArrayCall(const char* method, const char* cls) {
    auto answer = callLocal(method, cls, "()[B");
    if (!answer) return {};
    if (auto* bytes = std::get_if<platform::jni::Bytes>(&*answer)) return *bytes;
    // A Java array handed back as a reference: copy it out, then release and delete it.
    if (auto* ref = std::get_if<std::int64_t>(&*answer)) {
        auto& bridge = Bridge::instance();
        platform::jni::Ref array{*ref};
        auto content = bridge.acquireBytes(array);
        if (content) bridge.release(array);
        bridge.deleteLocalRef(array);
        return content.value_or(std::vector<std::uint8_t>{});
    }
    return {};
}
