#pragma once
// The tutorial overlay (31900): shows one step of the course over whatever
// screen runs (a line of narration, a blinking frame round a region, or a
// hand over the one button the player may press), takes every touch, passes
// a tap on the hand on to the screen below at the hand's place, advances the
// keeper's chapter and step, records finished chapters and closes itself
// after a step that says so. Engine thread only.
//
//   popup_tutorial.cpp        opening, touches and their forwarding, advancing and recording
//   popup_tutorial_steps.cpp  the pieces of each step: narration, focus frame, hands
#include "map/tutorial_data.h"
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

struct TutorialRow;

class PopupTutorial : public MenuLayer {
public:
    static constexpr int kId = 31900;
    // The focus frame's tag.
    static constexpr int kTagFocus = 222;
    // Row kinds.
    static constexpr int kKindEmphasis = 1, kKindSelect = 2, kKindScript = 3;
    // The point a drag that left the hand forwards, outside every button.
    static constexpr float kAway = -20000;

    ~PopupTutorial() override;
    void onEnterTransitionDidFinish() override;
    void onEnter() override;
    void onExit() override;
    using MenuLayer::init;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    // The back key is ignored while the overlay is up.
    void onBackPressed() override {}
    void postPopping() override;

    // Makes that chapter and step the keeper's current ones and opens the
    // overlay over the top of the stack.
    static void openAt(int chapter, int step) {
        PopupTutorialDataManager* keeper = PopupTutorialDataManager::In();
        keeper->chapter = chapter;
        keeper->step = step;
        addPopup(eng::createAutoreleased<PopupTutorial>(), kId);
    }

    // --- a step (popup_tutorial_steps.cpp) ---
    void initTutorial();
    void checkStep();
    void unVisibleEffect();
    void setScript(int textId);
    void setEmphasis();
    void setSelect();
    // position in menu units from the menu centre (on the map) or from the
    // play field's corner (in play).
    void addTutorialFocus(eng::Vec2 position, eng::Size size);
    // Each returns the new hand's tag. Centre and bottom points are canvas
    // points (y down); the world hand's point is in world space.
    int addButtonCenterHand(eng::Vec2 point);
    int addButtonBottomHand(eng::Vec2 point);
    int addButtonWorldHand(eng::Vec2 point);
    // The rows of kind 2 standing before the current one in the table; 0
    // when the current row is missing.
    int getCountHand() const;
    // The rows of that chapter.
    static int getCountTypeid(int chapter);

    // --- advancing (popup_tutorial.cpp) ---
    void Next();
    void setData();
    void saveTutorial();

    // --- state, in this order ---
    int m_nChapter = -1;
    int m_nStep = -1;
    int m_nRows = 0;
    int m_nNamePlateTag = 0, m_nNameTag = 0, m_nPortraitTag = 0, m_nTextBoxTag = 0, m_nNextTag = 0;
    int m_nTextLabel = 0;  // the label's tag inside the text box
    int m_nHandTag = 0;    // 0 none
    int m_nBoxTag = 0;     // the illustration box of the special steps
    int m_nIconTag = 0;    // the first of the six pilot icons; the others follow
    int m_nIconLabel = 0;  // the label's tag inside an icon

private:
    const TutorialRow* row() const;
    // Hands the touch on to the screen below.
    enum class Phase { Began, Moved, Ended };
    void forward(Phase phase, eng::Vec2 p);
    // The hand's button, or null.
    CRSprite* handButton() const;
    eng::Vec2 handPoint() const;
    int addHand(eng::Vec2 point);
    // Input comes back t seconds later (under "_tutorial_2").
    void holdInputFor(float t);
    // Closes the overlay when its row is not in the table.
    bool closeWithoutRow();
    void setPieces(bool on, bool withName);
    void addIllustrationBox();
    bool m_bSheets = false;
    bool m_bInputHeld = false;  // input is off on this overlay's account
    bool m_bEntered = false;
    bool m_bChapter17Sheet = false;
};
