#pragma once
// Wrappers that call one Java method each, with one fixed signature, spelled
// after the underscore (S a string, I an int, J a 64-bit long, Z a boolean,
// F a float, PJ a long array, IPI an int and an int array of nine). The method
// is looked up by class, name and signature on every call, nothing is kept.
// A method that cannot be found gives no call and the wrapper's empty result,
// and so does a Java null where a string or an array is answered. Text and
// array arguments become Java objects for the call only. No wrapper logs an
// argument or an answer: account names, e-mails and passwords pass here.
#include <cstdint>
#include <string>
#include <vector>

// The class path of the app's activity; every outgoing call passes it.
extern const char* const ACTIVITY_NAME;

class JniHelpers {
public:
    // Static methods of the class.
    static void jniCommonVoidCall(const char* method, const char* cls);                                 // ()V
    static void jniCommonVoidCall_S(const char* method, const char* cls, const std::string& a);         // (String)V
    static void jniCommonVoidCall_SI(const char* method, const char* cls, const std::string& a, int b);  // (String,I)V
    static void jniCommonVoidCall_SII(const char* method, const char* cls, const std::string& a, int b,
                                      int c);  // (String,I,I)V
    static void jniCommonVoidCall_SIII(const char* method, const char* cls, const std::string& a, int b, int c,
                                       int d);  // (String,I,I,I)V
    static void jniCommonVoidCall_SIJ(const char* method, const char* cls, const std::string& a, int b,
                                      std::int64_t c);  // (String,I,J)V
    static void jniCommonVoidCall_SS(const char* method, const char* cls, const std::string& a,
                                     const std::string& b);  // (String,String)V
    static void jniCommonVoidCall_SSI(const char* method, const char* cls, const std::string& a,
                                      const std::string& b, int c);  // (String,String,I)V
    static void jniCommonVoidCall_I(const char* method, const char* cls, int a);           // (I)V
    static void jniCommonVoidCall_J(const char* method, const char* cls, std::int64_t a);  // (J)V
    // ([J)V: count values (none for a null pointer or a count below 1) in one Java long array.
    static void jniCommonVoidCall_PJ(const char* method, const char* cls, const std::int64_t* values, int count);
    // (I[I)V: a and the nine ints at nine in a Java int array of nine; no call for a null pointer.
    static void jniCommonVoidCall_IPI(const char* method, const char* cls, int a, const std::int32_t* nine);
    static bool jniCommonBoolCall(const char* method, const char* cls);  // ()Z, false

    // Instance methods of the activity object that "JniGetActivity" returns;
    // the activity's reference is let go after the call.
    static void jniLocalVoidCall_S(const char* method, const char* cls, const std::string& a);  // (String)V
    static std::string jniLocalStringCall(const char* method, const char* cls);                // ()String, ""
    static std::string jniLocalStringCall_S(const char* method, const char* cls,
                                            const std::string& a);  // (String)String, ""
    static std::int64_t jniLocalLongCall(const char* method, const char* cls);                  // ()J, 0
    static std::vector<std::uint8_t> jniLocalByteArrayCall(const char* method, const char* cls);  // ()[B, empty
    static bool jniLocalBoolCall(const char* method, const char* cls);                          // ()Z, false

    // Static forms that nothing calls yet.
    static int x_jniCommonIntCall_S(const char* method, const char* cls, const std::string& a);  // (String)I, 0
    static int x_jniCommonIntCall_SZ(const char* method, const char* cls, const std::string& a,
                                     bool b);  // (String,Z)I, 0
    static void x_jniCommonVoidCall_SZ(const char* method, const char* cls, const std::string& a,
                                       bool b);                                           // (String,Z)V
    static void x_jniCommonVoidCall_II(const char* method, const char* cls, int a, int b);  // (I,I)V
    static void x_jniCommonVoidCall_F(const char* method, const char* cls, float a);       // (F)V
    static float x_jniCommonFloatCall(const char* method, const char* cls);                // ()F, 0
    static bool x_jniCommonBoolCall_I(const char* method, const char* cls, int a);         // (I)Z, false
};
