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

    // --- items file ---
    // Writes the items file and adds inc to the item change counter.
    void saveItemInfo(int inc);
    int itemChangeCount = 0;
    int itemFileWrites = 0;  // writes of the items file since start

private:
    SaveManager() = default;
};
