#pragma once
// A clean platform plus a fresh game manager, engine hooks, text ring and
// option record, with helpers to script the Java side and the price table.
#include <gtest/gtest.h>

#include <string>

#include "app/core/engine_hooks.h"
#include "app/core/game_manager.h"
#include "app/core/price_table.h"
#include "app/core/records.h"
#include "app/core/values.h"
#include "app/text/text_utils.h"
#include "platform/jni/bridge.h"
#include "save/option_info.h"
#include "support/fresh_platform.h"

namespace testing_support {

class CoreFixture : public FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        GameManager::reset();
        app::resetEngineHooks();
        resetTextRing();
        optionInfo = OptionInfo{};
    }
    void TearDown() override {
        GameManager::reset();
        app::resetEngineHooks();
        optionInfo = OptionInfo{};
        FreshPlatform::TearDown();
    }

    static platform::jni::Bridge& java() { return platform::jni::Bridge::instance(); }

    // Defines a static method of the activity.
    static void defineJava(const std::string& name, const std::string& sig) {
        java().define(platform::jni::kActivityClass, name, sig);
    }

    // Writes product i's id into the price table's slots, as the table loader leaves them.
    static void setProductId(int i, const std::string& id) {
        unsigned char bytes[12] = {};
        for (std::size_t b = 0; b < id.size() && b < 12; ++b) bytes[b] = static_cast<unsigned char>(id[b]);
        for (int w = 0; w < 3; ++w) {
            std::uint32_t word = 0;
            for (int b = 0; b < 4; ++b) word |= std::uint32_t(bytes[w * 4 + b]) << (8 * b);
            setNMS(initTable[79 + 3 * i + w], static_cast<std::int32_t>(word));
        }
    }
};

}  // namespace testing_support
