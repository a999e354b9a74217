#pragma once
// The parts of the section files that the cloud's section objects share with
// them: each section file and the cloud copy of the section read and write
// these through the same code, so a cloud copy brings in nothing a file
// cannot (the same types taken, the same cuts and table bounds).
#include <json/json.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/rules/operators.h"
#include "app/rules/planes.h"
#include "save/save_manager.h"

// ---- Score ("score.bin") ----
// The ranking name, country, areas and the Infinite Duel profile: every key of
// the file but the stage keys and "scores".
void putScoreProfile(Json::Value& object);
void takeScoreProfile(const Json::Value& object);
// "lim_stage" into -1 .. the stage words - 1 and "cur_stage" into 0 ..
// "lim_stage" + 1: both index the stage words later.
void boundScoreStages();

// ---- Achievements and mission rewards ----
Json::Value achievementCounters();
// Elements that are 32-bit integers, up to the counters' number.
void takeAchievementCounters(const Json::Value& list);
// [group, step] of every row whose reward was taken; null when none.
Json::Value strokePairs();
// Each pair of two integers marks the first row of that group and step taken.
void takeStrokePairs(const Json::Value& list);

// ---- Operators and planes ----
// The keys of an operator object: the file's long ones or the cloud's short ones.
struct OperatorKeys {
    const char* level;
    const char* use;
    const char* attack;
    const char* make;
};
inline constexpr OperatorKeys kOperatorFileKeys{"level", "used", "askill", "mskill"};
inline constexpr OperatorKeys kOperatorCloudKeys{"lv", "us", "as", "ms"};
// A card from its object, its level, use mark and skills brought into what the
// tables and deck slots know; null (and logged under source) when its id has
// no table row.
std::unique_ptr<OperatorInfo> readOperatorObject(const Json::Value& object, const OperatorKeys& keys,
                                                 const char* source);
// A plane from its object in the same way; its index is left to the caller.
std::unique_ptr<PlaneInfo> readPlaneObject(const Json::Value& object, const char* source);
Json::Value planeObject(const PlaneInfo& plane);
// "devSlot", "remodelSlot", "decomSlot": three open flags each.
void putSlotFlags(Json::Value& object, const std::array<std::int8_t, kSlotOpenFlags>& flags);
void takeSlotFlags(const Json::Value& object, std::array<std::int8_t, kSlotOpenFlags>& flags);

// ---- Items ----
// The 45 counters, 34 to 42 as 64-bit numbers.
Json::Value itemCounters();
// Elements 0 to 44: 34 to 42 when they fit in 64 signed bits, the others in 32.
void takeItemCounters(const Json::Value& list);
// The currency bar's baseline from the wing, gold and ruby counters.
void takeShownAmounts();
// Texts as a list (null when none), and the texts of a list appended.
Json::Value textList(const std::vector<std::string>& texts);
void appendTexts(const Json::Value* list, std::vector<std::string>& out);

// ---- Options ----
// Every option key ("create_auth" only withCreateAuth); the take cuts each
// integer to its field and brings the control settings back into range.
void putOptionKeys(Json::Value& object, bool withCreateAuth);
void takeOptionKeys(const Json::Value& object, bool withCreateAuth);

// ---- Profile ----
// The profile's keys ("fbfriends" only withFriends) into userInfo and "fbreq".
void takeProfileObject(const Json::Value& object, bool withFriends);
