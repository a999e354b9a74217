#pragma once
// What the two plane detail popups share: the plane's sheets, the box with
// its name pictures, the close button, the floating picture and the status
// bars every plane shows.
#include <string>

#include "ui/menu_layer.h"

// The picture sheet of a plane code: its own up to 29, the stand-in 99 above.
int planeDetailSheetId(int code);
std::string planeDetailSheet(int sheetId);

// Loads the detail sheet and the plane's own one, then adds the touch
// outside the box (onOutside), the box grown by 25 on each side and its
// name pictures.
void addPlaneDetailBox(MenuLayer* popup, int sheetId, SEL_CRButton onOutside);

struct PlaneDetailTags {
    int close = 0, picture = 0;
    int attack = 0, speed = 0, style = 0;  // gauge holders (segments are children 0..4) and the style sprite
};
// The close button, the picture floating up and down, and the status bars.
PlaneDetailTags addPlaneDetailPicture(MenuLayer* popup);

// Lets the two sheets go (sheetId -1: only the detail's own).
void releasePlaneDetail(int sheetId);
