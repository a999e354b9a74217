#pragma once
// The message box: every notice, confirmation and failure report of the
// meta-game. One code chooses the message, the buttons, the size and a few
// behaviours; the value is written into the message. What the buttons do is
// decided here by the message number, so the screen that asks a question
// does not wait for the answer.
//
//   popup_box.cpp          fields, texts, building, back key, the version check
//   popup_box_actions.cpp  the button handlers and their actions by message
#include <cstdint>
#include <string>

#include "ui/menu_layer.h"

class PopupBox : public MenuLayer {
public:
    // Code bits.
    static constexpr int kOk = 0x100;            // one centred OK button
    static constexpr int kCancelOk = 0x200;      // a cancel and an OK button
    static constexpr int kRetry = 0x400;         // the two retry buttons (left cancel, right OK)
    static constexpr int kShifted = 0x1000;      // text moved right (messages below 102)
    static constexpr int kNetworkOff = 0x2000;   // the network wait goes off when the box shows
    static constexpr int kNotClosable = 0x4000;  // no close button, no close by a tap outside
    static constexpr int kLarge = 0x8000;        // the large box
    static constexpr int kButtonMask = 0xF00, kMessageMask = 0xFF;

    // Messages from here on come from the multi-language table.
    static constexpr int kFirstMultiMessage = 102;
    static constexpr const char* kSheet = "ihd/41_popup";
    static constexpr const char* kTermsSheet = "ihd/51_menubox";

    // Null when the layer cannot be initialised.
    static PopupBox* create(int code, int value);
    using MenuLayer::init;
    virtual bool init(int code, int value);
    ~PopupBox() override;

    void onEnterTransitionDidFinish() override;
    // Cancel-and-OK: as cancel; OK alone: as OK; the retry pair or no button: nothing.
    void onBackPressed() override;
    // Message 40 hides what it shows while a popup is open over it.
    void prePopup(MenuLayer* popup) override;
    void postPopup() override;

    // The update check with the versions read from the database: the forced
    // or the optional update box, once per version handed over.
    static void checkVersion(int force, int recommend);

    // The text of message m with value: the format of the player's language,
    // its one %s replaced by the value with thousands separators (by the
    // inviter's name for the invitation). The value is put in as text; it is
    // never read as a format. A number without a text gives "".
    static std::string textFor(int message, int value);

    // name + "_l" for a large box, else name + "_s".
    std::string postfix(const std::string& name) const;

    int code() const { return m_nCode; }
    int value() const { return m_nValue; }
    int buttonSet() const { return m_nButtons; }
    int message() const { return m_nMessage; }
    bool closable() const { return m_bClosable; }
    bool large() const { return m_bLarge; }
    bool networkOffOnShow() const { return m_bNetworkOff; }
    bool shifted() const { return m_bShifted; }
    // The holder of the message label (0 until the box is built).
    int textTag() const { return m_nTextTag; }

    // Press (_B) takes the box off the stack; release (_P) acts and closes.
    void onButtonOk_B(CRSprite* sprite);
    void onButtonOk_P(CRSprite* sprite);
    void onButtonYes_B(CRSprite* sprite);
    void onButtonYes_P(CRSprite* sprite);
    void onButtonNo_B(CRSprite* sprite);
    void onButtonNo_P(CRSprite* sprite);
    // Message 40's terms button: the privacy text over the box.
    void onLearnMore_B(CRSprite* sprite);

private:
    void build();
    void addButtons();
    void addText();
    // What the OK and the cancel do on press and on release.
    void okPress();
    void okRelease();
    void cancelPress();
    // Off the stack, closing from now on.
    void takeOff();
    // Message 2: leave the stage from the pause menu.
    void quitStage();

    int m_nCode = 0;
    int m_nButtons = 0;
    int m_nMessage = 0;
    bool m_bClosable = true;
    int m_nValue = 0;
    bool m_bLarge = false;
    bool m_bNetworkOff = false;
    bool m_bShifted = false;

    bool m_bBuilt = false;
    int m_nTextTag = 0;
    // The sheets this box took a use of, given back when it goes.
    bool m_bSheetLoaded = false;
    int m_nTermsLoads = 0;
};
