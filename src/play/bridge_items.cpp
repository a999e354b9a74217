/*
 * Traces the item calls without showing anything; AddEquipItem gives no sprite, so callers get
 * null.
 */
#include "arcade/game/frame_trace.h"
#include "play/bridge.h"

eng::Sprite* AddEquipItem(int, int) {
    FrameTrace("AddEquipItem");
    return nullptr;
}

void RemoveEquipItem(eng::Sprite*) {
    FrameTrace("RemoveEquipItem");
}

void AddImageEffect(int player, int, int) {
    if (player == 0) FrameTrace("AddImageEffect");
}
