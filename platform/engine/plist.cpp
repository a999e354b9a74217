/*
 * Turns XML property-list text into a tree of Value nodes and reads those nodes back with
 * forgiving conversions. loadAsset fetches an asset's bytes and hands them to parse, which runs a
 * one-shot Parser over the text. There, value is the recursive centre: dict and array call it for
 * their members, and text elements are read by textUntilClose. The parsing steps share one cursor,
 * pos_, and a failure at any depth ends the whole parse.
 */
#include "platform/engine/plist.h"

// GCC 12 at -O3 takes the storage of a std::variant moved out of a
// std::optional for uninitialised (a known false report); every value here is
// built before it is moved.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <cstdio>
#include <cstdlib>

#include "platform/base/files.h"

namespace eng {

namespace {
const ValueMap kEmptyMap;
const ValueVector kEmptyVector;
const Value kNull;
}  // namespace

// getType is the index of the held alternative, so the enum order must match the variant's or
// std::get would throw. Text counts as true for "true", "YES" or a leading non-zero number: "0.5"
// is true, "yes" is false.
bool Value::asBool() const {
    switch (getType()) {
        case Type::Bool: return std::get<bool>(v_);
        case Type::Integer: return std::get<std::int64_t>(v_) != 0;
        case Type::Real: return std::get<double>(v_) != 0;
        case Type::String: {
            const auto& s = std::get<std::string>(v_);
            return s == "true" || s == "YES" || (std::atof(s.c_str()) != 0);
        }
        default: return false;
    }
}

// Reals are cut toward zero and text is read as a decimal prefix: 2.9 gives 2, "12.7" gives 12 and
// "abc" gives 0.
std::int64_t Value::asInt64() const {
    switch (getType()) {
        case Type::Bool: return std::get<bool>(v_) ? 1 : 0;
        case Type::Integer: return std::get<std::int64_t>(v_);
        case Type::Real: return std::int64_t(std::get<double>(v_));
        case Type::String: return std::strtoll(std::get<std::string>(v_).c_str(), nullptr, 10);
        default: return 0;
    }
}

int Value::asInt() const { return int(asInt64()); }

double Value::asDouble() const {
    switch (getType()) {
        case Type::Bool: return std::get<bool>(v_) ? 1 : 0;
        case Type::Integer: return double(std::get<std::int64_t>(v_));
        case Type::Real: return std::get<double>(v_);
        case Type::String: return std::atof(std::get<std::string>(v_).c_str());
        default: return 0;
    }
}

float Value::asFloat() const { return float(asDouble()); }

std::string Value::asString() const {
    switch (getType()) {
        case Type::Bool: return std::get<bool>(v_) ? "true" : "false";
        case Type::Integer: return std::to_string(std::get<std::int64_t>(v_));
        case Type::Real: {
            char buf[64];
            // Seventeen significant digits are enough to read the same double back, at the price
            // of long text: 0.1 becomes 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(v_));
            return buf;
        }
        case Type::String: return std::get<std::string>(v_);
        default: return {};
    }
}

const ValueMap& Value::asValueMap() const {
    if (auto* m = std::get_if<ValueMap>(&v_)) return *m;
    return kEmptyMap;
}

const ValueVector& Value::asValueVector() const {
    if (auto* v = std::get_if<ValueVector>(&v_)) return *v;
    return kEmptyVector;
}

// A value that is not a map is searched as the shared empty map, so a chain such as v["a"]["b"]
// ends in the null value after a miss, with no checks in between.
const Value& Value::operator[](const std::string& key) const {
    const auto& m = asValueMap();
    auto it = m.find(key);
    return it == m.end() ? kNull : it->second;
}

namespace plist {

namespace {

// A small pull parser over the XML subset that property lists use: a prolog,
// a doctype, comments, elements with attributes, character data and the
// standard and numeric entities.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    // The line is counted up to where the cursor stopped, which can be just past the offending
    // tag, since readTag moves on before its caller judges the name.
    std::optional<Value> run(std::string* error) {
        std::optional<Value> result = document();
        if (!result && error) *error = "line " + std::to_string(line()) + ": " + error_;
        return result;
    }

private:
    struct Tag {
        std::string name;
        bool closing = false;
        bool empty = false;  // <name/>
    };

    std::optional<Value> document() {
        skipMisc();
        Tag t;
        if (!readTag(t) || t.closing) return fail("expected <plist>");
        if (t.name != "plist") return fail("root element is <" + t.name + ">, not <plist>");
        // An empty root is a valid list holding the null value, which is not the same as the
        // nullopt of a failure.
        if (t.empty) return Value();
        skipMisc();
        Tag next;
        size_t save = pos_;
        if (!readTag(next)) return fail("expected a value or </plist>");
        Value root;
        if (next.closing) {
            if (next.name != "plist") return fail("unexpected </" + next.name + ">");
            return root;
        }
        // The tag was read only to see whether the list is empty; value reads its own opening tag,
        // so the cursor goes back.
        pos_ = save;
        auto v = value();
        if (!v) return std::nullopt;
        root = std::move(*v);
        skipMisc();
        if (!readTag(next) || !next.closing || next.name != "plist") return fail("expected </plist>");
        skipMisc();
        if (pos_ != s_.size()) return fail("text after </plist>");
        return root;
    }

