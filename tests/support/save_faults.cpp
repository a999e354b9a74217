/*
 * Repeats a save, or a start, with one file operation failing each time, and collects what goes
 * wrong as findings. Harness first saves without faults to learn the files, temporaries and steps
 * involved; then it runs one faulted save per plan from a restored folder and compares bytes and
 * loaded sections with the states before and after. ReadHarness does the like for reads at start,
 * per file and error. A finding while learning skips the faulted runs, because their comparisons
 * would rest on nothing. Both restore the folder's files before handing over the report.
 */
#include "support/save_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "platform/base/files.h"

namespace testing_support {

namespace fs = std::filesystem;
using platform::FileFault;
using platform::FileHook;
using platform::FileOp;
using platform::FileOpRecord;
using Content = std::optional<platform::Bytes>;
using Log = std::vector<FileOpRecord>;

namespace {

// One mistake can show at every byte of every write, so the report lists this many findings and
// only counts the rest.
constexpr std::size_t kKeptFindings = 20;

// One spelling per path, so that log records and folder entries compare.
std::string norm(const fs::path& path) {
    fs::path p = path.lexically_normal();
    // Normalising keeps a trailing slash, which shows as an empty file name: "a/b/" becomes "a/b"
    // here. The root has no relative path and stays as it is.
    if (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p.string();
}

std::string folderOf(const std::string& path) {
    // A bare file name has an empty parent, which stands for the current folder.
    fs::path parent = fs::path(path).parent_path();
    return norm(parent.empty() ? fs::path(".") : parent);
}

// Straight from the disk, past the hook and the log.
Content readRaw(const std::string& path) {
    // No value means missing, unopenable or not a regular file. An empty file gives an empty byte
    // list instead, and the two compare as different.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    platform::Bytes bytes(std::size_t(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        // End of file or a real error ends the loop; an interrupted read is tried again.
        if (n <= 0 && !(n < 0 && errno == EINTR)) break;
        if (n > 0) got += std::size_t(n);
    }
    ::close(fd);
    // A file that gave fewer bytes than its size must not appear padded with zeros.
    bytes.resize(got);
    return bytes;
}

bool presentRaw(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

void putRaw(const std::string& path, const Content& content) {
    std::error_code ec;
    // No content means the file did not exist, so it is deleted; one that is already gone is no
    // error.
    if (!content) {
        fs::remove(path, ec);
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content->data()), std::streamsize(content->size()));
}

// Maps each regular file in the folder and below it, by normalised path, to its bytes. A folder
// that cannot be opened gives an empty map, because the error ends the loop at once.
std::map<std::string, platform::Bytes> snapshotFolder(const fs::path& folder) {
    std::map<std::string, platform::Bytes> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec)) files[norm(it->path())] = *readRaw(it->path().string());
    }
    return files;
}

// Syncs, closes and made folders do not count, so a folder that a save creates is not noted for
// restoring.
bool mutates(FileOp op) {
    return op == FileOp::Open || op == FileOp::Rename || op == FileOp::Remove || op == FileOp::Write;
}

std::string errorName(int error) {
    switch (error) {
        case 0: return "a stop";
        case ENOSPC: return "ENOSPC";
        case EIO: return "EIO";
        case EACCES: return "EACCES";
        default: return "errno " + std::to_string(error);
    }
}

// The full length follows the cut text, so two long sections with the same first 48 characters can
// still differ in the message.
std::string shown(const std::string& text) {
    constexpr std::size_t kMax = 48;
    return "\"" + (text.size() > kMax ? text.substr(0, kMax) + "..." : text) + "\" (" + std::to_string(text.size()) +
           " bytes)";
}

// One fault to arm, with the words that place it in a finding.
struct Plan {
    FileFault fault;
    std::string where;
};

// Syncs are counted, not done, while a harness runs: it makes thousands.
class CountedSyncs {
public:
    CountedSyncs() { FileHook::setSyncMode(platform::SyncMode::Count); }
    ~CountedSyncs() { FileHook::setSyncMode(was_); }

private:
    // Initialised before the constructor body switches the mode, so it holds the caller's mode for
    // the destructor to put back.
    platform::SyncMode was_ = FileHook::syncMode();
};

