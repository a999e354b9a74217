#pragma once
// The Infinite Duel registration as the score record holds it: the display
// name, the country code word, and the social account it belongs to; and the
// way in once registered. Engine thread only.
#include <cstdint>
#include <string>

namespace registration {

std::string nick();
std::int32_t country();
bool withFacebook();
std::int64_t facebookId();
// Stores the four fields (the name cut to the field, whole characters only)
// and saves the score section with one change.
void store(const std::string& name, std::int32_t country, bool facebook, std::int64_t id);
// A social account id read as a 64-bit decimal number; 0 when it is none.
std::int64_t idNumber(const std::string& id);
// The signed-in social account's id as a number (0 signed out).
std::int64_t socialIdNumber();
// The operator and plane registered for the mode, then the doors to the hub.
void enter();

}  // namespace registration
