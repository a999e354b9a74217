#pragma once
// Sprite text and numbers of the three copies. A print takes an animation
// object from the top of the copy's free stack (StrBlankPtr: entries above it
// are text objects, 255 when there are none), makes it a text (state 5) or a
// number (state 6) and returns its number. Once per drawn frame the copy's
// manager turns every text object into one sprite record per character, and
// the end of the frame frees them all: a text shows for one frame, so whoever
// wants it on screen prints it every frame. A number holds the address of its
// variable and shows the value the variable has at the layout.
//
// In a text object the animation object's fields mean: data the text or the
// variable (it must stay valid until the frame's layout), x and y the first
// glyph, the group bits the records' priority group, alpha the records' bank
// byte, level the text priority (copy 3 links the glyphs into that level;
// copies 2 and 4 list every glyph at their text cursor, entry 1023 of the
// object list downwards), palette 0 for the copy's default text palette.
//
// Texts are byte strings: 0 or 255 ends, 254 breaks the line (x back to the
// object's x, y lowered by the line offset), 253 leaves 15 pixels. Large-font
// texts are 16-bit codes: 0xFFFF ends, 0xFFFE breaks, 0xFFFD leaves 15
// pixels; copy 2 reads them big-endian, copies 3 and 4 little-endian, as the
// images store them; 0 is an ordinary code.
//
// Guards: a print with no free number left (the top index has reached the
// animation objects' count, so its entry still names a live object), or with
// no text or variable, makes nothing, is reported and returns 0xFFFF. Texts
// that lie in a data image are read only up to the image's end. Normal-font
// codes past the 128-entry width table draw nothing and have width 0. A font
// record that is missing or cut short by its image's end makes its glyphs
// draw nothing (x still moves on), reported once for each set of images.
// Glyphs of copies 2 and 4 that would reach the animation objects' list
// entries, or that find no sprite record left, are dropped and reported.
// Engine thread only; nothing allocates.
#include <cstdint>

#include "arcade/anmobj/anmobj.h"  // StringPrt_2_, StringPrt, StringPrt_4_, DebStringPrt

// Modes.
inline constexpr std::int16_t kStrNormal = 1;
inline constexpr std::int16_t kStrKanji = 3;                     // large font
inline constexpr std::int16_t kStrExtended = 0x1001;             // capital-letter font
inline constexpr std::int16_t kStrDebug = std::int16_t(0x8001);  // debug font
inline constexpr std::int16_t kValHexB = 4;                      // 4..6: hexadecimal, 8/16/32 bits
inline constexpr std::int16_t kValDecB = 7;                      // 7..9: decimal, 8/16/32 bits
inline constexpr std::int16_t kValDebug = std::int16_t(0x8000);  // with 4..9: in the debug font
inline constexpr std::int16_t kValExtDecW = 0x1008;
inline constexpr std::int16_t kValExtDecL = 0x1009;
inline constexpr std::uint8_t kValRight = 0x10;    // number flags: right-aligned
inline constexpr std::int16_t kValAlignRight = 2;  // the prints' alignment argument
inline constexpr std::uint16_t kStrNone = 0xFFFF;  // a refused print

inline constexpr int kFontWidths = 128;
inline constexpr int kExtFontWidths = 27;  // 'A' to 'Z' and one unused
inline constexpr int kCenterLines = 10;
inline constexpr int kCenterLineBytes = 60;  // 59 characters and the end

// Normal-font widths, the same in the three copies; extended-font letter widths.
extern const std::int16_t FontOffset_2_[kFontWidths];
extern const std::int16_t FontOffset[kFontWidths];
extern const std::int16_t FontOffset_4_[kFontWidths];
extern const std::int16_t ExtFontOffset[kExtFontWidths];
extern const std::int16_t ExtFontOffset_4_[kExtFontWidths];

// Defaults: text palette, line offset of new texts, large-font line offset
// (copy 2 uses a fixed 19). The text priorities are in anmobj.h.
extern std::uint8_t StringPlt_2_;
extern std::uint8_t StringPlt;
extern std::uint8_t StringPlt_4_;
extern std::int16_t StringCrOff_2_;
extern std::int16_t StringCrOff;
extern std::int16_t StringCrOff_4_;
extern std::int16_t KanjiCrOff;
extern std::int16_t KanjiCrOff_4_;
// Copy 3's lines of CenterStringPrintCR; its objects point here until the next call.
extern std::uint8_t CenterStringBuff[kCenterLines][kCenterLineBytes];

