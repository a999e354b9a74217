/*
 * Six functions with empty bodies; calling one changes nothing here.
 */
#include "arcade/string/string.h"

void StringManager_2_() {}
void StringManager() {}
void StringManager_4_() {}
void StringValueInawake_2_() {}
void StringValueInawake() {}
void StringValueInawake_4_() {}
