/*
 * Builds the two-tab options popup when its enter transition ends, then turns presses into changes
 * of the global optionInfo that are saved at once. Widgets are held as integer tags, and both tabs
 * are built together, so switching tabs only shows, hides or dims them. The sign-in presses call
 * the manager concerned and leave the button as it is; its picture follows through the change
 * operations or postPopup, which share the same three refresh functions. All tags must exist
 * before the first tab switch, because that switch addresses every one of them.
 */
#include "shop/popup_home_option.h"

#include "app/core/game_manager.h"
#include "app/core/plist_registry.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "map/menu_map_home.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "online/native_utils.h"
#include "online/platform_manager.h"
#include "platform/base/log.h"
#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/engine/event_listener.h"
#include "platform/engine/label.h"
#include "play/video/czemgrp.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "shop/popup_coupon.h"
#include "shop/popup_save.h"
#include "shop/popup_sound_volume.h"

namespace {

constexpr const char* kTag = "PopupHomeOption";
constexpr const char* kSheet = "ihd/15_option";
// Draw order, back to front. The fill sits one below the frame, at 99, and the links of kLinkZ lie
// above everything else built here.
constexpr int kFrameZ = 100, kRadioZ = 200, kButtonZ = 201, kTitleZ = 300, kSignZ = 400, kHomeZ = 500;
constexpr int kLinkZ = 600;
// Opacity of the open tab's title; the other title keeps the full 255.
constexpr std::uint8_t kSelectedTitle = 160;
constexpr float kLabelSize = 20, kLinkSize = 25;
constexpr LabelAlign kLeftCentre = 0x1;
// The setting buttons by their place after the settings radio.
enum Setting { kSaveLoad, kSound, kSensitivity, kQuality, kPush, kLayout, kDoubleTap, kTwoTouch };
// The place in this table is the value stored in optionInfo.country, so reordering it would change
// the meaning of options already saved.
constexpr const char* kLanguagePictures[PopupHomeOption::kLanguageButtons] = {
    "option_btn_00_english", "option_btn_01_korea",    "option_btn_02_china",      "option_btn_03_japan",
    "option_btn_04_france",  "option_btn_05_germany",  "option_btn_06_spain",      "option_btn_07_russia",
    "option_btn_08_portugal", "option_btn_09_taiwan",  "option_btn_10_italy",      "option_btn_11_thai",
    "option_btn_12_indonesian", "option_btn_13_vietnam", "option_btn_14_turky",    "option_btn_14_turky"};
constexpr int kEmptyLanguage = 14;  // shares the Turkish button's place and draws nothing
constexpr const char* kLayoutPictures[4] = {"option_btn_pad_ul", "option_btn_pad_dl", "option_btn_pad_ur",
                                            "option_btn_pad_dr"};

// Tab 0 gives the settings title, any other number the language title. The name goes through
// strCountry, which is why changeLanguage asks for both titles again.
std::string titlePicture(int tab) {
    return strCountry(tab == 0 ? "%s/option_txt_settings" : "%s/option_txt_language", 0);
}
// Next value of a setting, wrapping at count. With count 3, 0 gives 1 and 2 gives 0; a stored
// value out of range, such as -1 or 7, also gives 0.
int cycle(int v, int count) { return (v + 1 >= count || v < 0) ? 0 : v + 1; }
void saveOptions() { SaveManager::In()->saveOptionInfo(1); }

}  // namespace

PopupHomeOption::~PopupHomeOption() {
    // The flag is set only after loadPList, so a popup whose base init failed unloads nothing it
    // never loaded.
    if (m_bSheet) unloadPList(kSheet);
}

bool PopupHomeOption::init() {
    if (!MenuLayer::init(kLayerId, false)) return false;
    loadPList(kSheet);
    m_bSheet = true;
    m_nTab = 0;
    return true;
}

std::string PopupHomeOption::sensitivityPicture() { return strKind("option_btn_sensitivity0", optionInfo.sensitivity); }
// The mask keeps a stored value from reading past the four pictures: 5 shows picture 1, and -1
// shows picture 3.
std::string PopupHomeOption::layoutPicture() { return kLayoutPictures[optionInfo.button & 3]; }

