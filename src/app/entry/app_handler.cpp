/*
 * Takes the Java side's answers and either stores a plain value at once or posts a step to the
 * engine thread. The lambdas capture their texts by value, because the caller's strings may be
 * gone when the step runs. The purchase and price steps first call networkOff, so even an unknown
 * product or a failed purchase gets that far.
 */
#include "app/entry/app_handler.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/core/game_manager.h"
#include "app/core/products.h"
#include "app/text/fonts.h"
#include "app/text/text_utils.h"
#include "online/firebase_manager.h"
#include "platform/base/handover.h"
#include "save/option_info.h"
#include "save/save_manager.h"
#include "ui/menu_layer.h"

namespace AppHandler {
namespace {

void onEngineThread(std::function<void()> step) { platform::HandoverQueue::instance().post(std::move(step)); }

// Pairs the two lists by position: ids "a|b|c" with prices "x|y" update a and b and leave c alone.
void storePrices(const std::string& productIds, const std::string& prices) {
    std::vector<std::string> ids = split(productIds, '|');
    std::vector<std::string> texts = split(prices, '|');
    // The store may report fewer prices than ids: an id without a price keeps its old text.
    std::size_t pairs = std::min(ids.size(), texts.size());
    auto* save = SaveManager::In();
    for (std::size_t k = 0; k < pairs; ++k) {
        int product = productIndex(ids[k]);
        // An id the product table does not know gives a negative index and must not reach the
        // array.
        if (product >= 0) save->priceTexts[std::size_t(product)] = texts[k];
    }
    // One save after the loop covers all pairs.
    if (!ids.empty()) save->savePriceInfo();
}

}  // namespace

void nativeDeviceId(const std::string& id) {
    onEngineThread([id] { GameManager::In()->setDeviceId(id); });
}

void nativeISO3166Code(const std::string& code) { GameManager::setISO3166Code(code); }

void nativeFontPath(const std::string& path) { setFontPath(path); }

void nativeVersionCode(std::int32_t code) { storeVersionCode(code); }

void nativePurchase(const std::string& productId) {
    onEngineThread([productId] {
        MenuLayer::networkOff();
        int product = productIndex(productId);
        if (product >= 0) MenuLayer::costSuccess(product);
    });
}

void nativePurchaseError(std::int32_t code) {
    onEngineThread([code] {
        MenuLayer::networkOff();
        // Without a layer outside a transition the failure code is dropped.
        if (MenuLayer::getLayerNoTransition()) MenuLayer::costFailed(code);
    });
}

void nativePurchasePrice(const std::string& productIds, const std::string& prices) {
    onEngineThread([productIds, prices] {
        MenuLayer::networkOff();
        storePrices(productIds, prices);
    });
}

void nativePurchaseHeld() {
    onEngineThread([] {
        GameManager::In()->setPurchaseHeld(true);
        // Read when the step runs, so a version code stored after the post still counts. With 0,
        // no code is known and the version check is not started.
        if (loadVersionCode() == 0) {
            MenuLayer::networkOff();
        } else {
            FirebaseManager::In()->readVersion();
        }
    });
}

}  // namespace AppHandler
