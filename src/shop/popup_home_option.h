#pragma once
// The options popup (layer id 10103): the settings tab (play options, save
// and load, sound, coupon, share, the sign-in buttons of the game service,
// of Facebook and of the cloud account, the account and build labels) and
// the language tab, with the privacy and terms links at the bottom. Sign-in
// results reach it through the three change operations. Engine thread only.
#include <string>

#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupHomeOption : public MenuLayer {
  public:
    static constexpr int kLayerId = 10103;
    static constexpr int kLanguageButtons = 16;
    static constexpr int kSettingButtons = 8;  // save/load, sound, sensitivity, quality, push, layout, double tap, two touch
    static constexpr int kSaveZ = 11400, kSoundZ = 10105, kCouponZ = 11800;
    // The build's settings naming the two pages of the bottom links.
    static constexpr const char* kPrivacyPageSetting = "settings/privacy_page.txt";
    static constexpr const char* kTermsPageSetting = "settings/terms_page.txt";
    static constexpr const char* kPrivacyText = "개인정보처리방침 [보기]";
    static constexpr const char* kTermsText = "이용약관 [보기]";

    static PopupHomeOption* create() { return eng::createAutoreleased<PopupHomeOption>(); }
    ~PopupHomeOption() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void postPopup() override;

    void initOptionSettings();
    void initOptionLanguage();
    void addPrivacyTermsOfUseLabel();

    void onOptionTab_P(CRSprite* radio);
    void onSave_B(CRSprite*);
    void onSound_B(CRSprite*);
    void onSensitivity_B(CRSprite*);
    void onQuality_B(CRSprite*);
    void onPush_B(CRSprite*);
    void onButton_B(CRSprite*);
    void onDoubleTap_B(CRSprite*);
    void onTwoTouch_B(CRSprite*);
    void onCoupon_B(CRSprite*);
    void onLanguage_B(CRSprite* button);
    void onPlatformAchieve_B(CRSprite*);
    void onPlatformLeader_B(CRSprite*);
    void onPlatformSign_B(CRSprite*);
    void onFacebookSign_B(CRSprite*);
    void onFirebaseSign_B(CRSprite*);
    void onShare_B(CRSprite*);

    void setLanguage();
    void changeLanguage();

    // Sign-in results; without force each does nothing while the popup is
    // being built or closed.
    void changePlatformButton(bool signedIn, bool force);
    void changeFacebookButton(bool force);
    void changeFirebaseButton(bool force);

    // Read by tests and by the links' touch listeners.
    int tab() const { return m_nTab; }
    int settingTag(int n) const { return m_aSetting[n]; }
    int languageTag(int n) const { return m_aLanguage[n]; }
    int couponTag() const { return m_nCoupon; }
    int shareTag() const { return m_nShare; }
    int achieveTag() const { return m_nAchieve; }
    int leaderTag() const { return m_nLeader; }
    int platformSignTag() const { return m_nPlatformSign; }
    int facebookSignTag() const { return m_nFacebookSign; }
    int firebaseSignTag() const { return m_nFirebaseSign; }
    int radioTag(int t) const { return m_aRadio[t]; }
    int titleTag(int t) const { return m_aTitle[t]; }
    int frameTag() const { return m_nFrame; }
    int accountLabel() const { return m_nAccount; }
    int buildLabel() const { return m_nBuild; }
    // The pictures the setting buttons show for the current options.
    static std::string sensitivityPicture();
    static std::string layoutPicture();

  private:
    void refreshPlatform(bool signedIn, bool force);
    void refreshFacebook(bool force);
    void refreshFirebase(bool force);
    void saveAndShow(int settingIndex, const std::string& picture);
    void openLink(const char* setting);
    eng::Node* addLink(const char* text, eng::Vec2 anchor, eng::Vec2 pos, const char* setting);

    bool m_bSheet = false;
    bool m_bBuilt = false;
    int m_nTab = 0;
    int m_nFrame = 0;
    int m_aRadio[2] = {};
    int m_aTitle[2] = {};
    int m_aSetting[kSettingButtons] = {};
    int m_aLanguage[kLanguageButtons] = {};
    int m_nCoupon = 0, m_nShare = 0, m_nAchieve = 0, m_nLeader = 0;
    int m_nPlatformSign = 0, m_nFacebookSign = 0, m_nFirebaseSign = 0;
    int m_nAccount = -1, m_nBuild = -1;
};
