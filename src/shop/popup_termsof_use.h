#pragma once
// The page viewer (layer 31982): kind 0 the terms of use, kind 1 the privacy
// policy (its Korean or its English page), any other kind no page. The
// button and a tap outside close it.
#include "platform/engine/ref.h"
#include "ui/menu_layer.h"

namespace eng {
class WebView;
}  // namespace eng

class PopupTermsofUse : public MenuLayer {
public:
    static constexpr int kLayerId = 31982;
    static constexpr int kTerms = 0, kPrivacy = 1;
    static constexpr int kTagWebView = 1;  // inside the frame's holder

    static PopupTermsofUse* create(int kind) { return eng::createAutoreleased<PopupTermsofUse>(kind); }
    using MenuLayer::init;
    bool init(int kind) override {
        if (!MenuLayer::init(kLayerId, false)) return false;
        m_nKind = kind;
        return true;
    }
    void onEnterTransitionDidFinish() override;
    // The standard close pair.
    void onClose(CRSprite* sprite);

    int kind() const { return m_nKind; }
    eng::WebView* webView() const;
    int buttonTag() const { return m_nButton; }
    int frameTag() const { return m_nFrame; }

private:
    int m_nKind = 0;
    int m_nFrame = 0, m_nButton = 0;
    bool m_bBuilt = false;
};
