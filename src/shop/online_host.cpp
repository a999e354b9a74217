// The shop's side of the online services' calls (online/host.h): the popup
// that shows a coupon's mailed rewards.
#include "online/host.h"
#include "shop/popup_coupon.h"

void showCouponRewards(std::int32_t* items, std::int32_t* counts, int mails) {
    MenuLayer::addPopup(PopupCouponOpen::create(items, counts, mails), PopupCouponOpen::kZ);
}
