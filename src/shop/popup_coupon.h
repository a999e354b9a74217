#pragma once
// The coupon entry (11800), opened from the options: the player types a
// code in the edit box, the OK button checks its characters, upper-cases it
// and starts the redemption of the kind the characters pick. The reward
// popup (31010, at z 11230) shows what the redemption mailed, reading the
// database manager's reward kinds and amounts while it builds.
#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/widgets.h"
#include "ui/menu_layer.h"

class PopupCoupon : public MenuLayer, public eng::EditBoxDelegate {
public:
    static constexpr int kId = 11800;
    static constexpr int kBoxBadCode = 24846;  // "you can only enter numbers or lowercase alphabet."
    static PopupCoupon* create() { return eng::createAutoreleased<PopupCoupon>(); }
    ~PopupCoupon() override;
    using MenuLayer::init;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void editBoxReturn(eng::EditBox* editBox) override;
    void onCouponOk_B(CRSprite* sprite);
    // Sends the code: whole picks the whole coupon's check.
    void onCouponReward(bool whole);

    eng::EditBox* editBox() const { return m_editBox; }
    const std::string& code() const { return m_code; }

private:
    void initCoupon();
    std::string m_code;
    int m_boxTag = 0, m_textTag = 0, m_numberTag = 0;
    eng::EditBox* m_editBox = nullptr;  // owned by the number box
    bool m_sheetsLoaded = false;
};

class PopupCouponOpen : public MenuLayer {
public:
    static constexpr int kId = 31010, kZ = 11230;
    static PopupCouponOpen* create(int* kinds, int* amounts, int mails);
    ~PopupCouponOpen() override;
    using MenuLayer::init;
    bool init(int* kinds, int* amounts, int mails);
    void onEnterTransitionDidFinish() override;
    // The holder of the reward rows (icon at x -80, text at x -30), at the screen's centre.
    eng::Node* rows() const { return getChildByTag(m_rowsTag); }

private:
    void initCouponBoxOpen();
    void addRow(int kind, int amount, float y);
    int* m_kinds = nullptr;
    int* m_amounts = nullptr;
    int m_mails = 0;
    int m_rowsTag = 0;
    bool m_built = false;
};
