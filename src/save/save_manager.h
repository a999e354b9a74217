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

    // ---- Filtered operators and planes ----
    // What the hangar's lists show: pointers to records of the owned lists,
    // rebuilt by hOperatorSetList and hPlaneSetList; never saved.
    std::vector<OperatorInfo*> operatorFilterList;
    std::vector<PlaneInfo*> planeFilterList;

    // Write the operator and plane files, adding inc to their change counters.
    void saveOperatorInfo(int inc);
    void savePlaneInfo(int inc);
    // Until the files are written, each save is only counted.
    int operatorSaves = 0;
    int planeSaves = 0;
    int operatorChanges = 0;
    int planeChanges = 0;

    // ---- Score, achievement, profile and option files; stage definitions ----
    // Until the save code writes and reads them, each call is only counted.
    void saveScoreInfo(int inc);
    void saveAchievementsInfo(int inc);
    void saveDataStruct();
    void saveOptionInfo(int inc);
    // Fills stepData with stage definition n ("step/step%05d.bin").
    void loadRealStep(int n);
    int scoreSaves = 0;
    int scoreChanges = 0;
    int achievementSaves = 0;
    int achievementChanges = 0;
    int dataStructSaves = 0;
    int optionSaves = 0;
    int optionChanges = 0;
    std::vector<int> realStepLoads;  // the definition numbers asked for, in order
    // The social friends file; until the save code reads and writes it, each
    // call is only logged.
    void loadFriendsInfo();
    void saveFriendsInfo();

private:
    SaveManager() = default;
};
