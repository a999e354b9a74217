#include "platform/base/files.h"

#include <algorithm>
#include <fstream>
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

std::optional<Bytes> Files::readFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Bytes data;
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size < 0) return std::nullopt;
    data.resize(std::size_t(size));
    in.seekg(0, std::ios::beg);
    if (!data.empty() && !in.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size())))
        return std::nullopt;
    return data;
}

std::optional<std::string> Files::readText(const fs::path& path) {
    auto bytes = readFile(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::writeFile(const fs::path& path, const void* data, std::size_t size) {
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        if (size) out.write(static_cast<const char*>(data), std::streamsize(size));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool Files::exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::removeFile(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Files::makeDirs(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

void Files::registerAsset(const std::string& name, Bytes data) {
    unregisterAsset(name);
    overlay_.emplace_back(name, std::move(data));
}

void Files::unregisterAsset(const std::string& name) {
    std::erase_if(overlay_, [&](const auto& e) { return e.first == name; });
}

void Files::clearOverlay() { overlay_.clear(); }

}  // namespace platform
