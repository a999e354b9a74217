#pragma once
// RGBA PNG files, eight bits a channel, rows top to bottom. For the tests'
// golden frames and the host; the game itself never links it.
#include <cstdint>
#include <string>
#include <vector>

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width x height x 4 bytes
};

// Reads any PNG as RGBA. False, with the reason in error, when the file is
// missing or not a readable PNG; image is then left empty.
bool PngRead(const std::string& path, PngImage& image, std::string& error);
// Writes width x height RGBA pixels. False, with the reason in error, when
// the file cannot be written.
bool PngWrite(const std::string& path, const PngImage& image, std::string& error);