void PopupHomeOption::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    // A second build would overwrite the stored tags, leaving the first set of widgets out of
    // reach of the tab switch.
    if (m_bBuilt) return;  // built once
    m_bBuilt = true;
    scalePopup();
    addButtonWhole(nullptr, crButton(&MenuLayer::onClose_P));
    // This is a static of CRSprite, so it outlasts the call that sets it: 1 while the frame is
    // added, 1.05 from there on.
    CRSprite::m_scaleBigger = 1;
    m_nFrame = addButtonCenter("option_frame", kFrameZ, nullptr, nullptr);
    addFill(m_nFrame, 10, kFrameZ - 1);
    CRSprite::m_scaleBigger = 1.05f;
    initOptionSettings();
    initOptionLanguage();

    m_nAchieve = addButtonCenter("option_btn_google_achieve", kSignZ, crButton(&PopupHomeOption::onPlatformAchieve_B), nullptr);
    m_nLeader = addButtonCenter("option_btn_google_leader", kSignZ, crButton(&PopupHomeOption::onPlatformLeader_B), nullptr);
    // Read once, so that the two enabled states, the sign button's picture and the refresh further
    // down all follow the same answer.
    const bool platformIn = PlatformManager::In()->isSignedIn();
    changeEnable(m_nAchieve, platformIn);
    changeEnable(m_nLeader, platformIn);
    m_nPlatformSign = addButtonCenter(platformIn ? "option_btn_google_signout" : "option_btn_google_signin", kSignZ,
                                      crButton(&PopupHomeOption::onPlatformSign_B), nullptr);
    m_nFacebookSign = addButtonCenter(FBManager::In()->isSignedIn() ? "option_btn_fb_logout" : "option_btn_fb_login",
                                      kSignZ, crButton(&PopupHomeOption::onFacebookSign_B), nullptr);
    m_nFirebaseSign = addButtonCenter("option_btn_firebase_signin", kSignZ, crButton(&PopupHomeOption::onFirebaseSign_B),
                                      nullptr);

    // Starts as a blank; refreshFirebase writes the user name into it when there is one.
    m_nAccount = addLabelCenter(" ", kLabelSize, m_nFrame, kLeftCentre, eng::Vec2(-50, -290), eng::Size::ZERO, kLeftCentre);
    // The two macros give the moment this source file was compiled, so a build that reuses its
    // object file keeps the earlier stamp.
    m_nBuild = addLabelCenter(strFormat("Date created : %s, %s", __DATE__, __TIME__), kLabelSize, m_nFrame, kLeftCentre,
                              eng::Vec2(-50, -317), eng::Size::ZERO, kLeftCentre);
    for (int label : {m_nAccount, m_nBuild}) changeLabelStroke(m_nFrame, label, 2, eng::Color4B(0, 0, 0, 255));

    addButtonCenter("ui_btn_home", kHomeZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));

    // Null means no radio was pressed: m_nTab stays at the 0 set by init and only the visibility
    // is applied. It has to follow the creation of every button and label above.
    onOptionTab_P(nullptr);
    // Forced, because the popup is still being built and an unforced refresh may return at
    // noInit(). That includes the refreshFirebase(false) made by the tab switch just above.
    refreshPlatform(platformIn, true);
    refreshFacebook(true);
    refreshFirebase(true);
    Popping(4, true);
    addFilm(0.24f, 124, 1);
    addPrivacyTermsOfUseLabel();
}

void PopupHomeOption::initOptionSettings() {
    // The last argument is true for a tab that is not open, the same sense that changeRadio is
    // given in onOptionTab_P.
    m_aRadio[0] = addRadioCenter("option_radio_settings0", kRadioZ, nullptr, crButton(&PopupHomeOption::onOptionTab_P),
                                 m_nTab != 0);
    struct Button {
        std::string picture;
        void (PopupHomeOption::*press)(CRSprite*);
    };
    // The rows must keep the order of the Setting enum, since saveAndShow finds a button by that
    // number: kSensitivity is 2, so the sensitivity button has to be the third row.
    const Button buttons[kSettingButtons] = {
        {"option_btn_saveload", &PopupHomeOption::onSave_B},
        {"option_btn_sound", &PopupHomeOption::onSound_B},
        {sensitivityPicture(), &PopupHomeOption::onSensitivity_B},
        {strKind("option_btn_quality0", optionInfo.quality ? 1 : 0), &PopupHomeOption::onQuality_B},
        {strKind("option_btn_push0", optionInfo.push ? 1 : 0), &PopupHomeOption::onPush_B},
        {layoutPicture(), &PopupHomeOption::onButton_B},
        {strKind("option_btn_dt_0", optionInfo.doubleTap), &PopupHomeOption::onDoubleTap_B},
        {strKind("option_btn_tt_0", optionInfo.twoTap), &PopupHomeOption::onTwoTouch_B}};
    for (int n = 0; n < kSettingButtons; ++n)
        m_aSetting[n] = addButtonCenter(buttons[n].picture, kButtonZ, crButton(buttons[n].press), nullptr);
    m_nCoupon = addButtonCenter("option_btn_coupon", kButtonZ, crButton(&PopupHomeOption::onCoupon_B), nullptr);
    changeVisible(m_nCoupon, true);
    m_aTitle[0] = addSpriteCenter(titlePicture(0), kTitleZ);
    m_nShare = addButtonCenter("option_share", kButtonZ, nullptr, crButton(&PopupHomeOption::onShare_B));
}

