#pragma once
// The host's animated arcade picture: every N-th uploaded frame, turned
// upright as the play quad shows it, appended to one looping GIF. A frame of
// at most 256 colours keeps them exactly in its own colour table; a frame of
// more is cut to 3-3-2 bits of red, green and blue. Each frame shows for the
// N sixtieths of a second it stands for.
#include <cstdint>
#include <string>

struct GifFileType;

class ArcadeGif {
public:
    ArcadeGif(std::string path, int every) : m_path(std::move(path)), m_every(every < 1 ? 1 : every) {}
    ~ArcadeGif();
    ArcadeGif(const ArcadeGif&) = delete;
    ArcadeGif& operator=(const ArcadeGif&) = delete;

    // One upload; appended when it is the every-th since the last appended.
    // A failure is reported once on standard error; later frames are dropped.
    void upload(const std::uint32_t* pixels, int width, int height);
    // Ends the file. False, with the reason on standard error, when a frame
    // could not be written or the file not closed; true with no frames too
    // (no file is made then).
    bool finish();
    int uploads() const { return m_uploads; }
    int written() const { return m_written; }
    const std::string& path() const { return m_path; }

private:
    void fail(const std::string& why);

    std::string m_path;
    int m_every;
    int m_uploads = 0;
    int m_written = 0;
    bool m_failed = false;
    int m_width = 0, m_height = 0;  // of the first frame; later frames of another size are refused
    GifFileType* m_gif = nullptr;
};
