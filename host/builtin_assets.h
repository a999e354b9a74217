#pragma once
// The assets the host runs on when none are packaged: a price table of zeros
// and arcade data images of zeros (the data and script images enciphered with
// the asset keys, as packaged ones are), stub sprite sheets without art, the
// title's skeletons with empty animations and the few pictures the boot
// scenes load. Tests use the same set.
#include <string>
#include <vector>

#include "host/stage_images.h"

// The rom images the boot step reads.
const std::vector<std::string>& builtinArcadeImages();
// Registers every built-in asset that is not there already; builds the keys.
void registerBuiltinAssets();
// Registers generated images in place of any asset of the same name, stored
// as the built-in ones are (a run that plays a variant of a stage).
void registerGeneratedImages(std::vector<GeneratedImage> images);
