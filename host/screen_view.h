#pragma once
// Pictures of what the engine would show: the scene tree drawn in software
// into an RGBA picture at the design resolution, visited as the director's
// frame visits it (children below z 0, the node, the others; visible nodes
// only), with transforms, cascaded opacity and colour, blending, clips and
// the in-play arcade picture. A texture whose file is a PNG in the asset
// folder is decoded; any other shows each frame as a placeholder: a box in a
// colour taken from the frame's name, a darker outline and the name. For the
// host's screen pictures and the tests' golden screens; nothing of it runs
// unless a picture is asked for.
#include <string>

#include "host/png_io.h"

namespace eng {
class Node;
}

namespace screen {

// The running scene at the director's design size (720 x 1280 without a view).
PngImage DrawRunningScene();
// Any tree, with root drawn as a scene (its own transform applied), into a
// width x height picture on black.
PngImage DrawTree(const eng::Node* root, int width, int height);

// Forgets decoded textures and the text's faces (between tests and runs).
void ResetScreenView();

}  // namespace screen
