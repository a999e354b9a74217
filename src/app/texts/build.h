#pragma once
// Compile-time assembly of the text tables from the language files. Every
// table is complete when the program is built: an entry takes the language's
// own text, else the English one, else a placeholder that names the table
// and the number. A language file with a number outside its table, a number
// given twice or a missing text stops the build (the failing check is a
// throw in a constant expression).
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "app/texts/text_entry.h"

namespace texts {

inline constexpr std::size_t kLanguageCount = 16;

// The placeholder texts of one table: "<name> <number>" for every number.
template <std::size_t N>
struct Placeholders {
    static constexpr std::size_t kWidth = 24;
    char text[N][kWidth];
};

template <std::size_t N>
constexpr Placeholders<N> makePlaceholders(std::string_view name) {
    Placeholders<N> p{};
    if (name.size() + 6 > Placeholders<N>::kWidth) throw "placeholder name too long";
    for (std::size_t i = 0; i < N; ++i) {
        std::size_t k = 0;
        for (char c : name) p.text[i][k++] = c;
        p.text[i][k++] = ' ';
        char digits[8] = {};
        int n = 0;
        for (std::size_t v = i; n == 0 || v != 0; v /= 10) digits[n++] = static_cast<char>('0' + v % 10);
        while (n > 0) p.text[i][k++] = digits[--n];
        p.text[i][k] = '\0';
    }
    return p;
}

template <std::size_t N>
using Texts = std::array<const char*, N>;

template <std::size_t N>
constexpr Texts<N> placeholderTexts(const Placeholders<N>& p) {
    Texts<N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = p.text[i];
    return out;
}

// base with the entries of one table from a language file laid over it.
template <std::size_t N>
constexpr Texts<N> overlay(Texts<N> base, std::span<const TextEntry> list, TextTable table) {
    for (const TextEntry& e : list) {
        if (e.table != table) continue;
        if (e.id < 0 || static_cast<std::size_t>(e.id) >= N) throw "text number outside its table";
        if (e.text == nullptr) throw "text missing";
        base[e.id] = e.text;
    }
    return base;
}

// A multi-language table: Rows rows of kLanguageCount columns, row-major,
// column = language. Column 0 takes the English texts over the placeholders;
// every other column the language's own texts over column 0.
template <std::size_t Rows>
constexpr std::array<const char*, Rows * kLanguageCount> buildMulti(
    const Placeholders<Rows>& p, const std::span<const TextEntry> (&languages)[kLanguageCount], TextTable table) {
    const Texts<Rows> english = overlay<Rows>(placeholderTexts(p), languages[0], table);
    std::array<const char*, Rows * kLanguageCount> out{};
    for (std::size_t language = 0; language < kLanguageCount; ++language) {
        const Texts<Rows> column = language == 0 ? english : overlay<Rows>(english, languages[language], table);
        for (std::size_t r = 0; r < Rows; ++r) out[r * kLanguageCount + language] = column[r];
    }
    return out;
}

// True when no table number is given twice. One pass over a mark per table
// and number, so that a long language file stays within the compilers'
// constant-evaluation limits; numbers outside every table are left to
// overlay, which rejects them.
constexpr bool uniqueNumbers(std::span<const TextEntry> list) {
    constexpr std::size_t kTables = kFacebook + 1, kMaxNumber = 512;
    std::array<bool, kTables * kMaxNumber> seen{};
    for (const TextEntry& e : list) {
        if (e.table == kNone || e.id < 0 || static_cast<std::size_t>(e.id) >= kMaxNumber) continue;
        bool& mark = seen[e.table * kMaxNumber + static_cast<std::size_t>(e.id)];
        if (mark) return false;
        mark = true;
    }
    return true;
}

// True when the list holds only rows of the multi-language tables.
constexpr bool onlyMultiLanguage(std::span<const TextEntry> list) {
    for (const TextEntry& e : list) {
        if (e.table >= kMessage && e.table <= kPopup) return false;
    }
    return true;
}

}  // namespace texts
