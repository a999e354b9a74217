// The renderer's side of the core's port: its label font.
#include "app/core/host.h"

#include "play/video/czemgrp.h"

const char* labelFont() { return CZEMGrp::font; }
