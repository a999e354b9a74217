#include "online/jni_helpers.h"

#include <optional>
#include <utility>
#include <variant>

#include "platform/jni/bridge.h"

const char* const ACTIVITY_NAME = platform::jni::kActivityClass;

namespace {

using platform::jni::Answer;
using platform::jni::Arg;
using platform::jni::Bridge;
using platform::jni::MethodId;
using platform::jni::Ref;

// Text and array arguments travel as Java objects made for this call and
// deleted as soon as it returns.
Answer invoke(const MethodId& id, std::vector<Arg> args) {
    auto& bridge = Bridge::instance();
    std::vector<Ref> made;
    for (const Arg& a : args) {
        if (auto* s = std::get_if<std::string>(&a)) made.push_back(bridge.newString(*s));
        if (auto* v = std::get_if<std::vector<std::int32_t>>(&a)) made.push_back(bridge.newInts(*v));
        if (auto* v = std::get_if<std::vector<std::int64_t>>(&a)) made.push_back(bridge.newLongs(*v));
    }
    Answer answer = bridge.call(id, std::move(args));
    for (Ref ref : made) bridge.deleteLocalRef(ref);
    return answer;
}

// None when the class has no such static method.
std::optional<Answer> callStatic(const char* method, const char* cls, const char* sig, std::vector<Arg> args = {}) {
    auto id = Bridge::instance().staticMethod(cls, method, sig);
    if (!id) return std::nullopt;
    return invoke(*id, std::move(args));
}

// Fetches the activity object, calls the instance method and lets go of the
// activity again. None when either method is missing.
std::optional<Answer> callLocal(const char* method, const char* cls, const char* sig, std::vector<Arg> args = {}) {
    auto& bridge = Bridge::instance();
    auto getActivity = bridge.staticMethod(cls, "JniGetActivity", "()Ljava/lang/Object;");
    if (!getActivity) return std::nullopt;
    Answer activity = bridge.call(*getActivity);
    std::optional<Answer> result;
    if (auto id = bridge.instanceMethod(cls, method, sig)) result = invoke(*id, std::move(args));
    if (auto* ref = std::get_if<std::int64_t>(&activity)) bridge.deleteLocalRef(Ref{*ref});
    return result;
}

bool boolOf(const std::optional<Answer>& answer) {
    const bool* v = answer ? std::get_if<bool>(&*answer) : nullptr;
    return v && *v;
}

int intOf(const std::optional<Answer>& answer) {
    const std::int64_t* v = answer ? std::get_if<std::int64_t>(&*answer) : nullptr;
    return v ? int(*v) : 0;
}

// A Java object handed back as a reference: its content copied out, then the
// object released and deleted. Null and unreadable objects give the empty value.
template <class T>
T contentOf(const std::optional<Answer>& answer, std::optional<T> (Bridge::*acquire)(Ref)) {
    if (!answer) return {};
    if (auto* direct = std::get_if<T>(&*answer)) return *direct;
    auto* id = std::get_if<std::int64_t>(&*answer);
    if (!id) return {};
    auto& bridge = Bridge::instance();
    const Ref object{*id};
    std::optional<T> content = (bridge.*acquire)(object);
    if (content) bridge.release(object);
    bridge.deleteLocalRef(object);
    return content.value_or(T{});
}

std::string textOf(const std::optional<Answer>& answer) { return contentOf<std::string>(answer, &Bridge::acquireString); }

}  // namespace

void JniHelpers::jniCommonVoidCall(const char* method, const char* cls) { callStatic(method, cls, "()V"); }

void JniHelpers::jniCommonVoidCall_S(const char* method, const char* cls, const std::string& a) {
    callStatic(method, cls, "(Ljava/lang/String;)V", {a});
}

void JniHelpers::jniCommonVoidCall_SI(const char* method, const char* cls, const std::string& a, int b) {
    callStatic(method, cls, "(Ljava/lang/String;I)V", {a, std::int32_t(b)});
}

void JniHelpers::jniCommonVoidCall_SII(const char* method, const char* cls, const std::string& a, int b, int c) {
    callStatic(method, cls, "(Ljava/lang/String;II)V", {a, std::int32_t(b), std::int32_t(c)});
}

void JniHelpers::jniCommonVoidCall_SIII(const char* method, const char* cls, const std::string& a, int b, int c,
                                        int d) {
    callStatic(method, cls, "(Ljava/lang/String;III)V", {a, std::int32_t(b), std::int32_t(c), std::int32_t(d)});
}

