/*
 * Checks the file layer from asset lookup to writes that must survive a crash. Assets are looked
 * up in a memory overlay and then on disk, while writable files are replaced whole through a
 * temporary beside the target. Most failures are staged with FileHook, whose faults, log and sync
 * count are shared by the whole process, so a test arms or starts it just before the step it
 * watches and disarms it before checking files. The last test does without the hook and kills real
 * child processes in the middle of saving.
 */
#include "platform/base/files.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <random>

#include "support/fresh_platform.h"
#include "support/save_faults.h"

namespace {

class FilesTest : public testing_support::FreshPlatform {};

TEST_F(FilesTest, AssetsComeFromTheOverlayFirstThenTheAssetRoot) {
    auto& files = platform::Files::instance();
    std::filesystem::create_directories(assets() / "rom");
    // The stream is a temporary, closed and flushed at the end of this statement, so the read
    // below finds all four bytes.
    std::ofstream(assets() / "rom" / "a.bin", std::ios::binary) << "disk";
    EXPECT_EQ(files.readAsset("rom/a.bin"), (platform::Bytes{'d', 'i', 's', 'k'}));

    // The overlay hides the disk file without changing it: once the name is unregistered, the four
    // bytes on disk are back.
    files.registerAsset("rom/a.bin", {1, 2});
    EXPECT_EQ(files.readAsset("rom/a.bin"), (platform::Bytes{1, 2}));
    files.unregisterAsset("rom/a.bin");
    EXPECT_EQ(files.readAsset("rom/a.bin")->size(), 4u);

    EXPECT_FALSE(files.readAsset("rom/missing.bin").has_value());
    EXPECT_FALSE(files.assetExists("rom/missing.bin"));
    EXPECT_FALSE(files.readAsset("rom").has_value()) << "a folder is not a file";
}

TEST_F(FilesTest, TheOverlayListsItsNamesOnceEach) {
    auto& files = platform::Files::instance();
    files.clearOverlay();  // without the fixture's price table
    files.registerAsset("rom/a.bin", {1});
    files.registerAsset("step/step00001.bin", {2});
    files.registerAsset("rom/a.bin", {3});  // replaced: listed once
    // The comparison minds the order: the replaced name is expected last, though it was first
    // registered before the other.
    EXPECT_EQ(files.registeredAssets(), (std::vector<std::string>{"step/step00001.bin", "rom/a.bin"}));
    files.unregisterAsset("step/step00001.bin");
    EXPECT_EQ(files.registeredAssets(), (std::vector<std::string>{"rom/a.bin"}));
    files.clearOverlay();
    EXPECT_TRUE(files.registeredAssets().empty());
}

TEST_F(FilesTest, WritableFilesRoundTripAndReplaceWhole) {
    auto& files = platform::Files::instance();
    std::string path = files.writablePath() + "option.bin";
    EXPECT_EQ(files.writablePath().back(), '/');
    EXPECT_FALSE(platform::Files::exists(path));
    ASSERT_TRUE(platform::Files::writeFile(path, platform::Bytes{1, 2, 3, 4}));
    // One byte over four: anything left of the longer content would show in the read.
    ASSERT_TRUE(platform::Files::writeFile(path, platform::Bytes{9}));
    EXPECT_EQ(platform::Files::readFile(path), (platform::Bytes{9}));
    EXPECT_FALSE(platform::Files::exists(path + ".tmp"));
    // Empty content is a valid file and reads back as empty bytes, not as nullopt.
    ASSERT_TRUE(platform::Files::writeFile(path, platform::Bytes{}));
    EXPECT_EQ(platform::Files::readFile(path), platform::Bytes{});
}

TEST_F(FilesTest, AReadSaysWhyItFailedAndOnlyNoSuchFileIsMissing) {
    using platform::FileHook;
    using platform::FileOp;
    using platform::Files;
    const std::filesystem::path file = writable() / "a.bin";
    ASSERT_TRUE(Files::writeFile(file, platform::Bytes{7, 8}));
    std::filesystem::create_directories(writable() / "pic");

    // One failing read: either the path itself makes it fail, or a fault is armed on a good file.
    struct Case {
        const char* what;
        std::filesystem::path path;
        platform::FileFault fault;  // armed when its error is set
        int error;
    };
    const Case cases[] = {
        {"no such file", writable() / "missing.bin", {}, ENOENT},
        {"a folder", writable() / "pic", {}, EISDIR},
        {"under a file", file / "x", {}, ENOTDIR},
        {"an I/O error", file, {FileOp::Read, 0, 0, EIO}, EIO},
        {"no permission", file, {FileOp::Read, 0, 0, EACCES}, EACCES},
    };
    for (const Case& c : cases) {
        // The first three cases carry a default fault with error 0 and fail through the file
        // system alone.
        if (c.fault.error) FileHook::arm(c.fault);
        const platform::ReadResult r = Files::read(c.path);
        FileHook::disarm();
        EXPECT_FALSE(r) << c.what;
        EXPECT_EQ(r.error, c.error) << c.what;
        // Only ENOENT counts as missing. Even ENOTDIR does not, so a caller can tell "never saved"
        // from "could not be read".
        EXPECT_EQ(r.missing(), c.error == ENOENT) << c.what;
    }
    // The same file reads well once the hook is disarmed, so the errors above came from the fault
    // and not from the file.
    const platform::ReadResult ok = Files::read(file);
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok.bytes, (platform::Bytes{7, 8}));
    EXPECT_EQ(ok.error, 0);
    EXPECT_FALSE(ok.missing());
}

