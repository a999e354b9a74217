#pragma once
// Planes and deck jobs. The hangar develops, upgrades and dismantles planes as
// timed jobs in nine deck slots, three per job type. The owned list is
// SaveManager::planeList; every index here is a position in it. Engine thread only.
#include <array>
#include <cstdint>
#include <optional>

// One owned plane. Its fields are saved one by one with the plane file.
struct PlaneInfo {
    std::int16_t id = 0;     // series × 10 + ship: 0-5, 10-15, 20-25
    std::int8_t level = 0;   // 0 (new) to 10
    std::int32_t index = 0;  // its number in the owned list, given when it was added
    std::int8_t use = 0;     // a use mark, as for operators: 1 flown, 34..42 on that deck job
    std::int8_t lock = 0;    // 1 locked by the player
};

// ---- Deck jobs ---------------------------------------------------------------
// The job of type t in slot s keeps its end time in the 64-bit item kind
// 31 + 3t + s, which is also the use mark of the plane and operator on it.
inline constexpr int kDeckDevelop = 1;
inline constexpr int kDeckUpgrade = 2;
inline constexpr int kDeckDismantle = 3;
inline constexpr int kDeckSlots = 3;  // per type
inline constexpr int kDeckItemBase = 31;
constexpr int deckSlotItem(int type, int slot) { return kDeckItemBase + kDeckSlots * type + slot; }

// End-time values besides a UTC millisecond.
inline constexpr std::int64_t kDeckSlotIdle = 0;
inline constexpr std::int64_t kDeckSlotFinished = -1;  // done, not yet collected

inline constexpr std::int64_t kDeckDevelopMillis = 72'000'000;
inline constexpr std::int64_t kDeckVideoCutMillis = 36'000'000;  // a watched reward video
// Upgrade and dismantle jobs take their row's seconds.
constexpr std::int64_t deckJobMillis(std::int32_t seconds) { return std::int64_t(seconds) * 1000; }

inline constexpr int kDevelopMaterial = 1;  // the development piece
inline constexpr int kDevelopPieces = 12;   // taken by one development job

// ---- Tables -----------------------------------------------------------------

struct PlaneData {
    std::int16_t id;
    std::int16_t value;
    std::uint8_t name;    // TableText number
    std::uint8_t series;  // 1..3
};
static_assert(sizeof(PlaneData) == 6);

struct PlaneMaterialData {
    std::int16_t id;          // material 1..14
    std::int16_t itemKind;    // the itemInfo kind that counts it
    std::int16_t salePrice;   // gold per piece sold
    std::int16_t rubyPrice;   // rubies per piece missing in an upgrade
    std::int16_t name;        // TableText number
    std::int16_t reserved1;
    std::int16_t description; // TableText number
    std::int16_t reserved2;
};
static_assert(sizeof(PlaneMaterialData) == 16);

struct MaterialCount {
    std::int16_t material;
    std::int16_t count;
};

// Upgrading a plane from level to level + 1.
struct UpgradeData {
    std::int16_t level;
    std::array<MaterialCount, 3> materials;
    std::int16_t reserved;
    std::int32_t gold;
    std::int32_t seconds;
};
static_assert(sizeof(UpgradeData) == 24);

// Dismantling a plane of a level.
struct DisassembleData {
    std::int16_t level;
    std::int16_t reserved;
    std::array<std::int32_t, 3> rewards;  // fdrateData reward kinds, 0 none
    std::int32_t gold;
    std::int32_t seconds;
};
static_assert(sizeof(DisassembleData) == 24);

// One possible dismantle reward: count pieces of an item kind.
struct FdRateData {
    std::int32_t number;  // 1..54, 0 in the closing row
    std::int32_t reward;  // reward kind
    std::int16_t itemKind;
    std::int16_t count;
    std::int32_t weight;  // per mille within its reward kind
};
static_assert(sizeof(FdRateData) == 16);

inline constexpr int kPlaneRows = 18;
inline constexpr int kPlaneMaterialRows = 14;
inline constexpr int kUpgradeRows = 10;
inline constexpr int kDisassembleRows = 11;
inline constexpr int kFdRateRows = 55;

extern const std::array<PlaneData, kPlaneRows> planeData;
extern const std::array<PlaneMaterialData, kPlaneMaterialRows> planeMaterialData;
extern const std::array<UpgradeData, kUpgradeRows> upgradeData;
extern const std::array<DisassembleData, kDisassembleRows> disassembleData;
extern const std::array<FdRateData, kFdRateRows> fdrateData;

// The reward row a per-mille draw r gives among the rows of that kind; null when none.
const FdRateData* fdRateAt(int kind, int r);

// ---- Rules over the owned list ---------------------------------------------

const PlaneData* fPlaneInfoToData(int id);
// Appends a new plane and saves; its index, or -1 for an unknown id.
int fPlaneAddInfo(int id);
int fPlaneFindForUse(int mark);  // -1 when no plane has it
// Plane i takes the mark's low byte from whichever plane had it; a position outside the list changes nothing.
void fPlaneMakeToUse(int i, int mark);
PlaneInfo* hPlaneUse();  // the first plane with any mark, or null
int fPlaneToImageNo(int id);

// Rows by the argument's low byte taken as signed.
const UpgradeData* fUpGradeToData(int level);
const DisassembleData* fDisassembleToData(int level);
// Row by the argument's low 16 bits.
const PlaneMaterialData* fPlaneMaterialToData(int id);
// One drawn reward of that kind, or null.
const FdRateData* fFdRateToData(int kind);

// The item kind of the selected deck slot's end time.
int fSlotGetItemIndex();

// Level down, id up; then every plane's index is its position.
void fPlaneSortInfo();
// Element 0 is 1 + the count, then up to nine indexes of planes marked mark or more; none when none.
std::optional<std::array<int, 10>> fPlaneFindForUseSlot(int mark);
int fPlaneCountGrade();  // planes have no grade: always -1
