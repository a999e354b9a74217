/*
 * Compares the scene and top layer with those of the frame before and, on a change or a due frame,
 * has the scene drawn and written under a name from fileName.
 */
#include "host/screen_files.h"

#include <cstdio>
#include <filesystem>

#include "host/screen_view.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "ui/menu_layer.h"

std::string ScreenFiles::fileName(long long frame, const std::string& topClass) {
    char number[32];
    // Zero padding keeps names in frame order when sorted: frame 42 gives screen_000042_.
    std::snprintf(number, sizeof number, "%06lld", frame);
    return std::string("screen_") + number + "_" + (topClass.empty() ? "none" : topClass) + ".png";
}

void ScreenFiles::afterFrame(long long frame) {
    const eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    const eng::Node* top = MenuLayer::getPopup();
    if (!top) top = MenuLayer::getLayerNoTransition();
    const bool changed = m_first || scene != m_scene || top != m_top;
    const bool due = m_every > 0 && frame % m_every == 0;
    // Remembered before the early return and whatever the write's outcome, so a failed picture
    // waits for the next change or due frame.
    m_first = false;
    m_scene = scene;
    m_top = top;
    if (!scene || (!changed && !due)) return;
    const std::string cls = top ? top->getClassName() : scene->getClassName();
    const std::string path = (std::filesystem::path(m_dir) / fileName(frame, cls)).string();
    std::string error;
    if (PngWrite(path, screen::DrawRunningScene(), error)) {
        ++m_written;
    } else if (!m_failed) {
        m_failed = true;
        std::fprintf(stderr, "qv_host: --screens %s: %s\n", m_dir.c_str(), error.c_str());
    }
}
