/*
 * Holds the toast texts as constant strings, picked by row and then by language column.
 */
#include "app/message_tables.h"

namespace {
// Until the translations are in, every language shows the English text.
#define QV_ALL_LANGUAGES(text) \
    { text, text, text, text, text, text, text, text, text, text, text, text, text, text, text, text }
}  // namespace

// The position of a row is its index: row 3 is the login text, row 8 the failed share. A row
// inserted in between shifts all later ones.
const char* popupLackMsg[kLackMessages][kLanguages] = {
    QV_ALL_LANGUAGES("Insufficient wings.\nPlease go to the store."),
    QV_ALL_LANGUAGES("Insufficient coins.\nPlease go to the store."),
    QV_ALL_LANGUAGES("Insufficient rubies.\nPlease go to the store."),
    QV_ALL_LANGUAGES("Login succeeded."),
    QV_ALL_LANGUAGES("Empty"),
    QV_ALL_LANGUAGES("Please clear 5th mission in Normal mode."),
    QV_ALL_LANGUAGES("Please clear 5th mission in Pro mode."),
    QV_ALL_LANGUAGES("Share completed."),
    QV_ALL_LANGUAGES("Share failed."),
};

#undef QV_ALL_LANGUAGES
