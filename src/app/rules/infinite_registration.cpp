/*
 * Reads and writes the registration in place inside scoreInfo, partly as 32-bit entries and partly
 * at byte offsets. Without a score record the getters give empty, 0 or false and store does
 * nothing.
 */
#include "app/rules/infinite_registration.h"

#include <charconv>
#include <cstring>

#include "app/core/records.h"
#include "app/rules/endless.h"
#include "online/fb_manager.h"
#include "save/save_manager.h"
#include "save/score_info.h"
#include "save/text_field.h"

namespace registration {

namespace {
std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(scoreInfo); }
}  // namespace

std::string nick() {
    if (!scoreInfo) return {};
    return textField(bytes() + score_info::kInfiniteNickByte, score_info::kInfiniteNickChars);
}

std::int32_t country() { return scoreInfo ? scoreInfo[score_info::kInfiniteCountry] : 0; }

bool withFacebook() { return scoreInfo && std::int8_t(bytes()[score_info::kFacebookLoginByte]) != 0; }

std::int64_t facebookId() {
    if (!scoreInfo) return 0;
    std::int64_t id = 0;
    // Copied bytewise because a byte offset need not be aligned for a 64-bit read.
    std::memcpy(&id, bytes() + score_info::kFacebookIdByte, sizeof id);
    return id;
}

void store(const std::string& name, std::int32_t code, bool facebook, std::int64_t id) {
    if (!scoreInfo) return;
    putTextField(bytes() + score_info::kInfiniteNickByte, name, score_info::kInfiniteNickChars);
    scoreInfo[score_info::kInfiniteCountry] = code;
    bytes()[score_info::kFacebookLoginByte] = facebook ? 1 : 0;
    // Without a social account the id is cleared, so no earlier one stays in the record.
    const std::int64_t stored = facebook ? id : 0;
    std::memcpy(bytes() + score_info::kFacebookIdByte, &stored, sizeof stored);
    SaveManager::In()->saveScoreInfo(1);
}

std::int64_t idNumber(const std::string& id) {
    std::int64_t n = 0;
    const char* end = id.data() + id.size();
    auto [at, err] = std::from_chars(id.data(), end, n);
    // The whole text must be a number in range: "12a" stops at the a and gives 0, as do an empty
    // text and an overflow.
    return err == std::errc() && at == end ? n : 0;
}

std::int64_t socialIdNumber() { return idNumber(FBManager::In()->userId()); }

// The operator and plane are saved first, so they stay registered even when fEndlessInit finds no
// server time.
void enter() {
    hInfiniteSetOperaotrNPlane();
    fEndlessInit();
}

}  // namespace registration
