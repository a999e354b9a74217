// The file layer's operations on paths, each through the fault hook and the
// operation log. A test arms one fault at a time; with nothing armed and the
// log off, an operation costs one uncontended lock over the system call.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/base/files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kOps = std::size_t(FileOp::MakeDirs) + 1;

struct HookState {
    std::mutex mutex;
    std::optional<FileFault> fault;
    bool fired = false;
    bool stopped = false;
    std::size_t counts[kOps] = {};
    std::size_t pathCount = 0;  // operations of the fault's kind on the fault's path
    std::vector<int> openFds;  // opened for writing and not closed yet
    std::size_t chunk = 0;
    bool interrupt = false;
    bool interrupted = false;  // the last write call was the injected EINTR
    bool logging = false;
    std::vector<FileOpRecord> log;
    SyncMode syncMode = SyncMode::Real;
    std::size_t syncs = 0;
};

HookState& hook() {
    static HookState state;
    return state;
}

// Called with the lock held; keeps errno for the caller.
void recordLocked(HookState& h, FileOpRecord record) {
    if (!h.logging) return;
    int saved = errno;
    h.log.push_back(std::move(record));
    errno = saved;
}

bool samePath(const fs::path& a, const fs::path& b) { return a.lexically_normal() == b.lexically_normal(); }

// Whether an operation runs: 0 it runs; otherwise the errno it fails with
// without running (an injected fault, or a stopped process).
int enter(FileOp op, const fs::path& path, const fs::path& to = {}) {
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    if (h.stopped) return EIO;
    std::size_t n = h.counts[std::size_t(op)]++;
    if (h.fault && !h.fired && h.fault->op == op && op != FileOp::Write && !h.fault->path.empty()) {
        if (!samePath(h.fault->path, path)) return 0;
        n = h.pathCount++;
    }
    if (h.fault && !h.fired && h.fault->op == op && op != FileOp::Write && std::size_t(h.fault->nth) == n) {
        h.fired = true;
        if (h.fault->stops()) {
            h.stopped = true;
            recordLocked(h, {op, path.string(), to.string(), 0, 0, true});
            return EIO;
        }
        return h.fault->error;
    }
    return 0;
}

bool isStopped() {
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    return h.stopped;
}

// Records the outcome of an operation that ran or was failed by the hook; a
// stopped process records nothing more.
bool finish(FileOp op, const fs::path& path, bool ok, std::size_t bytes = 0, const fs::path& to = {}) {
    int e = ok ? 0 : errno;
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    if (!h.stopped) recordLocked(h, {op, path.string(), to.string(), bytes, e, false});
    errno = e;
    return ok;
}

// Fails without running when the hook says so; errno holds the reason.
bool blocked(FileOp op, const fs::path& path) {
    int e = enter(op, path);
    if (!e) return false;
    errno = e;
    finish(op, path, false);
    errno = e;
    return true;
}

// One write call as write(2) behaves, with the hook's splits and faults.
ssize_t writeOnce(WriteHandle& file, const std::uint8_t* data, std::size_t size) {
    auto& h = hook();
    {
        std::lock_guard lock(h.mutex);
        if (h.stopped) {
            errno = EIO;
            return -1;
        }
        if (h.interrupt && !h.interrupted) {
            h.interrupted = true;
            recordLocked(h, {FileOp::Write, file.path.string(), {}, 0, EINTR, false});
            errno = EINTR;
            return -1;
        }
        h.interrupted = false;
        if (h.chunk) size = std::min(size, h.chunk);
        if (h.fault && !h.fired && h.fault->op == FileOp::Write && h.fault->nth == file.nth &&
            (h.fault->path.empty() || samePath(h.fault->path, file.path))) {
            if (file.written >= h.fault->afterBytes) {
                h.fired = true;
                if (h.fault->stops()) {
                    h.stopped = true;
                    recordLocked(h, {FileOp::Write, file.path.string(), {}, 0, 0, true});
                    errno = EIO;
                    return -1;
                }
                recordLocked(h, {FileOp::Write, file.path.string(), {}, 0, h.fault->error, false});
                errno = h.fault->error;
                return -1;
            }
            size = std::min(size, h.fault->afterBytes - file.written);
        }
    }
    ssize_t n = ::write(file.fd, data, size);
    if (n > 0) file.written += std::size_t(n);
    finish(FileOp::Write, file.path, n >= 0, n > 0 ? std::size_t(n) : 0);
    return n;
}

