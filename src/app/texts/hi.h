#pragma once
// Hindi (language 14): it has only its column of the multi-language tables
// (popupBoxMsg, popupLackMsg, popupLoginMsg, ...); choosing it keeps the
// per-language tables of the language shown before.
//
// One line per text, {table, row, text}, as in en.h; a row left out shows
// the English one.
#include "app/texts/text_entry.h"

namespace texts {

inline constexpr TextEntry kTextsHi[] = {
    // {kPopupLack, 0, "..."},
    kNoText,
};

}  // namespace texts
