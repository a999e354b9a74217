/*
 * Builds the popup when its entry transition ends: a whole-screen close, then the frame, the web
 * page as the frame's child, and the close button. The kind kept by init picks the page, and the
 * stored frame tag is how webView finds it later.
 */
#include "shop/popup_termsof_use.h"

#include "platform/engine/widgets.h"
#include "save/option_info.h"
#include "shop/small_popup.h"

namespace {
constexpr int kFrameZ = 901, kButtonZ = 902;
constexpr int kKorean = 1;
const eng::Size kPageSize(630, 884);
constexpr const char* kClose = "닫기";
}  // namespace

void PopupTermsofUse::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;  // built once
    m_bBuilt = true;
    scalePopup();
    // Any kind can be closed, even one that has no page.
    addButtonWhole(nullptr, crButton(&PopupTermsofUse::onClose));
    // An unknown kind stops here with m_nFrame and m_nButton still 0, so webView gives null.
    if (m_nKind != kTerms && m_nKind != kPrivacy) {
        shop::popInFading(this);
        return;
    }
    const bool korean = optionInfo.country == kKorean;
    const char* page = m_nKind == kTerms ? "html/TermsofUse.html" : korean ? "html/Privacy.html" : "html/policy_en.html";
    // Only the English policy goes without the Korean caption; its button uses another frame.
    const bool labelled = m_nKind == kTerms || korean;

    // The frame swallows taps on the page, so that only a tap outside closes.
    m_nFrame = addButtonTop("textbox", kFrameZ, nullptr, nullptr);
    eng::WebView* web = eng::WebView::create();
    web->setContentSize(kPageSize);
    web->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    web->setScalesPageToFit(false);
    web->loadFile(page);
    if (eng::Node* frame = getChildByTag(m_nFrame)) frame->addChild(web, 1, kTagWebView);

    m_nButton = addButtonCenter(labelled ? "btn_agree_empty" : "btn_agree", kButtonZ, nullptr,
                                crButton(&PopupTermsofUse::onClose));
    if (labelled) addLabelCenter(kClose, 26, m_nButton, 0x5, eng::Vec2::ZERO, eng::Size::ZERO, 0x5);
    shop::popInFading(this);
}

eng::WebView* PopupTermsofUse::webView() const {
    eng::Node* frame = m_nFrame ? getChildByTag(m_nFrame) : nullptr;
    return frame ? dynamic_cast<eng::WebView*>(frame->getChildByTag(kTagWebView)) : nullptr;
}

// Runs both halves of the close on release, onClose_B first; addSmallBox gives them to press and
// release separately.
void PopupTermsofUse::onClose(CRSprite* sprite) {
    onClose_B(sprite);
    onClose_P(sprite);
}
