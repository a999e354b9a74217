// Fuzz target of the social profile answers: the own profile, a friend's
// profile and the friends list, each parsed from the same arbitrary text.
// Whatever the text, nothing may throw, every stored friend has a decimal id
// and the own country is either unknown or two lower-case letters.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/entry/social_profiles.h"
#include "online/fb_manager.h"
#include "online/jni_helpers.h"
#include "online/store_manager.h"
#include "platform/base/log.h"
#include "platform/jni/bridge.h"

#include "fuzz_input.h"

namespace {

using fuzz_input::check;


bool lowerLetter(int c) {
    return c >= 'a' && c <= 'z';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    FBManager* fb = FBManager::In();
    // The Java side names user 1234; its calls are forgotten each round.
    auto& java = platform::jni::Bridge::instance();
    java.clearCalls();
    java.defineActivity();
    java.answer(ACTIVITY_NAME, "JniFacebookUserId", "()Ljava/lang/String;", std::string("1234"), true);
    fb->cachedName = "me";
    fb->cachedCountry = 0;

    fetchMeStep(text);
    fetchUserStep(text);
    friendsInfoStep(text);

    for (const auto& f : StoreManager::In()->friends) check(f->id >= 0);
    const std::int32_t country = fb->cachedCountry;
    check(country == 0 || (lowerLetter(country & 0xFF) && lowerLetter(country >> 8)));

    StoreManager::renewFriends();
    platform::clearLog();
    return 0;
}