void PopupHomeOption::initOptionLanguage() {
    m_aRadio[1] = addRadioCenter("option_radio_language0", kRadioZ, nullptr, crButton(&PopupHomeOption::onOptionTab_P),
                                 m_nTab != 1);
    // onLanguage_B subtracts the first button's tag from the pressed one's, so these tags must run
    // on without a gap. With a first tag of 40, a press on tag 43 means language 3.
    for (int n = 0; n < kLanguageButtons; ++n)
        m_aLanguage[n] = addButtonCenter(kLanguagePictures[n], kButtonZ, crButton(&PopupHomeOption::onLanguage_B), nullptr);
    // The slot keeps its button and tag although it shows nothing; dropping it would shift the
    // last language from index 15 to 14.
    changeEmpty(m_aLanguage[kEmptyLanguage]);
    m_aTitle[1] = addSpriteCenter(titlePicture(1), kTitleZ);
    setLanguage();
}

// --- tabs ---

void PopupHomeOption::onOptionTab_P(CRSprite* radio) {
    // The radio carries its tab number as its user integer.
    if (radio) m_nTab = radio->getUserInt();
    const bool settings = m_nTab == 0;
    for (int tag : m_aSetting) changeVisible(tag, settings);
    for (int tag : m_aLanguage) changeVisible(tag, !settings);
    for (int t = 0; t < 2; ++t) {
        changeRadio(m_aRadio[t], t != m_nTab);
        changeOpacity(m_aTitle[t], t == m_nTab ? kSelectedTitle : 255);
    }
    // These belong to the settings tab but are not in m_aSetting, so they need a pass of their
    // own.
    for (int tag : {m_nShare, m_nAchieve, m_nLeader, m_nPlatformSign, m_nFacebookSign, m_nFirebaseSign})
        changeVisible(tag, settings);
    // The coupon button is shared by both tabs and stays visible whichever is open.
    changeVisible(m_nCoupon, true);
    if (settings) {
        // The loop above has just shown the cloud sign-in button regardless of the account. This
        // hides it again when a user name exists, and brings the account and build labels back.
        refreshFirebase(false);
    } else {
        // The two labels hang on the frame, which stays visible on both tabs, so they must be
        // hidden one by one.
        changeLabelVisible(m_nFrame, m_nAccount, false);
        changeLabelVisible(m_nFrame, m_nBuild, false);
    }
}

// --- the setting buttons ---

void PopupHomeOption::saveAndShow(int settingIndex, const std::string& picture) {
    // The caller has already changed optionInfo, so the save holds the new value and the picture
    // was made from it.
    saveOptions();
    changeSprite(m_aSetting[settingIndex], picture);
}

void PopupHomeOption::onSave_B(CRSprite*) { childPopup(PopupSave::create(), kSaveZ); }
void PopupHomeOption::onSound_B(CRSprite*) { childPopup(PopupSoundVolume::create(), kSoundZ); }
void PopupHomeOption::onCoupon_B(CRSprite*) { childPopup(PopupCoupon::create(), kCouponZ); }

void PopupHomeOption::onSensitivity_B(CRSprite*) {
    // Three levels, 0 to 2; a press at 2 goes back to 0.
    optionInfo.sensitivity = std::int8_t(cycle(optionInfo.sensitivity, 3));
    saveAndShow(kSensitivity, sensitivityPicture());
}

