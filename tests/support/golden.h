#pragma once
// Golden frames: a rendered 32-bit frame compared, bit for bit, with a
// baseline PNG under tests/golden/. A frame pixel's bytes 0..2 are the PNG's
// red, green and blue and its byte 3 is 255 - the PNG's alpha, so every
// 32-bit value survives the round trip.
//
// GOLDEN_UPDATE=1 rewrites the baselines instead of comparing (look at each
// new one by eye). Without it a missing baseline fails. A frame that differs
// is written with a diff (differing pixels magenta over the dimmed baseline)
// to the build folder's golden_out/, never into the sources.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/png_io.h"
#include "play/video/raster.h"

namespace testing_support {

// name is a path below tests/golden/ without ".png", e.g. "renderer/flips".
::testing::AssertionResult GoldenFrame(const std::string& name, const bitmap_rgb32& frame);
// The same for an RGBA picture (a screen), compared byte for byte.
::testing::AssertionResult GoldenPicture(const std::string& name, const PngImage& picture);
// Compares with the baseline only, also under GOLDEN_UPDATE=1: for a test
// that shows a changed picture fails against a baseline it must not rewrite.
::testing::AssertionResult GoldenCheck(const std::string& name, const PngImage& picture);

// The frame as PNG pixels, and back (colour of a PNG pixel as the frame holds it).
PngImage FrameToPng(const bitmap_rgb32& frame);
std::uint32_t PngPixel(const PngImage& image, int x, int y);

// Where GoldenFrame reads baselines and writes what differs.
std::string GoldenBaselinePath(const std::string& name);
std::string GoldenOutPath(const std::string& name, const char* suffix);

}  // namespace testing_support