// What both harnesses share: the folder they watch and the findings so far.
class Findings {
protected:
    // An empty folder stands for the platform's writable path.
    explicit Findings(const fs::path& folder)
        : folder_(norm(folder.empty() ? fs::path(platform::Files::instance().writablePath()) : folder)) {}

    void find(SaveCheck check, std::string what) {
        if (report_.findings.size() < kKeptFindings)
            report_.findings.push_back({check, std::move(what)});
        else
            ++report_.unlisted;
    }

    std::string folder_;
    SaveFaultReport report_;
};

// learn fills the path sets and the old and new states, and runOne relies on them, so the order in
// run matters. The save is held by reference and has to outlive the harness.
class Harness : Findings {
public:
    explicit Harness(const SaveUnderTest& save) : Findings(save.folder), save_(save) {}

    SaveFaultReport run() {
        CountedSyncs counted;
        if (learn()) {
            for (const auto& plan : plans()) runOne(plan);
        }
        // Done even when learning failed, since the learning save has already changed the folder.
        // The last faulted run also leaves its changes for this call.
        restore();
        FileHook::stopLog();
        return std::move(report_);
    }

private:
    // A path as the findings show it: within the folder, relative to it.
    std::string rel(const std::string& path) const {
        // A path outside the folder comes out empty or with a leading "..", and is then shown
        // whole.
        std::string inside = fs::path(path).lexically_relative(folder_).string();
        return inside.empty() || inside.starts_with("..") ? path : inside;
    }

    // One spelling per path, looked up once: the loops meet the same few paths.
    const std::string& normed(const std::string& raw) {
        auto it = normed_.find(raw);
        if (it == normed_.end()) it = normed_.emplace(raw, norm(raw)).first;
        // The reference stays valid while the map grows, because an unordered_map does not move
        // its elements.
        return it->second;
    }

    // The files the log's operations may have changed must be put back.
    void noteChanges(const Log& log) {
        for (const auto& r : log) {
            if (!mutates(r.op)) continue;
            dirty_.insert(normed(r.path));
            // A rename changes both ends: the source disappears and the destination gets new
            // content.
            if (r.op == FileOp::Rename) dirty_.insert(normed(r.to));
        }
    }

    // Calls the loader with the log on: a loader reads no temporary and writes nothing.
    template <class When>
    std::string load(When when) {
        // The moment is passed as a callable so that its text is built only when a finding needs
        // it. During the very first load no temporaries are known yet, so reading one cannot be
        // noticed there.
        FileHook::startLog();
        std::string section = save_.load();
        Log log = FileHook::takeLog();
        FileHook::stopLog();
        for (const auto& r : log) {
            if ((r.op == FileOp::Read || r.op == FileOp::Open) && temps_.count(normed(r.path)))
                find(SaveCheck::ReadsTemp, "the loader read the temporary " + rel(r.path) + " " + when());
            if (mutates(r.op))
                find(SaveCheck::Learn, std::string("the loader changed the folder: ") + platform::fileOpName(r.op) +
                                           " " + rel(r.path));
        }
        // Whatever a loader changed is reported, yet still noted so that it gets put back.
        noteChanges(log);
        return section;
    }

