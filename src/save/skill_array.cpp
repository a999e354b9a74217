#include "save/skill_array.h"

#include "save/json_read.h"

namespace {

// Up to the last non-empty skill.
std::size_t written(std::span<const std::int16_t> skills) {
    std::size_t n = skills.size();
    while (n > 0 && skills[n - 1] < 0) --n;
    return n;
}

}  // namespace

Json::Value skillArray(std::span<const std::int16_t> skills) {
    const std::size_t n = written(skills);
    if (n == 0) return Json::Value(Json::nullValue);
    Json::Value out(Json::arrayValue);
    for (std::size_t k = 0; k < n; ++k) out.append(skills[k] < 0 ? -1 : int(skills[k]));
    return out;
}

void appendSkillArray(std::string& out, std::span<const std::int16_t> skills) {
    const std::size_t n = written(skills);
    if (n == 0) {
        out += "null";
        return;
    }
    out += '[';
    for (std::size_t k = 0; k < n; ++k) {
        if (k) out += ',';
        out += std::to_string(skills[k] < 0 ? -1 : int(skills[k]));
    }
    out += ']';
}

void readSkillArray(const Json::Value* v, std::span<std::int16_t> skills, int rows) {
    if (!v || !v->isArray()) return;
    for (std::size_t k = 0; k < skills.size() && k < v->size(); ++k) {
        auto s = asInt32(jsonElement(*v, Json::ArrayIndex(k)));
        skills[k] = s && *s >= 0 && *s < rows ? std::int16_t(*s) : std::int16_t(-1);
    }
}
