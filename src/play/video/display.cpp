/*
 * Draws the frame into g_bitmap before g_pGrp shows it; a pause shows it without drawing again.
 */
#include "play/video/display.h"

#include "play/video/czemgrp.h"
#include "play/video/raster.h"
#include "play/video/video_renderer.h"

void DisplayUpdate() {
    if (!g_pGrp) return;
    const rectangle clip{0, 319, 0, 223};
    varneksh_state_screen_update_varneksh(g_bitmap, clip);
    g_pGrp->Display();
}

void PauseUpdate() {
    if (g_pGrp) g_pGrp->DisplayPause();
}