    bool learn() {
        // The snapshot and the first load come before the save, as they are the old state that
        // each faulted run is compared with and restored to.
        before_ = snapshotFolder(folder_);
        loadedBefore_ = load([] { return std::string("before the save"); });
        FileHook::startLog();
        bool saved = save_.save();
        learned_ = FileHook::takeLog();
        FileHook::stopLog();
        noteChanges(learned_);
        for (const auto& r : learned_) {
            if (r.error)
                find(SaveCheck::Learn, std::string("the save without faults failed at ") + platform::fileOpName(r.op) +
                                           " " + rel(r.path) + ": " + std::error_code(r.error, std::generic_category()).message());
            // The source of a rename is taken to be a temporary; the other changed paths become
            // targets further down.
            if (r.op == FileOp::Rename) temps_.insert(norm(r.path));
        }
        if (!saved) find(SaveCheck::Learn, "the save without faults reported a failure");
        for (const auto& path : dirty_) {
            before(path);
            std::string inside = fs::path(path).lexically_relative(folder_).string();
            if (inside.empty() || inside.starts_with(".."))
                find(SaveCheck::Learn, "the save changed " + path + ", outside the folder " + folder_);
            if (!temps_.count(path)) targets_.insert(path);
        }
        // The new state of each target, read before anything restores the folder.
        for (const auto& path : targets_) after_[path] = readRaw(path);
        for (const auto& path : temps_) {
            if (presentRaw(path)) find(SaveCheck::Learn, "the save without faults left " + rel(path) + " behind");
        }
        loadedAfter_ = load([] { return std::string("after the save"); });
        // With equal sections the later comparisons could not tell an old state from a new one, so
        // the save under test has to change what the loader returns.
        if (loadedAfter_ == loadedBefore_)
            find(SaveCheck::Learn, "the section loads the same before and after the save: " + shown(loadedAfter_));
        checkOrder();
        return !report_.found(SaveCheck::Learn);
    }

    // Each file written is synced and closed before its rename, its folder synced after it.
    void checkOrder() {
        for (std::size_t i = 0; i < learned_.size(); ++i) {
            if (learned_[i].op != FileOp::Open) continue;
            const std::string file = norm(learned_[i].path);
            // These are log positions, with 0 for not seen; that works because the search starts
            // at i + 1. Open 0, write 1, sync 2, close 3, rename 4 passes.
            std::size_t lastWrite = i, synced = 0, closed = 0, renamed = 0;
            for (std::size_t j = i + 1; j < learned_.size() && !renamed; ++j) {
                const auto& r = learned_[j];
                if (norm(r.path) != file) continue;
                // A later write cancels the sync and close before it. For open, write, sync,
                // write, close, rename the sync is back at 0, the close does not count, and the
                // order is reported.
                if (r.op == FileOp::Write) lastWrite = j, synced = closed = 0;
                if (r.op == FileOp::Sync) synced = j;
                if (r.op == FileOp::Close && synced) closed = j;
                if (r.op == FileOp::Rename) renamed = j;
            }
            if (!renamed) {
                find(SaveCheck::Order, rel(file) + " is written in place, not through a temporary renamed over it");
                continue;
            }
            const std::string target = norm(learned_[renamed].to);
            if (!(synced > lastWrite && closed > synced && renamed > closed))
                find(SaveCheck::Order, rel(file) + " is renamed over " + rel(target) + " before it is synced and closed");
            bool folderSynced = false;
            // The folder sync may come at any later point of the log, for example once after
            // several renames.
            for (std::size_t j = renamed + 1; j < learned_.size(); ++j) {
                if (learned_[j].op == FileOp::SyncFolder && norm(learned_[j].path) == folderOf(target))
                    folderSynced = true;
            }
            if (!folderSynced) find(SaveCheck::Order, "the folder of " + rel(target) + " is not synced after the rename");
        }
    }

