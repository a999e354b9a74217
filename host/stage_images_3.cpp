#include "host/stage_images.h"

std::vector<GeneratedImage> stageImages_3_() {
    return {};
}
