// The host program as a user meets it: its exit status and what it prints
// for good and bad command lines and for a start-up that stops.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/price_table.h"

namespace {

namespace fs = std::filesystem;

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) out.push_back(line);
    return out;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) /
                ("qv_host_test_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Runs the host with the arguments (quoted for the shell by the caller).
    HostRun host(const std::string& args) const {
        const fs::path out = root_ / "stdout.txt";
        const fs::path err = root_ / "stderr.txt";
        const std::string command =
            std::string("'") + QV_HOST_BINARY + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int raw = std::system(command.c_str());
        HostRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }
    std::string quoted(const fs::path& p) const { return "'" + p.string() + "'"; }
    // Folders of their own for a run, so that nothing is left from another.
    std::string folders() const {
        return "--frames 5 --assets " + quoted(root_ / "assets") + " --writable " + quoted(root_ / "writable");
    }

    fs::path root_;
};

TEST_F(HostTest, HelpPrintsTheUsageAndSucceeds) {
    const HostRun r = host("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: qv_host", 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
}

// Every line on standard error is an error of the app or the host's own.
void expectOnlyErrorLines(const std::string& err, const char* name) {
    for (const std::string& line : lines(err))
        EXPECT_TRUE(line.rfind("E/", 0) == 0 || line.rfind("qv_host: ", 0) == 0) << name << ": " << line;
}

TEST_F(HostTest, AFreshRunSucceedsAndShowsOnlyErrorsWithoutVerbose) {
    const HostRun r = host(folders());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("launch: done"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("  "), std::string::npos) << r.out;  // no launch steps
    expectOnlyErrorLines(r.err, "fresh");
    EXPECT_TRUE(fs::is_directory(root_ / "writable"));  // made for the run
    const HostRun v = host(folders() + " --verbose");
    EXPECT_EQ(v.status, 0) << v.err;
    EXPECT_NE(v.out.find("\n  "), std::string::npos) << v.out;  // the launch steps
}

TEST_F(HostTest, BadCommandLinesAreRefusedWithStatusTwo) {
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
    };
    for (const Case& c : cases) {
        const HostRun r = host(c.args);
        EXPECT_EQ(r.status, 2) << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        const auto errLines = lines(r.err);
        ASSERT_EQ(errLines.size(), 1u) << c.name << ": " << r.err;
        if (c.named.empty())
            EXPECT_EQ(errLines[0].rfind("usage: qv_host", 0), 0u) << c.name;
        else
            EXPECT_NE(errLines[0].find(c.named), std::string::npos) << c.name << ": " << errLines[0];
    }
    EXPECT_FALSE(fs::exists(root_ / "no"));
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
        writeFile(root_ / "assets" / "rom" / "seq_2_zem.bin", c.table);
        for (const char* verbose : {"", " --verbose"}) {
            const HostRun r = host(folders() + verbose);
            EXPECT_EQ(r.status, 1) << c.name << verbose;
            EXPECT_NE(r.err.find(c.reason), std::string::npos) << c.name << verbose << ": " << r.err;
            EXPECT_NE(r.err.find("start-up stops"), std::string::npos) << c.name << verbose;
            EXPECT_EQ(r.out.find("frames:"), std::string::npos) << c.name << verbose;
            if (!*verbose) expectOnlyErrorLines(r.err, c.name);
        }
    }
}

TEST_F(HostTest, WithoutAssetsItRunsTheLogoAndTheTitleOnItsBuiltInSet) {
    const HostRun r = host("--frames 400 --assets " + quoted(root_ / "assets") + " --writable " +
                           quoted(root_ / "writable"));
    EXPECT_EQ(r.status, 0) << r.err;
    const std::size_t logo = r.out.find("running layer LogoLayer"), title = r.out.find("running layer LogoTitle");
    ASSERT_NE(logo, std::string::npos) << r.out;
    ASSERT_NE(title, std::string::npos) << r.out;
    EXPECT_LT(logo, title);
    expectOnlyErrorLines(r.err, "built-in set");
}

// A packaged set is used as it is: without the arcade images the boot stops
// on the logo, naming the first image it could not read.
TEST_F(HostTest, APackagedSetWithoutItsArcadeImagesStopsAtTheBoot) {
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

}  // namespace
