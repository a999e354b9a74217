#pragma once
// The Infinite Duel's move of a registration to the social account signed in
// now (31030, on the map layer under that tag). otherAccount: the
// registration belongs to another social account, so Cancel refuses entry
// instead of playing under the old registration.
#include "ui/menu_layer.h"

class PopupInfiniteIdChange : public MenuLayer {
public:
    static constexpr int kId = 31030;
    static constexpr int kConsentBox = 49704;    // with value 1 its OK calls setUpUser
    static constexpr int kOtherAccountBox = 16677;  // message 37, OK only, not closable

    ~PopupInfiniteIdChange() override;
    using MenuLayer::init;
    bool init() override { return init(false); }
    bool init(bool otherAccount);
    void onEnterTransitionDidFinish() override;

    void onCancel_B(CRSprite* sprite);
    void onOk_B(CRSprite* sprite);
    // Moves the registration to the current social account and enters the Infinite Duel.
    void setUpUser();

    bool otherAccount() const { return m_bOtherAccount; }
    const std::string& storedName() const { return m_strStored; }
    const std::string& socialName() const { return m_strSocial; }
    int boxTag() const { return m_nBox; }

private:
    bool m_bOtherAccount = false;
    std::string m_strStored, m_strSocial;
    int m_nBox = 0;
    bool m_bSheets = false;
};
