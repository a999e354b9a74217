/*
 * Compares a rendered picture with its stored baseline and leaves evidence behind when they
 * disagree. GoldenFrame turns a frame into PNG pixels and passes it to GoldenPicture, which either
 * overwrites the baseline or hands over to GoldenCheck. GoldenCheck tests readability, then size,
 * then pixels, and on each failure it tries to write the actual picture to the output folder.
 * putPixel and PngPixel are inverses, so comparisons and messages use the frame's 32-bit values.
 */
#include "support/golden.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace testing_support {

namespace {

// Just the exact text "1" switches rewriting on; "0", "true" or an empty value compare.
bool updating() {
    const char* v = std::getenv("GOLDEN_UPDATE");
    return v != nullptr && std::string(v) == "1";
}

// Without the variable, paths are relative to the working directory, so the run has to start in
// the source root to find its baselines.
std::string sourceRoot() {
    const char* root = std::getenv("QV_TEST_SOURCE_DIR");
    return root ? root : ".";
}

bool writeWithFolder(const std::string& path, const PngImage& image, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return PngWrite(path, image, error);
}

// The top byte is stored inverted: 0x00112233 becomes the bytes 33 22 11 FF, an opaque pixel.
void putPixel(PngImage& image, int x, int y, std::uint32_t colour) {
    std::uint8_t* p = &image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
    p[0] = std::uint8_t(colour);
    p[1] = std::uint8_t(colour >> 8);
    p[2] = std::uint8_t(colour >> 16);
    p[3] = std::uint8_t(255 - (colour >> 24));
}

// Differing pixels magenta, the rest the baseline at half brightness.
PngImage diffImage(const PngImage& expected, const PngImage& actual) {
    // Both pictures must have the same size, since the baseline's coordinates index the other one
    // unchecked; GoldenCheck rules out a mismatch beforehand.
    PngImage d = expected;
    for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
            std::uint8_t* p = &d.rgba[(std::size_t(y) * std::size_t(d.width) + std::size_t(x)) * 4];
            if (PngPixel(expected, x, y) != PngPixel(actual, x, y)) {
                p[0] = 255, p[1] = 0, p[2] = 255;
            } else {
                p[0] = std::uint8_t(p[0] / 2), p[1] = std::uint8_t(p[1] / 2), p[2] = std::uint8_t(p[2] / 2);
            }
            // Opaque whatever the inputs held, so a pixel that differs in its top byte alone still
            // shows up.
            p[3] = 255;
        }
    }
    return d;
}

}  // namespace

std::string GoldenBaselinePath(const std::string& name) {
    return sourceRoot() + "/tests/golden/" + name + ".png";
}

std::string GoldenOutPath(const std::string& name, const char* suffix) {
    return std::string(QV_GOLDEN_OUT_DIR) + "/" + name + suffix + ".png";
}

PngImage FrameToPng(const bitmap_rgb32& frame) {
    PngImage image;
    image.width = frame.width();
    image.height = frame.height();
    image.rgba.resize(std::size_t(image.width) * std::size_t(image.height) * 4);
    // pix takes the row first, putPixel the column first.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) putPixel(image, x, y, frame.pix<std::uint32_t>(y, x));
    return image;
}

std::uint32_t PngPixel(const PngImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(255 - p[3]) << 24;
}

::testing::AssertionResult GoldenFrame(const std::string& name, const bitmap_rgb32& frame) {
    return GoldenPicture(name, FrameToPng(frame));
}

::testing::AssertionResult GoldenPicture(const std::string& name, const PngImage& actual) {
    if (!updating()) return GoldenCheck(name, actual);
    std::string error;
    if (!writeWithFolder(GoldenBaselinePath(name), actual, error))
        return ::testing::AssertionFailure() << "cannot write the baseline: " << error;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult GoldenCheck(const std::string& name, const PngImage& actual) {
    const std::string baseline = GoldenBaselinePath(name);
    std::string error;
    const std::string actualPath = GoldenOutPath(name, ".actual");
    PngImage expected;
    if (!PngRead(baseline, expected, error)) {
        // A separate string for the write, because the message below still needs the reason the
        // read failed.
        std::string ignored;
        writeWithFolder(actualPath, actual, ignored);
        return ::testing::AssertionFailure()
               << "no baseline " << baseline << " (" << error << "); the frame is in " << actualPath
               << "; GOLDEN_UPDATE=1 writes the baseline";
    }
    if (expected.width != actual.width || expected.height != actual.height) {
        writeWithFolder(actualPath, actual, error);
        return ::testing::AssertionFailure()
               << baseline << ": the baseline is " << expected.width << " x " << expected.height << ", the frame "
               << actual.width << " x " << actual.height << "; the frame is in " << actualPath;
    }
    long differing = 0;
    int fx = -1, fy = -1;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (PngPixel(expected, x, y) == PngPixel(actual, x, y)) continue;
            // Keeps the first mismatch by y, then x; the starting -1 values never reach the
            // message, as a count of zero returns success.
            if (differing++ == 0) fx = x, fy = y;
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    const std::string diffPath = GoldenOutPath(name, ".diff");
    writeWithFolder(actualPath, actual, error);
    writeWithFolder(diffPath, diffImage(expected, actual), error);
    // std::hex sticks to a stream, so the colours get their own and the count and coordinates stay
    // decimal.
    std::ostringstream first;
    first << std::hex << "0x" << PngPixel(actual, fx, fy) << ", expected 0x" << PngPixel(expected, fx, fy);
    return ::testing::AssertionFailure()
           << baseline << ": " << differing << " pixels differ, the first at (" << fx << ", " << fy
           << "): " << first.str() << "; frame " << actualPath << ", diff " << diffPath;
}

}  // namespace testing_support