    // Turns the learned log into faults: each byte position of each written file and each other
    // planned step, once per error. One file of 10 bytes with an open, sync, close, rename and
    // folder sync makes 3 * (10 + 5) = 45 plans.
    std::vector<Plan> plans() const {
        std::vector<Plan> steps;
        std::map<std::string, int> openIndex;
        std::vector<std::pair<std::string, std::size_t>> files;  // by open order: path, bytes written
        std::map<FileOp, int> seen;
        for (const auto& r : learned_) {
            if (r.op == FileOp::Write) {
                // Writes are added up per opened file, so a position counts bytes within the file
                // and not within a single write call.
                files[std::size_t(openIndex[norm(r.path)])].second += r.bytes;
                continue;
            }
            // Counted separately for each kind of operation: the second rename of the save has
            // number 1, whatever came between.
            int nth = seen[r.op]++;
            if (r.op == FileOp::Open) {
                openIndex[norm(r.path)] = int(files.size());
                files.emplace_back(r.path, 0);
            }
            if (mutates(r.op) || r.op == FileOp::Sync || r.op == FileOp::Close || r.op == FileOp::SyncFolder ||
                r.op == FileOp::MakeDirs)
                steps.push_back({{r.op, nth, 0, 0}, std::string(platform::fileOpName(r.op)) + " " + rel(r.path)});
        }
        std::vector<Plan> plans;
        for (int error : {0, ENOSPC, EIO}) {
            for (std::size_t k = 0; k < files.size(); ++k) {
                // Positions run from 0 to one less than the size. A failure after the last byte is
                // left to the sync and close steps, and an empty file gets no write fault.
                for (std::size_t at = 0; at < files[k].second; ++at)
                    plans.push_back({{FileOp::Write, int(k), at, error},
                                     "write of " + rel(files[k].first) + " after " + std::to_string(at) + " bytes"});
            }
            for (auto step : steps) {
                step.fault.error = error;
                plans.push_back(step);
            }
        }
        return plans;
    }

    void restore() {
        // Only paths noted as changed are touched. One that was not there before the save has no
        // content and is therefore deleted.
        for (const auto& path : dirty_) putRaw(path, before(path));
        dirty_.clear();
    }

    // Remembers the old content by path, with no value for a path the snapshot lacks.
    const Content& before(const std::string& path) {
        auto it = beforeByPath_.find(path);
        if (it == beforeByPath_.end()) {
            auto found = before_.find(path);
            it = beforeByPath_.emplace(path, found == before_.end() ? Content() : Content(found->second)).first;
        }
        return it->second;
    }

    void runOne(const Plan& plan) {
        // The previous run ended with a completed save, so its changes have to go before this one
        // starts.
        restore();
        ++report_.runs;
        auto fault = [&] { return errorName(plan.fault.error) + " at the " + plan.where; };

        FileHook::startLog();
        FileHook::arm(plan.fault);
        bool reported = save_.save();
        bool fired = FileHook::fired();
        // Disarmed before the loader runs, so that it meets the disk as the fault left it and no
        // fault of its own.
        FileHook::disarm();
        Log log = FileHook::takeLog();
        FileHook::stopLog();
        noteChanges(log);
        // The plans assume that each save takes the learned steps; a fault that never fires means
        // this one did not.
        if (!fired) find(SaveCheck::Learn, fault() + " never came: the save took other steps than without faults");

        const std::string loaded = load([&] { return "after " + fault(); });
        // Either state is acceptable at any point of the save; only something else, such as a
        // mixture of both, is a finding.
        if (loaded != loadedBefore_ && loaded != loadedAfter_)
            find(SaveCheck::Loaded, "after " + fault() + " the section loads as " + shown(loaded) + ", not " +
                                        shown(loadedBefore_) + " nor " + shown(loadedAfter_));
        for (const auto& path : targets_) {
            Content now = readRaw(path);
            if (now != before(path) && now != after_.at(path))
                find(SaveCheck::Torn, "after " + fault() + " " + rel(path) + " holds " +
                                          (now ? std::to_string(now->size()) + " bytes" : std::string("nothing")) +
                                          ", neither its old bytes nor its new ones");
            // A failed save leaves each target it did not rename over as it was.
            if (!plan.fault.stops() && now != before(path) && !renamedOver(log, path))
                find(SaveCheck::Reported, fault() + " changed " + rel(path) + " though the save failed before its rename");
        }
        // A stopped save cannot report or tidy up, so its return value and leftover temporaries
        // are judged only for faults with an error.
        if (!plan.fault.stops()) {
            if (reported) find(SaveCheck::Reported, fault() + " was reported as success");
            for (const auto& path : temps_) {
                if (presentRaw(path)) find(SaveCheck::Reported, fault() + " left the temporary " + rel(path) + " behind");
            }
        }

        // The save that follows touches what the fault-free one did.
        bool saved = save_.save();
        // This save runs without the log, so its paths are noted by hand for the next restore.
        dirty_.insert(targets_.begin(), targets_.end());
        dirty_.insert(temps_.begin(), temps_.end());
        const std::string next = save_.load();
        // Whatever the fault left behind, one undisturbed save has to reach the same section as
        // the fault-free one.
        if (!saved || next != loadedAfter_)
            find(SaveCheck::NextSave, "the save after " + fault() + (saved ? " loads as " + shown(next) : " failed"));
        for (const auto& path : temps_) {
            if (presentRaw(path)) find(SaveCheck::NextSave, "the save after " + fault() + " left " + rel(path) + " behind");
        }
    }

