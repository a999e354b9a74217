#pragma once
// Wrappers that call one Java method each, with one fixed signature. A method
// that cannot be found gives no call and the wrapper's empty result.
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
    static void jniCommonVoidCall_SS(const char* method, const char* cls, const std::string& a,
                                     const std::string& b);  // (String,String)V

    // Instance methods of the activity object that "JniGetActivity" returns.
    static std::int64_t jniLocalLongCall(const char* method, const char* cls);                  // ()J, 0
    static std::vector<std::uint8_t> jniLocalByteArrayCall(const char* method, const char* cls);  // ()[B, empty
};