TEST_F(FilesTest, AFaultOnAPathCountsOnlyThatPathsOperations) {
    using platform::FileHook;
    using platform::FileOp;
    using platform::Files;
    const std::filesystem::path a = writable() / "a.bin", b = writable() / "b.bin";
    ASSERT_TRUE(Files::writeFile(a, platform::Bytes{1}));
    ASSERT_TRUE(Files::writeFile(b, platform::Bytes{2}));
    // The second read of b, spelt another way; reads of a neither count nor fail.
    FileHook::arm({FileOp::Read, 1, 0, EIO, writable() / "." / "b.bin"});
    EXPECT_TRUE(Files::read(a));
    EXPECT_TRUE(Files::read(b));
    EXPECT_TRUE(Files::read(a));
    // One read is let pass before the fault. Had every path counted, the first read of b, second
    // overall, would have failed already.
    EXPECT_FALSE(FileHook::fired());
    EXPECT_EQ(Files::read(b).error, EIO);
    EXPECT_TRUE(FileHook::fired());
    EXPECT_TRUE(Files::read(b)) << "one fault, once";
    FileHook::disarm();
}

TEST_F(FilesTest, ARenameToANewNameNeverReplacesAFileThere) {
    using platform::Files;
    const std::filesystem::path from = writable() / "a.bin", taken = writable() / "a.bin.unread";
    ASSERT_TRUE(Files::writeFile(from, platform::Bytes{1}));
    ASSERT_TRUE(Files::writeFile(taken, platform::Bytes{2}));
    // Cleared so that EEXIST can only come from the call below.
    errno = 0;
    EXPECT_FALSE(Files::renameNew(from, taken));
    EXPECT_EQ(errno, EEXIST);
    // A refused rename leaves both files as they were; a plain POSIX rename would have replaced
    // the second.
    EXPECT_EQ(Files::readFile(from), (platform::Bytes{1}));
    EXPECT_EQ(Files::readFile(taken), (platform::Bytes{2}));

    EXPECT_TRUE(Files::renameNew(from, writable() / "a.bin.unread.1"));
    EXPECT_FALSE(Files::exists(from));
    EXPECT_EQ(Files::readFile(writable() / "a.bin.unread.1"), (platform::Bytes{1}));
}

TEST_F(FilesTest, AWriteIntoAMissingFolderFailsAndSaysSo) {
    // A write does not create its parent folders, so makeDirs has to come first.
    EXPECT_FALSE(platform::Files::writeFile(writable() / "no" / "such" / "file.bin", platform::Bytes{1}));
    EXPECT_TRUE(platform::Files::makeDirs(writable() / "pic"));
    EXPECT_TRUE(platform::Files::writeFile(writable() / "pic" / "1.img", platform::Bytes{1}));
}

}  // namespace