    bool renamedOver(const Log& log, const std::string& path) {
        for (const auto& r : log) {
            // A rename that failed or was stopped does not excuse a changed target.
            if (r.op == FileOp::Rename && !r.error && !r.stopped && normed(r.to) == path) return true;
        }
        return false;
    }

    const SaveUnderTest& save_;
    std::map<std::string, platform::Bytes> before_;  // the whole folder
    std::map<std::string, Content> beforeByPath_;     // the paths a save changes, missing ones included
    std::unordered_map<std::string, std::string> normed_;
    std::map<std::string, Content> after_;
    std::string loadedBefore_, loadedAfter_;
    Log learned_;
    std::set<std::string> temps_, targets_, dirty_;
};

// The read side: one start per file and error, each on the folder as it was.
class ReadHarness : Findings {
public:
    explicit ReadHarness(const StartUnderTest& start) : Findings(start.folder), start_(start) {}

    SaveFaultReport run() {
        CountedSyncs counted;
        // Taken before learning, because learning saves over the files.
        before_ = snapshotFolder(folder_);
        if (learn()) {
            for (const auto& file : start_.files) {
                for (int error : {EIO, EACCES}) runOne(file, error);
            }
        }
        restore();
        return std::move(report_);
    }

private:
    std::string rel(const fs::path& path) const { return fs::path(norm(path)).lexically_relative(folder_).string(); }

    // The folder exactly as the snapshot: files added since go, changed ones are put back.
    void restore() {
        // Finds the differences from a fresh snapshot instead of a log, and writes only the files
        // that differ.
        for (const auto& [path, bytes] : snapshotFolder(folder_)) {
            auto it = before_.find(path);
            if (it == before_.end()) putRaw(path, std::nullopt);
            else if (it->second != bytes) putRaw(path, it->second);
        }
        // The loop above sees just the files still present; this one brings back those that were
        // deleted.
        for (const auto& [path, bytes] : before_) {
            if (!presentRaw(path)) putRaw(path, bytes);
        }
    }