void PopupHomeOption::onQuality_B(CRSprite*) {
    // Any non-zero value becomes 0, so after a press the field is exactly 0 or 1 and can go
    // straight into the picture name. The builder tests it first, as a loaded value need not be.
    optionInfo.quality = optionInfo.quality ? 0 : 1;
    saveAndShow(kQuality, strKind("option_btn_quality0", optionInfo.quality));
}

void PopupHomeOption::onPush_B(CRSprite*) {
    optionInfo.push = optionInfo.push ? 0 : 1;
    saveAndShow(kPush, strKind("option_btn_push0", optionInfo.push));
}

void PopupHomeOption::onButton_B(CRSprite*) {
    // Four layouts in the order of kLayoutPictures, so a press at 3 returns to the first.
    optionInfo.button = std::int8_t(cycle(optionInfo.button, 4));
    saveAndShow(kLayout, layoutPicture());
}

void PopupHomeOption::onDoubleTap_B(CRSprite*) {
    optionInfo.doubleTap = std::int8_t(cycle(optionInfo.doubleTap, 4));
    saveAndShow(kDoubleTap, strKind("option_btn_dt_0", optionInfo.doubleTap));
}

void PopupHomeOption::onTwoTouch_B(CRSprite*) {
    optionInfo.twoTap = std::int8_t(cycle(optionInfo.twoTap, 4));
    saveAndShow(kTwoTouch, strKind("option_btn_tt_0", optionInfo.twoTap));
}

// --- language ---

void PopupHomeOption::onLanguage_B(CRSprite* button) {
    // The tag is on the parent of the sprite that was pressed, so a sprite without a parent cannot
    // be matched to a language.
    if (!button || !button->getParent()) return;
    const int index = button->getParent()->getTag() - m_aLanguage[0];
    if (index < 0 || index >= kLanguageButtons) return;
    // The country is stored before anything is redrawn: setLanguage compares against it to pick
    // the button to disable.
    optionInfo.country = std::int8_t(index);
    saveOptions();
    setLanguage();
    InitTextData();
    changeLanguage();
}

void PopupHomeOption::setLanguage() {
    // The current language's button is the one disabled: with country 3, button 3 cannot be
    // pressed and the other fifteen can.
    for (int n = 0; n < kLanguageButtons; ++n) changeEnable(m_aLanguage[n], optionInfo.country != n);
    changeVisible(m_nCoupon, true);
}

void PopupHomeOption::changeLanguage() {
    for (int t = 0; t < 2; ++t) changeSprite(m_aTitle[t], titlePicture(t));
    // running() may give null, in which case only this popup's titles change.
    if (MenuMapHome* home = MenuMapHome::running()) home->changeLanguage();
}

// --- sign-in buttons ---

void PopupHomeOption::onPlatformAchieve_B(CRSprite*) {
    // Asked again at the press, since the sign-in state may have changed after the button was last
    // enabled.
    if (PlatformManager::In()->isSignedIn()) NativeUtils::showAchievements();
}

void PopupHomeOption::onPlatformLeader_B(CRSprite*) {
    if (PlatformManager::In()->isSignedIn()) NativeUtils::showLeaderboards();
}

void PopupHomeOption::onPlatformSign_B(CRSprite*) {
    // The state at the moment of the press decides, not the picture on the button, which may lag
    // behind it.
    if (PlatformManager::In()->isSignedIn())
        PlatformManager::In()->signOut();
    else
        PlatformManager::In()->signIn();
}

void PopupHomeOption::onFacebookSign_B(CRSprite*) {
    if (FBManager::In()->isSignedIn())
        FBManager::In()->signOut();
    else
        FBManager::In()->signIn();
}

// There is no sign-out branch: refreshFirebase hides this button while a user name is present.
void PopupHomeOption::onFirebaseSign_B(CRSprite*) { FirebaseManager::In()->signInAnonymous(); }

// Each sign-in result that reaches the popup is traced, so that it can be
// followed; the popup's own refreshes are not.
void PopupHomeOption::changePlatformButton(bool signedIn, bool force) {
    platform::log(platform::LogLevel::Debug, kTag, "changePlatformButton %d %d", signedIn ? 1 : 0, force ? 1 : 0);
    refreshPlatform(signedIn, force);
}

void PopupHomeOption::changeFacebookButton(bool force) {
    platform::log(platform::LogLevel::Debug, kTag, "changeFacebookButton %d", force ? 1 : 0);
    refreshFacebook(force);
}

