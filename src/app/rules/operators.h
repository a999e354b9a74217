#pragma once
// Operators: the pilot cards the player owns. One sits in the cockpit, others
// work on deck jobs; the hangar upgrades, sells and re-rolls them. The owned
// list is SaveManager::operatorList; every index here is a position in it.
// Engine thread only.
#include <array>
#include <cstdint>
#include <span>

// One owned card. Its fields are saved one by one with the operator file.
struct OperatorInfo {
    std::int16_t id = 0;      // grade × 1000 + number (1..16); 9016 is a special grade-1 card
    std::int8_t level = 0;    // 1..10
    std::uint8_t row = 0;     // its operatorData row, refreshed by fOperatorSortInfo
    std::int8_t lock = 0;     // 1 locked by the player
    std::int8_t use = 0;      // a use mark (below)
    std::array<std::int16_t, 4> askill{-1, -1, -1, -1};  // skillAttack rows: own, base, two drawn
    std::array<std::int16_t, 3> mskill{-1, -1, -1};      // skillMake rows, all drawn

    OperatorInfo() = default;
    // A new card of that id at level 1 with its fixed skills and freshly drawn ones.
    explicit OperatorInfo(int id);
};

// Use marks, shared with planes: a deck job's mark is the item kind of its end time.
inline constexpr int kUseNone = 0;
inline constexpr int kUseCockpit = 1;
inline constexpr int kUseAddedLast = -1;
inline constexpr int kUseDeckFirst = 34;
inline constexpr int kUseDeckLast = 42;

inline constexpr int kOperatorStarterId = 1016;  // the card every new player starts with
inline constexpr int kOperatorSpecialId = 9016;  // counts as grade 1 when upgrading

// ---- Tables -----------------------------------------------------------------

struct OperatorData {
    std::int16_t id;
    std::uint16_t price;     // sale price in gold
    std::uint8_t baseSkill;  // skillAttack row + 1
    std::uint8_t ownSkill;   // skillAttack row + 1
    std::int8_t grade;       // also the number of drawn skills
    std::uint8_t name;       // TableText number
    std::uint8_t classNo;
    std::int8_t face;        // face picture, -1 the default face
};
static_assert(sizeof(OperatorData) == 10);

// A per-mille draw table: the first row whose threshold is above the draw wins.
struct OperatorRate {
    std::int16_t threshold;  // cumulative
    std::int16_t skill;      // skill row + 1
};
static_assert(sizeof(OperatorRate) == 4);

struct GachaRate {
    std::int16_t number;  // 1..32
    std::int16_t id;      // card id
    std::int16_t weight;  // per mille
};
static_assert(sizeof(GachaRate) == 6);

struct SkillData {
    std::int16_t text;  // TableText number
    std::uint8_t value;
    std::int8_t kind;   // the rows of one kind in a run are the steps of one skill
};
static_assert(sizeof(SkillData) == 4);

inline constexpr int kOperatorRows = 65;
inline constexpr int kGachaRows = 32;
inline constexpr int kSkillAttackRows = 157;
inline constexpr int kSkillMakeRows = 60;

extern const std::array<OperatorData, kOperatorRows> operatorData;
extern const std::array<OperatorRate, 8> operatorRateAttack;
extern const std::array<OperatorRate, 6> operatorRateMake;
extern const std::array<GachaRate, kGachaRows> goldGachaRate;
extern const std::array<GachaRate, kGachaRows> rubyGachaRate;
extern const std::array<SkillData, kSkillAttackRows> skillAttack;
extern const std::array<SkillData, kSkillMakeRows> skillMake;

// The skill row a per-mille draw r gives in a rate table; -1 when r reaches past it.
int operatorRateSkill(std::span<const OperatorRate> table, int r);
// The recruit row a per-mille draw r gives (r < weight wins, else r -= weight); null past the end.
const GachaRate* gachaRateAt(std::span<const GachaRate> table, int r);

// ---- Rules over the owned list ---------------------------------------------

const OperatorData* fOperatorInfoToData(int id);

// Adds a new card, marks it as added last, sorts and saves; the new card's index, -1 for an unknown id.
int fOperatorAddInfo(int id);
// The same at level 10 and without the sort.
int fOperatorTutorialAddInfo(int id);
// Stable: grade down, level down, id up; then every card's row is refreshed.
void fOperatorSortInfo();

// Card i takes the mark from whichever card had it; a position outside the list changes nothing.
void fOperatorMakeToUse(int i, int mark);
void fOperatorClearToUse(int mark);
int fOperatorFindForUse(int mark);       // -1 when no card has it
OperatorInfo* hOperatorUse();            // the first card with any mark, or null
int hOperatorIndexForInfo(const OperatorInfo* card);  // -1 when not owned

// g >= 0: the cards of grade g not in the cockpit; g < 0: all cards less the cockpit one.
int fOperatorCountGrade(int g);
int fOperatorCountUse();  // cards on deck jobs

// The cards that may be used up to upgrade card i, in list order.
int fOperatorCountForUpgrade(int i);
// The index of the k-th of them (from 0); the list size when there is none.
int fOperatorIndexForUpgrade(int i, int k);

// One drawn recruit row: kind 1 the gold table, kind 0 the ruby table; null for any other kind.
const GachaRate* fGachaRateToData(int kind);

// Face pictures.
int fOperatorFace();  // of the cockpit card
int hOperatorFaceForId(int id);
int hOperatorFaceForInfo(const OperatorInfo& card);
int hOperatorFaceForTransform(const OperatorInfo& card);  // of its grade-4 form

// -1 no upgrade, 0 can still level up, 1..3 the grade-up (3: the transformation) of that grade.
int hOperatorUpgrade(const OperatorInfo& card);