// In SyncMode::Count a sync is counted here instead of being done.
bool countedSync() {
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    if (h.syncMode != SyncMode::Count) return false;
    ++h.syncs;
    return true;
}

void forgetFd(int fd) {
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    std::erase(h.openFds, fd);
}

}  // namespace

const char* fileOpName(FileOp op) {
    switch (op) {
        case FileOp::Open: return "open";
        case FileOp::Write: return "write";
        case FileOp::Sync: return "sync";
        case FileOp::Close: return "close";
        case FileOp::Rename: return "rename";
        case FileOp::SyncFolder: return "sync folder";
        case FileOp::Read: return "read";
        case FileOp::Exists: return "exists";
        case FileOp::Remove: return "remove";
        case FileOp::MakeDirs: return "make folders";
    }
    return "?";
}

WriteHandle Files::openForWrite(const fs::path& path) {
    WriteHandle file;
    file.path = path;
    {
        auto& h = hook();
        std::lock_guard lock(h.mutex);
        file.nth = int(h.counts[std::size_t(FileOp::Open)]);
    }
    if (blocked(FileOp::Open, path)) return file;
    file.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file.fd >= 0) {
        auto& h = hook();
        std::lock_guard lock(h.mutex);
        h.openFds.push_back(file.fd);
    }
    finish(FileOp::Open, path, file.fd >= 0);
    return file;
}

bool Files::writeAll(WriteHandle& file, const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size) {
        ssize_t n = writeOnce(file, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {  // no progress on a regular file: give up rather than spin
            errno = EIO;
            return false;
        }
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool Files::syncFile(WriteHandle& file) {
    if (blocked(FileOp::Sync, file.path)) return false;
    return finish(FileOp::Sync, file.path, countedSync() || ::fsync(file.fd) == 0);
}

bool Files::closeFile(WriteHandle& file) {
    if (file.fd < 0) {
        errno = EBADF;
        return false;
    }
    int fd = file.fd;
    file.fd = -1;
    forgetFd(fd);
    if (blocked(FileOp::Close, file.path)) {
        int e = errno;
        ::close(fd);  // the descriptor goes whatever the close reports
        errno = e;
        return false;
    }
    return finish(FileOp::Close, file.path, ::close(fd) == 0);
}

bool Files::renameFile(const fs::path& from, const fs::path& to) {
    int e = enter(FileOp::Rename, from, to);
    if (e) {
        errno = e;
        return finish(FileOp::Rename, from, false, 0, to);
    }
    return finish(FileOp::Rename, from, ::rename(from.c_str(), to.c_str()) == 0, 0, to);
}

bool Files::renameNew(const fs::path& from, const fs::path& to) {
    int e = enter(FileOp::Rename, from, to);
    if (e) {
        errno = e;
        return finish(FileOp::Rename, from, false, 0, to);
    }
    bool ok = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
    if (!ok && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the flag: look first. The engine thread is
        // the only writer of the folder, so nothing takes the name between.
        struct stat st {};
        if (::lstat(to.c_str(), &st) == 0) errno = EEXIST;
        else if (errno == ENOENT) ok = ::rename(from.c_str(), to.c_str()) == 0;
    }
    return finish(FileOp::Rename, from, ok, 0, to);
}

bool Files::syncFolder(const fs::path& dir) {
    if (blocked(FileOp::SyncFolder, dir)) return false;
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return finish(FileOp::SyncFolder, dir, false);
    bool ok = countedSync() || ::fsync(fd) == 0;
    int e = errno;
    ::close(fd);
    errno = e;
    return finish(FileOp::SyncFolder, dir, ok);
}

ReadResult Files::read(const fs::path& path) {
    auto failed = [&](std::size_t got) {
        int e = errno;
        finish(FileOp::Read, path, false, got);
        return ReadResult{std::nullopt, e ? e : EIO};
    };
    if (blocked(FileOp::Read, path)) return ReadResult{std::nullopt, errno};
    // Non-blocking, so that a pipe under the name cannot hang the read.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return failed(0);
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    if (!statted || !S_ISREG(st.st_mode)) {
        int e = statted ? EISDIR : errno;
        ::close(fd);
        errno = e;
        return failed(0);
    }
    // Read to the size the file had when opened: saves are written whole
    // under a new name, so a file being read never grows.
    Bytes data(std::size_t(st.st_size));
    std::size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int e = errno;
            ::close(fd);
            errno = e;
            return failed(got);
        }
        if (n == 0) break;
        got += std::size_t(n);
    }
    ::close(fd);
    data.resize(got);
    finish(FileOp::Read, path, true, got);
    return ReadResult{std::move(data), 0};
}

