/*
 * Looks assets up in a list held in memory and then under the asset root, and replaces files on
 * disk by way of a temporary. A list entry hides the file of the same name, and registering a name
 * first drops its earlier entry, so a name has at most one. The list and both folder paths have no
 * lock, so a caller must not change them while another thread uses them.
 */
#include "platform/base/files.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

Files& Files::instance() {
    static Files files;
    return files;
}

Files::Files() : assetRoot_("assets"), writableDir_(fs::temp_directory_path() / "qv_writable") {}

void Files::setAssetRoot(fs::path root) { assetRoot_ = std::move(root); }
void Files::setWritableDir(fs::path dir) { writableDir_ = std::move(dir); }

std::string Files::writablePath() const {
    std::string s = writableDir_.string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::optional<Bytes> Files::readAsset(const std::string& name) const {
    for (const auto& [key, data] : overlay_) {
        if (key == name) return data;
    }
    return readFile(assetRoot_ / name);
}

bool Files::assetExists(const std::string& name) const {
    for (const auto& entry : overlay_) {
        if (entry.first == name) return true;
    }
    return exists(assetRoot_ / name);
}

// An empty file gives an empty string; nullopt is kept for a failed read.
std::optional<std::string> Files::readText(const fs::path& path) {
    auto bytes = readFile(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

WriteResult Files::writeFile(const fs::path& path, const void* data, std::size_t size) {
    fs::path tmp = path;
    tmp += ".tmp";
    // Before the rename the target is untouched: a failure takes the temporary away.
    auto failed = [&](FileOp step, WriteHandle* open) {
        // Saved first, because closing and removing set errno themselves.
        int error = errno;
        if (open && *open) closeFile(*open);
        removeFile(tmp);
        return WriteResult{step, error};
    };
    WriteHandle file = openForWrite(tmp);
    if (!file) return failed(FileOp::Open, nullptr);
    if (!writeAll(file, data, size)) return failed(FileOp::Write, &file);
    if (!syncFile(file)) return failed(FileOp::Sync, &file);
    // A failed close has already cleared the handle, so the clean-up gets none to close.
    if (!closeFile(file)) return failed(FileOp::Close, nullptr);
    if (!renameFile(tmp, path)) return failed(FileOp::Rename, nullptr);
    // The rename is only lasting once the folder is synced; the new file stays either way.
    fs::path folder = path.parent_path();
    // A bare name such as "save.dat" has an empty parent, so the current folder is synced instead.
    if (!syncFolder(folder.empty() ? fs::path(".") : folder)) return WriteResult{FileOp::SyncFolder, errno};
    return {};
}

void Files::registerAsset(const std::string& name, Bytes data) {
    unregisterAsset(name);
    overlay_.emplace_back(name, std::move(data));
}

void Files::unregisterAsset(const std::string& name) {
    std::erase_if(overlay_, [&](const auto& e) { return e.first == name; });
}

void Files::clearOverlay() { overlay_.clear(); }

std::vector<std::string> Files::registeredAssets() const {
    std::vector<std::string> names;
    names.reserve(overlay_.size());
    for (const auto& e : overlay_) names.push_back(e.first);
    return names;
}

}  // namespace platform
