/*
 * Rotates an arcade upload a quarter turn and makes it opaque, for the picture files and the
 * animation alike; the upload method saves each kept one under its upload number. A failed write
 * does not stop later attempts.
 */
#include "host/arcade_png.h"

#include <cstdio>
#include <cstring>

PngImage ArcadeUpright(const std::uint32_t* pixels, int width, int height) {
    PngImage out;
    out.width = height;
    out.height = width;
    out.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint8_t* px = &out.rgba[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4];
            // In a 4 x 3 upload, output pixel (0, 0) comes from index 3 and (2, 3) from index 8.
            std::memcpy(px, &pixels[std::size_t(x) * std::size_t(width) + std::size_t(width - 1 - y)], 4);
            px[3] = 0xFF;
        }
    }
    return out;
}

void ArcadePng::upload(const std::uint32_t* pixels, int width, int height) {
    ++m_uploads;
    if (m_uploads % m_every != 0 || !pixels || width <= 0 || height <= 0) return;
    const std::string path = m_dir + "/arcade_" + std::to_string(m_uploads) + ".png";
    std::string error;
    if (PngWrite(path, ArcadeUpright(pixels, width, height), error)) {
        ++m_written;
    } else if (!m_failed) {
        m_failed = true;
        std::fprintf(stderr, "qv_host: --arcade-png %s: %s\n", path.c_str(), error.c_str());
    }
}
