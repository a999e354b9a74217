#pragma once
// The native entries of the Java class AppHandler, through which the Java
// side answers on its own threads: the device id, the country code, the font
// path, the version code and the results of purchases. Entries that touch
// game state or the screen copy their arguments and hand the work to the
// engine thread; the three that store one plain value store it atomically.
#include <cstdint>
#include <string>

namespace AppHandler {

void nativeDeviceId(const std::string& id);
void nativeISO3166Code(const std::string& code);
void nativeFontPath(const std::string& path);
void nativeVersionCode(std::int32_t code);
// A completed purchase of the product with this id.
void nativePurchase(const std::string& productId);
void nativePurchaseError(std::int32_t code);
// The store's price report: product ids and localized prices, each list split by "|".
void nativePurchasePrice(const std::string& productIds, const std::string& prices);
// The store has reported the purchases that were paid and not yet credited.
void nativePurchaseHeld();

}  // namespace AppHandler
