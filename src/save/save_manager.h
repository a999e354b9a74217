#pragma once
// The save store. So far only what the application core uses: the shown
// price texts of the ten store products and their file.
#include <array>
#include <string>

inline constexpr int kStoreProducts = 10;

class SaveManager {
public:
    static SaveManager* In();

    // Writes the price texts to the price file.
    void savePriceInfo();

    // Index k: the localized price of the k-th product id of the price table.
    std::array<std::string, kStoreProducts> priceTexts;

private:
    SaveManager() = default;
};