namespace {

using platform::FileFault;
using platform::FileHook;
using platform::FileOp;
using platform::Files;

platform::Bytes pattern(std::size_t size, std::uint8_t seed) {
    platform::Bytes bytes(size);
    // The i >> 8 term keeps the blocks apart: 7 * 256 is a multiple of 256, so without it the
    // bytes would repeat every 256. With seed 9, index 0 gives 9 and index 256 gives 10, so data
    // landing a block off is noticed.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = std::uint8_t(seed + i * 7 + (i >> 8));
    return bytes;
}

// Starts each test with an old file in place, so every write here is a replacement and a failed
// one has something to preserve.
class DurableWriteTest : public testing_support::FreshPlatform {
protected:
    void SetUp() override {
        FreshPlatform::SetUp();
        // Syncs are counted but not done, which keeps the many writes quick and still lets a test
        // check that they were asked for.
        FileHook::setSyncMode(platform::SyncMode::Count);
        target_ = Files::instance().writablePath() + "data3.bin";
        temp_ = target_ + ".tmp";
        ASSERT_TRUE(Files::writeFile(target_, oldBytes_));
    }
    std::string target_, temp_;
    // Old and new differ in both length and seed, so a mixed or cut file equals neither.
    const platform::Bytes oldBytes_ = pattern(1000, 1);
    const platform::Bytes newBytes_ = pattern(4096, 9);
};

TEST_F(DurableWriteTest, OneWriteOpensWritesSyncsClosesRenamesThenSyncsTheFolder) {
    FileHook::startLog();
    // The write in SetUp has already counted its syncs, so the check below needs this starting
    // value.
    std::size_t syncs = FileHook::syncCount();
    ASSERT_TRUE(Files::writeFile(target_, newBytes_));
    auto log = FileHook::takeLog();

    std::vector<FileOp> ops;
    std::size_t written = 0;
    for (const auto& r : log) {
        EXPECT_EQ(r.error, 0) << platform::fileOpName(r.op);
        if (r.op == FileOp::Write) {
            EXPECT_EQ(r.path, temp_);
            written += r.bytes;
            // How many calls the data takes is not fixed, so a run of writes is listed once. The
            // bytes are added before this skip, or later pieces would be lost from the total.
            if (!ops.empty() && ops.back() == FileOp::Write) continue;
        }
        ops.push_back(r.op);
    }
    // The order carries the guarantee. The data is synced before the rename, so the target's name
    // never leads to content that may not be on disk; the folder is synced last, to make the
    // rename itself last.
    EXPECT_EQ(ops, (std::vector<FileOp>{FileOp::Open, FileOp::Write, FileOp::Sync, FileOp::Close, FileOp::Rename,
                                        FileOp::SyncFolder}));
    EXPECT_EQ(written, newBytes_.size());
    EXPECT_EQ(log.front().path, temp_);
    // The entry before the last is the rename, the one with both a source and a destination.
    EXPECT_EQ(log[log.size() - 2].path, temp_);
    EXPECT_EQ(log[log.size() - 2].to, target_);
    EXPECT_EQ(log.back().path, writable().string());
    EXPECT_EQ(FileHook::syncCount(), syncs + 2) << "the file and its folder, counted and not done";
    EXPECT_EQ(Files::readFile(target_), newBytes_);
}

TEST_F(DurableWriteTest, PartialWritesAndInterruptionsAreWrittenThrough) {
    // At most 1000 bytes a call, so 4096 bytes take four full pieces and one of 96, each
    // interrupted once before it lands.
    FileHook::splitWrites(1000, true);
    FileHook::startLog();
    ASSERT_TRUE(Files::writeFile(target_, newBytes_));
    std::size_t landed = 0, interrupted = 0;
    for (const auto& r : FileHook::takeLog()) {
        if (r.op != FileOp::Write) continue;
        EXPECT_LE(r.bytes, 1000u);
        landed += r.bytes;
        interrupted += r.error == EINTR;
    }
    EXPECT_EQ(landed, newBytes_.size());
    EXPECT_EQ(interrupted, 5u) << "each of the five calls was interrupted once";
    EXPECT_EQ(Files::readFile(target_), newBytes_);
}

TEST_F(DurableWriteTest, EachFailedStepIsReportedAndOnlyTheFolderSyncKeepsTheNewFile) {
    struct Case {
        FileFault fault;
        FileOp reported;
    };
    // The 4095 case fails one byte short of the full 4096, when the temporary looks almost
    // complete.
    const Case cases[] = {
        {{FileOp::Open, 0, 0, EACCES}, FileOp::Open},     {{FileOp::Write, 0, 0, ENOSPC}, FileOp::Write},
        {{FileOp::Write, 0, 4095, EIO}, FileOp::Write},   {{FileOp::Sync, 0, 0, EIO}, FileOp::Sync},
        {{FileOp::Close, 0, 0, EIO}, FileOp::Close},      {{FileOp::Rename, 0, 0, EXDEV}, FileOp::Rename},
        {{FileOp::SyncFolder, 0, 0, EIO}, FileOp::SyncFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(platform::fileOpName(c.fault.op)) + " after " + std::to_string(c.fault.afterBytes));
        // Puts the old content back, as the last case leaves the new file in place. It runs before
        // arming, so the fault meets only the write under test.
        ASSERT_TRUE(Files::writeFile(target_, oldBytes_));
        FileHook::arm(c.fault);
        auto result = Files::writeFile(target_, newBytes_);
        EXPECT_TRUE(FileHook::fired());
        FileHook::disarm();
        EXPECT_FALSE(result);
        EXPECT_EQ(result.failedAt, c.reported);
        EXPECT_EQ(result.error, c.fault.error);
        // The folder sync comes after the rename, so when it fails the new content already stands
        // under the target's name. Any earlier failure leaves the old file.
        EXPECT_EQ(result.replaced(), c.reported == FileOp::SyncFolder);
        EXPECT_EQ(Files::readFile(target_), result.replaced() ? newBytes_ : oldBytes_);
        // No temporary stays behind: it was either removed after the failure or renamed to the
        // target.
        EXPECT_FALSE(Files::exists(temp_));
    }
}

TEST_F(DurableWriteTest, AStoppedWriteLeavesItsTemporaryAsFarAsWrittenAndNothingElseRuns) {
    FileHook::startLog();
    // An error of 0 makes this a stop and not a failed call: 1500 bytes land, then the hook acts
    // as if the process had died.
    FileHook::arm({FileOp::Write, 0, 1500, 0});
    EXPECT_FALSE(Files::writeFile(target_, newBytes_));
    EXPECT_TRUE(FileHook::stopped());
    EXPECT_FALSE(Files::writeFile(target_ + "2", newBytes_)) << "a stopped process writes nothing more";
    auto log = FileHook::takeLog();
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(log.back().stopped);
    // A failed write removes its temporary, but a dead process could not, so a removal here would
    // make the staged crash untrue.
    for (const auto& r : log) EXPECT_NE(r.op, FileOp::Remove) << "no clean-up after a stop";
    // Lifts the stop, so the checks below see what a restarted program would find.
    FileHook::disarm();

    EXPECT_EQ(Files::readFile(temp_), platform::Bytes(newBytes_.begin(), newBytes_.begin() + 1500));
    EXPECT_EQ(Files::readFile(target_), oldBytes_);
    EXPECT_FALSE(Files::exists(target_ + "2"));
    ASSERT_TRUE(Files::writeFile(target_, newBytes_)) << "the next write replaces the temporary";
    EXPECT_EQ(Files::readFile(target_), newBytes_);
    EXPECT_FALSE(Files::exists(temp_));
}

// Every offset of a 4 KB write and every step, as a stop, ENOSPC and EIO.
TEST_F(DurableWriteTest, A4KWriteSurvivesAFaultAtEveryOffsetAndStep) {
    // Gives a missing file a text of its own, so it is not mistaken for an empty one.
    auto text = [](const std::optional<platform::Bytes>& b) {
        return b ? std::string(reinterpret_cast<const char*>(b->data()), b->size()) : std::string("<none>");
    };
    // The helper gets the save and the read-back as callbacks, so it can repeat both without
    // knowing the file.
    EXPECT_TRUE(testing_support::saveSurvivesFaults(
        {[&] { return bool(Files::writeFile(target_, newBytes_)); }, [&] { return text(Files::readFile(target_)); }, {}}));
}

TEST_F(DurableWriteTest, ReadsAndFolderChangesGoThroughTheLog) {
    FileHook::startLog();
    EXPECT_TRUE(Files::makeDirs(writable() / "pic"));
    EXPECT_TRUE(Files::exists(target_));
    EXPECT_EQ(Files::readFile(target_)->size(), oldBytes_.size());
    EXPECT_TRUE(Files::removeFile(target_));
    FileHook::arm({FileOp::Read, 0, 0, EIO});
    // The failed read is logged too, with 0 bytes, which makes the last entry expected below.
    EXPECT_FALSE(Files::readFile(writable() / "pic").has_value());
    FileHook::disarm();
    std::vector<std::pair<FileOp, std::size_t>> seen;
    for (const auto& r : FileHook::takeLog()) seen.emplace_back(r.op, r.bytes);
    EXPECT_EQ(seen, (std::vector<std::pair<FileOp, std::size_t>>{
                        {FileOp::MakeDirs, 0}, {FileOp::Exists, 0}, {FileOp::Read, 1000}, {FileOp::Remove, 0},
                        {FileOp::Read, 0}}));
}

}  // namespace

