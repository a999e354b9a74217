// Fuzz target of the social profile answers: the own profile, a friend's
// profile and the friends list, each parsed from the same arbitrary text.
// Whatever the text, nothing may throw, every stored friend has a decimal id
// and the own country is either unknown or two lower-case letters.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/entry/social_profiles.h"
#include "online/fb_manager.h"
#include "online/store_manager.h"
#include "platform/base/log.h"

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
    fb->m_userId = "1234";
    fb->m_userName = "me";
    fb->m_userCountry = 0;

    fetchMeStep(text);
    fetchUserStep(text);
    friendsInfoStep(text);

    for (const auto& f : StoreManager::In()->friends) check(f->id >= 0);
    const std::int32_t country = fb->m_userCountry;
    check(country == 0 || (lowerLetter(country & 0xFF) && lowerLetter(country >> 8)));

    StoreManager::renewFriends();
    platform::clearLog();
    return 0;
}
