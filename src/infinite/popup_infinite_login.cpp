/*
 * Builds the sign-up form once, after the enter transition, in one of two shapes chosen by whether
 * a social account is signed in. With an account the name and country come from it at once;
 * without one the name stays empty until setUserNumber delivers a number, and the name input may
 * then replace its two characters through setUserName. Both ways end in setUpUser, which stores
 * name, country and account id before it enters the mode. m_nNameHolder and m_nNameLabel together
 * locate the name's label, whichever shape put it up.
 */
#include "infinite/popup_infinite_login.h"

#include "app/core/plist_registry.h"
#include "app/rules/endless.h"
#include "app/rules/infinite_registration.h"
#include "app/text/text_utils.h"
#include "app/texts/texts.h"
#include "infinite/country_field.h"
#include "infinite/popup_infinite_name_input.h"
#include "infinite/popup_ranking_country.h"
#include "online/fb_manager.h"
#include "online/firebase_manager.h"
#include "platform/base/log.h"
#include "platform/engine/label.h"
#include "save/score_info.h"
#include "save/text_field.h"
#include "ui/popup_box.h"

namespace {
constexpr const char* kLoginSheet = "ihd/81_infinite_login";
constexpr const char* kRankSheet = "ihd/19_resultrank";
constexpr int kBoxZ = 300, kFieldZ = 301, kButtonZ = 401, kCloseZ = 499;
constexpr LabelAlign kLeft = 0x1, kCentred = 0x5;
constexpr int kTitle = 61, kCountryText = 187, kNameText = 213, kSocialNote = 214, kNameHint = 216;
constexpr float kFadeTime = 0.33f;
constexpr float kCounterWait = 5;

// Gives "" for a missing table, an index outside it or a null entry, so the label code always gets
// a valid string.
const char* titleText(int n) { return TitleText && n >= 0 && n < kTitleTexts && TitleText[n] ? TitleText[n] : ""; }

// The name as the record would keep it: at most its field, whole characters.
std::string fitted(const std::string& name) {
    std::uint8_t field[score_info::kInfiniteNickChars + 1];
    putTextField(field, name, score_info::kInfiniteNickChars);
    return textField(field, score_info::kInfiniteNickChars);
}
}  // namespace

PopupInfiniteLogin::~PopupInfiniteLogin() {
    // A form destroyed before its transition finished has loaded no sheets, so there is nothing to
    // unload.
    if (!m_bSheets) return;
    unloadPList(kLoginSheet);
    unloadPList(kRankSheet);
}

bool PopupInfiniteLogin::init() {
    if (!MenuLayer::init(kId, false)) return false;
    // An empty name is the mark setUpUser tests for "nothing to register yet".
    m_strName.clear();
    m_nNumber = 0;
    return true;
}

void PopupInfiniteLogin::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    loadPList(kLoginSheet);
    loadPList(kRankSheet);
    m_bSheets = true;
    initInfiniteLogin();
}

void PopupInfiniteLogin::initInfiniteLogin() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // The box is a button without handlers over the closing whole-screen button, so a tap on the
    // box does not close the form.
    m_nBox = addButtonCenter("infinite_login_box_sign_up", kBoxZ, nullptr, nullptr);
    addLabelCenter(titleText(kTitle), 30, m_nBox, kCentred, eng::Vec2(0, 200), eng::Size(), kCentred);
    addLabelCenter(ranking::messageText(kCountryText), 24, m_nBox, kLeft, eng::Vec2(-230, 100), eng::Size(), kLeft);
    m_nCountryTag = addButtonCenter("infinite_login_box_drop_s", kFieldZ, nullptr,
                                    crButton(&PopupInfiniteLogin::onCountry));
    m_nArrow = addSpriteCenter("infinite_login_bt_dropbox", kFieldZ + 1);
    addLabelCenter(ranking::messageText(kNameText), 24, m_nBox, kLeft, eng::Vec2(-230, 0), eng::Size(), kLeft);

    FBManager* fb = FBManager::In();
    // The shape is decided here once. The button handlers and setUpUser ask FBManager again
    // instead of reading this flag.
    m_bSocial = fb->isSignedIn();
    int index = 0;
    if (m_bSocial) {
        addLabelCenter(ranking::messageText(kSocialNote), 18, m_nBox, kLeft, eng::Vec2(-100, 0), eng::Size(), kLeft);
        m_strName = fitted(fb->userName());
        // The social name is drawn on the box itself and no name button is made, so it cannot be
        // edited here.
        m_nNameHolder = m_nBox;
        m_nNameLabel = addLabelCenter(m_strName, 22, m_nBox, kCentred, eng::Vec2(0, -50), eng::Size(), kCentred);
        index = hFindCountryNumber(fb->userCountry());
        changeVisible(m_nArrow, false);
    } else {
        // In this branch there is no name, name button or name label yet: initUserName makes them
        // when the number arrives. Until then OK does nothing.
        networkDelay(kCounterWait, false);
        FirebaseManager::In()->runEndlessNameNumbering();
        index = hFindCountryNumber(registration::country());
    }
    // Has to follow the creation of the country field, because setCountry draws into
    // m_nCountryTag.
    setCountry(ranking::countryCodeWord(index), index);

    m_nFacebook = addButtonCenter("infinite_login_btn_facebook_log_in", kButtonZ, nullptr,
                                  crButton(&PopupInfiniteLogin::onFacebookLogin));
    // The button exists in both shapes and is only hidden for a signed-in account, so
    // facebookTag() is valid either way.
    changeVisible(m_nFacebook, !m_bSocial);
    addButtonCenter("infinite_login_btn_ok", kButtonZ, crButton(&PopupInfiniteLogin::onOk_B), nullptr);
    addButtonCenter("infinite_login_bt_exit", kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    addFilm(0.24f, 124, 1);
    Popping(4, true);
}

