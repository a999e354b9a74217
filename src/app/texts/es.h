#pragma once
// Spanish (language 6).
//
// One line per text, {table, number, text}, as in en.h; a text left out
// shows the English one. A format keeps the English text's conversions
// (%d, %s, ...), though a language may take them in another order where its
// caller says so.
#include "app/texts/text_entry.h"

namespace texts {

inline constexpr TextEntry kTextsEs[] = {
    // {kMessage, 218, "..."},
    kNoText,
};

}  // namespace texts
