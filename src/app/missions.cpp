#include "app/missions.h"

// Filled with the mission chains when the missions rules land.
const StrokeRow g_aStrokeData[kStrokeTableRows] = {};
