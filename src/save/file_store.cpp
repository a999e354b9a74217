// The one reader and the one writer of the save files, the acceptance test
// and the parse. The files are outside input: a file that cannot have been
// written by this store counts as no file, is logged by its name and reason
// (never by its bytes) and is set aside as "<name>.unread" (later ones
// numbered) just before the first save that would replace it, so a wrong IV
// never costs the player the real file. A file that is there but cannot be
// read (an I/O error, no permission), or an enciphered file that does not read
// while the device id is still unknown, is held instead: nothing is written
// over it for the rest of the run, so the next start reads it again.
#include <json/json.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "app/core/game_manager.h"
#include "app/core/keys.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "save/json_read.h"
#include "save/save_manager.h"

namespace {

using platform::Files;

constexpr char kTag[] = "SaveManager";
// Set-aside copies kept per file: "<name>.unread" and ".unread.1" on.
constexpr int kUnreadCopies = 5;

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

bool accepted(const char* text, std::size_t n) { return n >= 2 && text[0] == '{' && text[1] == '"'; }

bool isZero(const char* iv) {
    return std::all_of(iv, iv + kDeviceIVBytes, [](char c) { return c == 0; });
}

CipherText plainCopy(const platform::Bytes& bytes) {
    CipherText t(new char[bytes.size() + 1]);
    if (!bytes.empty()) std::memcpy(t.get(), bytes.data(), bytes.size());
    t[bytes.size()] = 0;
    return t;
}

std::string unreadName(const std::string& path, int k) {
    std::string name = path + kUnreadSuffix;
    if (k > 0) name += "." + std::to_string(k);
    return name;
}

}  // namespace

CipherText SaveManager::readText(const std::string& path, unsigned* len, int mode, const char** reason) {
    *len = 0;
    *reason = nullptr;
    if (path.empty()) return nullptr;
    if (mode != 0 && mode != 1 && mode != -1) {
        *reason = "unknown storage mode";
        return nullptr;
    }
    platform::ReadResult read;
    {
        std::lock_guard<std::mutex> lock(GameManager::_mutex);
        read = Files::read(path);
    }
    if (!read) {
        // Only a file that is not there starts its section afresh; one that
        // failed to read may hold the player's progress.
        if (!read.missing()) {
            holdFile(path, std::string("could not be read (errno ") + std::to_string(read.error) + ", " +
                               std::strerror(read.error) + ")");
        }
        return nullptr;
    }
    const platform::Bytes& bytes = *read.bytes;
    if (bytes.empty()) return nullptr;
    if (bytes.size() > std::size_t(INT_MAX)) {
        *reason = "too large";
        return nullptr;
    }
    *len = unsigned(bytes.size());
    if (mode == 0) return plainCopy(bytes);

    char iv[kDeviceIVBytes + 1] = {};
    if (mode == 1) std::memcpy(iv, m_deviceIV, kDeviceIVBytes);
    else ivKey(iv);
    int n = int(bytes.size());
    CipherText text = decrypt(bytes.data(), iv, n);
    if (mode == 1 && !isZero(m_deviceIV) && !(text && accepted(text.get(), std::strlen(text.get())))) {
        // Written before the device id was known: a wrong CBC IV garbles only
        // the first block, so the zero IV gives the text back whole.
        const char zero[kDeviceIVBytes + 1] = {};
        CipherText retry = decrypt(bytes.data(), zero, n);
        if (retry && accepted(retry.get(), std::strlen(retry.get()))) {
            if (CipherText older = readUnreadCopy(path, len)) return older;
            platform::log(platform::LogLevel::Info, kTag,
                          "%s was written without a device id; its next save writes it under this device's",
                          fileName(path).c_str());
            return retry;
        }
    }
    if (!text) *reason = "not whole cipher blocks with a valid padding";
    return text;
}

CipherText SaveManager::readUnreadCopy(const std::string& path, unsigned* len) {
    // A start before the device id once set the real file aside and wrote a
    // new player's under the zero IV; the copy under this device's IV wins.
    const std::string aside = unreadName(path, 0);
    platform::ReadResult read;
    {
        std::lock_guard<std::mutex> lock(GameManager::_mutex);
        read = Files::read(aside);
    }
    if (!read || read.bytes->empty() || read.bytes->size() > std::size_t(INT_MAX)) return nullptr;
    CipherText text = decrypt(read.bytes->data(), m_deviceIV, int(read.bytes->size()));
    if (!text || !accepted(text.get(), std::strlen(text.get()))) return nullptr;
    *len = unsigned(read.bytes->size());
    if (std::find(m_unread.begin(), m_unread.end(), path) == m_unread.end()) m_unread.push_back(path);
    platform::log(platform::LogLevel::Warn, kTag,
                  "%s reads only without a device id but %s reads under this device's: %s is loaded, and %s is set "
                  "aside at its next save",
                  fileName(path).c_str(), fileName(aside).c_str(), fileName(aside).c_str(), fileName(path).c_str());
    return text;
}

CipherText SaveManager::loadFileData(const char* path, unsigned* len, int mode) {
    unsigned ignored = 0;
    if (!len) len = &ignored;
    const char* reason = nullptr;
    return readText(path ? path : "", len, mode, &reason);
}

