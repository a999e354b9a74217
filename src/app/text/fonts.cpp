#include "app/text/fonts.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "app/core/game_manager.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "save/option_info.h"

namespace {

// The Java side hands the path over on its own thread while the engine thread
// may be reading it: both sides take the lock, so a reader sees the whole old
// path or the whole new one.
std::mutex g_fontMutex;
std::string fontPath;

const float kFontFactor[kLanguages] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

}  // namespace

const char* fontFile(std::string_view name) {
    return strFormat("fhd/%.*s.txt", int(std::min<std::size_t>(name.size(), kTextRingBytes)), name.data());
}

std::string fontBold() {
    std::lock_guard lock(g_fontMutex);
    return fontPath;
}

void setFontPath(std::string_view path) {
    std::string copy(path);
    std::lock_guard lock(g_fontMutex);
    fontPath.swap(copy);
}

float calcFontSize(float size, float* factor) {
    int language = optionInfo.country;
    float f = language >= 0 && language < kLanguages ? kFontFactor[language] : 1.0f;
    if (factor) *factor = f;
    return size * f;
}

const char* strFlagPng(std::int32_t code) {
    char letters[5] = {};
    std::memcpy(letters, &code, 4);
    // The code comes from the cloud and goes into an asset path: only letters
    // may reach it. Anything else, or no code at all, is the unknown flag.
    bool letter = letters[0] != 0;
    for (int i = 0; i < 4 && letters[i]; ++i)
        letter = letter && ((letters[i] >= 'a' && letters[i] <= 'z') || (letters[i] >= 'A' && letters[i] <= 'Z'));
    for (int i = int(std::strlen(letters)); i < 4; ++i) letter = letter && letters[i] == 0;
    if (!letter) return "flag/f_zz.png";
    return strFormat("flag/f_%s.png", letters);
}

const char* strCountry(const char* fmt, int n) {
    std::string folder = GameManager::In()->getLanguageFolderCode();
    return strFormat(fmt, folder.c_str(), n);
}
