/*
 * Asks the player to choose between the stored nick and the name of the social account. Cancel
 * keeps the stored registration, while OK replaces it through setUpUser, directly or after a
 * consent box. The flag given to init marks the case of another account and changes what both
 * buttons do.
 */
#include "infinite/popup_infinite_id_change.h"

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/rules/infinite_registration.h"
#include "app/text/text_utils.h"
#include "infinite/country_field.h"
#include "online/fb_manager.h"
#include "platform/base/log.h"
#include "ui/popup_box.h"

namespace {
constexpr const char* kSheet = "ihd/41_popup";
constexpr int kBoxZ = 301, kButtonZ = 401, kCloseZ = 499;
constexpr LabelAlign kCentred = 0x5;
constexpr int kMessage = 234;
constexpr int kUserFacebookAgree = 19;  // userInfo: "facebookAgree_on"
}  // namespace

PopupInfiniteIdChange::~PopupInfiniteIdChange() {
    if (m_bSheets) unloadPList(kSheet);
}

bool PopupInfiniteIdChange::init(bool otherAccount) {
    if (!MenuLayer::init(kId, false)) return false;
    m_bOtherAccount = otherAccount;
    // Both names are read once here, for the message only. setUpUser asks FBManager again when it
    // stores.
    m_strStored = registration::nick();
    m_strSocial = FBManager::In()->userName();
    return true;
}

void PopupInfiniteIdChange::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bSheets) return;  // built once
    loadPList(kSheet);
    m_bSheets = true;
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    m_nBox = addButtonCenter("popup_box_s", kBoxZ, nullptr, nullptr);
    // Both names are the player's own texts: passed as arguments, never as the format.
    addLabelCenter(strFormat(ranking::messageText(kMessage), m_strStored.c_str(), m_strSocial.c_str()), 24, m_nBox,
                   kCentred, eng::Vec2(0, 40), eng::Size(400, 200), kCentred);
    addButtonCenter("popup_btn_cancel_s", kButtonZ, crButton(&PopupInfiniteIdChange::onCancel_B), nullptr);
    addButtonCenter("popup_btn_ok_s", kButtonZ, crButton(&PopupInfiniteIdChange::onOk_B), nullptr);
    addButtonCenter("popup_btn_close_s", kCloseZ, crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    addFilm(0.24f, 124, 1);
    Popping(4, true);
}

void PopupInfiniteIdChange::onCancel_B(CRSprite*) {
    // Closing can release the last reference to this popup, yet m_bOtherAccount and addPopup are
    // used afterwards, so self keeps it alive until the method returns.
    eng::RefPtr<PopupInfiniteIdChange> self(this);
    onClose_B(nullptr);
    onClose_P(nullptr);
    if (!m_bOtherAccount) {
        registration::enter();
        return;
    }
    if (PopupBox* box = PopupBox::create(kOtherAccountBox, 0)) addPopup(box, kIdBox);
}

void PopupInfiniteIdChange::onOk_B(CRSprite*) {
    // The null test must come before the index. In the remaining case only the box is opened, and
    // nothing is stored by this method.
    if (m_bOtherAccount || !userInfo || userInfo[kUserFacebookAgree] == 0) {
        setUpUser();
        return;
    }
    if (PopupBox* box = PopupBox::create(kConsentBox, 1)) addPopup(box, kIdBox);
}

void PopupInfiniteIdChange::setUpUser() {
    // Logged: the consent box's call is traced by it.
    platform::log(platform::LogLevel::Debug, "PopupInfiniteIdChange", "setUpUser");
    eng::RefPtr<PopupInfiniteIdChange> self(this);
    FBManager* fb = FBManager::In();
    // The new name, country and id are stored before registration::enter is called, so that entry
    // does not start with the old ones.
    registration::store(fb->userName(), fb->userCountry(), true, registration::socialIdNumber());
    // Either removal may drop a reference to the popup; self keeps the object valid for the second
    // call.
    removePopup();
    removeFromParent();
    registration::enter();
}
