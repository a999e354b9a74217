#pragma once
// The cloud save choice (layer id 11400): save to or load from the cloud
// copy of the signed-in Facebook account. The box only asks: the message
// box it opens starts the cloud operation on OK.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

class PopupSave : public MenuLayer {
  public:
    static constexpr int kLayerId = 11400;
    static constexpr int kBoxNoFacebook = 16645, kBoxSave = 519, kBoxLoad = 520;
    static constexpr int kReminderText = 4;  // PopupText: remember the account used

    static PopupSave* create() { return eng::createAutoreleased<PopupSave>(); }
    ~PopupSave() override;
    using MenuLayer::init;
    bool init() override { return MenuLayer::init(kLayerId, false); }
    void onEnterTransitionDidFinish() override;
    void initSaveLoad();
    void onLoad_B(CRSprite*);
    void onSave_B(CRSprite*);

    int loadTag() const { return m_nLoad; }
    int saveTag() const { return m_nSave; }

  private:
    void ask(int signedInCode);
    bool m_bSheet = false;
    int m_nLoad = 0, m_nSave = 0;
};
