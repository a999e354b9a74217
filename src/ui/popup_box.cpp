/*
 * Turns one integer code into a message box. init only splits the code into fields; the sheet,
 * frame, buttons and label are made later, when the box's enter transition finishes. The back key
 * goes through the same press and release handlers as the buttons, so both routes share their
 * effects. Sheet loads are remembered, and the destructor gives back as many as were taken.
 */
#include "ui/popup_box.h"

#include <cstring>
#include <string_view>

#include "app/core/plist_registry.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "online/native_utils.h"
#include "platform/engine/ref.h"
#include "save/option_info.h"

namespace {

constexpr int kInvitationMessage = 105;
constexpr int kTermsMessage = 40;
constexpr int kUpdateMessage = 31;
// 16671 is 0x411F: 0x4000 forbids closing, 0x100 is the lone OK, and 0x1F is 31.
constexpr int kForcedUpdateBox = 16671;   // message 31, OK, not closable
// 544 is 0x220: 0x200 for the button pair and 0x20 for message 32; without 0x4000 it stays
// closable.
constexpr int kOptionalUpdateBox = 544;   // message 32, cancel and OK
constexpr int kKorean = 1;

constexpr int kBoxZ = 301, kTextZ = 302, kCloseZ = 499, kLearnMoreZ = 901, kLearnMorePictureZ = 902;
constexpr int kCancelZ = 402, kOkZ = 403, kCentreZ = 401;
constexpr float kFillInset = 10;
constexpr int kFillZ = 100;
constexpr float kButtonScale = 1.01f;
const eng::Rect kBoxAdjust(-25, -25, 50, 50);
const eng::Rect kButtonAdjust(-10, -10, 20, 20);
const eng::Vec2 kTextAt(320, 512);
const eng::Vec2 kShiftedText(230, 0);
const eng::Vec2 kLearnMoreAt(0, -70);
constexpr float kTextSize = 26;
constexpr LabelAlign kCentred = 5;  // label anchored and aligned at its centre both ways
const eng::Size kTextBox(460, 286), kLargeTextBox(460, 460);
constexpr int kPopStyle = 4;
constexpr float kFilmTime = 0.24f;
constexpr std::uint8_t kFilmOpacity = 124;
constexpr int kFilmZ = 1;

// The format of message m in the current language; "" for a number without one.
const char* formatOf(int m) {
    if (m < 0) return "";
    if (m < PopupBox::kFirstMultiMessage) {
        // The table has kPopupTexts entries; numbers past it have no text.
        if (m >= kPopupTexts || PopupText == nullptr) return "";
        return PopupText[m];
    }
    // The multi-language table is indexed from 100, so message 105 reads entry 5 and the first one
    // used, 102, reads entry 2.
    return multiText(popupBoxMsg, m - 100, optionInfo.country);
}

}  // namespace

PopupBox* PopupBox::create(int code, int value) { return eng::createAutoreleased<PopupBox>(code, value); }

bool PopupBox::init(int code, int value) {
    if (!MenuLayer::init(kIdBox, false)) return false;
    initOn();
    m_nCode = code;
    // For code 364 this leaves 0x100 as the buttons and 108 as the message.
    m_nButtons = code & kButtonMask;
    m_nMessage = code & kMessageMask;
    // The bit forbids closing, so a code without it gives a closable box.
    m_bClosable = (code & kNotClosable) == 0;
    m_nValue = value;
    m_bLarge = (code & kLarge) != 0;
    m_bNetworkOff = (code & kNetworkOff) != 0;
    m_bShifted = (code & kShifted) != 0;
    return true;
}

PopupBox::~PopupBox() {
    // The Java side's ad view stays hidden once a box has gone.
    NativeUtils::hideAd();
    if (m_bSheetLoaded) unloadPList(kSheet);
    // The terms button loads its sheet on every press, hence a count rather than a flag.
    for (; m_nTermsLoads > 0; --m_nTermsLoads) unloadPList(kTermsSheet);
}

std::string PopupBox::textFor(int message, int value) {
    const std::string_view format = formatOf(message);
    // A format without a placeholder is returned as it is and the value is ignored.
    if (format.find("%s") == std::string_view::npos) return std::string(format);
    return fillFirstS(format, message == kInvitationMessage ? invitationAlias : intToComma(value));
}

std::string PopupBox::postfix(const std::string& name) const { return name + (m_bLarge ? "_l" : "_s"); }

void PopupBox::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // Built once: a box moved to another parent keeps what it has.
    if (m_bBuilt) return;
    m_bBuilt = true;
    build();
}

