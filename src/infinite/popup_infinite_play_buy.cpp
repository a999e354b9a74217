#include "infinite/popup_infinite_play_buy.h"

#include "app/core/plist_registry.h"
#include "app/core/records.h"
#include "app/core/video_values.h"
#include "app/rules/purse.h"
#include "app/text/text_utils.h"
#include "infinite/popup_infinite_parts.h"
#include "online/native_utils.h"
#include "platform/base/log.h"
#include "platform/engine/ref.h"
#include "save/save_manager.h"
#include "shop/shop_popups.h"

namespace {

constexpr const char* kSheet = "ihd/81_infinite_adpopup";
constexpr int kItemPlays = 4;
constexpr int kQuestionText = 223, kRubyText = 224, kVideoText = 225;
constexpr float kQuestionSize = 26, kButtonSize = 20;
const eng::Vec2 kQuestionAt(0, 90);
const eng::Vec2 kRubyTextAt(-20, 0), kPriceAt(50, -18), kVideoTextAt(0, 0);
const eng::Size kRubyBox(100, 85), kVideoBox(140, 85);

}  // namespace

bool PopupInfinitePlayBuy::init() { return MenuLayer::init(kLayerId, false); }

PopupInfinitePlayBuy::~PopupInfinitePlayBuy() {
    if (m_bBuilt) unloadPList(kSheet);
}

void PopupInfinitePlayBuy::onEnterTransitionDidFinish() {
    MenuLayer::onEnterTransitionDidFinish();
    if (m_bBuilt) return;
    m_bBuilt = true;
    scalePopup();
    loadPList(kSheet);
    initInfinitePlayBuy();
    infinite::addExitButton(this, "infinite_adpopup_bt_exit");
    shop::popIn(this);
}

void PopupInfinitePlayBuy::initInfinitePlayBuy() {
    addButtonWhole(crButton(&MenuLayer::onClose_B), crButton(&MenuLayer::onClose_P));
    // A button without handlers: a tap on the box does not close the popup.
    const int box = addButtonCenter("infinite_adpopup_box", infinite::kBoxZ, nullptr, nullptr);
    addLabelCenter(infinite::messageText(kQuestionText), kQuestionSize, box, infinite::kCentred, kQuestionAt,
                   eng::Size::ZERO, infinite::kCentred);
    // The video button takes the tag after the ruby button's.
    m_nRubyTag = addButtonCenter("infinite_adpopup_btn_ruby", infinite::kItemZ, nullptr,
                                 crButton(&PopupInfinitePlayBuy::onBuy));
    const int video = addButtonCenter("infinite_adpopup_btn_ad", infinite::kItemZ, nullptr,
                                      crButton(&PopupInfinitePlayBuy::onBuy));
    addLabelCenter(infinite::messageText(kRubyText), kButtonSize, m_nRubyTag, infinite::kCentred, kRubyTextAt, kRubyBox,
                   infinite::kCentred);
    addLabelCenter(intToStr(-kPrice), kButtonSize, m_nRubyTag, infinite::kLeftCentred, kPriceAt, eng::Size::ZERO,
                   infinite::kLeftCentred);
    addLabelCenter(infinite::messageText(kVideoText), kButtonSize, video, infinite::kCentred, kVideoTextAt, kVideoBox,
                   infinite::kCentred);
}

void PopupInfinitePlayBuy::onBuy(CRSprite* button) {
    const int which = pushButton(m_nRubyTag, button);
    if (which == 0) {
        eng::RefPtr<PopupInfinitePlayBuy> self(this);
        const bool paid = hCostSub(kPrice, [self] {
            fItemAdd(kItemPlays, 1);
            SaveManager::In()->saveItemInfo(1);
            // A tap outside may have closed the popup meanwhile: the play is bought all the same.
            if (shop::onPopupStack(self.get())) self->onClose(nullptr);
        });
        // Short of rubies: nothing is taken, the shop comes forward on rubies.
        if (!paid) fCostLack(kPrice);
    } else if (which == 1) {
        NativeUtils::PlayVungle();
        // The video's completion pays one play while this popup is on top.
        userInfo[kUserVideoReward] = kVideoRewardInfinite;
    }
}

void PopupInfinitePlayBuy::onClose(CRSprite* sprite) {
    // Traced: the video completion's close is read back by its tests.
    platform::log(platform::LogLevel::Debug, "PopupInfinitePlayBuy", "onClose %s", sprite ? "sprite" : "none");
    // Once: a second close (the video's and a tap in one frame) finds it gone.
    if (!shop::onPopupStack(this)) return;
    eng::RefPtr<PopupInfinitePlayBuy> self(this);
    onClose_B(sprite);
    onClose_P(sprite);
}
