#pragma once
// The save store. So far only what the application core uses: the shown
// price texts of the ten store products and their file.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/operators.h"
#include "app/planes.h"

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

    // ---- Owned operators and planes ----
    // In list order; each list owns its records, so a record's address stays
    // put while the list is sorted.
    std::vector<std::unique_ptr<OperatorInfo>> operatorList;
    std::vector<std::unique_ptr<PlaneInfo>> planeList;

    // Write the operator and plane files, adding inc to their change counters.
    void saveOperatorInfo(int inc);
    void savePlaneInfo(int inc);
    // Until the files are written, each save is only counted.
    int operatorSaves = 0;
    int planeSaves = 0;
    int operatorChanges = 0;
    int planeChanges = 0;

    // ---- Profile, achievements and the social friends file ----
    // Until the save code writes and reads them, each call is only logged.
    void saveDataStruct();
    void saveAchievementsInfo(int inc);
    void loadFriendsInfo();
    void saveFriendsInfo();

private:
    SaveManager() = default;
};
