// The in-play scene's side of the screen toolkit's calls (ui/host.h).
#include "play/main_inplay.h"
#include "play/main_layer.h"
#include "play/stage_banks.h"
#include "ui/host.h"

// A null node gives false, since dynamic_cast passes null through.
bool isMainLayer(const eng::Node* node) { return dynamic_cast<const MainLayer*>(node) != nullptr; }

bool isInplayHud(const eng::Node* node) { return dynamic_cast<const MainInplay*>(node) != nullptr; }

eng::Scene* createPlayScene() { return MainLayer::scene(); }

void unfreezePlay() { MainLayer::touchPause = false; }

// Stage -1 frees each copy's buffers and clears its windows, whatever was loaded before.
void releaseStageBanks() {
    SetSprite2(-1);
    SetSprite3(-1);
    SetSprite4(-1);
}
