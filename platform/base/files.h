#pragma once
// File access as the game sees it: packaged assets (read-only, looked up by a
// relative name) and the app's writable folder. Tests point both at a fresh
// temporary folder and register generated assets in memory.
//
// Every operation on a file by path (reads, writes and their steps, renames,
// removals, folders) goes through one layer with a fault hook and an operation
// log (FileHook), so a test sees each change made to the writable folder and
// can fail or stop any of them.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// The operations of the file layer, as the log records them.
enum class FileOp { Open, Write, Sync, Close, Rename, SyncFolder, Read, Exists, Remove, MakeDirs };
const char* fileOpName(FileOp op);

// What a write reports: the step that failed and its errno, or success.
struct WriteResult {
    std::optional<FileOp> failedAt;  // Open, Write, Sync, Close, Rename or SyncFolder
    int error = 0;

    bool ok() const { return !failedAt; }
    explicit operator bool() const { return ok(); }
    // The new bytes are under the target's name: the write succeeded, or only
    // the folder's sync after the rename failed.
    bool replaced() const { return !failedAt || *failedAt == FileOp::SyncFolder; }
};

// What a whole-file read reports: the bytes, or the errno of the failure.
struct ReadResult {
    std::optional<Bytes> bytes;
    int error = 0;  // set when there are no bytes

    bool ok() const { return bytes.has_value(); }
    explicit operator bool() const { return ok(); }
    // Nothing under the name. Every other failure leaves open whether a file
    // is there, so a caller must not take it for a missing one.
    bool missing() const { return !bytes && error == ENOENT; }
};

// A file opened for writing through the layer.
struct WriteHandle {
    int fd = -1;
    std::filesystem::path path;
    int nth = 0;               // files opened for writing since the fault hook was armed, this one counted from 0
    std::size_t written = 0;  // bytes that landed
    explicit operator bool() const { return fd >= 0; }
};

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

    // Whole-file access by full path (the writable folder's files). read
    // says why it failed; readFile gives nullopt for every failure.
    static ReadResult read(const std::filesystem::path& path);
    static std::optional<Bytes> readFile(const std::filesystem::path& path) { return read(path).bytes; }
    static std::optional<std::string> readText(const std::filesystem::path& path);
    // The durable write: "<name>.tmp" beside the target is truncated, written
    // whole, synced and closed, renamed over the target, then the folder is
    // synced. A failure before the rename removes the temporary and leaves the
    // target untouched; a failed folder sync is reported with the new file in
    // place. One temporary per target: the engine thread is the only writer.
    static WriteResult writeFile(const std::filesystem::path& path, const void* data, std::size_t size);
    static WriteResult writeFile(const std::filesystem::path& path, const Bytes& data) {
        return writeFile(path, data.data(), data.size());
    }
    static bool exists(const std::filesystem::path& path);
    static bool removeFile(const std::filesystem::path& path);
    static bool makeDirs(const std::filesystem::path& path);

    // The steps a write is made of, for writers that compose them (and for
    // tests that build faulty ones). Each sets errno on failure.
    static WriteHandle openForWrite(const std::filesystem::path& path);  // created or truncated
    static bool writeAll(WriteHandle& file, const void* data, std::size_t size);  // over partial writes and EINTR
    static bool syncFile(WriteHandle& file);
    static bool closeFile(WriteHandle& file);  // the handle is closed whatever the result
    static bool renameFile(const std::filesystem::path& from, const std::filesystem::path& to);
    // A rename that never replaces: fails with EEXIST when `to` is taken.
    static bool renameNew(const std::filesystem::path& from, const std::filesystem::path& to);
    static bool syncFolder(const std::filesystem::path& dir);

    // Overlay of generated assets (tests, the host's built-in default).
    void registerAsset(const std::string& name, Bytes data);
    void unregisterAsset(const std::string& name);
    void clearOverlay();
    // The overlay's names, a replaced one where its last registration put it.
    std::vector<std::string> registeredAssets() const;

private:
    Files();
    std::filesystem::path assetRoot_;
    std::filesystem::path writableDir_;
    std::vector<std::pair<std::string, Bytes>> overlay_;
};

// One fault for the file layer to inject, switched on by tests only.
struct FileFault {
    FileOp op = FileOp::Write;
    // Which operation of that kind since arming, from 0. For Write: which file
    // opened for writing, and afterBytes of it land before the fault.
    int nth = 0;
    std::size_t afterBytes = 0;
    // The errno the operation fails with (ENOSPC, EIO, ...). 0 stops there as a
    // killed process would: the operation does not run, nothing after it
    // reaches the disk, and no clean-up runs.
    int error = 0;
    // When set, only operations on this path count and fail (for Write: the
    // nth file opened for writing must also be this one).
    std::filesystem::path path = {};
    bool stops() const { return error == 0; }
};

struct FileOpRecord {
    FileOp op;
    std::string path;
    std::string to;         // Rename: the new name
    std::size_t bytes = 0;  // Write: bytes that landed; Read: bytes read
    int error = 0;          // errno of a failed operation, 0 when it succeeded
    bool stopped = false;   // the process was stopped here
};

enum class SyncMode {
    Real,   // fsync as asked
    Count,  // count the syncs without doing them (benchmarks, fault loops)
};

class FileHook {
public:
    // Arms one fault; the operation counts start again from 0.
    static void arm(const FileFault& fault);
    // Takes the fault off; a stopped process lives again (its open files are
    // closed, as the kernel would have closed them).
    static void disarm();
    static bool fired();    // the armed fault was injected
    static bool stopped();  // a stop fault fired: every operation now fails without effect

    // Every write call lands at most `bytes` (0: no limit); with `interrupt`,
    // each call is first interrupted once (EINTR).
    static void splitWrites(std::size_t bytes, bool interrupt);

    static void startLog();  // clears the log and records from now on
    static void stopLog();
    static std::vector<FileOpRecord> takeLog();  // the records so far; the log keeps recording

    static void setSyncMode(SyncMode mode);
    static SyncMode syncMode();
    static std::size_t syncCount();  // syncs counted in SyncMode::Count

    // Everything off: no fault, no split writes, no log, real syncs.
    static void reset();
};

}  // namespace platform
