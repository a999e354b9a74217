#pragma once
// The skill arrays of an operator ("askill", "mskill" in the operator file and
// "as", "ms" in the cloud's operator section). Element k is skill k; every
// skill up to the last non-empty one is written, -1 in the gaps, so a card
// whose second skill is empty keeps its third and fourth. All empty: null.
#include <json/json.h>

#include <cstdint>
#include <span>
#include <string>

Json::Value skillArray(std::span<const std::int16_t> skills);
// The same as compact JSON text, appended to out.
void appendSkillArray(std::string& out, std::span<const std::int16_t> skills);
// Skills 0.. from the array's elements; an element that is not an integer or
// not a row of a table of `rows` rows gives -1. Skills past the array's end,
// and all of them when v is not an array, stay as they were.
void readSkillArray(const Json::Value* v, std::span<std::int16_t> skills, int rows);
