#pragma once
// Small text helpers for labels. Every function here that returns a text
// writes it into the next of 8 static buffers of 512 bytes and returns that
// buffer: a result stays valid until eight further such calls, and callers
// never free it. A result longer than 511 bytes is cut (at a character
// boundary for UTF-8 text). Engine thread only: the ring is not locked.
#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kTextRingBuffers = 8;
inline constexpr int kTextRingBytes = 512;

// The next ring buffer, for helpers that write their own result.
char* nextRingBuffer();
// Copies a text into the next ring buffer, cut to fit.
const char* ringCopy(std::string_view text);
// Puts the ring back to its first buffer (tests).
void resetTextRing();

const char* strFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
const char* vstrFormat(const char* fmt, va_list args);

// name with its last character replaced by the digit n % 10 and, for n > 9,
// its last but one by the tens digit (n is taken modulo 100).
const char* strKind(std::string_view name, int n);
const char* intToStr(std::int64_t v);
// Groups the digits by three with ","; a minus sign stays in front ("-1,234").
const char* intToComma(std::int64_t v);
const char* intToHex(std::int32_t v);
// "h:mm:ss" from an hour on, else "mm:ss"; below 0 "00:00:00" with flag, "f" without.
const char* intToTime(std::int64_t seconds, bool flag);
// Days, hours and minutes in Korean units.
const char* intToDate(std::int64_t seconds, bool flag);
// Cuts the text to a display width of 3n (ASCII counts 2, other characters 3)
// and appends "…" when it was cut.
const char* splitUTF8(std::string_view text, int n);
// A store price text scaled by x, as "1,234" or "1,234.56".
const char* strToPrime(std::string_view text, double x);
const char* strExt(std::string_view name);
// format with its first "%s" replaced by inserted, both taken as plain text:
// no other part of format is read as a conversion (texts that arrive from
// outside choose the format). Not in the ring.
std::string fillFirstS(std::string_view format, std::string_view inserted);

// The first two characters read as hexadecimal (reading stops at a non-digit).
int strToHex2(std::string_view text);
// Characters 3 to 6 as thousands, hundreds, tens and units; a missing or
// non-digit character counts 0.
int codeToInt(std::string_view text);
// A decimal integer within 32 bits, blanks around it and a sign allowed;
// false (out unchanged) for anything else.
bool parseInt32(std::string_view text, std::int32_t& out);
// The integers of a comma-separated text, up to the first item that is not one.
std::vector<std::int32_t> splitComma(std::string_view text);
// The pieces between separators, as a line reader with c as the line end gives them.
std::vector<std::string> split(std::string_view text, char c);
