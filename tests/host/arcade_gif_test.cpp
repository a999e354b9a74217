// The host's animated arcade picture: frames turned upright with their exact
// colours, every N-th upload, the delay each frame stands for, a frame of
// many colours cut to 3-3-2 bits, a failure reported once; and a host run
// that plays a copy into one.
#include "host/arcade_gif.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Holds a decoded GIF for the tests and owns the giflib handle, which the destructor closes. It is
// passed by reference, since a copy would close the same handle a second time.
struct Decoded {
    int width = 0, height = 0, frames = 0;
    std::vector<int> delays;
    GifFileType* gif = nullptr;
    ~Decoded() {
        int e = 0;
        if (gif) DGifCloseFile(gif, &e);
    }
    // Colour at (x, y) of a frame, 0xRRGGBB.
    std::uint32_t at(int frame, int x, int y) const {
        const SavedImage& img = gif->SavedImages[frame];
        // A frame's own colour table goes before the file's shared one, as the GIF format has it.
        const ColorMapObject* map = img.ImageDesc.ColorMap ? img.ImageDesc.ColorMap : gif->SColorMap;
        // Pixels are palette indexes stored row by row. Neither the frame number nor x and y are
        // checked, so they must lie inside the frame.
        const GifColorType c = map->Colors[img.RasterBits[y * img.ImageDesc.Width + x]];
        return std::uint32_t(c.Red) << 16 | std::uint32_t(c.Green) << 8 | c.Blue;
    }
};

bool decode(const fs::path& file, Decoded& d) {
    int error = 0;
    d.gif = DGifOpenFileName(file.c_str(), &error);
    // The handle is already in `d` when this fails, so the destructor still closes it. DGifSlurp
    // reads the whole file, and ImageCount and SavedImages are complete only after it.
    if (!d.gif || DGifSlurp(d.gif) == GIF_ERROR) return false;
    d.width = d.gif->SWidth, d.height = d.gif->SHeight, d.frames = d.gif->ImageCount;
    for (int i = 0; i < d.frames; ++i) {
        // Zeroed, so a frame without a control block counts as having a delay of 0.
        GraphicsControlBlock gcb{};
        DGifSavedExtensionToGCB(d.gif, i, &gcb);
        d.delays.push_back(gcb.DelayTime);
    }
    return true;
}

