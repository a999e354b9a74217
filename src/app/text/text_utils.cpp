/*
 * Formats numbers, times, prices and names into short texts, and parses small values and lists
 * back out of strings. Functions that return a plain character pointer write into a fixed set of
 * static buffers used in turn, so a result stays intact only until the ring comes round again; a
 * caller that needs it longer has to copy it. Text too long for a buffer is shortened, in most
 * paths at a UTF-8 character boundary. The parsers and list splitters return values of their own
 * and do not touch the ring.
 */
#include "app/text/text_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

char g_ring[kTextRingBuffers][kTextRingBytes];
unsigned g_ringCounter = 0;

// One byte of each buffer is kept for the terminating zero.
constexpr std::size_t kMaxText = kTextRingBytes - 1;

// Continuation bytes have the bit pattern 10xxxxxx.
bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of a UTF-8 sequence from its lead byte (1 for ASCII and stray bytes).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The largest length not above max that does not split a UTF-8 character of text.
std::size_t boundaryAtOrBefore(std::string_view text, std::size_t max) {
    if (text.size() <= max) return text.size();
    // text[max] exists here because the text is longer than max. If it is a continuation byte the
    // cut falls inside a character, so it moves back to the lead: a three-byte character with max
    // 2 gives 0.
    std::size_t cut = max;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(text[cut]))) --cut;
    return cut;
}

// Drops a character that a cut at len left incomplete at the end of buf.
std::size_t dropPartialTail(const char* buf, std::size_t len) {
    std::size_t lead = len;
    // Four steps back are enough to reach the lead of the longest character. With len 5 and a
    // three-byte lead at 3, 3 + 3 passes 5, so the text ends at 3.
    for (int back = 0; back < 4 && lead > 0; ++back) {
        --lead;
        auto b = static_cast<unsigned char>(buf[lead]);
        if (!isContinuation(b)) {
            return lead + sequenceLength(b) > len ? lead : len;
        }
    }
    return len;
}

const char* ringWrite(std::string_view text) {
    char* out = nextRingBuffer();
    std::size_t n = boundaryAtOrBefore(text, kMaxText);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return out;
}

