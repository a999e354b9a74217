/*
 * Builds the email and password with which a device signs in to its online account. The email
 * joins the device id and a mail domain; the password is either a random secret drawn once or a
 * value computed from the device id. Which of the two applies is recorded in an auth file at the
 * first sign-in, so later sign-ins give the same password again. Domain and password letter come
 * from an asset that is read on first use and then kept. The auth file is read and written through
 * SaveManager, which must exist by then.
 */
#include "save/device_account.h"

#include <json/json.h>

#include <cctype>
#include <cstdio>
#include <optional>

#include "app/core/game_manager.h"
#include "app/core/random.h"
#include "online/firebase_manager.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/system.h"
#include "save/option_info.h"
#include "save/save_manager.h"

namespace {

// Written as two hex digits per byte, so a stored secret has 32 characters.
constexpr int kSecretBytes = 16;
constexpr int kFileMode = 1;  // enciphered under the save key and the device IV

struct Settings {
    std::string domain = kDefaultMailDomain;
    char letter = kDefaultPasswordLetter;
};
// Empty until the first call of settings().
std::optional<Settings> g_settings;

// Each field is checked by itself: a bad one keeps its built-in value while the other is still
// taken.
Settings readSettings() {
    Settings s;
    const auto bytes = platform::Files::instance().readAsset(kDeviceAccountAsset);
    if (!bytes) return s;
    Json::Value root;
    Json::Reader reader;
    const char* begin = reinterpret_cast<const char*>(bytes->data());
    if (!reader.parse(begin, begin + bytes->size(), root, false) || !root.isObject()) {
        platform::log(platform::LogLevel::Warn, "DeviceAccount", "%s: not an object; the built-in values kept",
                      kDeviceAccountAsset);
        return s;
    }
    const Json::Value& domain = root["mail_domain"];
    // An '@' is refused because buildDeviceSignIn puts its own between the device id and the
    // domain.
    if (domain.isString() && !domain.asString().empty() && domain.asString().find('@') == std::string::npos) {
        s.domain = domain.asString();
    }
    const Json::Value& letter = root["password_letter"];
    // The cast matters: std::islower is undefined for a negative char.
    if (letter.isString() && letter.asString().size() == 1 && std::islower(std::uint8_t(letter.asString()[0]))) {
        s.letter = letter.asString()[0];
    }
    return s;
}

const Settings& settings() {
    if (!g_settings) g_settings = readSettings();
    return *g_settings;
}

std::string authPath() { return platform::Files::instance().writablePath() + kAuthFile; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// High half first, so the byte 0x3a gives "3a".
std::string hexDigits(const std::uint8_t* bytes, int n) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (int k = 0; k < n; ++k) {
        out.push_back(kDigits[bytes[k] >> 4]);
        out.push_back(kDigits[bytes[k] & 15]);
    }
    return out;
}

// Accepts exactly what hexDigits writes. Capitals are refused although hexValue can read them.
bool validSecret(const std::string& s) {
    if (s.size() != 2 * kSecretBytes) return false;
    for (char c : s) {
        if (hexValue(c) < 0 || (c >= 'A' && c <= 'F')) return false;
    }
    return true;
}

// The recorded mode: "legacy", or the secret's digits; nullopt with no readable file.
struct AuthRecord {
    bool legacy = false;
    std::string secret;
    // The declared destructor also means there is no implicit move: assigning a temporary record
    // copies the secret, and the temporary then wipes its own.
    ~AuthRecord() { wipeSecret(secret); }
};

// An unknown mode or a malformed secret gives nullopt just as a missing file does, so the caller
// decides afresh.
std::optional<AuthRecord> readAuth() {
    auto root = SaveManager::In()->readJsonFile(authPath(), kFileMode);
    if (!root || !root->isObject()) return std::nullopt;
    const Json::Value& mode = (*root)["mode"];
    std::optional<AuthRecord> out;
    if (mode.isString() && mode.asString() == "legacy") {
        out.emplace();
        out->legacy = true;
    } else if (mode.isString() && mode.asString() == "secret" && (*root)["secret"].isString() &&
               validSecret((*root)["secret"].asString())) {
        out.emplace();
        out->secret = (*root)["secret"].asString();
    }
    if (root->isMember("secret")) {
        std::string s = (*root)["secret"].isString() ? (*root)["secret"].asString() : std::string();
        wipeSecret(s);
        (*root)["secret"] = Json::Value();
    }
    return out;
}

bool writeAuth(const AuthRecord& record) {
    Json::Value root(Json::objectValue);
    root["mode"] = record.legacy ? "legacy" : "secret";
    if (!record.legacy) root["secret"] = record.secret;
    const bool ok = SaveManager::In()->writeJsonFile(authPath(), root, kFileMode);
    if (!record.legacy) {
        std::string s = root["secret"].asString();
        wipeSecret(s);
        root["secret"] = Json::Value();
    }
    if (!ok) platform::log(platform::LogLevel::Warn, "DeviceAccount", "the auth file could not be written");
    return ok;
}

AuthRecord drawSecret() {
    std::uint8_t bytes[kSecretBytes];
    platform::sys::osRandom(bytes, sizeof bytes);
    AuthRecord r;
    r.secret = hexDigits(bytes, kSecretBytes);
    // Written through a volatile pointer so that the compiler does not drop the clearing of a
    // buffer nobody reads again.
    volatile std::uint8_t* p = bytes;
    for (int k = 0; k < kSecretBytes; ++k) p[k] = 0;
    return r;
}

}  // namespace

