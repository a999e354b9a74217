/*
 * Parses JSON by recursive descent into a tree of Value, moving one cursor, at_, through the text.
 * value picks the reader by the next character, and object and array call value again one level
 * deeper. A failure records its message and returns nullopt or false up through the callers, with
 * the cursor left where reading stopped, so document can report that byte. Integers and reals are
 * kept apart in the result.
 */
#include "platform/engine/json.h"

#include <cerrno>
#include <cstdlib>

namespace eng::json {

namespace {

// Each nesting level uses call stack, so the limit keeps deeply nested input from exhausting it.
// The outermost value has depth 0; depth 256 is still read and 257 is refused.
constexpr int kMaxDepth = 256;

class Reader {
public:
    // Holds only a view, so the text must outlive the reader.
    explicit Reader(std::string_view s) : s_(s) {}

    std::optional<Value> document(std::string* error) {
        std::optional<Value> v = value(0);
        if (v) {
            space();
            // For "1 2" the value ends after the 1, the space is skipped, and the error names byte
            // 2.
            if (at_ != s_.size()) v = fail("text after the value");
        }
        if (!v && error) *error = error_ + " at byte " + std::to_string(at_);
        return v;
    }

private:
    std::optional<Value> fail(const char* why) {
        // The first message wins, as it is closest to the cause: a bad escape inside a member name
        // stays "bad escape" even though object then calls fail with its own text.
        if (error_.empty()) error_ = why;
        return std::nullopt;
    }

    void space() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
    }

    bool word(std::string_view w) {
        // substr stops at the end of the text, so a cut-off word simply compares unequal. What
        // follows the word is not looked at here: "truex" yields true, and the x is refused by
        // whoever reads on.
        if (s_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    std::optional<Value> value(int depth) {
        if (depth > kMaxDepth) return fail("nesting too deep");
        space();
        if (at_ >= s_.size()) return fail("unexpected end");
        char c = s_[at_];
        if (c == '{') return object(depth);
        if (c == '[') return array(depth);
        if (c == '"') {
            std::string text;
            if (!string(text)) return std::nullopt;
            return Value(std::move(text));
        }
        if (word("true")) return Value(true);
        if (word("false")) return Value(false);
        if (word("null")) return Value();
        // Whatever starts no other kind of value ends up here, and number reports it as an
        // unexpected character.
        return number();
    }

    std::optional<Value> object(int depth) {
        ++at_;
        ValueMap map;
        space();
        if (at_ < s_.size() && s_[at_] == '}') {
            ++at_;
            return Value(std::move(map));
        }
        while (true) {
            space();
            std::string key;
            if (at_ >= s_.size() || s_[at_] != '"' || !string(key)) return fail("expected a member name");
            space();
            if (at_ >= s_.size() || s_[at_] != ':') return fail("expected ':'");
            ++at_;
            auto v = value(depth + 1);
            // The inner call has already recorded its message.
            if (!v) return std::nullopt;
            // When a member name is repeated, the last value replaces the earlier ones.
            map[key] = std::move(*v);
            space();
            if (at_ < s_.size() && s_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < s_.size() && s_[at_] == '}') {
                ++at_;
                return Value(std::move(map));
            }
            return fail("expected ',' or '}'");
        }
    }

    std::optional<Value> array(int depth) {
        ++at_;
        ValueVector items;
        space();
        if (at_ < s_.size() && s_[at_] == ']') {
            ++at_;
            return Value(std::move(items));
        }
        while (true) {
            // A value must follow the opening bracket or a comma, so "[1,]" fails at the closing
            // bracket.
            auto v = value(depth + 1);
            if (!v) return std::nullopt;
            items.push_back(std::move(*v));
            space();
            if (at_ < s_.size() && s_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < s_.size() && s_[at_] == ']') {
                ++at_;
                return Value(std::move(items));
            }
            return fail("expected ',' or ']'");
        }
    }

    // Appends a code point as one to four UTF-8 bytes, with the high bits in the lead byte and six
    // bits in each byte after it. U+20AC takes the three-byte branch and becomes E2 82 AC.
    static void utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    bool hex4(unsigned& cp) {
        // One check covers all four digits read below.
        if (at_ + 4 > s_.size()) return false;
        cp = 0;
        for (int i = 0; i < 4; ++i) {
            char c = s_[at_++];
            cp <<= 4;
            if (c >= '0' && c <= '9') cp |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') cp |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') cp |= unsigned(c - 'A' + 10);
            else return false;
        }
        return true;
    }

    bool string(std::string& out) {
        ++at_;  // the opening quote
        while (at_ < s_.size()) {
            char c = s_[at_++];
            if (c == '"') return true;
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // there and be refused as control characters. The comma drops fail's nullopt and
            // returns false, as this method reports a bool.
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string"), false;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as an unterminated
            // string.
            if (at_ >= s_.size()) break;
            char e = s_[at_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (!hex4(cp)) return fail("bad \\u escape"), false;
                    if (cp >= 0xD800 && cp < 0xDC00 && s_.substr(at_, 2) == "\\u") {
                        at_ += 2;
                        unsigned low = 0;
                        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return fail("bad surrogate pair"), false;
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    utf8(out, cp);
                    break;
                }
                default: return fail("bad escape"), false;
            }
        }
        return fail("unterminated string"), false;
    }

    std::optional<Value> number() {
        std::size_t start = at_;
        if (at_ < s_.size() && s_[at_] == '-') ++at_;
        std::size_t digits = at_;
        while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
        if (at_ == digits) return fail("unexpected character");
        bool real = false;
        if (at_ < s_.size() && s_[at_] == '.') {
            real = true;
            ++at_;
            std::size_t frac = at_;
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
            if (at_ == frac) return fail("digits expected after '.'");
        }
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            real = true;
            ++at_;
            if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
            std::size_t exp = at_;
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
            if (at_ == exp) return fail("digits expected in the exponent");
        }
        // The conversion functions need a terminating zero, which a view does not promise, hence
        // the copy.
        std::string text(s_.substr(start, at_ - start));
        if (!real) {
            // strtoll sets errno on overflow but does not clear it on success, so an old error
            // would otherwise be taken for one here.
            errno = 0;
            long long v = std::strtoll(text.c_str(), nullptr, 10);
            // An integer outside the 64-bit range falls through and is kept as a double;
            // 9223372036854775808 is the first positive one to do so.
            if (errno == 0) return Value(std::int64_t(v));
        }
        return Value(std::strtod(text.c_str(), nullptr));
    }

    std::string_view s_;
    std::size_t at_ = 0;
    std::string error_;
};

}  // namespace

std::optional<Value> parse(std::string_view text, std::string* error) { return Reader(text).document(error); }

}  // namespace eng::json
