#pragma once
// The property-list value tree (dictionaries, arrays, strings, numbers,
// booleans) and a parser for the XML property lists of the sprite sheets.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Value;
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Vector, Map };

    Value() = default;
    explicit Value(bool v) : v_(v) {}
    explicit Value(int v) : v_(std::int64_t(v)) {}
    explicit Value(std::int64_t v) : v_(v) {}
    explicit Value(double v) : v_(v) {}
    explicit Value(std::string v) : v_(std::move(v)) {}
    explicit Value(const char* v) : v_(std::string(v)) {}
    explicit Value(ValueVector v) : v_(std::move(v)) {}
    explicit Value(ValueMap v) : v_(std::move(v)) {}

    Type getType() const { return Type(v_.index()); }
    bool isNull() const { return getType() == Type::Null; }

    // Conversions as sprite-sheet readers need them: numbers from numeric text,
    // text from numbers; 0, false or empty for anything that does not convert.
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    // The held map or vector; an empty one for any other type.
    const ValueMap& asValueMap() const;
    const ValueVector& asValueVector() const;

    // Member of a map by key; a null value when absent or not a map.
    const Value& operator[](const std::string& key) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueVector, ValueMap> v_;
};

namespace plist {

// Parses an XML property list. nullopt with a message in error (line number
// included) when the text is not a well-formed property list.
std::optional<Value> parse(std::string_view text, std::string* error = nullptr);
// Reads and parses a packaged asset.
std::optional<Value> loadAsset(const std::string& name, std::string* error = nullptr);

}  // namespace plist
}  // namespace eng
