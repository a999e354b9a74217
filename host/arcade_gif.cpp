/*
 * Encodes uploaded arcade frames into one GIF file as they arrive, so earlier frames need not be
 * held. Each kept upload is turned upright, reduced to colour indices with a table, and written
 * behind a delay block; the first one also opens the file and fixes the size. The first error sets
 * a flag that drops later uploads. finish, which the destructor calls too, closes whatever was
 * opened and gives the verdict.
 */
#include "host/arcade_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "host/arcade_png.h"

namespace {

// A frame as colour-table indices, with its table.
struct Indexed {
    std::vector<GifPixelType> pixels;
    std::vector<GifColorType> colours;
};

// Numbers colours in order of appearance, ignoring alpha, and starts over with a fixed table when
// a 257th colour turns up.
Indexed indexed(const PngImage& img) {
    Indexed out;
    const std::size_t n = std::size_t(img.width) * std::size_t(img.height);
    out.pixels.resize(n);
    std::unordered_map<std::uint32_t, GifPixelType> seen;
    bool exact = true;
    for (std::size_t i = 0; i < n && exact; ++i) {
        const std::uint8_t* p = &img.rgba[i * 4];
        const std::uint32_t key = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        auto it = seen.find(key);
        if (it == seen.end()) {
            if (seen.size() == 256) {
                exact = false;
                break;
            }
            it = seen.emplace(key, GifPixelType(seen.size())).first;
            out.colours.push_back(GifColorType{p[0], p[1], p[2]});
        }
        out.pixels[i] = it->second;
    }
    if (!exact) {
        out.colours.clear();
        // An entry's number is its own 3-3-2 code: red 200, green 100, blue 50 gives 6 << 5 | 3 <<
        // 2 | 0 = 204, and entry 204 is 218, 109, 0.
        for (int c = 0; c < 256; ++c)
            out.colours.push_back(GifColorType{GifByteType((c >> 5) * 255 / 7), GifByteType(((c >> 2) & 7) * 255 / 7),
                                               GifByteType((c & 3) * 255 / 3)});
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint8_t* p = &img.rgba[i * 4];
            out.pixels[i] = GifPixelType((p[0] >> 5) << 5 | (p[1] >> 5) << 2 | p[2] >> 6);
        }
    }
    // A colour table holds a power of two entries, at least two.
    std::size_t size = 2;
    while (size < out.colours.size()) size *= 2;
    // Five colours give a table of eight; no pixel points at the black padding. giflib makes no
    // map of another size.
    out.colours.resize(size, GifColorType{0, 0, 0});
    return out;
}

}  // namespace

ArcadeGif::~ArcadeGif() { finish(); }

void ArcadeGif::fail(const std::string& why) {
    if (!m_failed) std::fprintf(stderr, "qv_host: --arcade-gif %s: %s\n", m_path.c_str(), why.c_str());
    m_failed = true;
}

void ArcadeGif::upload(const std::uint32_t* pixels, int width, int height) {
    ++m_uploads;
    if (m_failed || m_uploads % m_every != 0 || !pixels || width <= 0 || height <= 0) return;
    const PngImage upright = ArcadeUpright(pixels, width, height);
    int error = 0;
    if (!m_gif) {
        m_gif = EGifOpenFileName(m_path.c_str(), false, &error);
        if (!m_gif) return fail(GifErrorString(error));
        m_width = upright.width;
        m_height = upright.height;
        // The extension blocks below belong to GIF89a, and the version goes out with the screen
        // descriptor, so it is set first.
        EGifSetGifVersion(m_gif, true);
        if (EGifPutScreenDesc(m_gif, m_width, m_height, 8, 0, nullptr) == GIF_ERROR)
            return fail(GifErrorString(m_gif->Error));
        // Loops for ever.
        static const GifByteType kApp[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        static const GifByteType kLoop[] = {1, 0, 0};
        if (EGifPutExtensionLeader(m_gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
            EGifPutExtensionBlock(m_gif, sizeof kApp, kApp) == GIF_ERROR ||
            EGifPutExtensionBlock(m_gif, sizeof kLoop, kLoop) == GIF_ERROR || EGifPutExtensionTrailer(m_gif) == GIF_ERROR)
            return fail(GifErrorString(m_gif->Error));
    }
    if (upright.width != m_width || upright.height != m_height) return fail("a frame of another size");
    Indexed frame = indexed(upright);
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    // Rounded to the nearest: every frame, 130 / 60, gives 2 and every third, 330 / 60, gives 5.
    gcb.DelayTime = std::max(1, (m_every * 100 + 30) / 60);  // hundredths of a second
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    const std::size_t extLength = EGifGCBToExtension(&gcb, ext);
    ColorMapObject* map = GifMakeMapObject(int(frame.colours.size()), frame.colours.data());
    bool ok = map && EGifPutExtension(m_gif, GRAPHICS_EXT_FUNC_CODE, int(extLength), ext) != GIF_ERROR &&
              EGifPutImageDesc(m_gif, 0, 0, m_width, m_height, false, map) != GIF_ERROR;
    for (int y = 0; ok && y < m_height; ++y)
        ok = EGifPutLine(m_gif, &frame.pixels[std::size_t(y) * std::size_t(m_width)], m_width) != GIF_ERROR;
    GifFreeMapObject(map);
    if (!ok) return fail(GifErrorString(m_gif->Error));
    ++m_written;
}

bool ArcadeGif::finish() {
    if (!m_gif) return !m_failed;
    int error = 0;
    const bool closed = EGifCloseFile(m_gif, &error) != GIF_ERROR;
    // Cleared even when closing failed, so that a second finish or the destructor does not close
    // twice. An upload after a successful finish would open the path again and overwrite it.
    m_gif = nullptr;
    if (!closed) fail(GifErrorString(error));
    return closed && !m_failed;
}
