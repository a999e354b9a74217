#pragma once
// The host's screen pictures: after a frame, the running scene drawn to
// DIR/screen_<frame>_<class>.png whenever the scene or the top popup changed
// since the last picture, and also every N frames when asked; the class is
// the top layer's (the top popup, else the running layer, else the scene).
#include <string>

namespace eng {
class Node;
}

class ScreenFiles {
public:
    // every: 0 for pictures at changes only.
    ScreenFiles(std::string dir, int every) : m_dir(std::move(dir)), m_every(every < 0 ? 0 : every) {}
    // Called after each frame, with its number. A failed write is reported
    // once on standard error; later ones are quiet.
    void afterFrame(long long frame);
    int written() const { return m_written; }
    // The file name a picture of that frame and class gets.
    static std::string fileName(long long frame, const std::string& topClass);

private:
    std::string m_dir;
    int m_every;
    const void* m_scene = nullptr;
    const void* m_top = nullptr;
    bool m_first = true;
    int m_written = 0;
    bool m_failed = false;
};