    // Reads one element from its opening tag through its closing tag and leaves the cursor just
    // after it, where the callers go on.
    std::optional<Value> value() {
        skipMisc();
        Tag t;
        if (!readTag(t) || t.closing) return fail("expected a value element");
        const std::string& n = t.name;
        if (n == "true" || n == "false") {
            if (!t.empty && !closeOf(n)) return std::nullopt;
            return Value(n == "true");
        }
        if (n == "dict") return dict(t);
        if (n == "array") return array(t);
        // Dates and data stay plain strings, with no date parsing or base64 decoding, so their
        // type reads back as String.
        if (n == "string" || n == "integer" || n == "real" || n == "date" || n == "data") {
            std::string text;
            if (!t.empty) {
                auto body = textUntilClose(n);
                if (!body) return std::nullopt;
                text = std::move(*body);
            }
            if (n == "integer") {
                std::string trimmed = trim(text);
                char* end = nullptr;
                long long v = std::strtoll(trimmed.c_str(), &end, 10);
                // The whole trimmed text must be a number: "12" passes, while "12px" leaves end at
                // the p and fails. Empty text needs its own test, because end would already be at
                // the terminator.
                if (trimmed.empty() || *end) return fail("bad integer \"" + trimmed + "\"");
                return Value(std::int64_t(v));
            }
            if (n == "real") {
                std::string trimmed = trim(text);
                char* end = nullptr;
                double v = std::strtod(trimmed.c_str(), &end);
                if (trimmed.empty() || *end) return fail("bad real \"" + trimmed + "\"");
                return Value(v);
            }
            return Value(std::move(text));
        }
        return fail("unknown element <" + n + ">");
    }

    std::optional<Value> dict(const Tag& open) {
        ValueMap map;
        if (open.empty) return Value(std::move(map));
        for (;;) {
            skipMisc();
            Tag t;
            if (!readTag(t)) return fail("unterminated <dict>");
            if (t.closing) {
                if (t.name != "dict") return fail("unexpected </" + t.name + "> in <dict>");
                return Value(std::move(map));
            }
            if (t.name != "key") return fail("expected <key> in <dict>, found <" + t.name + ">");
            std::string key;
            if (!t.empty) {
                auto body = textUntilClose("key");
                if (!body) return std::nullopt;
                key = std::move(*body);
            }
            // value refuses a closing tag, so a key with nothing after it fails here. In the map,
            // a repeated key keeps its last value.
            auto v = value();
            if (!v) return std::nullopt;
            map[key] = std::move(*v);
        }
    }

    std::optional<Value> array(const Tag& open) {
        ValueVector items;
        if (open.empty) return Value(std::move(items));
        for (;;) {
            skipMisc();
            // The tag is only peeked at: unless it closes the array it belongs to the item, and
            // the cursor returns here for value. dict need not do this, as it consumes the key tag
            // itself.
            size_t save = pos_;
            Tag t;
            if (!readTag(t)) return fail("unterminated <array>");
            if (t.closing) {
                if (t.name != "array") return fail("unexpected </" + t.name + "> in <array>");
                return Value(std::move(items));
            }
            pos_ = save;
            auto v = value();
            if (!v) return std::nullopt;
            items.push_back(std::move(*v));
        }
    }

    bool closeOf(const std::string& name) {
        skipMisc();
        Tag t;
        if (!readTag(t) || !t.closing || t.name != name) {
            fail("expected </" + name + ">");
            return false;
        }
        return true;
    }

    // Character data up to the closing tag of name, entities decoded.
    std::optional<std::string> textUntilClose(const std::string& name) {
        std::string out;
        while (pos_ < s_.size() && s_[pos_] != '<') {
            if (s_[pos_] == '&') {
                if (!entity(out)) return std::nullopt;
            } else {
                out += s_[pos_++];
            }
        }
        // A comment splits the text without ending it, so a comment between a and b still gives
        // ab. The recursive call also consumes the closing tag, leaving nothing to read after it.
        if (s_.compare(pos_, 4, "<!--") == 0) {
            skipMisc();
            auto rest = textUntilClose(name);
            if (!rest) return std::nullopt;
            return out + *rest;
        }
        Tag t;
        if (!readTag(t) || !t.closing || t.name != name) return failText("expected </" + name + ">");
        return out;
    }