void PopupHomeOption::changeFirebaseButton(bool force) {
    platform::log(platform::LogLevel::Debug, kTag, "changeFirebaseButton %d", force ? 1 : 0);
    refreshFirebase(force);
}

void PopupHomeOption::refreshPlatform(bool signedIn, bool force) {
    // The caller hands in the platform's state, whereas the Facebook and cloud refreshes below ask
    // their managers themselves.
    if (!force && noInit()) return;
    changeSprite(m_nPlatformSign, signedIn ? "option_btn_google_signout" : "option_btn_google_signin");
    changeEnable(m_nAchieve, signedIn);
    changeEnable(m_nLeader, signedIn);
}

void PopupHomeOption::refreshFacebook(bool force) {
    if (!force && noInit()) return;
    changeSprite(m_nFacebookSign, FBManager::In()->isSignedIn() ? "option_btn_fb_logout" : "option_btn_fb_login");
}

void PopupHomeOption::refreshFirebase(bool force) {
    if (!force && noInit()) return;
    // The user name decides here, not isSignedIn(). The sign-in button and the two labels exclude
    // each other: an empty name shows the button, any other name shows the labels.
    const std::string name = FirebaseManager::In()->userName();
    const bool named = !name.empty();
    changeVisible(m_nFirebaseSign, !named);
    changeLabelVisible(m_nFrame, m_nAccount, named);
    changeLabelVisible(m_nFrame, m_nBuild, named);
    if (named) changeLabelString(m_nFrame, m_nAccount, strFormat("User : %s", name.c_str()));
}

void PopupHomeOption::postPopup() {
    // All three states are read afresh and unforced, so a popup that noInit() reports as not ready
    // is left alone.
    refreshPlatform(PlatformManager::In()->isSignedIn(), false);
    refreshFacebook(false);
    refreshFirebase(false);
}

void PopupHomeOption::onShare_B(CRSprite*) {
    // Sharing needs a user id, so without a signed-in account the press does nothing.
    if (!FirebaseManager::In()->isSignedIn()) return;
    GameManager::In()->OpenShare(FirebaseManager::In()->userId());
}

// --- the bottom links ---

void PopupHomeOption::openLink(const char* setting) {
    const std::string address = settingLine(setting);
    // A build without this setting still shows the link; touching it leaves only a warning that
    // names the setting.
    if (address.empty()) {
        platform::log(platform::LogLevel::Warn, kTag, "no page address set (%s)", setting);
        return;
    }
    GameManager::In()->OpenUrl(address);
}

eng::Node* PopupHomeOption::addLink(const char* text, eng::Vec2 anchor, eng::Vec2 pos, const char* setting) {
    eng::Label* label = eng::Label::createWithSystemFont(text, fontBold(), calcFontSize(kLinkSize));
    label->setAnchorPoint(anchor);
    label->setPosition(CZEMGrp::ptMenuBottom + pos);
    addChild(label, kLinkZ);
    // A null setting makes plain text that takes no touches, as for the separator.
    if (setting) {
        auto* listener = eng::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // The setting is kept as a bare pointer, so it must point to a string that outlives the
        // label, as the class constants do.
        listener->onTouchBegan = [this, label, setting](eng::Touch* touch, eng::Event*) {
            // The bounding box is given in the parent's coordinates, so the touch is converted to
            // the parent's space and not the label's own.
            const eng::Vec2 p = label->getParent()->convertToNodeSpace(touch->getLocation());
            // Only a touch on the link is claimed: the buttons beneath keep every other one.
            if (!label->getBoundingBox().containsPoint(p)) return false;
            // The page opens as the finger goes down, without waiting for the release.
            openLink(setting);
            return true;
        };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, label);
    }
    return label;
}

void PopupHomeOption::addPrivacyTermsOfUseLabel() {
    // The texts grow away from the separator at 44: the privacy text ends at 24 and the terms text
    // starts at 64, so a longer wording in either cannot run into the bar.
    addLink("|", eng::Vec2(0, 0), eng::Vec2(44, 30), nullptr);
    addLink(kPrivacyText, eng::Vec2(1, 0), eng::Vec2(24, 30), kPrivacyPageSetting);
    addLink(kTermsText, eng::Vec2(0, 0), eng::Vec2(64, 30), kTermsPageSetting);
}