void JniHelpers::jniCommonVoidCall_SIJ(const char* method, const char* cls, const std::string& a, int b,
                                       std::int64_t c) {
    callStatic(method, cls, "(Ljava/lang/String;IJ)V", {a, std::int32_t(b), c});
}

void JniHelpers::jniCommonVoidCall_SS(const char* method, const char* cls, const std::string& a,
                                      const std::string& b) {
    callStatic(method, cls, "(Ljava/lang/String;Ljava/lang/String;)V", {a, b});
}

void JniHelpers::jniCommonVoidCall_SSI(const char* method, const char* cls, const std::string& a,
                                       const std::string& b, int c) {
    callStatic(method, cls, "(Ljava/lang/String;Ljava/lang/String;I)V", {a, b, std::int32_t(c)});
}

void JniHelpers::jniCommonVoidCall_I(const char* method, const char* cls, int a) {
    callStatic(method, cls, "(I)V", {std::int32_t(a)});
}

void JniHelpers::jniCommonVoidCall_J(const char* method, const char* cls, std::int64_t a) {
    callStatic(method, cls, "(J)V", {a});
}

void JniHelpers::jniCommonVoidCall_PJ(const char* method, const char* cls, const std::int64_t* values, int count) {
    std::vector<std::int64_t> array;
    if (values && count > 0) array.assign(values, values + count);
    callStatic(method, cls, "([J)V", {std::move(array)});
}

void JniHelpers::jniCommonVoidCall_IPI(const char* method, const char* cls, int a, const std::int32_t* nine) {
    if (!nine) return;
    callStatic(method, cls, "(I[I)V", {std::int32_t(a), std::vector<std::int32_t>(nine, nine + 9)});
}

bool JniHelpers::jniCommonBoolCall(const char* method, const char* cls) { return boolOf(callStatic(method, cls, "()Z")); }

void JniHelpers::jniLocalVoidCall_S(const char* method, const char* cls, const std::string& a) {
    callLocal(method, cls, "(Ljava/lang/String;)V", {a});
}

std::string JniHelpers::jniLocalStringCall(const char* method, const char* cls) {
    return textOf(callLocal(method, cls, "()Ljava/lang/String;"));
}

std::string JniHelpers::jniLocalStringCall_S(const char* method, const char* cls, const std::string& a) {
    return textOf(callLocal(method, cls, "(Ljava/lang/String;)Ljava/lang/String;", {a}));
}

std::int64_t JniHelpers::jniLocalLongCall(const char* method, const char* cls) {
    auto answer = callLocal(method, cls, "()J");
    const std::int64_t* v = answer ? std::get_if<std::int64_t>(&*answer) : nullptr;
    return v ? *v : 0;
}

std::vector<std::uint8_t> JniHelpers::jniLocalByteArrayCall(const char* method, const char* cls) {
    return contentOf<platform::jni::Bytes>(callLocal(method, cls, "()[B"), &Bridge::acquireBytes);
}

bool JniHelpers::jniLocalBoolCall(const char* method, const char* cls) { return boolOf(callLocal(method, cls, "()Z")); }

int JniHelpers::x_jniCommonIntCall_S(const char* method, const char* cls, const std::string& a) {
    return intOf(callStatic(method, cls, "(Ljava/lang/String;)I", {a}));
}

int JniHelpers::x_jniCommonIntCall_SZ(const char* method, const char* cls, const std::string& a, bool b) {
    return intOf(callStatic(method, cls, "(Ljava/lang/String;Z)I", {a, b}));
}

void JniHelpers::x_jniCommonVoidCall_SZ(const char* method, const char* cls, const std::string& a, bool b) {
    callStatic(method, cls, "(Ljava/lang/String;Z)V", {a, b});
}

void JniHelpers::x_jniCommonVoidCall_II(const char* method, const char* cls, int a, int b) {
    callStatic(method, cls, "(II)V", {std::int32_t(a), std::int32_t(b)});
}

void JniHelpers::x_jniCommonVoidCall_F(const char* method, const char* cls, float a) {
    callStatic(method, cls, "(F)V", {a});
}

float JniHelpers::x_jniCommonFloatCall(const char* method, const char* cls) {
    auto answer = callStatic(method, cls, "()F");
    const float* v = answer ? std::get_if<float>(&*answer) : nullptr;
    return v ? *v : 0.0f;
}

bool JniHelpers::x_jniCommonBoolCall_I(const char* method, const char* cls, int a) {
    return boolOf(callStatic(method, cls, "(I)Z", {std::int32_t(a)}));
}
