#pragma once
// File access as the game sees it: packaged assets (read-only, looked up by a
// relative name) and the app's writable folder. Tests point both at a fresh
// temporary folder and register generated assets in memory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

class Files {
public:
    static Files& instance();

    void setAssetRoot(std::filesystem::path root);
    void setWritableDir(std::filesystem::path dir);
    const std::filesystem::path& assetRoot() const { return assetRoot_; }
    // The writable folder as the game uses it: a path text ending in '/'.
    std::string writablePath() const;

    // An asset by its packaged name ("rom/res_2_.bin"): the in-memory overlay
    // first, then the asset root. nullopt when missing or unreadable.
    std::optional<Bytes> readAsset(const std::string& name) const;
    bool assetExists(const std::string& name) const;

    // Whole-file access by full path (the writable folder's files).
    static std::optional<Bytes> readFile(const std::filesystem::path& path);
    static std::optional<std::string> readText(const std::filesystem::path& path);
    // Writes through a temporary file and a rename, so a crash leaves the old file or the new one.
    static bool writeFile(const std::filesystem::path& path, const void* data, std::size_t size);
    static bool writeFile(const std::filesystem::path& path, const Bytes& data) {
        return writeFile(path, data.data(), data.size());
    }
    static bool exists(const std::filesystem::path& path);
    static bool removeFile(const std::filesystem::path& path);
    static bool makeDirs(const std::filesystem::path& path);

    // Overlay of generated assets (tests, the host's built-in default).
    void registerAsset(const std::string& name, Bytes data);
    void unregisterAsset(const std::string& name);
    void clearOverlay();

private:
    Files();
    std::filesystem::path assetRoot_;
    std::filesystem::path writableDir_;
    std::vector<std::pair<std::string, Bytes>> overlay_;
};

}  // namespace platform