bool Files::exists(const fs::path& path) {
    if (blocked(FileOp::Exists, path)) return false;
    std::error_code ec;
    bool found = fs::exists(path, ec);
    errno = ec.value();
    finish(FileOp::Exists, path, !ec);
    return found;
}

bool Files::removeFile(const fs::path& path) {
    if (blocked(FileOp::Remove, path)) return false;
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    errno = ec.value();
    finish(FileOp::Remove, path, !ec);
    return removed;
}

bool Files::makeDirs(const fs::path& path) {
    if (blocked(FileOp::MakeDirs, path)) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    bool ok = fs::is_directory(path, ec);
    if (!ok && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    errno = ec.value();
    finish(FileOp::MakeDirs, path, ok);
    return ok;
}

void FileHook::arm(const FileFault& fault) {
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    h.fault = fault;
    h.fired = false;
    h.stopped = false;
    std::fill(std::begin(h.counts), std::end(h.counts), 0);
    h.pathCount = 0;
}

void FileHook::disarm() {
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    if (h.stopped) {
        for (int fd : h.openFds) ::close(fd);
        h.openFds.clear();
    }
    h.fault.reset();
    h.stopped = false;
}

bool FileHook::fired() {
    std::lock_guard lock(hook().mutex);
    return hook().fired;
}

bool FileHook::stopped() { return isStopped(); }

void FileHook::splitWrites(std::size_t bytes, bool interrupt) {
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    h.chunk = bytes;
    h.interrupt = interrupt;
    h.interrupted = false;
}

void FileHook::startLog() {
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    h.log.clear();
    h.logging = true;
}

void FileHook::stopLog() {
    std::lock_guard lock(hook().mutex);
    hook().logging = false;
}

std::vector<FileOpRecord> FileHook::takeLog() {
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    return std::exchange(h.log, {});
}

void FileHook::setSyncMode(SyncMode mode) {
    std::lock_guard lock(hook().mutex);
    hook().syncMode = mode;
}

SyncMode FileHook::syncMode() {
    std::lock_guard lock(hook().mutex);
    return hook().syncMode;
}

std::size_t FileHook::syncCount() {
    std::lock_guard lock(hook().mutex);
    return hook().syncs;
}

void FileHook::reset() {
    disarm();
    auto& h = hook();
    std::lock_guard lock(h.mutex);
    h.fired = false;
    h.chunk = 0;
    h.interrupt = false;
    h.interrupted = false;
    h.logging = false;
    h.log.clear();
    h.syncMode = SyncMode::Real;
    h.syncs = 0;
}

}  // namespace platform