fs::path tempFolder(const char* what) {
    // The process id keeps runs that go on side by side out of each other's folder; leftovers
    // under the same name are removed first.
    const fs::path dir = fs::path(::testing::TempDir()) / (std::string("qv_gif_") + what + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(ArcadeGifTest, EveryNthUploadUprightWithItsColoursAndDelay) {
    const fs::path dir = tempFolder("every");
    // A 3 x 2 upload: pixel (c, r) holds red 40c, green 40r, and the upload's number in blue.
    const int w = 3, h = 2;
    std::vector<std::uint32_t> up(w * h);
    {
        ArcadeGif gif((dir / "a.gif").string(), 2);
        for (int n = 1; n <= 5; ++n) {
            // Uploads have red in the lowest byte and blue in the third, the reverse of what at()
            // returns. Pixel (2, 1) of upload 4 is 80 | 40 << 8 | 4 << 16 = 0x042850, and at()
            // should give 0x502804 for it.
            for (int r = 0; r < h; ++r)
                for (int c = 0; c < w; ++c)
                    up[r * w + c] = std::uint32_t(40 * c) | std::uint32_t(40 * r) << 8 | std::uint32_t(n) << 16;
            gif.upload(up.data(), w, h);
        }
        EXPECT_EQ(gif.uploads(), 5);
        // Uploads 2 and 4 are written; the fifth is counted but starts a pair that is never
        // filled.
        EXPECT_EQ(gif.written(), 2);
        EXPECT_TRUE(gif.finish());
    }
    Decoded d;
    ASSERT_TRUE(decode(dir / "a.gif", d));
    // The quarter turn swaps the sides: 3 x 2 becomes 2 x 3.
    EXPECT_EQ(d.width, h);
    EXPECT_EQ(d.height, w);
    ASSERT_EQ(d.frames, 2);
    for (int f = 0; f < 2; ++f) {
        // GIF delays are whole hundredths of a second: 2/60 s is 3.33 hundredths, stored as 3.
        EXPECT_EQ(d.delays[f], 3) << "two sixtieths of a second";
        // Picture (x, y) comes from upload row x, column w - 1 - y. The top left pixel is row 0,
        // column 2, so its red is 80; blue is 2 in the first frame and 4 in the second, which
        // proves which uploads were kept.
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < h; ++x)
                EXPECT_EQ(d.at(f, x, y), std::uint32_t(40 * (w - 1 - y)) << 16 | std::uint32_t(40 * x) << 8 |
                                             std::uint32_t(2 * (f + 1)))
                    << "frame " << f << " at " << x << "," << y << ": upload row x, column " << w - 1 - y;
    }
    fs::remove_all(dir);
}

TEST(ArcadeGifTest, AFrameOfManyColoursIsCutToThreeThreeTwoBits) {
    const fs::path dir = tempFolder("many");
    const int w = 32, h = 16;  // 512 colours
    std::vector<std::uint32_t> up(w * h);
    // Red runs through 256 values and blue is 0 or 1, which makes 512 different colours, twice
    // what a GIF colour table can hold.
    for (int i = 0; i < w * h; ++i) up[i] = std::uint32_t(i & 0xFF) | 0xE0u << 8 | std::uint32_t(i >> 8) << 16;
    {
        ArcadeGif gif((dir / "m.gif").string(), 1);
        gif.upload(up.data(), w, h);
        EXPECT_TRUE(gif.finish());
    }
    Decoded d;
    ASSERT_TRUE(decode(dir / "m.gif", d));
    ASSERT_EQ(d.frames, 1);
    // Upright (0, w - 1) is upload (row 0, column 0): red 0, green 0xE0, blue 0.
    EXPECT_EQ(d.at(0, 0, w - 1), 0x00FF00u) << "green's top three bits all set";
    // Upload pixel 255 (row 7, column 31): red 255 -> 7 of 7.
    EXPECT_EQ(d.at(0, 7, 0) >> 16, 0xFFu);
    fs::remove_all(dir);
}

TEST(ArcadeGifTest, AFileThatCannotBeMadeIsReportedOnce) {
    std::vector<std::uint32_t> up(4, 0xFF112233u);
    ArcadeGif lost("/nonexistent/folder/x.gif", 1);
    ::testing::internal::CaptureStderr();
    lost.upload(up.data(), 2, 2);
    // The second upload meets the same failure and must stay silent.
    lost.upload(up.data(), 2, 2);
    EXPECT_FALSE(lost.finish());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(lost.written(), 0);
    EXPECT_EQ(err.find("qv_host: --arcade-gif /nonexistent/folder/x.gif"), 0u) << err;
    // The search starts at 1 to pass over the message already found at 0.
    EXPECT_EQ(err.find("qv_host:", 1), std::string::npos) << "reported once: " << err;
    // The folder is just as absent, but without an upload no file is needed, so finish() succeeds.
    ArcadeGif none("/nonexistent/folder/y.gif", 1);
    EXPECT_TRUE(none.finish()) << "nothing uploaded, nothing to write";
}

TEST(ArcadeGifTest, HostPlaysACopyIntoOneAnimation) {
    const fs::path root = tempFolder("host");
    fs::create_directories(root / "assets");
    // Paths are in single quotes because the shell splits the command. The out folder is not made
    // here, so the host has to create it.
    const std::string command = std::string("'") + QV_HOST_BINARY + "' --frames 600 --assets '" +
                                (root / "assets").string() + "' --writable '" + (root / "writable").string() +
                                "' --play 2 --arcade-gif '" + (root / "out" / "play.gif").string() +
                                "' --arcade-png-every 30 > '" + (root / "out.txt").string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    // An exit status means something only if the process ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    Decoded d;
    ASSERT_TRUE(decode(root / "out" / "play.gif", d));
    EXPECT_GT(d.frames, 1);
    EXPECT_EQ(d.width, 224);
    EXPECT_EQ(d.height, 320);
    // The interval given for the PNGs also sets the GIF's: 30/60 s is 50 hundredths.
    EXPECT_EQ(d.delays[0], 50) << "thirty sixtieths";
    fs::remove_all(root);
}

}  // namespace
