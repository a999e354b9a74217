#include "host/stage_images.h"

std::vector<GeneratedImage> stageImages_4_() {
    return {};
}
