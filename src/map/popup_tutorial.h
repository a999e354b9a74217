#pragma once
// The tutorial overlay (31900). So far its type and id: it opens without the
// popup sound.
#include "map/tutorial_data.h"
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupTutorial : public MenuLayer {
public:
    static constexpr int kId = 31900;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kId, false); }
    // Makes that chapter and step the keeper's current ones and opens the
    // overlay over the top of the stack.
    static void openAt(int chapter, int step) {
        PopupTutorialDataManager* keeper = PopupTutorialDataManager::In();
        keeper->chapter = chapter;
        keeper->step = step;
        addPopup(eng::createAutoreleased<PopupTutorial>(), kId);
    }
};