// Copy 2.
std::uint16_t StringPrint_2_(const std::uint8_t* text, std::int16_t x, std::int16_t y);
std::uint16_t ExtStringPrint_2_(const std::uint8_t* text, std::int16_t x, std::int16_t y);
std::uint16_t KanjiStringPrint_2_(const std::uint8_t* codes, std::int16_t x, std::int16_t y);
std::uint16_t DebStringPrint_2_(const std::uint8_t* text, std::int16_t x, std::int16_t y);
// Centred across the 224-pixel width: x = (224 - width) / 2, rounded down.
std::uint16_t CenterStringPrint_2_(const std::uint8_t* text, std::int16_t y);
std::uint16_t ValuePrintHexB_2_(const std::int8_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintHexW_2_(const std::int16_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintHexL_2_(const std::int32_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintDecB_2_(const std::int8_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintDecW_2_(const std::int16_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintDecL_2_(const std::int32_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t DebValuePrintHexB_2_(const std::int8_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintHexW_2_(const std::int16_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintHexL_2_(const std::int32_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintDecB_2_(const std::int8_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintDecW_2_(const std::int16_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintDecL_2_(const std::int32_t* v, std::int16_t x, std::int16_t y);
std::uint16_t ExtValuePrintDec_2_(const std::int16_t* v, std::int16_t x, std::int16_t y);
std::uint16_t ExtValuePrintDecL_2_(const std::int32_t* v, std::int16_t x, std::int16_t y);
// The sum of the widths up to the end 0; 0 when its 16-bit value has bit 15 set.
std::int16_t StringLength_2_(const std::uint8_t* text);
// 15 x the codes of the longest line.
std::int16_t KanjiLength_2_(const std::uint8_t* codes);
void StringValueInawake_2_();
void StringCrOffsetSet_2_(std::int16_t offset);
void StringPltSet_2_(std::uint8_t palette);
void StringPrtSet_2_(std::uint8_t level);
// Also makes four numbers of the renderer's memory markers (vram.h) first.
void StringManager_2_();

// Copy 3.
std::uint16_t StringPrint(const std::uint8_t* text, std::int16_t x, std::int16_t y);
std::uint16_t ExtStringPrint(const std::uint8_t* text, std::int16_t x, std::int16_t y);
std::uint16_t KanjiStringPrint(const std::uint8_t* codes, std::int16_t x, std::int16_t y);
std::uint16_t DebStringPrint(const std::uint8_t* text, std::int16_t x, std::int16_t y);
// One normal text per line (lines end with 254; 255 ends the text), each
// centred on its own width, the first at y and each next one `step` lower;
// the group's low two bits are the records' priority group. Lines hold 59
// characters (the rest of a longer line is cut) and at most 10 lines are
// printed; either cut is reported. A text ended by 0 prints no object for
// its last line. Returns the number of the last object made, 0 when none.
std::uint16_t CenterStringPrintCR(const std::uint8_t* text, std::int16_t y, std::int16_t step,
                                  std::int16_t group);
std::uint16_t ValuePrintHexB(const std::int8_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintHexW(const std::int16_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintHexL(const std::int32_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintDecB(const std::int8_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintDecW(const std::int16_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintDecL(const std::int32_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t DebValuePrintHexB(const std::int8_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintHexW(const std::int16_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintHexL(const std::int32_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintDecB(const std::int8_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintDecW(const std::int16_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintDecL(const std::int32_t* v, std::int16_t x, std::int16_t y);
// The widest line (254 breaks, 0 and 255 end); codes 250 to 253 count 10.
// The character after a line break always counts, an end code included, but
// an end code still ends the text there.
std::int16_t StringLength(const std::uint8_t* text);
// The widest line in the extended font: letters their width, others 9.
std::int16_t ExStringLength(const std::uint8_t* text);
std::int16_t KanjiLength(const std::uint8_t* codes);
void StringValueInawake();
// Free only the texts / only the numbers; the others stay together above the top index.
void StringInawake();
void ValueInawake();
void StringCrOffsetSet(std::int16_t offset);
void SetKanjiCrOffSet(std::int16_t offset);
void StringPltSet(std::uint8_t palette);
void StringPrtSet(std::uint8_t level);
void DebStringPrtSet(std::uint8_t level);
void StringManager();

// Copy 4.
std::uint16_t StringPrint_4_(const std::uint8_t* text, std::int16_t x, std::int16_t y);
std::uint16_t ExtStringPrint_4_(const std::uint8_t* text, std::int16_t x, std::int16_t y);
std::uint16_t KanjiStringPrint_4_(const std::uint8_t* codes, std::int16_t x, std::int16_t y);
std::uint16_t DebStringPrint_4_(const std::uint8_t* text, std::int16_t x, std::int16_t y);
std::uint16_t CenterStringPrint_4_(const std::uint8_t* text, std::int16_t y);
std::uint16_t ValuePrintHexB_4_(const std::int8_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintHexW_4_(const std::int16_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintHexL_4_(const std::int32_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintDecB_4_(const std::int8_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintDecW_4_(const std::int16_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t ValuePrintDecL_4_(const std::int32_t* v, std::int16_t x, std::int16_t y, std::int16_t align);
std::uint16_t DebValuePrintHexB_4_(const std::int8_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintHexW_4_(const std::int16_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintHexL_4_(const std::int32_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintDecB_4_(const std::int8_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintDecW_4_(const std::int16_t* v, std::int16_t x, std::int16_t y);
std::uint16_t DebValuePrintDecL_4_(const std::int32_t* v, std::int16_t x, std::int16_t y);
std::uint16_t ExtValuePrintDec_4_(const std::int16_t* v, std::int16_t x, std::int16_t y);
std::uint16_t ExtValuePrintDecL_4_(const std::int32_t* v, std::int16_t x, std::int16_t y);
std::int16_t StringLength_4_(const std::uint8_t* text);
std::int16_t ExStringLength_4_(const std::uint8_t* text);
std::int16_t KanjiLength_4_(const std::uint8_t* codes);
void StringValueInawake_4_();
void StringInawake_4_();
void ValueInawake_4_();
void StringCrOffsetSet_4_(std::int16_t offset);
void SetKanjiCrOffSet_4_(std::int16_t offset);
void StringPltSet_4_(std::uint8_t palette);
void StringPrtSet_4_(std::uint8_t level);
void StringManager_4_();

// Defaults, centring buffer and the font look-ups back to their start (tests;
// the text priorities and the free stacks belong to the object resets).
void StringReset();
