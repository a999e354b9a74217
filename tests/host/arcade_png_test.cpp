// The host's arcade pictures: turned upright, every N-th upload, a failed
// write reported once; and a host run that plays a stage and writes them.
#include "host/arcade_png.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The picture's pixel (x, y) comes from column w - 1 - y, row x of the upload. Traced for 3 x 2:
// the picture's top left (0, 0) is upload column 2, row 0, so red 2 and green 0; its bottom right
// (1, 2) is column 0, row 1.
TEST(ArcadePngTest, UprightAsTheQuadShowsIt) {
    // A 3 x 2 upload: pixel (c, r) holds red c, green r.
    const int w = 3, h = 2;
    std::vector<std::uint32_t> up(w * h);
    // Red sits in the low byte: column 2, row 1 gives 0x7F000102. The alpha is 0x7F, so the 0xFF
    // expected below can only come from ArcadeUpright.
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) up[r * w + c] = std::uint32_t(c) | std::uint32_t(r) << 8 | 0x7F000000u;
    const PngImage img = ArcadeUpright(up.data(), w, h);
    // The sizes are asserted because the loops below index the pixels by them.
    ASSERT_EQ(img.width, h);
    ASSERT_EQ(img.height, w);
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* px = &img.rgba[(y * img.width + x) * 4];
            EXPECT_EQ(px[0], w - 1 - y) << x << "," << y;  // column 2 - y
            EXPECT_EQ(px[1], x) << x << "," << y;          // row x
            EXPECT_EQ(px[3], 0xFF);                        // opaque
        }
    }
}

TEST(ArcadePngTest, EveryNthUploadAndOneReportOfAFailure) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("qv_arcade_png_every_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<std::uint32_t> up(4 * 2, 0xFF112233u);
    ArcadePng out(dir.string(), 3);
    // Uploads count from 1, so with a step of 3 the third and sixth are written and the seventh is
    // not.
    for (int i = 0; i < 7; ++i) out.upload(up.data(), 4, 2);
    EXPECT_EQ(out.written(), 2);
    EXPECT_TRUE(fs::exists(dir / "arcade_3.png"));
    EXPECT_TRUE(fs::exists(dir / "arcade_6.png"));
    PngImage back;
    std::string error;
    ASSERT_TRUE(PngRead((dir / "arcade_3.png").string(), back, error)) << error;
    EXPECT_EQ(back.width, 2);
    EXPECT_EQ(back.height, 4);

    // Nothing here makes the folder no/such, and with a step of 1 both uploads are due to be
    // written, so both fail.
    ArcadePng lost((dir / "no" / "such").string(), 1);
    ::testing::internal::CaptureStderr();
    lost.upload(up.data(), 4, 2);
    lost.upload(up.data(), 4, 2);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lost.written(), 0);
    // A failed write still counts as an upload, though not as a written picture.
    EXPECT_EQ(lost.uploads(), 2);
    EXPECT_EQ(err.find("qv_host: --arcade-png"), 0u) << err;
    // The search starts at 1 to skip the report already found at 0; a second one would be found
    // here.
    EXPECT_EQ(err.find("qv_host:", 1), std::string::npos) << "reported once: " << err;
    fs::remove_all(dir);
}

TEST(ArcadePngTest, HostPlaysACopyAndWritesItsPictures) {
    const fs::path root = fs::path(::testing::TempDir()) / ("qv_arcade_png_host_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "assets");
    const std::string command = std::string("'") + QV_HOST_BINARY + "' --frames 600 --assets '" +
                                (root / "assets").string() + "' --writable '" + (root / "writable").string() +
                                "' --play 2 --arcade-png '" + (root / "png").string() +
                                "' --arcade-png-every 30 >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    // WEXITSTATUS has a meaning only after a normal exit, so that is asserted first.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    int files = 0, coloured = 0;
    for (const auto& entry : fs::directory_iterator(root / "png")) {
        PngImage img;
        std::string error;
        ASSERT_TRUE(PngRead(entry.path().string(), img, error)) << error;
        EXPECT_EQ(img.width, 224);
        EXPECT_EQ(img.height, 320);
        ++files;
        // Copy 2's generated stage is in view: the ship and the enemy over the back colour.
        std::set<std::uint32_t> colours;
        // Alpha is left out, so pixels that differ only there count as one colour.
        for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4)
            colours.insert(std::uint32_t(img.rgba[i]) | std::uint32_t(img.rgba[i + 1]) << 8 |
                           std::uint32_t(img.rgba[i + 2]) << 16);
        // One picture with at least five colours is enough for the test; the others may be
        // plainer.
        if (colours.size() > 4) ++coloured;
    }
    EXPECT_GT(files, 0);
    EXPECT_GT(coloured, 0) << "every frame is one flat colour";
    fs::remove_all(root);
}

}  // namespace