const std::string& deviceMailDomain() { return settings().domain; }

char devicePasswordLetter() { return settings().letter; }

// References returned by deviceMailDomain end here; the next call reads the asset again.
void resetDeviceAccountSettings() { g_settings.reset(); }

// Must give the same result for the same id and letter at all times, or existing accounts would
// refuse it. Up to 16 leading hex digits form a 64-bit number, and reading stops at the first
// other character: "1a" gives 26, so the upper half seeds with 0 and the lower with 26.
std::string legacyDevicePassword(const std::string& deviceId, char letter) {
    std::uint64_t n = 0;
    for (std::size_t k = 0; k < deviceId.size() && k < 16; ++k) {
        const int v = hexValue(deviceId[k]);
        if (v < 0) break;
        n = n * 16 + std::uint64_t(v);
    }
    RandomState g{};
    SeedState(g, std::uint32_t(n >> 32));
    const std::uint32_t first = RandomKeyOf(g);
    SeedState(g, std::uint32_t(n));
    const std::uint32_t second = RandomKeyOf(g);
    g = RandomState{};
    // One letter, two groups of eight hex digits and the closing zero make 18.
    char buf[18];
    std::snprintf(buf, sizeof buf, "%c%08x%08x", letter, unsigned(first), unsigned(second));
    std::string out(buf);
    volatile char* p = buf;
    for (std::size_t k = 0; k < sizeof buf; ++k) p[k] = 0;
    return out;
}

DeviceSignIn buildDeviceSignIn(bool legacy) {
    const std::string& deviceId = GameManager::In()->getDeviceId();
    DeviceSignIn in;
    in.email = deviceId + "@" + deviceMailDomain();
    in.createFlag = optionInfo.createAuth;
    if (legacy) {
        // Only asked after the account refused the drawn password: it exists.
        in.createFlag = 1;
    } else {
        std::optional<AuthRecord> record = readAuth();
        if (!record) {
            record.emplace();
            // With no record yet, a createAuth of 1 selects the computed password; otherwise a
            // secret is drawn.
            if (optionInfo.createAuth == 1) {
                record->legacy = true;
            } else {
                *record = drawSecret();
            }
            // Recorded before the sign-in is returned, because a drawn secret cannot be worked out
            // again.
            writeAuth(*record);
        }
        // A record may also name the computed password, in which case control falls through to the
        // end.
        legacy = record->legacy;
        if (!legacy) {
            in.password = devicePasswordLetter() + record->secret;
            in.secret = true;
            return in;
        }
    }
    in.password = legacyDevicePassword(deviceId, devicePasswordLetter());
    return in;
}

// Replaces whatever was recorded, so from then on buildDeviceSignIn(false) gives the computed
// password as well.
void recordLegacyDeviceAccount() {
    AuthRecord r;
    r.legacy = true;
    writeAuth(r);
}
