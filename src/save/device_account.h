#pragma once
// The per-device database account: its e-mail (the device id at the packaged
// mail domain) and the password of one sign-in attempt. The password is the
// packaged letter and either 32 hexadecimal digits of a secret drawn once on
// this device, or, for accounts made before the secret existed ("legacy"),
// 16 digits derived from the device id on a generator of its own. Which one
// is recorded in the auth file, enciphered like the save files and outside
// every cloud section, so no reset of the options or of a transfer moves it.
// Passwords are built for the call only and never logged.
#include <cstdint>
#include <string>

#include "online/host.h"  // DeviceSignIn

// The packaged settings, a JSON object {"mail_domain": "...", "password_letter": "q"},
// read once on first use; a missing file or a bad entry keeps the built-in value.
inline constexpr const char* kDeviceAccountAsset = "settings/device_account.json";
inline constexpr const char* kDefaultMailDomain = "device.quorvane.app";
inline constexpr char kDefaultPasswordLetter = 'q';
// The auth file in the writable folder.
inline constexpr const char* kAuthFile = "auth.bin";

const std::string& deviceMailDomain();
char devicePasswordLetter();
// Forgets the settings read, so the next use reads them again (tests).
void resetDeviceAccountSettings();

// The derived password of a device id: the first 16 characters read as a
// hexadecimal number up to the first other character, its high and low
// words each seeding one draw.
std::string legacyDevicePassword(const std::string& deviceId, char letter);

// The attempt: legacy forces the derived password. With no auth file yet,
// "create_auth" 1 (the account exists with the derived password) records
// legacy, and 0 draws and records a secret.
DeviceSignIn buildDeviceSignIn(bool legacy);
// Records legacy in the auth file.
void recordLegacyDeviceAccount();