    // Expects the cursor on the ampersand. The distance limit keeps a stray ampersand from pairing
    // with a semicolon far down the text; the reference &#x10FFFF; has a distance of 9.
    bool entity(std::string& out) {
        size_t end = s_.find(';', pos_);
        if (end == std::string_view::npos || end - pos_ > 12) return failBool("bad entity");
        std::string_view e = s_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        if (e == "amp") out += '&';
        else if (e == "lt") out += '<';
        else if (e == "gt") out += '>';
        else if (e == "quot") out += '"';
        else if (e == "apos") out += '\'';
        else if (!e.empty() && e[0] == '#') {
            std::string digits(e.substr(1));
            bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
            if (hex) digits.erase(0, 1);
            char* stop = nullptr;
            unsigned long cp = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
            // Zero is refused, and so is anything above 0x10FFFF, the last Unicode code point. An
            // overflowing number is caught too, because strtoul then returns its largest value.
            if (digits.empty() || *stop || cp == 0 || cp > 0x10FFFF) return failBool("bad character reference");
            appendUtf8(out, std::uint32_t(cp));
        } else {
            return failBool("unknown entity &" + std::string(e) + ";");
        }
        return true;
    }

    // The lead byte carries the length and the top bits, and each later byte carries six bits
    // under 0x80. For 0x20AC the third branch gives 0xE0|2, 0x80|2 and 0x80|0x2C, which is E2 82
    // AC.
    static void appendUtf8(std::string& out, std::uint32_t cp) {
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

    // Skips white space, the prolog, the doctype and comments.
    void skipMisc() {
        for (;;) {
            while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
            if (s_.compare(pos_, 2, "<?") == 0) {
                size_t end = s_.find("?>", pos_);
                pos_ = end == std::string_view::npos ? s_.size() : end + 2;
            } else if (s_.compare(pos_, 4, "<!--") == 0) {
                // Comments are tested before the general declaration below, which would stop at
                // the first > inside one. Searching four characters on keeps the opening dashes
                // from counting as closing ones. With no end found, the cursor goes to the end of
                // the text.
                size_t end = s_.find("-->", pos_ + 4);
                pos_ = end == std::string_view::npos ? s_.size() : end + 3;
            } else if (s_.compare(pos_, 2, "<!") == 0) {
                size_t end = s_.find('>', pos_);
                pos_ = end == std::string_view::npos ? s_.size() : end + 1;
            } else {
                return;
            }
        }
    }

    // Steps past the tag under the cursor. When no tag starts here or it has no end, the cursor
    // stays put. Attributes are scanned only to find that end, and a > inside quotes does not
    // count.
    bool readTag(Tag& t) {
        if (pos_ >= s_.size() || s_[pos_] != '<') return false;
        size_t end = pos_ + 1;
        char quote = 0;
        while (end < s_.size() && (quote || s_[end] != '>')) {
            if (quote && s_[end] == quote) quote = 0;
            else if (!quote && (s_[end] == '"' || s_[end] == '\'')) quote = s_[end];
            ++end;
        }
        if (end >= s_.size()) return false;
        std::string_view body = s_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        t = Tag{};
        if (!body.empty() && body[0] == '/') {
            t.closing = true;
            body.remove_prefix(1);
        }
        if (!body.empty() && body.back() == '/') {
            t.empty = true;
            body.remove_suffix(1);
        }
        size_t n = 0;
        while (n < body.size() && !isSpace(body[n])) ++n;
        t.name = std::string(body.substr(0, n));
        return !t.name.empty();
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    static std::string trim(const std::string& s) {
        size_t a = 0, b = s.size();
        while (a < b && isSpace(s[a])) ++a;
        while (b > a && isSpace(s[b - 1])) --b;
        return s.substr(a, b - a);
    }

    int line() const {
        int n = 1;
        for (size_t i = 0; i < pos_ && i < s_.size(); ++i)
            if (s_[i] == '\n') ++n;
        return n;
    }

    // The first message wins, so the precise inner one survives while the outer calls unwind.
    std::nullopt_t fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return std::nullopt;
    }
    std::nullopt_t failText(std::string message) { return fail(std::move(message)); }
    bool failBool(std::string message) {
        fail(std::move(message));
        return false;
    }

    // A view, so the text must outlive the parser; the resulting values hold their own copies.
    std::string_view s_;
    // Never passes the end of the text, which the compare calls need, since they throw for a
    // position beyond it.
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

std::optional<Value> parse(std::string_view text, std::string* error) { return Parser(text).run(error); }

std::optional<Value> loadAsset(const std::string& name, std::string* error) {
    auto bytes = platform::Files::instance().readAsset(name);
    if (!bytes) {
        if (error) *error = "missing asset " + name;
        return std::nullopt;
    }
    std::string text(bytes->begin(), bytes->end());
    // Collected locally so that the asset name can go in front of the line number and message.
    std::string detail;
    auto v = parse(text, &detail);
    if (!v && error) *error = name + ": " + detail;
    return v;
}

}  // namespace plist
}  // namespace eng