    // The files beside path that a set-aside or a write would have left.
    std::vector<std::string> besides(const std::string& path) const {
        std::vector<std::string> out;
        const std::string name = fs::path(path).filename().string();
        std::error_code ec;
        for (auto it = fs::directory_iterator(fs::path(path).parent_path(), ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            // For "a.dat" this matches a neighbour such as "a.dat.old", unless the snapshot
            // already had it.
            const std::string other = it->path().filename().string();
            if (other != name && other.starts_with(name + ".") && !before_.count(norm(it->path())))
                out.push_back(other);
        }
        return out;
    }

    bool learn() {
        start_.start();
        for (const auto& file : start_.files) {
            const std::string path = norm(file.path);
            if (!before_.count(path)) find(SaveCheck::Learn, rel(path) + " is not in the folder: its read never fails");
            // The section is noted before saveAll, so it reflects the file as it was.
            sections_[path] = file.section();
        }
        start_.saveAll();
        for (const auto& file : start_.files) {
            const std::string path = norm(file.path);
            auto it = before_.find(path);
            if (it != before_.end() && readRaw(path) == Content(it->second))
                find(SaveCheck::Learn, "saving every section leaves " + rel(path) +
                                           " as it was: a held file would look the same");
        }
        // saveAll has changed the files, and the faulted runs need them as they were.
        restore();
        return !report_.found(SaveCheck::Learn);
    }

    // Starts with the read of one file failing, saves everything, then starts again without a
    // fault. The file must keep its bytes, gain no neighbour and load as it did before.
    void runOne(const StartUnderTest::File& file, int error) {
        restore();
        ++report_.runs;
        const std::string path = norm(file.path);
        const std::string fault = errorName(error) + " on the read of " + rel(path) + " at start";

        // The path confines the fault to this file, and number 0 picks its first read.
        FileHook::arm({FileOp::Read, 0, 0, error, path});
        start_.start();
        const bool fired = FileHook::fired();
        // From here on the saves and the second start run without faults.
        FileHook::disarm();
        if (!fired) find(SaveCheck::Learn, "the " + fault + " never came: the start does not read it");

        start_.saveAll();
        const Content now = readRaw(path);
        // The lookup cannot miss, because learning ends the run when a listed file is not in the
        // snapshot.
        if (now != Content(before_.at(path)))
            find(SaveCheck::Held, "after the " + fault + " the saves wrote over it (" +
                                      (now ? std::to_string(now->size()) + " bytes" : std::string("gone")) + ")");
        for (const auto& other : besides(path))
            find(SaveCheck::Held, "after the " + fault + " the saves left " + other + " beside it");

        // This start reads the folder that the saves left, so it shows whether the data outlived
        // the failed read.
        start_.start();
        const std::string loaded = file.section();
        if (loaded != sections_.at(path))
            find(SaveCheck::Held, "after the " + fault + " the next start loads its section as " + shown(loaded) +
                                      ", not " + shown(sections_.at(path)));
    }

    const StartUnderTest& start_;
    std::map<std::string, platform::Bytes> before_;
    std::map<std::string, std::string> sections_;  // each file's section after a fault-free start
};

}  // namespace

const char* saveCheckName(SaveCheck check) {
    switch (check) {
        case SaveCheck::Learn: return "learn";
        case SaveCheck::Order: return "order";
        case SaveCheck::Loaded: return "loaded";
        case SaveCheck::Torn: return "torn";
        case SaveCheck::Reported: return "reported";
        case SaveCheck::NextSave: return "next save";
        case SaveCheck::ReadsTemp: return "reads temporary";
        case SaveCheck::Held: return "held";
    }
    // Reached only by a value that has no case above.
    return "?";
}

bool SaveFaultReport::found(SaveCheck check) const {
    // Searches the listed findings only; those merely counted in unlisted no longer carry their
    // check.
    for (const auto& f : findings) {
        if (f.check == check) return true;
    }
    return false;
}

std::string SaveFaultReport::summary() const {
    std::ostringstream out;
    out << runs << " faulted runs";
    // The short form reads like "45 faulted runs, nothing found".
    if (ok()) return out.str() + ", nothing found";
    out << ", findings:";
    for (const auto& f : findings) out << "\n  [" << saveCheckName(f.check) << "] " << f.what;
    if (unlisted) out << "\n  and " << unlisted << " more";
    return out.str();
}

// The harness lives only within this expression, so its reference to the caller's save stays valid
// throughout.
SaveFaultReport runSaveFaults(const SaveUnderTest& save) { return Harness(save).run(); }
SaveFaultReport runReadFaults(const StartUnderTest& start) { return ReadHarness(start).run(); }

namespace {
::testing::AssertionResult asAssertion(const SaveFaultReport& report) {
    // The summary is added to a success as well, so a passing check can still tell how many runs
    // it made.
    return (report.ok() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure()) << report.summary();
}
}  // namespace

::testing::AssertionResult saveSurvivesFaults(const SaveUnderTest& save) { return asAssertion(runSaveFaults(save)); }

::testing::AssertionResult startSurvivesReadFaults(const StartUnderTest& start) {
    return asAssertion(runReadFaults(start));
}

}  // namespace testing_support
