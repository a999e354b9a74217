#include "hangar/operator_texts.h"

#include <cctype>
#include <cstddef>

#include "app/texts/texts.h"
#include "save/option_info.h"

std::string formatTexts(std::string_view fmt, std::initializer_list<std::string_view> args) {
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != '%') {
            out += fmt[i];
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Flags, width, precision and length, then the conversion letter.
        std::size_t j = i + 1;
        while (j < fmt.size() && !std::isalpha(static_cast<unsigned char>(fmt[j]))) ++j;
        while (j < fmt.size() && (fmt[j] == 'l' || fmt[j] == 'h')) ++j;
        if (j >= fmt.size()) break;
        if (next != args.end()) out += *next++;
        i = j;
    }
    return out;
}

int operatorGrade(const OperatorInfo& card) {
    const OperatorData* row = fOperatorInfoToData(card.id);
    return row ? row->grade : 0;
}

const char* gradeLetter(int grade) {
    static const char* const kLetters[] = {"B", "A", "S", "SS"};
    return grade >= 1 && grade <= 4 ? kLetters[grade - 1] : "";
}

namespace {

const char* tableText(int n) { return TableText && n >= 0 && n < kTableTexts ? TableText[n] : ""; }

template <std::size_t N>
std::string skillText(const std::array<SkillData, N>& table, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= N) return "";
    const SkillData& s = table[static_cast<std::size_t>(row)];
    return formatTexts(tableText(s.text), {std::to_string(s.value)});
}

}  // namespace

std::string operatorName(const OperatorInfo& card) { return tableText(card.id % 100 + 15); }

std::string attackSkillText(int row) { return skillText(skillAttack, row); }

std::string makeSkillText(int row) { return skillText(skillMake, row); }

int textLanguage() { return optionInfo.country; }
