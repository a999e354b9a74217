#pragma once
// Checks of the calls that reached the stand-in Java side.
#include <gtest/gtest.h>

#include <vector>

#include "platform/jni/bridge.h"

namespace testing_support {

// The one call recorded since the last clear is the static method with this
// signature, given these arguments in this order.
inline void expectOnlyStaticCall(const char* method, const char* sig, const std::vector<platform::jni::Arg>& args) {
    const auto calls = platform::jni::Bridge::instance().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, method);
    EXPECT_EQ(calls[0].sig, sig);
    EXPECT_FALSE(calls[0].instance);
    EXPECT_EQ(calls[0].args, args);
}

}  // namespace testing_support
