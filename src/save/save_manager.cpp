/*
 * Creates the single SaveManager on first use and brings the saved state into memory at start.
 * load sets the device IV and the file paths first, because the section readers that follow depend
 * on them, then resets and reads one section after another. Until it has run the paths are empty,
 * and savers that test their path return without writing. The records filled here are shared
 * globals, so load must come before code that reads them.
 */
#include "save/save_manager.h"

#include <json/json.h>

#include <cstring>

#include "app/core/records.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/option_info.h"
#include "save/sync_manager.h"

namespace {

constexpr char kTag[] = "SaveManager";

// Indexed by the value of SaveFile, so the order must match that enum; moving a name would make
// one section read and write another's file.
constexpr std::array<const char*, kSavePaths> kFileNames = {
    "data3.bin", "option.bin", "data4.bin", "step.bin", "login.bin",  "score.bin", "achievements.bin",
    "stroke.bin", "operator.bin", "plane.bin", "item.bin", "mail.bin", "price.bin", "",
};

SaveManager* g_save = nullptr;

}  // namespace

const char* saveFileName(SaveFile f) { return kFileNames[std::size_t(f)]; }

SaveManager* SaveManager::In() {
    if (!g_save) g_save = new SaveManager();  // lives until the process ends
    return g_save;
}

SaveManager::SaveManager() {
    operatorList.reserve(50);
}

// The next In() builds a fresh manager, so pointers kept from before are dangling. loginInfo's
// memory is cleared in place and stays allocated.
void SaveManager::resetForTests() {
    delete g_save;
    g_save = nullptr;
    SyncManager::resetForTests();
    if (loginInfo) std::memset(loginInfo, 0, kLoginInfoBytes);
    optionInfo = OptionInfo{};
}

void SaveManager::traceStep(const char* name) { platform::log(platform::LogLevel::Debug, kTag, "%s", name); }

void SaveManager::load(const char* deviceId) {
    // Clearing first pads a short id with zeros; a longer one is cut to kDeviceIVBytes.
    std::memset(m_deviceIV, 0, sizeof m_deviceIV);
    std::size_t n = deviceId ? strnlen(deviceId, kDeviceIVBytes) : 0;
    if (n > 0) std::memcpy(m_deviceIV, deviceId, n);
    if (n == 0) {
        platform::log(platform::LogLevel::Warn, kTag,
                      "loading without a device id: enciphered files are read and written under the zero IV, "
                      "and those that do not read are held");
    }

    const std::string dir = platform::Files::instance().writablePath();
    // The loop stops before Unused, which therefore gets no path.
    for (int f = 0; f < int(SaveFile::Unused); ++f) m_paths[std::size_t(f)] = dir + kFileNames[std::size_t(f)];

    initDataStruct();
    applyFile(SaveFile::Struct, 1, [this](const char* t, unsigned len) { return loadCoreStruct(t, len, true); });
    initDataRecord();
    applyFile(SaveFile::Record, 1, [this](const char* t, unsigned len) { return loadCoreRecord(t, len); });
    loadOptionInfo();
    // The flag is 0 only while the step section is reset and read, and 1 afterwards whether or not
    // the file could be applied. saveStringStep tests the same flag.
    stepFileFlag = 0;
    initDataStep();
    applyFile(SaveFile::Step, 0, [this](const char* t, unsigned len) { return loadCoreStep(t, len); });
    stepFileFlag = 1;

    loadDataLogin();
    loadScoreInfo();
    loadAchievementsInfo();
    loadStrokeInfo();
    loadOperatorInfo();
    loadPlaneInfo();
    loadItemInfo();
    loadMailInfo();
    loadPriceInfo();

    const std::string pictures = dir + kPictureFolder;
    if (!platform::Files::exists(pictures)) platform::Files::makeDirs(pictures);
}
