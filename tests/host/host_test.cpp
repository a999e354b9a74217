// The host program as a user meets it: its exit status and what it prints
// for good and bad command lines and for a start-up that stops.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/keys.h"
#include "app/core/price_table.h"
#include "host/builtin_assets.h"
#include "host/stage_images.h"
#include "platform/base/files.h"
#include "support/stage_assets.h"
#include "support/stage_run_3.h"

namespace {

namespace fs = std::filesystem;

// One finished run as host() fills it in. A status of -1 stands for a run that did not end by a
// normal exit, which no expected status matches.
struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the bytes unchanged, as assets are binary. A file that cannot be opened gives an empty
// string, not an error; the damaged stage test relies on that to see that the written set has no
// such stage.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A final newline adds no empty last line: "a\nb\n" gives two lines and an empty text gives none.
// Blank lines in between are kept, so the line counts checked below include them.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) out.push_back(line);
    return out;
}

// The folders are made first because ofstream does not make them. The stream is a temporary that
// closes at the end of the statement, so the bytes are on file before a host run starts. Existing
// content is replaced.
void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name together keep tests apart, also when several
        // processes share the temporary folder. The removal clears what an earlier process with
        // the same id may have left.
        root_ = fs::path(::testing::TempDir()) /
                ("qv_host_test_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs the host with the arguments (quoted for the shell by the caller).
    HostRun host(const std::string& args) const {
        // Both files are reused by each call in a test: the shell's > empties them before the run,
        // and their text is copied into the HostRun before the next call can overwrite it.
        const fs::path out = root_ / "stdout.txt";
        const fs::path err = root_ / "stderr.txt";
        const std::string command =
            std::string("'") + QV_HOST_BINARY + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        HostRun r;
        // The value from system() is a wait status, not an exit code: an exit with 2 has to be
        // unpacked before it equals 2.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }
    std::string quoted(const fs::path& p) const { return "'" + p.string() + "'"; }
    // Folders of their own for a run, so that nothing is left from another.
    std::string folders() const {
        // There is no space at the end, so callers start what they append with one, as in "
        // --verbose".
        return "--frames 5 --assets " + quoted(root_ / "assets") + " --writable " + quoted(root_ / "writable");
    }

    fs::path root_;
};

TEST_F(HostTest, HelpPrintsTheUsageAndSucceeds) {
    const HostRun r = host("--help");
    EXPECT_EQ(r.status, 0);
    // rfind with position 0 can match only at the start, so this is a "starts with" check.
    EXPECT_EQ(r.out.rfind("usage: qv_host", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
}

// Every line on standard error is an error of the app or the host's own.
void expectOnlyErrorLines(const std::string& err, const char* name) {
    // An empty text passes, as there is no line to check; tests that need an error look for its
    // words separately.
    for (const std::string& line : lines(err))
        EXPECT_TRUE(line.rfind("E/", 0) == 0 || line.rfind("qv_host: ", 0) == 0) << name << ": " << line;
}

TEST_F(HostTest, AFreshRunSucceedsAndShowsOnlyErrorsWithoutVerbose) {
    const HostRun r = host(folders());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("launch: done"), std::string::npos) << r.out;
    // Any two spaces in a row fail the quiet run, wherever they stand; the verbose run below must
    // have them at the start of a line.
    EXPECT_EQ(r.out.find("  "), std::string::npos) << r.out;  // no launch steps
    expectOnlyErrorLines(r.err, "fresh");
    EXPECT_TRUE(fs::is_directory(root_ / "writable"));  // made for the run
    const HostRun v = host(folders() + " --verbose");
    EXPECT_EQ(v.status, 0) << v.err;
    EXPECT_NE(v.out.find("\n  "), std::string::npos) << v.out;  // the launch steps
}

TEST_F(HostTest, BadCommandLinesAreRefusedWithStatusTwo) {
    // This plain file serves two ways: given as a folder it is of the wrong kind, and a folder
    // below it cannot be made.
    writeFile(root_ / "a_file", "x");
    struct Case {
        const char* name;
        std::string args;
        std::string named;  // what the single line must name; empty: the usage
    };
    const std::string missing = (root_ / "no" / "such" / "folder").string();
    const std::string underFile = (root_ / "a_file" / "sub").string();
    const std::vector<Case> cases = {
        {"assets missing", "--assets " + quoted(missing), missing},
        {"assets a file", "--assets " + quoted(root_ / "a_file"), (root_ / "a_file").string()},
        {"writable cannot be made", "--writable " + quoted(underFile), underFile},
        {"unknown option", "--fast", ""},
        {"frames not a number", "--frames ten", ""},
        {"value missing", "--assets", ""},
        {"stage 0", "--stage 0", ""},
        {"stage not a number", "--stage two", ""},
        {"play and stage", "--play 3 --stage 2", ""},
        {"plane without a stage", "--plane 10", ""},
        {"input without a stage", "--input " + quoted(root_ / "a_file"), ""},
        {"write-assets with a stage", "--write-assets " + quoted(root_ / "set") + " --stage 2", ""},
        {"write-assets cannot be made", "--write-assets " + quoted(underFile), underFile},
        {"plane no plane has", "--stage 2 --plane 7", "--plane 7"},
        {"input missing", "--stage 2 --input " + quoted(missing), missing},
    };
    // A refusal means status 2, nothing on standard output and exactly one line on standard error.
    // That line is the usage when the form of the command line is wrong, or names the path or
    // plane that cannot be used.
    for (const Case& c : cases) {
        const HostRun r = host(c.args);
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        const auto errLines = lines(r.err);
        // Asserted because errLines[0] is read next, which an empty list does not have.
        ASSERT_EQ(errLines.size(), 1u) << c.name << ": " << r.err;
        if (c.named.empty())
            EXPECT_EQ(errLines[0].rfind("usage: qv_host", 0), 0u) << c.name;
        else
            EXPECT_NE(errLines[0].find(c.named), std::string::npos) << c.name << ": " << errLines[0];
    }
    // A refusal leaves nothing behind: the missing assets folder is not made, and neither is the
    // set when --write-assets comes with --stage.
    EXPECT_FALSE(fs::exists(root_ / "no"));
    EXPECT_FALSE(fs::exists(root_ / "set"));
}

TEST_F(HostTest, ABadTouchScriptIsRefusedNamingItsLine) {
    struct Case {
        const char* script;
        const char* reason;
    };
    const Case cases[] = {
        {"5 tap 1 2\n", "line 1: unknown action \"tap\""},
        {"x down 1 2\n", "line 1: frame x is not a number from 1"},
        {"0 down 1 2\n", "line 1: frame 0 is not a number from 1"},
        {"5 down 1\n", "line 1: not \"FRAME down|move|up X Y\""},
        {"5 down 1 2 3\n", "line 1: not \"FRAME down|move|up X Y\""},
        {"5 down a 2\n", "line 1: x a is not a number"},
        {"5 down 1 2y\n", "line 1: y 2y is not a number"},
        {"9 down 1 2\n5 up 1 2\n", "line 2: frame 5 comes before the line above"},
        {"# a comment\n\n5 down 1 2\n6 move nan 2\n", "line 4: x nan is not a number"},
    };
    const fs::path file = root_ / "touches.txt";
    for (const Case& c : cases) {
        writeFile(file, c.script);
        const HostRun r = host(folders() + " --stage 2 --input " + quoted(file));
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_EQ(r.out, "") << c.script;
        // The whole text is compared, so a second message or a missing newline fails too.
        EXPECT_EQ(r.err, "qv_host: --input " + file.string() + ": " + c.reason + "\n") << c.script;
    }
}

TEST_F(HostTest, AStoppedStartUpGivesItsReasonAndStatusOne) {
    struct Case {
        const char* name;
        std::string table;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"damaged", std::string(672, '\x5a'), "price table rom/seq_2_zem.bin: cannot be deciphered"},
        {"cut short", std::string(5, '\x01'), "price table rom/seq_2_zem.bin"},
    };
    for (const Case& c : cases) {
        // The same path is written for each case, so a run sees only the current case's table.
        writeFile(root_ / "assets" / "rom" / "seq_2_zem.bin", c.table);
        // The reason has to appear with and without --verbose; the empty string adds no option.
        for (const char* verbose : {"", " --verbose"}) {
            const HostRun r = host(folders() + verbose);
            EXPECT_EQ(r.status, 1) << c.name << verbose;
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.name << verbose << ": " << r.err;
            EXPECT_NE(r.err.find("start-up stops"), std::string::npos) << c.name << verbose;
            EXPECT_EQ(r.out.find("frames:"), std::string::npos) << c.name << verbose;
            // Only the quiet run is held to error lines alone. *verbose is the terminating zero
            // for the empty string, so the condition is true there.
            if (!*verbose) expectOnlyErrorLines(r.err, c.name);
        }
    }
}

TEST_F(HostTest, WithoutAssetsItRunsTheLogoAndTheTitleOnItsBuiltInSet) {
    // The folders are spelled out here because folders() fixes the run at 5 frames, while this
    // test waits for the title.
    const HostRun r = host("--frames 400 --assets " + quoted(root_ / "assets") + " --writable " +
                           quoted(root_ / "writable"));
    EXPECT_EQ(r.status, 0) << r.err;
    const std::size_t logo = r.out.find("running layer LogoLayer"), title = r.out.find("running layer LogoTitle");
    // Both are asserted before their order is compared: a missing title would be npos, the largest
    // value, and would pass as coming after the logo.
    ASSERT_NE(logo, std::string::npos) << r.out;
    ASSERT_NE(title, std::string::npos) << r.out;
    EXPECT_LT(logo, title);
    expectOnlyErrorLines(r.err, "built-in set");
}

// A packaged set is used as it is: without the arcade images the boot stops
// on the logo, naming the first image it could not read.
TEST_F(HostTest, APackagedSetWithoutItsArcadeImagesStopsAtTheBoot) {
    // The keys are built in this process for making the table here; the host is a process of its
    // own and gets just the file.
    buildAllKeys();
    const platform::Bytes table = priceTableAsset({});
    writeFile(root_ / "assets" / "rom" / "seq_2_zem.bin", std::string(table.begin(), table.end()));
    const HostRun r = host("--frames 400 --assets " + quoted(root_ / "assets") + " --writable " +
                           quoted(root_ / "writable"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("arcade image rom/_2_Base0.img: missing or unreadable; start-up stops"), std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("running layer LogoLayer"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("LogoTitle"), std::string::npos) << r.out;
    expectOnlyErrorLines(r.err, "no arcade images");
}

// The set --write-assets writes is the one the host registers, and a run on
// it goes as a run on the built-in set does.
TEST_F(HostTest, WriteAssetsWritesTheBuiltInSetForARunToUse) {
    const fs::path set = root_ / "set";
    const HostRun w = host("--write-assets " + quoted(set));
    ASSERT_EQ(w.status, 0) << w.err;
    EXPECT_EQ(w.err, "");
    auto& files = platform::Files::instance();
    // Files is one instance for the whole process. It is cleared before registering so that the
    // names are those of the built-in set alone, and again after the comparison so that the set is
    // not left for a later test.
    files.clearOverlay();
    registerBuiltinAssets();
    const std::vector<std::string> names = files.registeredAssets();
    // The host prints its own count, compared here with the number of names this process
    // registered.
    EXPECT_EQ(w.out, "wrote " + std::to_string(names.size()) + " assets to " + set.string() + "\n");
    for (const char* name : {"rom/seq_2_zem.bin", "rom/res_3_.bin", "ihd/02_title.plist"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    for (const std::string& name : names) {
        // The optional is checked before it is dereferenced; a name that is registered but cannot
        // be read stops the test.
        const std::optional<platform::Bytes> bytes = files.readAsset(name);
        ASSERT_TRUE(bytes) << name;
        EXPECT_EQ(slurp(set / name), std::string(bytes->begin(), bytes->end())) << name;
    }
    files.clearOverlay();

    const HostRun r = host("--frames 400 --assets " + quoted(set) + " --writable " + quoted(root_ / "writable"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("running layer LogoTitle"), std::string::npos) << r.out;
    expectOnlyErrorLines(r.err, "written set");
}

// "outcome: frames F, score S, lives L, PlayFlags P, GameEnd yes|no" as the last line.
bool outcomeLast(const std::string& out, long* frames = nullptr) {
    const std::vector<std::string> all = lines(out);
    if (all.empty()) return false;
    long f = -1, score = -1, lives = -1, flags = -1;
    // Three letters and the closing zero, which is what %3s can write at most.
    char end[4] = {};
    const int n = std::sscanf(all.back().c_str(), "outcome: frames %ld, score %ld, lives %ld, PlayFlags %ld, GameEnd %3s",
                              &f, &score, &lives, &flags, end);
    if (frames) *frames = f;
    return n == 5 && f >= 0 && score >= 0 && flags >= 0 && (std::string(end) == "yes" || std::string(end) == "no");
}

TEST_F(HostTest, AStageRunReachesPlayAndEndsWithItsOutcome) {
    const fs::path script = root_ / "touches.txt";
    // The frames in a script are play frames: a touch at 1, a move at 30 and a release at 60.
    writeFile(script, "# drag player 1 a little\n1 down 300 200\n30 move 340 220\n60 up 340 220\n");
    const std::string run = "--frames 400 --assets " + quoted(root_ / "assets") + " --writable " +
                            quoted(root_ / "writable") + " --stage " + std::to_string(kGeneratedStage_3_) +
                            " --plane 10 --input " + quoted(script);
    const HostRun r = host(run);
    // Only a refused command line is ruled out here; how the stage went is not judged by the
    // status.
    EXPECT_NE(r.status, 2) << r.err;
    const std::size_t play = r.out.find("running layer MainLayer");
    ASSERT_NE(play, std::string::npos) << r.out;
    long frames = -1;
    EXPECT_TRUE(outcomeLast(r.out, &frames)) << r.out;
    // Counted from the frame the in-play layer first ran, after the title's.
    long title = -1;
    const std::size_t titleAt = r.out.find("running layer LogoTitle");
    ASSERT_NE(titleAt, std::string::npos) << r.out;
    // Searching backwards from the title finds the nearest "frame " before it, the one that gives
    // the title's frame. With 120 there, the outcome must show fewer than 400 - 120 = 280 play
    // frames, as play starts after the title.
    std::sscanf(r.out.c_str() + r.out.rfind("frame ", titleAt), "frame %ld", &title);
    EXPECT_GT(frames, 0) << r.out;
    EXPECT_LT(frames, 400 - title) << r.out;
    // No complaint about the script: play lasted long enough for its last touch at frame 60.
    EXPECT_EQ(r.err.find("of --input"), std::string::npos) << r.err;

    // A script past the run's end is a failed run that says so.
    writeFile(script, "1 down 300 200\n5000 up 300 200\n");
    const HostRun cut = host(run);
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.err.find("qv_host: the run ended before play frame 5000 of --input"), std::string::npos) << cut.err;
}

// A stage definition the host cannot use, or one the arcade reports faults
// in, still plays without a crash; the run then names the fault and fails.
TEST_F(HostTest, ADamagedStageDefinitionIsNamedAndFailsTheRun) {
    const fs::path set = root_ / "set";
    ASSERT_EQ(host("--write-assets " + quoted(set)).status, 0);
    const int number = kGeneratedStage_3_;
    const fs::path file = set / testing_support::stageAssetName(number);
    std::string intact = slurp(file);
    // Without a stage file in the written set, a small definition is made here so that the cases
    // have something intact to cut.
    if (intact.empty()) {
        buildAllKeys();
        const platform::Bytes b = testing_support::stageAssetBytes(
            "{\"stage\": " + std::to_string(number) + ", \"game\": 3, \"hero_list\": {\"plane\": 10}}");
        intact.assign(b.begin(), b.end());
    }
    buildAllKeys();
    // This one is built as a stage asset like any other, but asks for special 99. The fault is
    // therefore reported by the arcade and not as one of the definition, which is why its case
    // expects another reason.
    const platform::Bytes special = testing_support::stageAssetBytes(
        "{\"stage\": " + std::to_string(number) + ", \"game\": 3, \"hero_list\": {\"plane\": 10, \"special\": 99}}");
    char name[32];
    // Gives for example "stage definition 00007 " for stage 7. Inside the loop, name is this text
    // while c.name is the label of the case.
    std::snprintf(name, sizeof name, "stage definition %05d ", number);
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;  // on standard error; empty: no fault of the definition
    };
    // The cuts take the first half and all but the last byte. The intact bytes come last as the
    // counterpart: the same file and command, but no fault of the definition may be named.
    const std::vector<Case> cases = {
        {"cut short", intact.substr(0, intact.size() / 2), name},
        {"cut off one byte", intact.substr(0, intact.size() - 1), name},
        {"empty", "", std::string(name) + "is missing"},
        {"special out of range", std::string(special.begin(), special.end()), "the arcade reported"},
        {"intact", intact, ""},
    };
    for (const Case& c : cases) {
        writeFile(file, c.bytes);
        // Each case has a writable folder named after it, so nothing saved by one run reaches the
        // next. The names hold spaces, which quoted() takes care of.
        const HostRun r = host("--frames 400 --assets " + quoted(set) + " --writable " + quoted(root_ / c.name) +
                               " --stage " + std::to_string(number) + " --plane 10");
        // The outcome line is expected in every case: a damaged definition fails the run but does
        // not keep it from reaching its end.
        EXPECT_TRUE(outcomeLast(r.out)) << c.name << ": " << r.out;
        if (c.reason.empty()) {
            EXPECT_EQ(r.err.find(name), std::string::npos) << c.name << ": " << r.err;
            // For the intact stage the status is not checked.
            continue;
        }
        EXPECT_EQ(r.status, 1) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find("qv_host: " + c.reason), std::string::npos) << c.name << ": " << r.err;
        expectOnlyErrorLines(r.err, c.name);
    }
}

// A ship list entry of copy 3's images that leads outside them: the boot
// rejects the images and names the fault, and the run fails.
TEST_F(HostTest, AShipListEntryOutsideTheImageFailsTheRunNamingIt) {
    const fs::path set = root_ / "set";
    ASSERT_EQ(host("--write-assets " + quoted(set)).status, 0);
    buildAllKeys();
    const platform::Bytes damaged = testing_support::SequenceWithShipOutside3(3);
    // An empty result would mean there is no damaged image to write, and the run below would then
    // test something else.
    ASSERT_FALSE(damaged.empty());
    // Only this file of the complete written set is replaced, so the fault in the run comes from
    // the ship list entry.
    writeFile(set / "rom" / "seq_3_.bin", std::string(damaged.begin(), damaged.end()));
    const HostRun r = host("--frames 400 --assets " + quoted(set) + " --writable " + quoted(root_ / "w") +
                           " --stage " + std::to_string(kGeneratedStage_3_) + " --plane 10");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("ship table entry outside the data images"), std::string::npos) << r.err;
    expectOnlyErrorLines(r.err, "ship outside");
}

}  // namespace
