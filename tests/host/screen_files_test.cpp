// The host's screen pictures: one at each change of scene or top layer,
// named by frame and class, more with --screens-every, and the option's
// refusals.
#include "host/screen_files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "host/png_io.h"

namespace {

namespace fs = std::filesystem;

// Returns the exit status, or -1 if the host did not exit normally. The output is thrown away, so
// these tests judge by the status and the files alone.
int runHost(const std::string& args) {
    const int raw = std::system((std::string("'") + QV_HOST_BINARY + "' " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The frame is filled up with zeros to six digits, and a longer one is kept whole: 1 gives 000001
// and 1234567 stays. Without a class the name says none.
TEST(ScreenFilesTest, NamesCarryTheFrameAndTheTopLayersClass) {
    EXPECT_EQ(ScreenFiles::fileName(1, "LogoLayer"), "screen_000001_LogoLayer.png");
    EXPECT_EQ(ScreenFiles::fileName(1234567, ""), "screen_1234567_none.png");
}

TEST(ScreenFilesTest, TheHostWritesTheLogoAndTheTitleAndEveryNthFrame) {
    const fs::path root = fs::path(::testing::TempDir()) / ("qv_screens_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "assets");
    // Ends inside an open quote: each call adds its folder and the closing quote.
    const std::string common = "--frames 300 --assets '" + (root / "assets").string() + "' --writable '" +
                               (root / "writable").string() + "' --screens '";
    ASSERT_EQ(runHost(common + (root / "changes").string() + "'"), 0);
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(root / "changes")) names.insert(e.path().filename().string());
    ASSERT_FALSE(names.empty());
    // The set sorts by name, and as the frames have leading zeros the first name is that of the
    // earliest picture.
    EXPECT_EQ(*names.begin(), "screen_000001_LogoLayer.png");
    bool title = false;
    for (const std::string& n : names) title = title || n.find("_LogoTitle.png") != std::string::npos;
    EXPECT_TRUE(title) << "the title's picture when it came";

    PngImage logo;
    std::string error;
    ASSERT_TRUE(PngRead((root / "changes" / "screen_000001_LogoLayer.png").string(), logo, error)) << error;
    EXPECT_EQ(logo.width, 720);
    EXPECT_EQ(logo.height, 1280);
    bool varied = false;
    // Compares the red byte of each pixel with the first pixel's and stops at the first
    // difference.
    for (std::size_t i = 4; i < logo.rgba.size() && !varied; i += 4) varied = logo.rgba[i] != logo.rgba[0];
    EXPECT_TRUE(varied) << "the logo's placeholder shows";

    ASSERT_EQ(runHost(common + (root / "every").string() + "' --screens-every 100"), 0);
    // The logo is still the top layer at frames 100 and 200, so these pictures come from the step
    // and not from a change.
    for (const char* n : {"screen_000100_LogoLayer.png", "screen_000200_LogoLayer.png"})
        EXPECT_TRUE(fs::exists(root / "every" / n)) << n;
    // The same run with a step must give more pictures than the changes alone did.
    EXPECT_GT(std::distance(fs::directory_iterator(root / "every"), fs::directory_iterator{}),
              std::ptrdiff_t(names.size()));
    fs::remove_all(root);
}

TEST(ScreenFilesTest, TheStepNeedsAFolderAndANumber) {
    // Three refusals: a step without a folder, a step of 0, and --screens without its value.
    EXPECT_NE(runHost("--screens-every 10"), 0) << "without --screens";
    EXPECT_NE(runHost("--screens /tmp/x --screens-every 0"), 0);
    EXPECT_NE(runHost("--screens"), 0);
}

}  // namespace
