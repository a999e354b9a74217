#pragma once
// The texts the operator screens show: a card's grade letter, name and skill
// lines, and message formats filled in a language's own argument order.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/rules/operators.h"

// Text languages whose messages take their arguments in an order of their own.
inline constexpr int kLanguageSpanish = 6;
inline constexpr int kLanguagePortuguese = 8;

// fmt with each conversion (%s, %d, with any flags and width) replaced by the
// next argument's text, in order; "%%" gives "%". A conversion without an
// argument left gives nothing. The arguments are texts already, so a
// language whose format wants them in another order or of another kind can
// never make the formatting read what was not passed.
std::string formatTexts(std::string_view fmt, std::initializer_list<std::string_view> args);

// The grade of a card from its table row (1 B .. 4 SS; 9016 is 1); 0 for an id without a row.
int operatorGrade(const OperatorInfo& card);
// "B", "A", "S", "SS" for grades 1 to 4; "" otherwise.
const char* gradeLetter(int grade);
// The card's name from the table texts; "" without texts.
std::string operatorName(const OperatorInfo& card);
// A skill row's text formatted with its value; "" for a row outside the table.
std::string attackSkillText(int row);
std::string makeSkillText(int row);
// One skill line of a card screen and its height on the card.
struct CardLine {
    std::string text;
    float y;
};
// The card's skill lines as the card screens list them: from y -170 down by
// 22, the attack skills in slot order (slot 0 wrapped in "<SS> %s", slot 1
// in "<S/A/B> %s"), then 17 further down the make skills; empty slots skipped.
std::vector<CardLine> cardSkillLines(const OperatorInfo& card);
// The language of the texts (the options' "country" byte).
int textLanguage();