void PopupInfiniteLogin::setUserNumber(int number) {
    // Logged: the counter's answer is traced by it.
    platform::log(platform::LogLevel::Debug, "PopupInfiniteLogin", "setUserNumber %d", number);
    // Stored before the name is built, since initUserName and later setUserName both read it.
    m_nNumber = number;
    initUserName();
}

void PopupInfiniteLogin::initUserName() {
    // Number 57 gives "-- 57": two placeholder characters, a blank, then the number. The name
    // input relies on this layout when it takes the name apart.
    m_strName = strFormat("-- %d", m_nNumber);
    // A further number only rewrites the label, so no second button is stacked on the first.
    // Characters already chosen go back to "--".
    if (m_nNameButton) {
        changeLabelString(m_nNameHolder, m_nNameLabel, m_strName);
        return;
    }
    addLabelCenter(ranking::messageText(kNameHint), 18, m_nBox, kCentred, eng::Vec2(0, -110), eng::Size(), kCentred);
    m_nNameButton = addButtonCenter("infinite_login_btn_touch", kFieldZ, nullptr,
                                    crButton(&PopupInfiniteLogin::onNameBox));
    // The label is a child of the name button here, so the holder must change along with the
    // label's tag.
    m_nNameHolder = m_nNameButton;
    m_nNameLabel = addLabelCenter(m_strName, 22, m_nNameButton, kCentred, eng::Vec2(), eng::Size(), kCentred);
}

void PopupInfiniteLogin::setUserName(const std::string& chars) {
    // "AB" with number 57 gives "AB 57", the same layout as the placeholder name.
    m_strName = chars + " " + strFormat("%d", m_nNumber);
    changeLabelString(m_nNameHolder, m_nNameLabel, m_strName);
}

eng::Label* PopupInfiniteLogin::nameLabel() const {
    return m_nNameHolder ? getLabel(m_nNameHolder, m_nNameLabel) : nullptr;
}

void PopupInfiniteLogin::setCountry(int code, int index) {
    // The code is what gets registered; the index only serves the drawing of the field.
    m_nCountry = code;
    ranking::drawCountryField(this, m_nCountryTag, code, index);
}

void PopupInfiniteLogin::onCountry(CRSprite*) {
    // The social account's country is the one registered.
    if (FBManager::In()->isSignedIn()) return;
    if (auto* picker = eng::createAutoreleased<PopupRankingCountry>()) childPopup(picker, PopupRankingCountry::kId);
}

void PopupInfiniteLogin::onNameBox(CRSprite*) {
    if (auto* input = PopupInfiniteNameInput::create(m_strName.c_str())) childPopup(input, PopupInfiniteNameInput::kId);
}

void PopupInfiniteLogin::onFacebookLogin(CRSprite*) {
    // The reference keeps the form alive until both close handlers have run, as closing may drop
    // the last other one. The form is closed because its shape is not rebuilt after a sign-in.
    eng::RefPtr<PopupInfiniteLogin> self(this);
    FBManager::In()->signIn();
    onClose_B(nullptr);
    onClose_P(nullptr);
}

void PopupInfiniteLogin::onOk_B(CRSprite*) {
    // Without an account the player is registered straight away. With one, the consent box comes
    // first and its OK leads to setUpUser.
    if (!FBManager::In()->isSignedIn()) {
        setUpUser();
        return;
    }
    if (PopupBox* box = PopupBox::create(kConsentBox, 0)) addPopup(box, kIdBox);
}

void PopupInfiniteLogin::prePopup(MenuLayer* popup) {
    if (dynamic_cast<PopupRankingCountry*>(popup) || dynamic_cast<PopupInfiniteNameInput*>(popup) ||
        dynamic_cast<PopupBox*>(popup))
        return;
    Rapping(kFadeTime);
}

void PopupInfiniteLogin::setUpUser() {
    // Logged: the consent box's call is traced by it.
    platform::log(platform::LogLevel::Debug, "PopupInfiniteLogin", "setUpUser");
    // Until the counter has answered there is no name to register.
    if (m_strName.empty()) return;
    // Taking the form off the stack and from its parent may release it, so this reference holds it
    // to the end of the method.
    eng::RefPtr<PopupInfiniteLogin> self(this);
    const bool social = FBManager::In()->isSignedIn();
    // The registration must be stored before enter() is called below. A name without an account is
    // stored with id 0.
    registration::store(m_strName, m_nCountry, social, social ? registration::socialIdNumber() : 0);
    removePopup();
    removeFromParent();
    registration::enter();
}