std::string commaText(std::int64_t v) {
    // The magnitude as unsigned, so that the smallest 64-bit value has one too.
    std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::string digits = std::to_string(magnitude);
    std::string out;
    if (v < 0) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes wherever a multiple of three digits remains: 1234567 gets one with six left
        // and one with three left, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Also one item of a comma list.
bool parseInt32(std::string_view item, std::int32_t& out) {
    std::size_t i = 0, end = item.size();
    while (i < end && item[i] == ' ') ++i;
    while (end > i && item[end - 1] == ' ') --end;
    bool negative = false;
    if (i < end && (item[i] == '-' || item[i] == '+')) negative = item[i++] == '-';
    if (i == end) return false;
    std::int64_t value = 0;
    for (; i < end; ++i) {
        if (!isDigit(item[i])) return false;
        value = value * 10 + (item[i] - '0');
        // Lets 2147483648 through because it is valid after a minus sign; the range test below
        // refuses it without one. Stopping here also keeps a long run of digits from overflowing
        // the 64-bit value.
        if (value > std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return false;
    out = std::int32_t(value);
    return true;
}

char* nextRingBuffer() { return g_ring[g_ringCounter++ % kTextRingBuffers]; }

const char* ringCopy(std::string_view text) { return ringWrite(text); }

// Only the position goes back to the first buffer; the texts already written stay until they are
// overwritten.
void resetTextRing() { g_ringCounter = 0; }

const char* vstrFormat(const char* fmt, va_list args) {
    char* out = nextRingBuffer();
    int n = std::vsnprintf(out, kTextRingBytes, fmt, args);
    if (n < 0) {
        out[0] = '\0';
    } else if (std::size_t(n) > kMaxText) {
        out[dropPartialTail(out, kMaxText)] = '\0';
    }
    return out;
}

const char* strFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const char* out = vstrFormat(fmt, args);
    va_end(args);
    return out;
}

// Overwrites the last digits of a name with n, brought into 0 to 99 first (-1 becomes 99). Below
// 10 only the last character changes and the tens digit stays as the name has it: "a10" with 5
// gives "a15", with 23 "a23".
const char* strKind(std::string_view name, int n) {
    n = ((n % 100) + 100) % 100;
    char* out = nextRingBuffer();
    std::size_t len = boundaryAtOrBefore(name, kMaxText);
    std::memcpy(out, name.data(), len);
    out[len] = '\0';
    if (len >= 1) out[len - 1] = char('0' + n % 10);
    if (n > 9 && len >= 2) out[len - 2] = char('0' + n / 10);
    return out;
}

const char* intToStr(std::int64_t v) { return strFormat("%lld", static_cast<long long>(v)); }

const char* intToComma(std::int64_t v) { return ringWrite(commaText(v)); }

// Negative values show their 32-bit pattern: -1 gives ffffffff.
const char* intToHex(std::int32_t v) { return strFormat("%x", static_cast<unsigned>(static_cast<std::uint32_t>(v))); }

// The flag matters only for negative input. From an hour up the hours appear without padding: 3661
// gives 1:01:01, while 59 gives 00:59.
const char* intToTime(std::int64_t s, bool flag) {
    if (s < 0) return ringWrite(flag ? "00:00:00" : "f");
    auto h = static_cast<long long>(s / 3600), m = static_cast<long long>(s / 60 % 60),
         sec = static_cast<long long>(s % 60);
    if (s >= 3600) return strFormat("%lld:%02lld:%02lld", h, m, sec);
    return strFormat("%02lld:%02lld", m, sec);
}

// With the flag, all units down to minutes are shown; without it, only the largest of days and
// hours, rounded down. 90000 seconds is 1 day 1 hour 0 minutes or just 1 day, and 1800 without the
// flag reads as 0 hours.
const char* intToDate(std::int64_t s, bool flag) {
    if (s < 0) s = 0;
    auto d = static_cast<long long>(s / 86400), h = static_cast<long long>(s / 3600 % 24),
         m = static_cast<long long>(s / 60 % 60);
    if (flag) return d ? strFormat("%lld일 %lld시간 %lld분", d, h, m) : strFormat("%lld시간 %lld분", h, m);
    return d ? strFormat("%lld일", d) : strFormat("%lld시간", h);
}

const char* splitUTF8(std::string_view text, int n) {
    static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026
    // Widths are counted in halves and thirds of a common unit: ASCII costs 2 and any other
    // character 3. For n = 4 the limit is 12, enough for six ASCII letters or four wide
    // characters.
    const std::int64_t limit = std::int64_t(n) * 3;
    std::int64_t width = 0;
    std::size_t cut = 0;
    for (; cut < text.size(); ++cut) {
        auto b = static_cast<unsigned char>(text[cut]);
        // The whole cost falls on the lead byte and continuation bytes are free, so for n of 0 or
        // more the loop stops only at the start of a character.
        int add = b < 0x80 ? 2 : (b >= 0xC0 ? 3 : 0);
        if (width + add > limit) break;
        width += add;
    }
    bool shortened = cut < text.size();
    // A very wide limit may still not fit the buffer: cut there too, with room for the ellipsis.
    if (cut > kMaxText || (shortened && cut + kEllipsis.size() > kMaxText)) {
        cut = boundaryAtOrBefore(text, kMaxText - kEllipsis.size());
        shortened = true;
    }
    std::string out(text.substr(0, cut));
    if (shortened) out += kEllipsis;
    return ringWrite(out);
}

// Reads the first number in a price text, skipping what stands before its digits, and multiplies
// it by x. Two decimals are written only if the text had a point: "$1,234.50" times 2 gives
// 2,469.00.
const char* strToPrime(std::string_view text, double x) {
    double number = 0, scale = 0.1;
    bool digitSeen = false, decimals = false;
    for (char c : text) {
        if (c == ' ' || c == ',') continue;
        if (isDigit(c)) {
            if (decimals) {
                number += (c - '0') * scale;
                scale *= 0.1;
            } else {
                number = number * 10 + (c - '0');
            }
            digitSeen = true;
        } else if (c == '.' && !decimals) {
            decimals = true;
        } else if (digitSeen) {
            break;
        }
    }
    // A whisker against binary fractions before each floor: "$19.99" must give
    // 19.99 and 0.29 x 100 must give 29, not 19.98 and 28 through a value a
    // hair below the true one; the plain floor would show a wrong price.
    double v = number * x;
    auto whole = [](double d) {
        d = std::floor(d + 1e-6);
        // Converting a double outside the 64-bit range is undefined, so the value is clamped
        // first. The negated test also catches NaN.
        if (!(d < 9.2e18)) return std::int64_t(9'200'000'000'000'000'000);
        if (!(d > -9.2e18)) return -std::int64_t(9'200'000'000'000'000'000);
        return std::int64_t(d);
    };
    std::string out = commaText(whole(v));
    if (decimals) {
        out.push_back('.');
        // Each decimal is the last digit of a scaled whole number: 19.99 gives 199 and 1999, so 9
        // and 9. The remainder of a negative number is negative, hence the abs.
        out.push_back(char('0' + std::abs(whole(v * 10) % 10)));
        out.push_back(char('0' + std::abs(whole(v * 100) % 10)));
    }
    return ringWrite(out);
}

const char* strExt(std::string_view name) {
    // The explicit length is needed because a string_view need not end in a zero byte.
    return strFormat("%.*s.pkm", int(std::min<std::size_t>(name.size(), kMaxText)), name.data());
}

// Reads at most two digits and stops at the first that is not hex: "1F" gives 31, "5" gives 5 and
// an empty text 0.
int strToHex2(std::string_view text) {
    int value = 0;
    for (std::size_t i = 0; i < 2 && i < text.size(); ++i) {
        int h = hexValue(text[i]);
        if (h < 0) break;
        value = value * 16 + h;
    }
    return value;
}

// Takes the four characters at positions 3 to 6 as a number; one that is absent or no digit counts
// as 0, so "abc0123" gives 123 and "abc12" gives 1200.
int codeToInt(std::string_view text) {
    int value = 0;
    for (std::size_t i = 3; i <= 6; ++i) {
        int digit = i < text.size() && isDigit(text[i]) ? text[i] - '0' : 0;
        value = value * 10 + digit;
    }
    return value;
}

std::vector<std::int32_t> splitComma(std::string_view text) {
    std::vector<std::int32_t> out;
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(',', start);
        std::int32_t v = 0;
        // The first item that is not a number ends the list, and what was read before it is kept:
        // "1, 2,x,4" gives 1 and 2. An empty item after a trailing comma ends it the same way.
        if (!parseInt32(text.substr(start, end == std::string_view::npos ? end : end - start), v)) break;
        out.push_back(v);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

// Empty parts between separators are kept, but one after a final separator is not: "a,,b," gives
// "a", "" and "b".
std::vector<std::string> split(std::string_view text, char c) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(c, start);
        if (end == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            break;
        }
        out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// Replaces by plain text joining, not formatting, so percent signs in the inserted text and any
// later placeholders stay as they are.
std::string fillFirstS(std::string_view format, std::string_view inserted) {
    const std::size_t at = format.find("%s");
    if (at == std::string_view::npos) return std::string(format);
    std::string text(format.substr(0, at));
    text += inserted;
    text += format.substr(at + 2);
    return text;
}
