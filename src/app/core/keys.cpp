/*
 * Copies the key settings into the globals that hold the cipher words, one small step at a time.
 * Each network step also stores the multiplayer word of the same number, and each asset step also
 * refills the IV text shared by both asset uses. buildAllKeys runs every step, and resetKeys
 * returns the globals and the settings behind them to their unread state.
 */
#include "app/core/keys.h"

#include <cstring>
#include <initializer_list>

#include "app/core/key_settings.h"

std::uint32_t g_netwKey1 = 0, g_netwKey2 = 0, g_netwKey3 = 0, g_netwKey4 = 0;
std::uint32_t g_multiKey1 = 0, g_multiKey2 = 0, g_multiKey3 = 0, g_multiKey4 = 0;
std::uint32_t g_zip2Key1 = 0, g_zip2Key2 = 0, g_zip2Key3 = 0, g_zip2Key4 = 0;
std::uint32_t g_zip3Key1 = 0, g_zip3Key2 = 0, g_zip3Key3 = 0, g_zip3Key4 = 0;
std::uint32_t g_saveKey1 = 0, g_saveKey2 = 0, g_saveKey3 = 0, g_saveKey4 = 0;

namespace {
char g_zipIVText[kKeyIVTextLength + 1] = {};

void zipIV() { keySettingIV(g_zipIVText); }
}  // namespace

// Both pointers are fixed to the one buffer, so a refill or a reset shows through them without
// reassigning anything.
const char* const g_zip2IV = g_zipIVText;
const char* const g_zip3IV = g_zipIVText;

void ivKey(char* out) { keySettingSaveIV(out); }

void netwKey1() {
    g_netwKey1 = keySetting(KeyWord::NetwKey1);
    g_multiKey1 = keySetting(KeyWord::MultiKey1);
}
void netwKey2() {
    g_netwKey2 = keySetting(KeyWord::NetwKey2);
    g_multiKey2 = keySetting(KeyWord::MultiKey2);
}
void netwKey3() {
    g_netwKey3 = keySetting(KeyWord::NetwKey3);
    g_multiKey3 = keySetting(KeyWord::MultiKey3);
}
void netwKey4() {
    g_netwKey4 = keySetting(KeyWord::NetwKey4);
    g_multiKey4 = keySetting(KeyWord::MultiKey4);
}

void zip2Key1() {
    g_zip2Key1 = keySetting(KeyWord::Zip2Key1);
    // Each asset step copies the whole IV text, so any one of them is enough to set it, and
    // repeating the copy changes nothing while the settings stay loaded.
    zipIV();
}
void zip2Key2() {
    g_zip2Key2 = keySetting(KeyWord::Zip2Key2);
    zipIV();
}
void zip2Key3() {
    g_zip2Key3 = keySetting(KeyWord::Zip2Key3);
    zipIV();
}
void zip2Key4() {
    g_zip2Key4 = keySetting(KeyWord::Zip2Key4);
    zipIV();
}
void zip3Key1() {
    g_zip3Key1 = keySetting(KeyWord::Zip3Key1);
    zipIV();
}
void zip3Key2() {
    g_zip3Key2 = keySetting(KeyWord::Zip3Key2);
    zipIV();
}
void zip3Key3() {
    g_zip3Key3 = keySetting(KeyWord::Zip3Key3);
    zipIV();
}
void zip3Key4() {
    g_zip3Key4 = keySetting(KeyWord::Zip3Key4);
    zipIV();
}

void saveKey1() { g_saveKey1 = keySetting(KeyWord::SaveKey1); }
void saveKey2() { g_saveKey2 = keySetting(KeyWord::SaveKey2); }
void saveKey3() { g_saveKey3 = keySetting(KeyWord::SaveKey3); }
void saveKey4() { g_saveKey4 = keySetting(KeyWord::SaveKey4); }

void buildAllKeys() {
    // Sixteen steps fill twenty words, since the four multiplayer words come with netwKey1 to
    // netwKey4.
    for (auto step : {netwKey1, netwKey2, netwKey3, netwKey4, zip2Key1, zip2Key2, zip2Key3, zip2Key4, zip3Key1,
                      zip3Key2, zip3Key3, zip3Key4, saveKey1, saveKey2, saveKey3, saveKey4})
        step();
}

void resetKeys() {
    for (auto* w : {&g_netwKey1, &g_netwKey2, &g_netwKey3, &g_netwKey4, &g_multiKey1, &g_multiKey2, &g_multiKey3,
                    &g_multiKey4, &g_zip2Key1, &g_zip2Key2, &g_zip2Key3, &g_zip2Key4, &g_zip3Key1, &g_zip3Key2,
                    &g_zip3Key3, &g_zip3Key4, &g_saveKey1, &g_saveKey2, &g_saveKey3, &g_saveKey4})
        *w = 0;
    std::memset(g_zipIVText, 0, sizeof g_zipIVText);
    // Without this the next step would store the values read earlier, even if the file or the
    // environment had changed.
    forgetKeySettings();
}
