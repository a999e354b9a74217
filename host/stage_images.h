#pragma once
// The generated stage of each copy (2, 3, 4): the copy's rom images carrying
// one ship with its shot tables, the constant and system-graphics tables, the
// effect and item pictures, a stage script with one enemy and the stage
// graphics banks; and the stage definition that plays it. They are
// registered before the images of zeros, so an image named here takes the
// place of its zeros.
#include <string>
#include <vector>

#include "platform/base/files.h"

// How a generated file is stored.
enum class Stored {
    Plain,
    Asset2,  // enciphered with the asset key set of copies 2 and 4
    Asset3,  // enciphered with copy 3's asset key set
    Stage,   // a stage definition: the JSON text under the save key, fixed IV
};

struct GeneratedImage {
    std::string name;
    platform::Bytes plain;  // before enciphering
    Stored stored = Stored::Plain;
};

// The number of the stage definition ("step/step%05d.bin") of each copy's
// generated stage.
inline constexpr int kGeneratedStage_2_ = 1;
inline constexpr int kGeneratedStage_3_ = 2;
inline constexpr int kGeneratedStage_4_ = 3;
// Each copy's generated stage and the plane code of its first ship.
inline constexpr int GeneratedStageOf(int copy) {
    return copy == 2 ? kGeneratedStage_2_ : copy == 4 ? kGeneratedStage_4_ : kGeneratedStage_3_;
}
inline constexpr int GeneratedPlaneOf(int copy) {
    return copy == 2 ? 0 : copy == 4 ? 20 : 10;
}

std::vector<GeneratedImage> stageImages_2_();  // stage_images_2.cpp
std::vector<GeneratedImage> stageImages_3_();  // stage_images_3.cpp
std::vector<GeneratedImage> stageImages_4_();  // stage_images_4.cpp
