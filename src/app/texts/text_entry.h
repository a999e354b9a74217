#pragma once
// One text of a language file: which table it belongs to, its number in that
// table (the row, for the multi-language tables) and the text itself.
#include <cstdint>

namespace texts {

enum TextTable : std::uint8_t {
    kNone,         // an ignored line, so that a language file may list no text yet
    kMessage,      // MessageText
    kTable,        // TableText
    kTitle,        // TitleText
    kCountry,      // CountryName
    kPopup,        // PopupText
    kPopupBox,     // popupBoxMsg
    kPopupAttend,  // popupAttendMsg
    kPopupLack,    // popupLackMsg
    kPopupLogin,   // popupLoginMsg
    kSharing,      // sharingMsg
    kFacebook,     // facebookMsg
};

struct TextEntry {
    TextTable table;
    int id;
    const char* text;
};

inline constexpr TextEntry kNoText{kNone, 0, nullptr};

}  // namespace texts