void PopupBox::build() {
    scalePopup();
    loadPList(kSheet);
    m_bSheetLoaded = true;

    // Decides what a tap outside the box does. Closable boxes run the close handlers, not a
    // button's action; the others treat the tap as their OK or cancel. A retry box that is not
    // closable gets no such area.
    if (m_bClosable) {
        addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    } else if (m_nButtons == kOk) {
        addButtonWhole(crButton(&PopupBox::onButtonOk_B), crButton(&PopupBox::onButtonOk_P));
    } else if (m_nButtons == kCancelOk) {
        addButtonWhole(crButton(&PopupBox::onButtonNo_B), crButton(&PopupBox::onButtonNo_P));
    }

    // The frame swallows taps on the box itself, so that only a tap outside it closes.
    CRSprite::m_scaleBigger = 1;
    const int box = addButtonCenter(postfix("popup_box"), kBoxZ, nullptr, nullptr, false, kBoxAdjust);
    addFill(box, kFillInset, kFillZ);
    // The scale is one static shared by the class, so it is raised again before addButtons makes
    // the real buttons.
    CRSprite::m_scaleBigger = kButtonScale;

    addButtons();
    addText();

    if (m_nMessage == kTermsMessage) {
        addButtonCenter("popup_btn_learnmore", kLearnMoreZ, nullptr, crButton(&PopupBox::onLearnMore_B), false, {},
                        kLearnMoreAt);
        addSpriteCenter(optionInfo.country == kKorean ? "popup_txt_img_learnmore_kr" : "popup_txt_img_learnmore",
                        kLearnMorePictureZ, kLearnMoreAt);
    }
    if (m_bClosable)
        addButtonCenter(postfix("popup_btn_close"), kCloseZ, crButton(&MenuLayer::onClose_B),
                        crButton(&MenuLayer::onClose_P));
    if (m_bNetworkOff) networkOff();

    Popping(kPopStyle, true);
    addFilm(kFilmTime, kFilmOpacity, kFilmZ);
}

void PopupBox::addButtons() {
    const auto add = [this](const std::string& name, int z, SEL_CRButton press, SEL_CRButton release) {
        addButtonCenter(name, z, press, release, true, kButtonAdjust);
    };
    // The whole button field is compared, so a code with two button bits, such as 0x300, gets no
    // buttons.
    switch (m_nButtons) {
        case kRetry:
            add("popup_btn_retry_l", kCancelZ, crButton(&PopupBox::onButtonNo_B), crButton(&PopupBox::onButtonNo_P));
            add("popup_btn_retry_r", kOkZ, crButton(&PopupBox::onButtonYes_B), crButton(&PopupBox::onButtonYes_P));
            break;
        case kCancelOk:
            add(postfix("popup_btn_cancel"), kCancelZ, crButton(&PopupBox::onButtonNo_B),
                crButton(&PopupBox::onButtonNo_P));
            add(postfix("popup_btn_ok"), kOkZ, crButton(&PopupBox::onButtonYes_B), crButton(&PopupBox::onButtonYes_P));
            break;
        case kOk:
            add(postfix("popup_btn_center"), kCentreZ, crButton(&PopupBox::onButtonOk_B),
                crButton(&PopupBox::onButtonOk_P));
            break;
        default: break;
    }
}

void PopupBox::addText() {
    // The label hangs under this holder node, whose tag textTag() hands out.
    m_nTextTag = addNodeCenter(kTextZ, kTextAt);
    // The shift bit counts only below 102: message 105 stays centred even with 0x1000 set.
    const bool shifted = m_bShifted && m_nMessage < kFirstMultiMessage;
    addLabelCenter(textFor(m_nMessage, m_nValue), kTextSize, m_nTextTag, kCentred,
                   shifted ? kShiftedText : eng::Vec2::ZERO, m_bLarge ? kLargeTextBox : kTextBox, kCentred);
}

void PopupBox::onBackPressed() {
    // The release handlers can remove the box from its parent; this reference keeps the object
    // alive until the function returns.
    eng::RefPtr<PopupBox> self(this);
    if (m_nButtons == kCancelOk) {
        // Press and release are both replayed, because the press leaves the stack and runs the
        // cancel action while the release closes the box.
        onButtonNo_B(nullptr);
        onButtonNo_P(nullptr);
    } else if (m_nButtons == kOk) {
        // Stands in for onButtonOk_B, so from the back key okPress runs for message 31 alone;
        // other messages get just their release action.
        takeOff();
        if (m_nMessage == kUpdateMessage) okPress();
        onButtonOk_P(nullptr);
    }
}

void PopupBox::prePopup(MenuLayer*) {
    if (m_nMessage != kTermsMessage) return;
    for (eng::Node* child : getChildren()) child->setVisible(false);
}

void PopupBox::postPopup() {
    if (m_nMessage != kTermsMessage) return;
    // Shows every child again, without remembering which were visible before, so a child meant to
    // stay hidden would reappear here.
    for (eng::Node* child : getChildren()) child->setVisible(true);
}

void PopupBox::checkVersion(int force, int recommend) {
    networkOff();
    const std::int32_t v = loadVersionCode();
    // Zero means no version is waiting, either none handed over or one already checked.
    if (v == 0) return;
    // The forced limit is tested first, so a version below both gets one box. With v at 40, limits
    // 42 and 45 force the update, 38 and 45 offer it, and 38 and 40 open nothing.
    if (v < force)
        addPopup(create(kForcedUpdateBox, 0), kIdBox);
    else if (v < recommend)
        addPopup(create(kOptionalUpdateBox, 0), kIdBox);
    // Once per hand-over of the version.
    storeVersionCode(0);
}
