#pragma once
// The host's arcade picture output: every N-th uploaded frame written to
// DIR/arcade_<frame>.png, turned upright as the play quad shows it.
#include <cstdint>
#include <string>

#include "host/png_io.h"

// The picture as the quad shows it: a width x height upload becomes a
// height-wide, width-tall opaque image whose pixel (x, y) is upload row x,
// column width - 1 - y. Byte 0 of each upload pixel is the red.
PngImage ArcadeUpright(const std::uint32_t* pixels, int width, int height);

class ArcadePng {
public:
    ArcadePng(std::string dir, int every) : m_dir(std::move(dir)), m_every(every < 1 ? 1 : every) {}
    // One upload; written when it is the every-th since the last written.
    // A failed write is reported once on standard error; later ones are quiet.
    void upload(const std::uint32_t* pixels, int width, int height);
    // Uploads seen and files written.
    int uploads() const { return m_uploads; }
    int written() const { return m_written; }

private:
    std::string m_dir;
    int m_every;
    int m_uploads = 0;
    int m_written = 0;
    bool m_failed = false;
};
