#pragma once
// The Infinite Duel's sign-up form (31991, on the map layer under that tag):
// a country and a name, either two characters and a number the cloud counter
// hands out, or the social account's name and country. Completing it
// registers the player and enters the Infinite Duel.
#include <cstdint>
#include <string>

#include "ui/menu_layer.h"

class PopupInfiniteLogin : public MenuLayer {
public:
    static constexpr int kId = 31991;
    static constexpr int kConsentBox = 49704;  // message 40, cancel and OK, large; value 0 calls setUpUser

    ~PopupInfiniteLogin() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    // Fades out under any popup but the picker, the name input and a message box.
    void prePopup(MenuLayer* popup) override;
    void setCountry(int code, int index) override;

    // The counter's number for a new name: the name field "-- n".
    void setUserNumber(int number);
    // The two characters chosen: the name becomes chars, a blank and the number.
    void setUserName(const std::string& chars);
    // Registers the name and country and enters the Infinite Duel.
    void setUpUser();

    void onCountry(CRSprite* sprite);
    void onNameBox(CRSprite* sprite);
    void onFacebookLogin(CRSprite* sprite);
    void onOk_B(CRSprite* sprite);

    const std::string& name() const { return m_strName; }
    int userNumber() const { return m_nNumber; }
    std::int32_t country() const { return m_nCountry; }
    int countryTag() const { return m_nCountryTag; }
    int nameButtonTag() const { return m_nNameButton; }
    int arrowTag() const { return m_nArrow; }
    int facebookTag() const { return m_nFacebook; }
    // The name's label (in the box for the social name, else on the name button); null before either.
    eng::Label* nameLabel() const;

private:
    void initInfiniteLogin();
    void initUserName();

    std::string m_strName;
    int m_nNumber = 0;
    std::int32_t m_nCountry = 0;
    bool m_bSocial = false;  // built in the social account's shape
    int m_nBox = 0, m_nCountryTag = 0, m_nArrow = 0, m_nFacebook = 0, m_nNameButton = 0;
    int m_nNameHolder = 0, m_nNameLabel = 0;
    bool m_bSheets = false;
};
