/*
 * Turns card and skill numbers into the text shown on operator screens. Skill rows are looked up
 * in the rule tables, their text number is resolved by tableText, and formatTexts puts the value
 * in. cardSkillLines builds on these to give a card's whole list with heights. Text tables that
 * are not loaded and numbers out of range end in an empty string or a plain format, not in a
 * failed read.
 */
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
        // A conversion cut off by the end of the format is dropped: "50%" gives "50". A literal
        // percent sign has to be written twice.
        if (j >= fmt.size()) break;
        if (next != args.end()) out += *next++;
        // Moves to the conversion letter, and the loop's own step then passes it. For "%02ld" with
        // "7" the whole conversion becomes "7"; width and zero padding are not applied.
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

// Only the last two digits of the id choose the name: 9016 gives 16 + 15 = text 31, and ids that
// differ by a multiple of 100 share one.
std::string operatorName(const OperatorInfo& card) { return tableText(card.id % 100 + 15); }

std::string attackSkillText(int row) { return skillText(skillAttack, row); }

std::string makeSkillText(int row) { return skillText(skillMake, row); }

std::vector<CardLine> cardSkillLines(const OperatorInfo& card) {
    constexpr float kTop = -170, kStep = 22, kMakeGap = 17;
    constexpr int kMessageSS = 98, kMessageSAB = 97;
    // The fallback "%s" lets the skill text through without its grade prefix when the messages are
    // not loaded.
    auto message = [](int n) { return MessageText && n < kMessageTexts ? MessageText[n] : "%s"; };
    std::vector<CardLine> lines;
    float y = kTop;
    for (std::size_t slot = 0; slot < card.askill.size(); ++slot) {
        if (card.askill[slot] < 0) continue;
        std::string text = attackSkillText(card.askill[slot]);
        if (slot == 0) text = formatTexts(message(kMessageSS), {text});
        if (slot == 1) text = formatTexts(message(kMessageSAB), {text});
        lines.push_back({text, y});
        y -= kStep;
    }
    // The gap is taken off even when no attack line was added. Two attack lines stand at -170 and
    // -192, which leaves y at -214, so the first make line is at -231; with no attack lines it is
    // at -187.
    y -= kMakeGap;
    for (std::int16_t row : card.mskill) {
        if (row < 0) continue;
        lines.push_back({makeSkillText(row), y});
        y -= kStep;
    }
    return lines;
}

int textLanguage() { return optionInfo.country; }