void SaveManager::rejectFile(const std::string& path, const char* reason, int mode) {
    if (mode == 1 && isZero(m_deviceIV)) {
        // Most likely written under the id the Java side has not handed over yet.
        holdFile(path, std::string("does not read without the device id (") + reason + ")");
        return;
    }
    platform::log(platform::LogLevel::Warn, kTag, "%s is ignored: %s", fileName(path).c_str(), reason);
    if (std::find(m_unread.begin(), m_unread.end(), path) == m_unread.end()) m_unread.push_back(path);
}

void SaveManager::holdFile(const std::string& path, const std::string& why) {
    if (isHeld(path)) return;
    m_held.push_back(path);
    platform::log(platform::LogLevel::Warn, kTag, "%s %s; its section starts afresh and nothing is written over it",
                  fileName(path).c_str(), why.c_str());
}

bool SaveManager::isHeld(const std::string& path) const {
    return std::find(m_held.begin(), m_held.end(), path) != m_held.end();
}

CipherText SaveManager::readAccepted(const std::string& path, int mode, unsigned* textLen) {
    unsigned len = 0;
    const char* reason = nullptr;
    CipherText text = readText(path, &len, mode, &reason);
    *textLen = 0;
    if (!text) {
        if (reason) rejectFile(path, reason, mode);
        return nullptr;
    }
    std::size_t n = mode == 0 ? len : std::strlen(text.get());
    if (!accepted(text.get(), n)) {
        rejectFile(path, "not a JSON object with members", mode);
        return nullptr;
    }
    *textLen = unsigned(n);
    return text;
}

bool SaveManager::applyFile(SaveFile f, int mode, const std::function<bool(const char*, unsigned)>& reader) {
    unsigned n = 0;
    CipherText text = readAccepted(path(f), mode, &n);
    if (!text) return false;
    if (reader(text.get(), n)) return true;
    rejectFile(path(f), "does not parse", mode);
    return false;
}

std::optional<Json::Value> SaveManager::readJsonFile(const std::string& path, int mode) {
    unsigned n = 0;
    CipherText text = readAccepted(path, mode, &n);
    if (!text) return std::nullopt;
    auto root = parseJson(text.get(), n);
    if (!root) rejectFile(path, "does not parse", mode);
    return root;
}

bool SaveManager::setAsideUnread(const std::string& path) {
    auto it = std::find(m_unread.begin(), m_unread.end(), path);
    if (it == m_unread.end()) return true;
    // An earlier copy is never replaced: the next free number takes it. When
    // all are taken the newest gives way, so the oldest and the newest stay.
    std::string aside;
    bool placed = false;
    for (int k = 0; k < kUnreadCopies && !placed; ++k) {
        aside = unreadName(path, k);
        placed = Files::renameNew(path, aside);
        if (!placed && errno == ENOENT) {  // gone since the start: nothing to keep
            m_unread.erase(it);
            return true;
        }
        if (!placed && errno != EEXIST) break;
    }
    if (!placed && errno == EEXIST) {
        aside = unreadName(path, kUnreadCopies - 1);
        platform::log(platform::LogLevel::Warn, kTag, "%s: every set-aside copy is taken; %s gives way",
                      fileName(path).c_str(), fileName(aside).c_str());
        placed = Files::renameFile(path, aside);
    }
    if (!placed) {
        platform::log(platform::LogLevel::Warn, kTag, "%s could not be set aside (%s); not saved", fileName(path).c_str(),
                      std::strerror(errno));
        return false;
    }
    m_unread.erase(it);
    platform::log(platform::LogLevel::Warn, kTag, "%s could not be read at start; kept as %s", fileName(path).c_str(),
                  fileName(aside).c_str());
    return true;
}

bool SaveManager::saveFileData(const char* path, const char* secondPath, const char* text, unsigned len, int mode) {
    if (!path || !*path || !text) return false;
    platform::Bytes bytes;
    if (mode == 0) {
        bytes.assign(text, text + len);
    } else if (mode == 1 || mode == -1) {
        if (*text) {
            char iv[kDeviceIVBytes + 1] = {};
            if (mode == 1) std::memcpy(iv, m_deviceIV, kDeviceIVBytes);
            else ivKey(iv);
            int n = 0;
            CipherBytes e = encrypt(text, iv, &n);
            if (e && n > 0) bytes.assign(e.get(), e.get() + n);
        }
    } else {
        platform::log(platform::LogLevel::Warn, kTag, "%s not saved: unknown storage mode", fileName(path).c_str());
        return false;
    }
    if (bytes.empty()) return false;  // an empty text leaves the file as it was

    auto writeOne = [&](const std::string& target) {
        if (isHeld(target)) return false;  // said once, when its read failed
        std::lock_guard<std::mutex> lock(GameManager::_mutex);
        if (!setAsideUnread(target)) return false;
        platform::WriteResult r = Files::writeFile(target, bytes);
        if (!r) {
            platform::log(platform::LogLevel::Warn, kTag, "%s not saved: %s failed (%s)", fileName(target).c_str(),
                          platform::fileOpName(*r.failedAt), std::strerror(r.error));
        }
        return r.ok();
    };
    bool ok = writeOne(path);
    if (secondPath && *secondPath) ok = writeOne(secondPath) && ok;
    return ok;
}

bool SaveManager::writeJsonFile(const std::string& path, const Json::Value& root, int mode) {
    if (path.empty()) return false;
    std::string text = compactJson(root);
    return saveFileData(path.c_str(), nullptr, text.c_str(), unsigned(text.size()), mode);
}
