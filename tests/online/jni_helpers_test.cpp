/*
 * Checks the JniHelpers wrappers against a scripted Java side: a test defines methods or reactions
 * on the Bridge, calls a wrapper, then reads back the recorded calls, the result and the number of
 * Java objects still held. The two large tests are tables, and the bridge is reset before each row
 * so that no definition carries over. Wrappers of instance methods first fetch the activity
 * through JniGetActivity, so that method has to be defined before the method under test can be
 * reached. The last test searches the log for text that passed through the wrappers.
 */
#include "online/jni_helpers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/jni/bridge.h"
#include "support/fresh_platform.h"

namespace {

using platform::jni::Answer;
using platform::jni::Arg;
using platform::jni::Bridge;
using platform::jni::Call;
using JniHelpersTest = testing_support::FreshPlatform;
using Args = std::vector<Arg>;

// The rows share one method name, so only the signature and the static or instance kind tell the
// overloads apart.
constexpr const char* kMethod = "JniSomething";

// The bridge is one shared instance: definitions, recorded calls and counters stay until they are
// reset or cleared.
Bridge& java() { return Bridge::instance(); }

// The activity handed over as a Java object, so that a reference left behind shows.
void activityAsObject() {
    // The object is created while the call runs, so each fetch of the activity produces a new
    // reference that the wrapper has to delete. What the object contains does not matter here.
    java().react(ACTIVITY_NAME, "JniGetActivity", "()Ljava/lang/Object;",
                 [](const Call&) -> Answer { return java().newString("activity").id; });
}

// Two counters, because a wrapper has two duties: to release the content it borrowed from a string
// or array, and to delete the reference itself. Either can be forgotten without the other.
void expectNothingHeld() {
    EXPECT_EQ(java().liveRefs(), 0) << "a Java object was not deleted";
    EXPECT_EQ(java().liveAcquisitions(), 0) << "a Java object's content was not released";
}

// Every wrapper reaches its method with its signature, as a static or an
// instance method, with the arguments in their order; without the method it
// makes no call, and it leaves no Java object behind either way.
TEST_F(JniHelpersTest, EveryWrapperCallsItsSignatureWithItsArgumentsInOrder) {
    // The values include a negative one and one above 32 bits, so a lost sign or a narrowed
    // element would show in the array that arrives.
    const std::int64_t longs[] = {1, -2, std::int64_t(1) << 40};
    // The _IPI wrapper takes no count, so the array must hold nine elements for it to read.
    const std::int32_t nine[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The value is 42949672963. Its low 32 bits are just 3, so a wrapper that passed it as an int
    // would deliver 3 and fail the comparison.
    const std::int64_t big = (std::int64_t(5) << 33) | 3;
    // One row is one wrapper call: the signature and kind it must look up, the call itself, and
    // the arguments Java should receive.
    struct Row {
        const char* wrapper;
        const char* sig;
        bool instance;
        std::function<void()> call;
        Args args;
    };
    using J = JniHelpers;
    // Arguments of the same type differ within a row, so a swapped pair is noticed. For _PJ, a
    // null pointer or a negative count still makes the call, with an empty array.
    const Row rows[] = {
        {"()V", "()V", false, [] { J::jniCommonVoidCall(kMethod, ACTIVITY_NAME); }, {}},
        {"_S", "(Ljava/lang/String;)V", false, [] { J::jniCommonVoidCall_S(kMethod, ACTIVITY_NAME, "a"); }, {"a"}},
        {"_SI", "(Ljava/lang/String;I)V", false, [] { J::jniCommonVoidCall_SI(kMethod, ACTIVITY_NAME, "a", -1); },
         {"a", -1}},
        {"_SII", "(Ljava/lang/String;II)V", false,
         [] { J::jniCommonVoidCall_SII(kMethod, ACTIVITY_NAME, "a", 2, 3); }, {"a", 2, 3}},
        {"_SIII", "(Ljava/lang/String;III)V", false,
         [] { J::jniCommonVoidCall_SIII(kMethod, ACTIVITY_NAME, "a", 2, 3, 4); }, {"a", 2, 3, 4}},
        {"_SIJ", "(Ljava/lang/String;IJ)V", false,
         [] { J::jniCommonVoidCall_SIJ(kMethod, ACTIVITY_NAME, "a", 2, big); }, {"a", 2, big}},
        {"_SS", "(Ljava/lang/String;Ljava/lang/String;)V", false,
         [] { J::jniCommonVoidCall_SS(kMethod, ACTIVITY_NAME, "a", "b"); }, {"a", "b"}},
        {"_SSI", "(Ljava/lang/String;Ljava/lang/String;I)V", false,
         [] { J::jniCommonVoidCall_SSI(kMethod, ACTIVITY_NAME, "a", "b", 7); }, {"a", "b", 7}},
        {"_I", "(I)V", false, [] { J::jniCommonVoidCall_I(kMethod, ACTIVITY_NAME, -9); }, {-9}},
        {"_J", "(J)V", false, [] { J::jniCommonVoidCall_J(kMethod, ACTIVITY_NAME, big); }, {big}},
        {"_PJ", "([J)V", false, [&longs] { J::jniCommonVoidCall_PJ(kMethod, ACTIVITY_NAME, longs, 3); },
         {std::vector<std::int64_t>{1, -2, std::int64_t(1) << 40}}},
        {"_PJ of none", "([J)V", false, [] { J::jniCommonVoidCall_PJ(kMethod, ACTIVITY_NAME, nullptr, 4); },
         {std::vector<std::int64_t>{}}},
        {"_PJ of a negative count", "([J)V", false,
         [&longs] { J::jniCommonVoidCall_PJ(kMethod, ACTIVITY_NAME, longs, -1); }, {std::vector<std::int64_t>{}}},
        {"_IPI", "(I[I)V", false, [&nine] { J::jniCommonVoidCall_IPI(kMethod, ACTIVITY_NAME, 4, nine); },
         {4, std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}}},
        {"BoolCall", "()Z", false, [] { J::jniCommonBoolCall(kMethod, ACTIVITY_NAME); }, {}},
        {"local _S", "(Ljava/lang/String;)V", true, [] { J::jniLocalVoidCall_S(kMethod, ACTIVITY_NAME, "a"); },
         {"a"}},
        {"local String", "()Ljava/lang/String;", true, [] { J::jniLocalStringCall(kMethod, ACTIVITY_NAME); }, {}},
        {"local String_S", "(Ljava/lang/String;)Ljava/lang/String;", true,
         [] { J::jniLocalStringCall_S(kMethod, ACTIVITY_NAME, "a"); }, {"a"}},
        {"local Long", "()J", true, [] { J::jniLocalLongCall(kMethod, ACTIVITY_NAME); }, {}},
        {"local ByteArray", "()[B", true, [] { J::jniLocalByteArrayCall(kMethod, ACTIVITY_NAME); }, {}},
        {"local Bool", "()Z", true, [] { J::jniLocalBoolCall(kMethod, ACTIVITY_NAME); }, {}},
        {"x_ Int_S", "(Ljava/lang/String;)I", false, [] { J::x_jniCommonIntCall_S(kMethod, ACTIVITY_NAME, "a"); },
         {"a"}},
        {"x_ Int_SZ", "(Ljava/lang/String;Z)I", false,
         [] { J::x_jniCommonIntCall_SZ(kMethod, ACTIVITY_NAME, "a", true); }, {"a", true}},
        {"x_ Void_SZ", "(Ljava/lang/String;Z)V", false,
         [] { J::x_jniCommonVoidCall_SZ(kMethod, ACTIVITY_NAME, "a", false); }, {"a", false}},
        {"x_ Void_II", "(II)V", false, [] { J::x_jniCommonVoidCall_II(kMethod, ACTIVITY_NAME, 5, 6); }, {5, 6}},
        {"x_ Void_F", "(F)V", false, [] { J::x_jniCommonVoidCall_F(kMethod, ACTIVITY_NAME, 0.5f); }, {0.5f}},
        {"x_ Float", "()F", false, [] { J::x_jniCommonFloatCall(kMethod, ACTIVITY_NAME); }, {}},
        {"x_ Bool_I", "(I)Z", false, [] { J::x_jniCommonBoolCall_I(kMethod, ACTIVITY_NAME, 3); }, {3}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.wrapper);
        java().reset();
        activityAsObject();
        // The same name under every other signature and kind: the wrapper must pick its own.
        for (const Row& other : rows) {
            // Rows that share both signature and kind with the tested one are left undefined, such
            // as the three _PJ rows among themselves. A row that differs only in kind is defined:
            // while "local _S" is tested, the static method of the same signature exists and must
            // not be chosen.
            if (std::string(other.sig) != r.sig || other.instance != r.instance)
                java().define(ACTIVITY_NAME, kMethod, other.sig, other.instance);
        }
        // Only the recorded calls are dropped. The definitions made above must stay, since they
        // are the wrong overloads the wrapper could pick.
        java().clearCalls();
        r.call();
        EXPECT_EQ(java().callCount(kMethod), 0u) << "no method of this signature: no call";
        expectNothingHeld();

        // The same call is repeated with the right method present, so the only difference from the
        // first half is this definition.
        java().define(ACTIVITY_NAME, kMethod, r.sig, r.instance);
        r.call();
        const auto calls = java().callsTo(kMethod);
        // An ASSERT, because the checks below read calls[0], which does not exist when no call was
        // made.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].cls, ACTIVITY_NAME);
        EXPECT_EQ(calls[0].sig, r.sig);
        EXPECT_EQ(calls[0].instance, r.instance);
        EXPECT_EQ(calls[0].args, r.args);
        // The call ran twice, once without and once with the method, and an instance wrapper
        // fetches the activity each time: 2. A static wrapper has no use for it: 0.
        EXPECT_EQ(java().callCount("JniGetActivity"), r.instance ? 2u : 0u)
            << "only the local wrappers fetch the activity, also when the method is missing";
        expectNothingHeld();
    }

    // The int array of nine needs its nine ints.
    java().reset();
    java().define(ACTIVITY_NAME, kMethod, "(I[I)V");
    // A null array cancels the whole call here, unlike _PJ, which sends an empty array for a null
    // pointer.
    JniHelpers::jniCommonVoidCall_IPI(kMethod, ACTIVITY_NAME, 4, nullptr);
    EXPECT_EQ(java().callCount(kMethod), 0u);
}

// What the answering wrappers give for an answer, a Java null, an answer of
// another type and a missing method; string and array answers handed over as
// Java objects are copied out and let go.
TEST_F(JniHelpersTest, AnswersAndTheirEmptyResults) {
    using J = JniHelpers;
    // The answer is a function because a Java object has to be created during the call to be
    // counted against the wrapper. The results are turned into text so that one table can hold all
    // the return types.
    struct Row {
        const char* name;
        const char* sig;
        bool instance;
        std::function<Answer()> answer;  // made while the call runs
        std::function<std::string()> call;
        std::string result;
    };
    // Java text can arrive in two forms: as a plain value in the answer, or as the id of a Java
    // string object that has to be copied out and deleted. The table tries both.
    auto text = [](const char* t) { return [t]() -> Answer { return std::string(t); }; };
    auto object = [](const char* t) { return [t]() -> Answer { return java().newString(t).id; }; };
    auto bytes = [](platform::jni::Bytes b) { return [b]() -> Answer { return java().newBytes(b).id; }; };
    // An empty Answer is what Java null looks like to the wrapper.
    auto null = []() -> Answer { return {}; };
    auto yes = []() -> Answer { return true; };
    auto number = []() -> Answer { return std::int64_t(-42); };
    auto str = [](const std::string& s) { return s; };
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    // The returned lambda copies m, because m is a parameter of the outer lambda and is gone by
    // the time the row runs.
    auto local = [&](const char* m) { return [m, str] { return str(J::jniLocalStringCall(m, ACTIVITY_NAME)); }; };
    auto localS = [&](const char* m) {
        return [m, str] { return str(J::jniLocalStringCall_S(m, ACTIVITY_NAME, "q")); };
    };
    // Each byte is written as a number followed by a comma, so {1, 2, 3} becomes "1,2,3," and an
    // empty array becomes an empty text.
    auto array = [](const char* m) {
        return [m] {
            std::string out;
            for (auto b : J::jniLocalByteArrayCall(m, ACTIVITY_NAME)) out += std::to_string(b) + ",";
            return out;
        };
    };
    auto localBool = [&](const char* m) { return [m, flag] { return flag(J::jniLocalBoolCall(m, ACTIVITY_NAME)); }; };
    auto staticBool = [&](const char* m) { return [m, flag] { return flag(J::jniCommonBoolCall(m, ACTIVITY_NAME)); }; };
    const char* const S = "()Ljava/lang/String;";
    const char* const SS = "(Ljava/lang/String;)Ljava/lang/String;";
    // In the "no such" rows kMethod is defined with a good answer while the wrapper asks for
    // "JniMissing", so the empty result comes from the lookup. Where the type is wrong nothing is
    // converted: -42 is not zero, yet the bool wrapper gives false.
    const Row rows[] = {
        {"text", S, true, text("abc"), local(kMethod), "abc"},
        {"text as an object", S, true, object("abc"), local(kMethod), "abc"},
        {"null text", S, true, null, local(kMethod), ""},
        {"a number where a text is due", S, true, number, local(kMethod), ""},
        {"no such text method", S, true, text("abc"), local("JniMissing"), ""},
        {"text of a text", SS, true, object("xyz"), localS(kMethod), "xyz"},
        {"null text of a text", SS, true, null, localS(kMethod), ""},
        {"no such text-of-text method", SS, true, object("xyz"), localS("JniMissing"), ""},
        {"bytes as an object", "()[B", true, bytes({1, 2, 3}), array(kMethod), "1,2,3,"},
        {"null bytes", "()[B", true, null, array(kMethod), ""},
        {"a text where bytes are due", "()[B", true, object("abc"), array(kMethod), ""},
        {"long", "()J", true, number, [] { return std::to_string(J::jniLocalLongCall(kMethod, ACTIVITY_NAME)); },
         "-42"},
        {"no such long method", "()J", true, number,
         [] { return std::to_string(J::jniLocalLongCall("JniMissing", ACTIVITY_NAME)); }, "0"},
        {"local true", "()Z", true, yes, localBool(kMethod), "true"},
        {"local null", "()Z", true, null, localBool(kMethod), "false"},
        {"no such local bool", "()Z", true, yes, localBool("JniMissing"), "false"},
        {"static true", "()Z", false, yes, staticBool(kMethod), "true"},
        {"static bool answering a number", "()Z", false, number, staticBool(kMethod), "false"},
        {"no such static bool", "()Z", false, yes, staticBool("JniMissing"), "false"},
        {"int of a text", "(Ljava/lang/String;)I", false, number,
         [] { return std::to_string(J::x_jniCommonIntCall_S(kMethod, ACTIVITY_NAME, "a")); }, "-42"},
        {"int of a text and a flag", "(Ljava/lang/String;Z)I", false, null,
         [] { return std::to_string(J::x_jniCommonIntCall_SZ(kMethod, ACTIVITY_NAME, "a", true)); }, "0"},
        {"float", "()F", false, []() -> Answer { return 2.5f; },
         [] { return std::to_string(J::x_jniCommonFloatCall(kMethod, ACTIVITY_NAME)); }, std::to_string(2.5f)},
        {"bool of an int", "(I)Z", false, yes,
         [flag] { return flag(J::x_jniCommonBoolCall_I(kMethod, ACTIVITY_NAME, 1)); }, "true"},
        {"no such bool of an int", "(I)Z", false, yes,
         [flag] { return flag(J::x_jniCommonBoolCall_I("JniMissing", ACTIVITY_NAME, 1)); }, "false"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        java().reset();
        activityAsObject();
        // The reaction keeps a reference to the row, which lives until the end of the test, and
        // calls r.answer() only when the wrapper reaches Java.
        java().react(ACTIVITY_NAME, kMethod, r.sig, [&r](const Call&) { return r.answer(); }, r.instance);
        EXPECT_EQ(r.call(), r.result);
        // This also covers the answers of the wrong type: the string object returned where bytes
        // were due must be deleted although its content is not used.
        expectNothingHeld();
    }
}

TEST_F(JniHelpersTest, LocalCallsNeedTheActivityAndGiveEmptyResultsWithoutIt) {
    // Both methods exist and have non-empty answers, so the 0 and the empty text below can come
    // only from the missing activity.
    java().answer(ACTIVITY_NAME, "JniGetSystemUptimeMillis", "()J", std::int64_t(77), true);
    java().answer(ACTIVITY_NAME, "JniUserName", "()Ljava/lang/String;", std::string("ann"), true);
    EXPECT_EQ(JniHelpers::jniLocalLongCall("JniGetSystemUptimeMillis", ACTIVITY_NAME), 0);
    EXPECT_EQ(JniHelpers::jniLocalStringCall("JniUserName", ACTIVITY_NAME), "");
    EXPECT_TRUE(java().calls().empty()) << "without JniGetActivity the method is not called";

    // Defining the activity is the only change, and the same calls now succeed. The earlier
    // failure must therefore not be remembered by the wrappers.
    java().defineActivity();
    EXPECT_EQ(JniHelpers::jniLocalLongCall("JniGetSystemUptimeMillis", ACTIVITY_NAME), 77);
    EXPECT_EQ(JniHelpers::jniLocalStringCall("JniUserName", ACTIVITY_NAME), "ann");
}

TEST_F(JniHelpersTest, AnArrayAndTheActivityHandedOverAsReferencesAreLetGo) {
    // Two references are created in this test, the activity and the byte array, and reading the
    // array also borrows its content. All three have to be given back.
    java().react(ACTIVITY_NAME, "JniGetActivity", "()Ljava/lang/Object;",
                 [](const Call&) -> Answer { return java().newString("activity").id; });
    java().react(
        ACTIVITY_NAME, "JniPicture", "()[B", [](const Call&) -> Answer { return java().newBytes({1, 2, 3}).id; },
        true);
    EXPECT_EQ(JniHelpers::jniLocalByteArrayCall("JniPicture", ACTIVITY_NAME), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(java().liveRefs(), 0);
    EXPECT_EQ(java().liveAcquisitions(), 0);
}

// Account names, e-mails and passwords pass through the wrappers: none of
// them may reach the log, whether the method exists or not.
TEST_F(JniHelpersTest, NoTextArgumentOrAnswerIsLogged) {
    const std::string secret = "ann@example.com:pa55";
    // Both paths are run because a wrapper may write different log lines when it finds no method
    // than when it makes the call.
    for (bool defined : {false, true}) {
        java().reset();
        java().defineActivity();
        if (defined) {
            java().define(ACTIVITY_NAME, kMethod, "(Ljava/lang/String;Ljava/lang/String;I)V");
            java().define(ACTIVITY_NAME, kMethod, "(Ljava/lang/String;Ljava/lang/String;)V");
            java().define(ACTIVITY_NAME, kMethod, "(Ljava/lang/String;II)V");
            // The last argument marks an instance method, which the local wrappers look up. The
            // three definitions above are static, for the jniCommon wrappers.
            java().define(ACTIVITY_NAME, kMethod, "(Ljava/lang/String;)V", true);
            java().answer(ACTIVITY_NAME, kMethod, "(Ljava/lang/String;)Ljava/lang/String;", secret, true);
            java().answer(ACTIVITY_NAME, kMethod, "()Ljava/lang/String;", secret, true);
        }
        // Cleared after the definitions, so that only lines written during the wrapper calls are
        // searched.
        platform::clearLog();
        JniHelpers::jniCommonVoidCall_SSI(kMethod, ACTIVITY_NAME, secret, secret, 1);
        JniHelpers::jniCommonVoidCall_SS(kMethod, ACTIVITY_NAME, secret, secret);
        JniHelpers::jniCommonVoidCall_SII(kMethod, ACTIVITY_NAME, secret, 1, 2);
        JniHelpers::jniLocalVoidCall_S(kMethod, ACTIVITY_NAME, secret);
        // Getting the text back shows that it really went through the wrapper, so the log check is
        // not passed merely because nothing was called.
        EXPECT_EQ(JniHelpers::jniLocalStringCall_S(kMethod, ACTIVITY_NAME, secret), defined ? secret : "");
        EXPECT_EQ(JniHelpers::jniLocalStringCall(kMethod, ACTIVITY_NAME), defined ? secret : "");
        // One recorded call for each of the six wrappers above. The activity fetches run under
        // another name and are not counted.
        EXPECT_EQ(java().callCount(kMethod), defined ? 6u : 0u);
        for (const auto& line : platform::logLines()) {
            // Only the part before the colon is searched for, so a line that held the address
            // without the password would be caught too.
            EXPECT_EQ(line.text.find("ann@example.com"), std::string::npos) << line.tag << ": " << line.text;
        }
    }
}

}  // namespace
