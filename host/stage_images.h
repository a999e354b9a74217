#pragma once
// The generated stage of each copy (2, 3, 4): the copy's rom images carrying
// one ship with its shot tables, the constant and system-graphics tables, the
// effect and item pictures, a stage script with one enemy and the stage
// graphics banks. They are registered before the images of zeros, so an image
// named here takes the place of its zeros.
#include <string>
#include <vector>

#include "platform/base/files.h"

struct GeneratedImage {
    std::string name;
    platform::Bytes plain;  // before enciphering
    int cipher = 0;         // 0 plain, 2 or 3 the asset key set
};

std::vector<GeneratedImage> stageImages_2_();  // stage_images_2.cpp
std::vector<GeneratedImage> stageImages_3_();  // stage_images_3.cpp
std::vector<GeneratedImage> stageImages_4_();  // stage_images_4.cpp