namespace {

// The state a saving child writes in its n-th save: its number, then bytes
// that follow from it, 4 KB in all.
platform::Bytes killState(unsigned n) {
    std::string head = "n=" + std::to_string(n) + ";";
    platform::Bytes bytes = pattern(4096, std::uint8_t(n));
    // The head overwrites the first bytes in place, so the size stays 4096. It is also what tells
    // states 1 and 257 apart, as their seeds are equal after the cut to eight bits.
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}

// The number of the saved state the bytes are, or nullopt when they are none.
std::optional<unsigned> savedStateOf(const std::optional<platform::Bytes>& bytes) {
    // The size is checked before the first two bytes are looked at, so an empty or tiny file is
    // refused and not read past its end.
    if (!bytes || bytes->size() < 3 || (*bytes)[0] != 'n' || (*bytes)[1] != '=') return std::nullopt;
    unsigned n = 0;
    // Reads the digits up to the semicolon, "n=12;" giving 1 and then 12. Other characters are not
    // refused here, since the full comparison below turns down whatever number they make.
    for (std::size_t i = 2; i < bytes->size() && (*bytes)[i] != ';'; ++i) n = n * 10 + unsigned((*bytes)[i] - '0');
    if (killState(n) != *bytes) return std::nullopt;
    return n;
}

// Saves the next states for ever; tells the parent after the first one is
// down. Bounded in case the parent is gone.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& target, int ready) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Goes on from the number already in the file, or from 0 without one, so the numbers keep
    // growing from child to child.
    unsigned n = savedStateOf(Files::readFile(target)).value_or(0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool told = false;
    while (std::chrono::steady_clock::now() < end) {
        // _exit skips the exit handlers and buffered output copied from the parent, which the test
        // program must run and flush itself.
        if (!Files::writeFile(target, killState(++n))) ::_exit(2);
        // Repeated until the byte is out, then never again, so the saver cannot block on a full
        // pipe.
        if (!told) told = ::write(ready, "r", 1) == 1;
    }
    ::_exit(3);
}

// A real folder, real syncs, no hook: a child saving in a loop is killed at
// random moments, and each time the file is one of the states it saved.
TEST(DurableWriteKillTest, AKilledSaverLeavesOneOfItsSavedStates) {
    testing_support::TempDir dir(testing_support::TempDir::Storage::Disk);
    FileHook::reset();
    const auto target = dir.path() / "data3.bin";
    // A fixed seed repeats the same delays in each run, though where a kill lands still depends on
    // scheduling.
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    // Below the first state, which is 1, so the first round passes the same check as the others.
    unsigned last = 0;
    for (int kill = 0; kill < 50; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            // Does not return, so the child never runs on into the parent's loop and checks.
            saveUntilKilled(target, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        pollfd ready{pipeFds[0], POLLIN, 0};
        // Waits up to ten seconds for the first save. The parent has closed its own write end, so
        // a child that dies early ends the wait by hanging up; that also counts as started here,
        // and the exit status below tells it apart.
        bool started = ::poll(&ready, 1, 10000) == 1;
        ::close(pipeFds[0]);
        if (started) ::usleep(useconds_t(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits for the child before any check on it can leave the test, so no process is left
        // over and nobody is writing when the file is read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the child never finished its first save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;

        auto n = savedStateOf(Files::readFile(target));
        ASSERT_TRUE(n.has_value()) << "the file is not a saved state";
        // Strictly greater, because the child reports only after saving a number above the one it
        // found: with 7 in the file, at least 8 must be there now.
        EXPECT_GT(*n, last) << "each child finished at least one save";
        last = *n;
    }
}

}  // namespace
