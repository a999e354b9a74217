// The fixed operator, skill and recruit tables. Rows that follow a rule are
// built from it at compile time, so a wrong rule fails here, not in play.
#include <array>
#include <initializer_list>

#include "app/rules/operators.h"

namespace {

// Per card number 1..16, the same in every grade.
struct NumberColumns {
    std::uint8_t baseSkill, ownSkill, name, classNo;
};
// Indexed by card number minus 1. The two skill columns are positions in skillAttack plus 1, so
// inserting a row there shifts what they point to.
constexpr NumberColumns kByNumber[16] = {
    {88, 145, 16, 1},  {67, 143, 17, 1}, {98, 108, 18, 1}, {44, 54, 19, 1},
    {121, 146, 20, 1}, {11, 66, 21, 1},  {78, 144, 22, 2}, {11, 22, 23, 2},
    {33, 109, 24, 2},  {110, 120, 25, 2}, {55, 65, 26, 2}, {33, 43, 27, 3},
    {147, 157, 28, 3}, {55, 65, 29, 3},  {44, 142, 30, 3}, {1, 21, 31, 3},
};
// Indexed by grade itself; grades start at 1, so entry 0 only keeps the index aligned.
constexpr std::uint16_t kSalePrice[5] = {0, 500, 2'000, 5'000, 10'000};

// Only the last two digits of the id pick the columns, so 4009 reads entry 8 and 9016 shares entry
// 15 with 1016. They must be 1..16.
constexpr OperatorData makeOperator(int id, int grade, std::uint16_t price) {
    const NumberColumns& c = kByNumber[id % 100 - 1];
    std::int8_t face = -1;
    if (id == 4001) face = 98;
    if (id == 4009) face = 99;
    return OperatorData{static_cast<std::int16_t>(id), price, c.baseSkill, c.ownSkill,
                        static_cast<std::int8_t>(grade), c.name, c.classNo, face};
}

// Row = (grade - 1) * 16 + number - 1, so 3005 is row 36; the special card takes the last row, 64.
constexpr std::array<OperatorData, kOperatorRows> buildOperatorData() {
    std::array<OperatorData, kOperatorRows> rows{};
    int r = 0;
    for (int grade = 1; grade <= 4; ++grade)
        for (int n = 1; n <= 16; ++n) rows[r++] = makeOperator(grade * 1000 + n, grade, kSalePrice[grade]);
    // The grade is passed by hand because 9016 / 1000 would give 9.
    rows[r++] = makeOperator(kOperatorSpecialId, 1, 500);
    return rows;
}

// Cards 5 weigh half, cards 6, 14 and 16 are never drawn.
constexpr std::int16_t gachaWeight(int n) {
    // One set of 16 weighs 12 * 40 + 20 = 500, so the two sets of a recruit table make 1000.
    if (n == 5) return 20;
    if (n == 6 || n == 14 || n == 16) return 0;
    return 40;
}

// The first 16 rows hold firstGrade, the next 16 the grade below: with firstGrade 2, row number 21
// is card 1005.
constexpr std::array<GachaRate, kGachaRows> buildGacha(int firstGrade) {
    std::array<GachaRate, kGachaRows> rows{};
    for (int half = 0; half < 2; ++half)
        for (int n = 1; n <= 16; ++n) {
            const int number = half * 16 + n;
            rows[number - 1] = GachaRate{static_cast<std::int16_t>(number),
                                         static_cast<std::int16_t>((firstGrade - half) * 1000 + n), gachaWeight(n)};
        }
    return rows;
}

// Appends the steps of one skill.
template <std::size_t N>
struct SkillBuilder {
    std::array<SkillData, N> rows{};
    // The next free row. Writing past N cannot be evaluated at compile time, so too many rows stop
    // the build.
    std::size_t size = 0;

    // Takes kind before value, while SkillData stores value before kind. The value must fit in 8
    // unsigned bits.
    constexpr void add(int text, int kind, int value) {
        rows[size++] = SkillData{static_cast<std::int16_t>(text), static_cast<std::uint8_t>(value),
                                 static_cast<std::int8_t>(kind)};
    }
    // Both ends are included when the step lands on them: 2 to 20 by 2 adds ten rows.
    constexpr void steps(int text, int kind, int from, int to, int step) {
        for (int v = from; v <= to; v += step) add(text, kind, v);
    }
    constexpr void values(int text, int kind, std::initializer_list<int> vs) {
        for (int v : vs) add(text, kind, v);
    }
    // 10 to 20 step 2, 22, 24, 27, 30, 100: the steps of two skills.
    constexpr void tenToThirty(int text, int kind) {
        steps(text, kind, 10, 20, 2);
        values(text, kind, {22, 24, 27, 30, 100});
    }
};

// Row order is the contract here: cards and rate tables refer to rows by position plus 1. Card 1,
// for example, has base skill 88, which is row 87 (text 11, value 1), and own skill 145, which is
// row 144 (text 11, value 25). New rows belong at the end unless those numbers move too.
constexpr std::array<SkillData, kSkillAttackRows> buildSkillAttack() {
    SkillBuilder<kSkillAttackRows> b;
    b.steps(1, 0, 2, 20, 2);
    b.steps(1, 0, 5, 50, 5);
    b.values(1, 0, {70, 100});
    b.steps(2, 1, 1, 10, 1);
    // Starts at 10 again, so value 10 fills both row 31 and row 32; dropping one would shift the
    // later rows.
    b.steps(2, 1, 10, 18, 1);
    b.values(2, 1, {20, 30});
    b.steps(3, 2, 10, 18, 1);
    b.values(3, 2, {20, 100});
    b.tenToThirty(4, 3);
    b.add(7, 4, 8);
    b.tenToThirty(9, 5);
    b.steps(10, 6, 2, 20, 2);
    b.steps(11, 7, 1, 10, 1);
    b.steps(12, 8, 2, 20, 2);
    b.add(12, 8, 50);
    b.add(13, 9, 1);
    for (int i = 0; i < 9; ++i) b.add(210, 12, 1);
    b.values(210, 12, {2, 4});
    for (int text = 211; text <= 212; ++text) {
        b.steps(text, text - 198, 20, 34, 2);
        b.values(text, text - 198, {37, 40});
    }
    b.add(213, 15, 8);
    b.add(7, 4, 4);
    b.add(9, 5, 200);
    b.add(10, 6, 50);
    b.add(11, 7, 25);
    b.add(211, 13, 100);
    b.steps(318, 17, 2, 20, 2);
    b.add(318, 17, 50);
    // A throw reached during constant evaluation is a compile error, so a wrong count never gets
    // as far as running code.
    if (b.size != kSkillAttackRows) throw "skillAttack: wrong row count";
    return b.rows;
}

constexpr std::array<SkillData, kSkillMakeRows> buildSkillMake() {
    SkillBuilder<kSkillMakeRows> b;
    // Each kind takes 10 + 10 + 6 + 4 = 30 rows, so kind 1 starts at row 30.
    for (int kind = 0; kind <= 1; ++kind) {
        const int text = 214 + kind;  // 214 off a deck job's time, 215 off its gold cost
        b.steps(text, kind, 1, 10, 1);
        b.steps(text, kind, 2, 20, 2);
        b.steps(text, kind, 10, 20, 2);
        b.values(text, kind, {22, 24, 27, 30});
    }
    if (b.size != kSkillMakeRows) throw "skillMake: wrong row count";
    return b.rows;
}

constexpr int weightSum(const std::array<GachaRate, kGachaRows>& t) {
    int sum = 0;
    for (const GachaRate& g : t) sum += g.weight;
    return sum;
}

}  // namespace

constinit const std::array<OperatorData, kOperatorRows> operatorData = buildOperatorData();

// Each chance is the gap to the threshold before it: draws 200 to 299 give skill 23, a 10 %
// chance. The last threshold must stay 1000 to cover every draw below it.
constinit const std::array<OperatorRate, 8> operatorRateAttack = {{
    {200, 1}, {300, 23}, {490, 55}, {600, 44}, {780, 67}, {900, 110}, {980, 121}, {1000, 131},
}};
constinit const std::array<OperatorRate, 6> operatorRateMake = {{
    {300, 1}, {450, 11}, {500, 21}, {800, 31}, {950, 41}, {1000, 51},
}};

constinit const std::array<GachaRate, kGachaRows> goldGachaRate = buildGacha(2);
constinit const std::array<GachaRate, kGachaRows> rubyGachaRate = buildGacha(3);
// A sum under 1000 would leave the highest draws without a card.
static_assert(weightSum(buildGacha(2)) == 1000 && weightSum(buildGacha(3)) == 1000);

constinit const std::array<SkillData, kSkillAttackRows> skillAttack = buildSkillAttack();
constinit const std::array<SkillData, kSkillMakeRows> skillMake = buildSkillMake();
