/*
 * Renders the arcade picture into g_bitmap before the screen object displays it; without g_pGrp
 * nothing is drawn.
 */
#include "play/display.h"

#include "play/czemgrp.h"
#include "play/raster.h"
#include "play/video_renderer.h"

void DisplayUpdate() {
    if (!g_pGrp) return;
    const rectangle clip{0, 319, 0, 223};
    varneksh_state_screen_update_varneksh(g_bitmap, clip);
    g_pGrp->Display();
}

void PauseUpdate() {
    if (g_pGrp) g_pGrp->DisplayPause();
}
