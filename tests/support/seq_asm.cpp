/*
 * Turns named script instructions into 16-bit words and writes them, high byte first, into an
 * image at a chosen offset; it can also list such words back as text. A caller adds instructions
 * one by one or as source text, and both ways append to the same word list. An operand that names
 * a label goes in as zeros with a fix noted, so a jump may name a label defined later. The final
 * step, finish, fills in those addresses and copies the words to the image, so nothing reaches the
 * image before it. Errors gather along the way and make that step return false.
 */
#include "tests/support/seq_asm.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "arcade/func/func.h"

namespace testing_support {

namespace {

// The operand string drives both op and SeqListing: a and l take two words each, the other
// lower-case letters one, so "wll" is three operands in five words. A capital stands alone as the
// whole string and selects a special layout in op. Where a number appears twice, as 184, 225 and
// 226 do, a lookup by number returns the earlier row, and the later one can be reached only by its
// name. Keep the order of such pairs.
constexpr SeqAsmRow kRows[] = {
    {0, "DummyFunc", ""},
    {1, "EndCode", ""},
    {2, "HoldCode", ""},
    {4, "HoldAllCode", "w"},
    {5, "CallCode", "a"},
    {6, "RetCode", ""},
    {8, "JumpCode", "a"},
    {9, "JumpSignalCode", "wa"},
    {10, "JumpCompareCode", "C"},
    {11, "CalcWorkCode", "W"},
    {16, "LoopCountCode", "w"},
    {17, "LoopCountJumpCode", "a"},
    {18, "RepeatCode", "v"},
    {19, "RepeatEndCode", ""},
    {20, "LoopCode", ""},
    {21, "LoopBreakCode", ""},
    {22, "LoopEndCode", ""},
    {24, "ChildCallCode", "wa"},
    {25, "ChildStopCode", "wa"},
    {26, "FuncCallCode", "wl"},
    {30, "ParentSignalCode", "w"},
    {31, "ChildrenSignalCode", "w"},
    {32, "SpawnCode", "S"},
    {33, "SpawnOffsetCode", "O"},
    {34, "ChildStartCode", "waa"},
    {35, "JumpMarkCode", ""},
    {36, "JumpTaskCode", ""},
    {37, "JumpTaskStopCode", "ww"},
    {38, "EndedClearCode", ""},
    {39, "EndedSetCode", ""},
    {40, "RemoveSignalOnCode", ""},
    {41, "RemoveSignalOffCode", ""},
    {42, "LookFollowCode", ""},
    {43, "LookFollowStopCode", ""},
    {44, "ParentSignalsOnCode", ""},
    {45, "ParentSignalsOffCode", ""},
    {46, "DamageToParentOnCode", ""},
    {47, "DamageToParentOffCode", ""},
    {48, "StoppableCode", "w"},
    {49, "GroupCode", "w"},
    {50, "SetDtCode", "aw"},
    {51, "MusicCode", "w"},
    {52, "SoundCode", "w"},
    {53, "MusicVolumeCode", "w"},
    {54, "StageEndCode", ""},
    {55, "BattleEndCode", ""},
    {57, "DebugStringCode", "D"},
    {58, "DebugStringCode58", "D"},
    {59, "DebugStringCode59", "D"},
    {60, "KanjiTableCode", "rrww"},
    {61, "TextCode", "aawww"},
    {62, "SkipThreeCode", "www"},
    {63, "StringCode", "awww"},
    {64, "SpeedCode", "w"},
    {65, "AngleCode", "w"},
    {66, "MoveByCode", "wll"},
    {67, "TurnCode", "www"},
    {68, "MoveToCode", "wll"},
    {69, "PositionCode", "ww"},
    {72, "AccelCode", "www"},
    {73, "DecelCode", "www"},
    {74, "AimCode", "www"},
    {75, "MoveToPointCode", "ww"},
    {76, "SpinPointCode", "vwr"},
    {77, "BounceCode", "wwww"},
    {78, "BounceStopCode", ""},
    {79, "BoxCode", "l"},
    {80, "TurnToPlayerCode", "www"},
    {81, "TurnToPlayerRangeCode", "wwwvv"},
    {82, "SpinPoint2Code", "vrr"},
    {83, "TurnToPointCode", "wwww"},
    {84, "FollowCode", "wwl"},
    {85, "TurnToRegPointCode", "wwrr"},
    {86, "SyncSetCode", "w"},
    {87, "SyncDismissCode", "w"},
    {88, "AgeToRegCode", "w"},
    {96, "PictureShowCode", "a"},
    {97, "AnimShowCode", "awww"},
    {98, "PictureCode", "a"},
    {99, "AnimCode", "awww"},
    {100, "HideCode", ""},
    {101, "ShowCode", ""},
    {104, "AnimIntervalCode", "v"},
    {105, "AnimModeCode", "w"},
    {106, "InvertCode", "w"},
    {107, "FrameAngleCode", "aww"},
    {108, "FrameDirCode", "awww"},
    {109, "PatternToRegCode", "r"},
    {112, "PaletteCode", "w"},
    {113, "BlendSelectCode", "w"},
    {114, "ZoomCode", "ww"},
    {116, "PriorityCode", "w"},
    {117, "HardPriorityCode", "w"},
    {118, "LayerPriorityCode", "ww"},
    {119, "ParentPriorityCode", "w"},
    {120, "PictureDataCode", "a"},
    {124, "BlinkModeCode", "w"},
    {125, "NormalLookCode", ""},
    {128, "BgShowCode", ""},
    {129, "BgHideCode", ""},
    {132, "BgPrioCode", "w"},
    {133, "BgShadeCode", "v"},
    {134, "BgCfdCode", "w"},
    {135, "BgFullScreenCode", "w"},
    {136, "BgScreenNoCode", "w"},
    {137, "BgScrollParamCode", "wv"},
    {138, "BgMapEntryUPCode", "all"},
    {139, "BgMapEntryUCode", "a"},
    {140, "BgMapEntryPCode", "all"},
    {141, "BgMapEntryCode", "a"},
    {142, "BgMapListClearCode", ""},
    {144, "BgUpdateCode", "w"},
    {148, "BgCharOtherCode", "avvw"},
    {149, "BgCharCode", "avv"},
    {152, "BgPluginCode", "ww"},
    {160, "PaletteSetCode", "wa"},
    {161, "PaletteBlockCode", "wa"},
    {168, "ScreenFadeCode", "www"},
    {169, "FadePrioCode", "w"},
    {170, "FadeColorCode", "l"},
    {172, "BackColorCode", "llww"},
    {176, "MixCode", "wwaaww"},
    {177, "MixOnceCode", "wwaaw"},
    {178, "MixClearCode", "w"},
    {180, "ColorCycleCode", "wwwa"},
    {181, "ColorCycleStopCode", "ww"},
    {184, "FadeCode", "w"},
    {184, "FadeCode_4_", ""},  // copy 4's form has no operand
    {185, "KanjiLineOffsetCode", "w"},
    {192, "UnderSubPrtCode", "w"},
    {193, "ShadowCode", "www"},
    {196, "HitOwnerExCode", "a"},
    {197, "HitOwnerCode", "a"},
    {198, "ScoreCode", ""},
    {200, "ItemDataCode", "a"},
    {201, "ItemCode", "aww"},
    {202, "PowerCheckCode", "r"},
    {204, "ExplosionCode", "aww"},
    {205, "PiecesCode", "aaaw"},
    {206, "ExplosionSizeCode", "awww"},
    {207, "HitMarkCode", ""},
    {208, "FireCode", ""},  // the 16-byte bullet record follows inline
    {209, "Fire2Code", ""},
    {210, "Fire3Code", ""},
    {212, "ShellEraseCode", "w"},
    {213, "Jiki5SubHitMarkCode", "ww"},
    {214, "JikiExplCode", "www"},
    {216, "AngleToPlayerCode", "rwww"},
    {217, "RegMoveCode", "rr"},
    {218, "RandomCode", "rw"},
    {224, "NopCode", ""},
    {225, "Jk0SpShotCode", "rwwa"},
    {225, "JikiPrtSetCode", "w"},
    {226, "Jk4SpShotCode", "rwwa"},
    {226, "JikiPrtChangeCode", "w"},
    {229, "Jk2SpShotCode", "awwrw"},
    {230, "Jiki3SpSmkCode", "l"},
    {231, "Jiki0SpShot2Code", "wrwwwa"},
    {232, "SubShotCountDecCode", "r"},
    {233, "SeqShotCode", "awwr"},
    {234, "Jiki5BombPetalCode", "wa"},
    {235, "Jiki3SpShotCode", "arww"},
    {236, "BombPrtChangeCode", "w"},
    {237, "BombPrtSetCode", ""},
    {238, "PlayerFlagCode", "rw"},
    {239, "Jiki2SpHitMarkCode", "w"},
    {240, "ReserveWordCode", "l"},
    {241, "HitParams3Code", "www"},
    {244, "DefenseCode", "w"},
    {245, "AgeFreezeCode", "w"},
    {246, "AgeSetCode", "w"},
    {247, "SeqShot4Code", "awwr"},
    {248, "NopCode248", ""},
    {249, "PlayerPartsCode", "ar"},
    {252, "SpriteType2Code", ""},
};


// Copy 2's rows: its own numbers and forms (v a value-or-register word, Z
// inline text ending at its zero word, C with the comparison code doubled).
constexpr SeqAsmRow kRows2[] = {
    {0, "NopCode", ""}, {1, "EndCode", ""}, {2, "HoldCode", ""}, {3, "JumpCode", "a"},
    {4, "CallCode", "a"}, {5, "RetCode", ""}, {6, "LoopCountCode", "w"}, {7, "LoopCode", "a"},
    {8, "AppearPointCode", "ww"}, {9, "BoxCode", "l"}, {10, "PictureCode", "a"},
    {11, "FollowCode", "wwl"}, {12, "GroupCode", "w"}, {13, "SetDtCode", "aw"},
    {14, "ShadowCode", "www"}, {15, "SpareCode", "w"}, {16, "SoundFadeCode", "w"},
    {17, "Unmade17", ""}, {18, "SetHitArea", "a"}, {19, "EndedClearCode", ""},
    {20, "EndedSetCode", ""}, {21, "PriorityCode", "w"}, {22, "PictureShowCode", "a"},
    {23, "AnimShowCode", "awww"}, {24, "AnmAngleChangeCode", "aww"}, {25, "HideCode", ""},
    {26, "ShowCode", ""}, {27, "HitMarkCode", ""}, {28, "ZoomCode", "ww"}, {29, "SpeedCode", "w"},
    {30, "AngleCode", "w"}, {31, "AccelCode", "www"}, {32, "DecelCode", "www"},
    {33, "MoveByCode", "wll"}, {34, "AimCode", "www"}, {35, "MoveTraceCode", "ww"},
    {36, "SpinPointCode", "www"}, {37, "PositionCode", "wll"}, {38, "BounceCode", "wwww"},
    {39, "BounceStopCode", ""}, {40, "BombSealer", "ww"}, {41, "RemoveSignalOnCode", ""},
    {42, "RemoveSignalOffCode", ""}, {43, "LookFollowCode", ""}, {44, "LookFollowStopCode", ""},
    {45, "ParentSignalsOnCode", ""}, {46, "ParentSignalsOffCode", ""}, {47, "ParentSignalCode", "w"},
    {48, "ChildrenSignalCode", "w"}, {49, "BattleEndCode", ""}, {50, "TurnToJKLimit", "wwwvv"},
    {51, "JikiPrtChangeCode", "w"}, {52, "SeqShotCode", "awvww"}, {53, "BombPrtChangeCode", "w"},
    {54, "BombPrtSetCode", ""}, {55, "DebugCommentCode", "Z"}, {56, "DamageToParentOnCode", ""},
    {57, "DamageToParentOffCode", ""}, {58, "SubShotCountDec", "v"}, {59, "JikiPrtSetCode", "w"},
    {60, "SeqAssertCode", "Z"}, {61, "KanjiPrint2", "wwww"}, {62, "TurnToJK", "wvw"},
    {63, "StageEndCode", ""}, {64, "ShellEraseCode", "w"}, {65, "FadeCode", "w"},
    {66, "BlendCode", "w"}, {67, "BlendOffCode", ""}, {68, "SetNewActCode", "wa"},
    {69, "SeqNewActPCode", "waww"}, {70, "FuncCallCode", "wl"}, {71, "ExplosionCode", "aww"},
    {72, "PiecesCode", "aaaw"}, {73, "ExplosionTypeCode", "awww"}, {74, "HelperDefense", "w"},
    {75, "Unmade75", ""}, {76, "ItemDataCode", "a"}, {77, "ItemCode", "aww"},
    {78, "FireCode", "awwwwww"}, {79, "RankFireCode", "awwwwww"}, {80, "PowerCheckCode", "w"},
    {81, "RankFire2Code", "awwwwww"}, {82, "ExRankCalcCode", "wwww"}, {83, "Unmade83", ""},
    {84, "MixCode", "wwaaww"}, {85, "MixOnceCode", "wwaaw"}, {86, "MusicCode", "w"},
    {87, "ScoreCode", ""}, {88, "Unmade88", ""}, {89, "Unmade89", ""}, {90, "Unmade90", ""},
    {91, "Unmade91", ""}, {92, "PaletteSetCode", "wa"}, {93, "Unmade93", ""}, {94, "Unmade94", ""},
    {95, "Unmade95", ""}, {96, "Unmade96", ""}, {97, "BgCharOtherCode", "avvw"},
    {98, "BgCharCode", "avv"}, {99, "BgTranceSizeCode", "w"}, {100, "JumpForMailCode", "wa"},
    {101, "BgPluginCode", "ww"}, {102, "BgPrioCode", "w"}, {103, "BgShowCode", ""},
    {104, "BgHideCode", ""}, {105, "BgShadeCode", "v"}, {106, "BgCfdCode", "w"},
    {107, "BgLoopCode", "ww"}, {108, "BgPaletteChangeCode", "w"}, {109, "BgLineModeCode", "w"},
    {110, "BgScreenNoCode", "w"}, {111, "BgScrollParamCode", "wv"}, {112, "BgUpdateCode", "w"},
    {113, "BgWidthCode", "w"}, {114, "SoundCode", "w"}, {115, "PaletteCode", "w"},
    {116, "HoldAllCode", "w"}, {117, "SetSyncPtrCode", "w"}, {118, "MixClearCode", "w"},
    {119, "SubSeqAwakeCode", "waa"}, {120, "ExtraCallCode", "wa"}, {121, "ExtraKillCode", "wa"},
    {122, "StoppableCode", "w"}, {123, "PaletteBlockCode", "wa"}, {124, "ColorCycleCode", "wwwa"},
    {125, "ColorCycleStopCode", "ww"}, {126, "JumpCompare", "C"}, {127, "CalcWorkCode", "W"},
    {128, "JumpMarkCode", ""}, {129, "JumpTaskCode", ""}, {130, "JumpTaskStopCode", "a"},
    {131, "NopCode131", ""}, {132, "ExDefense", "ww"}, {133, "UnderSubPrtCode", "w"},
    {134, "JikiSpeedSetCode", ""}, {135, "TextCode", "aaww"}, {136, "InvertCode", "w"},
    {137, "HardObjPriorityCode", "w"}, {138, "GroupPrtObj", "ww"}, {139, "ScreenFadeCode", "ww"},
    {140, "BackColorCode", "llww"}, {141, "KillSyncPtrCode", "w"}, {142, "StoreCode", "l"},
    {143, "PictureSetCode", "a"}, {144, "AnimCode", "awww"}, {145, "NopCode145", ""},
    {146, "StringCode", "awww"}, {147, "BgMapListCode", "al"}, {148, "ChangeShadeObj", "w"},
};

// Finds a row by exact name, or by number when the name starts with '#': in copy 2's table "#9"
// gives BoxCode. The pointer refers to the table itself, so it stays valid for the whole run; null
// means no such row.
const SeqAsmRow* findIn(const SeqAsmRow* rows, std::size_t n, const std::string& name) {
    if (!name.empty() && name[0] == '#') {
        const int op = std::atoi(name.c_str() + 1);
        for (std::size_t i = 0; i < n; ++i) {
            if (rows[i].op == op) return &rows[i];
        }
        return nullptr;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (name == rows[i].name) return &rows[i];
    }
    return nullptr;
}

// Accepts a token only if all of it is a number. Base 0 lets the prefix choose the base: "16" and
// "0x10" both give 16, while "010" gives 8. The result in v counts only when the return is true,
// since "12ab" also stores 12 before it is rejected.
bool parseNumber(const std::string& t, std::int64_t& v) {
    if (t.empty()) return false;
    char* end = nullptr;
    v = std::strtoll(t.c_str(), &end, 0);
    // The check on the first character turns away what strtoll would accept, such as "+5". A lone
    // "-" fails earlier, because strtoll consumes nothing and end stays on the sign. The cast is
    // needed because isdigit is undefined for negative char values.
    return end && *end == '\0' && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-');
}

// Tries the narrowest reading first: "1:5" is a typed operand of kind 1 with value 5, "5" is a
// plain value, and anything else is a label name. A token with a colon but without a number on
// both sides, such as "x:5", also ends up as a label, and finish reports it if nothing defines it.
SeqArg parseArg(const std::string& t) {
    std::int64_t v = 0;
    const auto colon = t.find(':');
    if (colon != std::string::npos) {
        std::int64_t k = 0;
        if (parseNumber(t.substr(0, colon), k) && parseNumber(t.substr(colon + 1), v)) return T(int(k), v);
    }
    if (parseNumber(t, v)) return SeqArg(v);
    return SeqArg(t);
}

}  // namespace

// Looks in the table that serves the copies other than 2. A '#' name goes through the lookup by
// number, so "#184" gives FadeCode and not FadeCode_4_.
const SeqAsmRow* SeqAsmFind(const std::string& name) {
    if (!name.empty() && name[0] == '#') return SeqAsmFind(std::atoi(name.c_str() + 1));
    for (const SeqAsmRow& r : kRows) {
        if (name == r.name) return &r;
    }
    return nullptr;
}

// A function's number is its position in the copy's table, so the order of the FNC_TABLE lists
// decides the result. Copies other than 2 and 4 use table 3.
int SeqAsmFunction(int copy, const std::string& name) {
#define FNC_NAME(n) #n,
    // FNC_NAME turns each table entry into its name as a string. The arrays must stand before the
    // #undef, because the table macros expand here, where they are used.
    static const char* const k2[] = {FNC_TABLE_2_(FNC_NAME)};
    static const char* const k3[] = {FNC_TABLE_3(FNC_NAME)};
    static const char* const k4[] = {FNC_TABLE_4_(FNC_NAME)};
#undef FNC_NAME
    const char* const* const names = copy == 2 ? k2 : copy == 4 ? k4 : k3;
    const int count = copy == 2 ? int(std::size(k2)) : copy == 4 ? int(std::size(k4)) : int(std::size(k3));
    // Starts at 1, so the entry at position 0 can't be found by name and gives -1 like an unknown
    // one.
    for (int i = 1; i < count; ++i) {
        if (name == names[i]) return i;
    }
    return -1;
}

const SeqAsmRow* SeqAsmFind2(const std::string& name) { return findIn(kRows2, std::size(kRows2), name); }
const SeqAsmRow* SeqAsmFind2(int op) {
    for (const SeqAsmRow& r : kRows2) {
        if (r.op == op) return &r;
    }
    return nullptr;
}

const SeqAsmRow* SeqAsmFind(int op) {
    for (const SeqAsmRow& r : kRows) {
        if (r.op == op) return &r;
    }
    return nullptr;
}

// Each constructor sets one of the two targets, and addressAt and finish use the image when image_
// is set and the world otherwise. The target is held by pointer and not owned, so it must outlive
// the calls to finish and addressOf.
SeqAsm::SeqAsm(SeqWorld& world, int copy, std::size_t offset) : world_(&world), copy_(copy), offset_(offset) {}
SeqAsm::SeqAsm(ArcadeImage& image, int copy, std::size_t offset) : image_(&image), copy_(copy), offset_(offset) {}

// Maps an offset within the image to the address that scripts use for it. Labels are kept as
// offsets and pass through here only when an address is needed.
std::uint32_t SeqAsm::addressAt(std::size_t at) const {
    return image_ ? image_->address(at) : world_->address(copy_, at);
}

// Records the message, one per line, and lets assembly go on, so a single pass can report several
// mistakes. Errors are not cleared here or in finish, so one is enough to make finish return
// false.
void SeqAsm::fail(const std::string& why) {
    errors_ += why;
    errors_ += '\n';
}

// Takes the position at the time of the call, so it must come before the instruction it marks. A
// repeated name is not refused, but offsetOf returns the first one.
SeqAsm& SeqAsm::label(const std::string& name) {
    labels_.push_back({name, here()});
    return *this;
}

// Appends one operand as one word, or as two with the high word first when wide. A label takes two
// words whatever wide says, because an address is 32 bits.
void SeqAsm::emitArg(const SeqArg& a, bool wide) {
    if (!a.label.empty()) {
        // The fix must be noted before the zeros are added, so that its index is that of the high
        // word; finish writes to that index and the next.
        fixes_.push_back({words_.size(), a.label});
        words_.push_back(0);
        words_.push_back(0);
        return;
    }
    // Through the unsigned type a negative value keeps its two's complement bits: -2 gives FFFE as
    // a word and FFFF FFFE when wide. A value too large for a word loses its high bits without an
    // error, so 0x12345 becomes 2345.
    const auto v = std::uint64_t(a.value);
    if (wide) words_.push_back(std::uint16_t(v >> 16));
    words_.push_back(std::uint16_t(v));
}

// Writes the instruction number and then the operands in the layout its row asks for. An unknown
// name adds no words. A wrong operand count leaves the number already written, but the error
// recorded makes finish fail.
SeqAsm& SeqAsm::op(const std::string& mnemonic, std::vector<SeqArg> args) {
    const SeqAsmRow* row = copy_ == 2 ? SeqAsmFind2(mnemonic) : SeqAsmFind(mnemonic);
    if (!row) {
        fail("unknown instruction " + mnemonic);
        return *this;
    }
    const std::string kinds = row->operands;
    // With atLeast, want is a minimum, for the forms that end in a list of any length. The message
    // gives the number of operands passed, not the number wanted.
    const auto count = [&](std::size_t want, bool atLeast = false) {
        if (atLeast ? args.size() >= want : args.size() == want) return true;
        fail(std::string(row->name) + ": " + std::to_string(args.size()) + " operands");
        return false;
    };
    // Kind 0 is written as two words and any other kind as one, so the kind decides the length of
    // the instruction. A negative kind marks an operand given without one; it is reported and
    // still written.
    const auto typedWord = [&](const SeqArg& a) {
        if (a.kind < 0) fail(std::string(row->name) + ": a typed operand is needed");
        emitArg(a, a.kind == 0);
    };
    words_.push_back(std::uint16_t(row->op));
    if (kinds == "C") {
        if (!count(4)) return *this;
        // The second word packs the code in its high byte and the two kinds in four bits each.
        // Code 2 with kinds 1 and 0 gives 0210, or 0410 in copy 2. The operands follow as one word
        // and two, then the two-word target, which makes seven words in all.
        const std::int64_t code = copy_ == 2 ? 2 * args[0].value : args[0].value;
        words_.push_back(std::uint16_t(code << 8 | (args[1].kind & 15) << 4 | (args[2].kind & 15)));
        typedWord(args[1]);
        typedWord(args[2]);
        emitArg(args[3], true);
    } else if (kinds == "W") {
        if (!count(4)) return *this;
        // The kind packed here is that of the fourth operand, while the second operand goes in by
        // its value. Operands 3, 1, 5 and 0:0x12345 give 0310, 0005, 0001, 2345 after the
        // instruction number.
        words_.push_back(std::uint16_t(args[0].value << 8 | (args[1].value & 15) << 4 | (args[3].kind & 15)));
        words_.push_back(std::uint16_t(args[2].value));
        typedWord(args[3]);
    } else if (kinds == "S" || kinds == "O") {
        // The fixed operands are a byte value and an address, and form O adds two plain words.
        // Whatever follows them is the list of typed operands, which may be empty.
        const std::size_t fixed = kinds == "S" ? 2 : 4;
        if (!count(fixed, true)) return *this;
        const std::size_t n = args.size() - fixed;
        // The list length shares this word with the first operand and has eight bits, so it can
        // tell at most 255 entries.
        words_.push_back(std::uint16_t(args[0].value << 8 | (n & 0xFF)));
        emitArg(args[1], true);
        if (kinds == "O") emitArg(args[2], false), emitArg(args[3], false);
        // The kinds go two to a word, the first in the high byte, and an odd count leaves the last
        // low byte zero: kinds 1, 0, 2 give 0100 0200. They all come before the values, because a
        // value's length depends on its kind.
        for (std::size_t i = 0; i < n; i += 2) {
            const int hi = args[fixed + i].kind & 15;
            const int lo = i + 1 < n ? args[fixed + i + 1].kind & 15 : 0;
            words_.push_back(std::uint16_t(hi << 8 | lo));
        }
        for (std::size_t i = fixed; i < args.size(); ++i) typedWord(args[i]);
    } else if (kinds == "Z") {
        // Text words (their count), then the zero word that ends them.
        if (!count(1)) return *this;
        // The operand is a number of words, not the text itself; each is filled with two ASCII
        // spaces. A count of zero writes just the closing word.
        for (std::int64_t i = 0; i < args[0].value; ++i) words_.push_back(0x2020);
        words_.push_back(0);
    } else if (kinds == "D") {
        if (!count(1)) return *this;
        const auto n = std::uint16_t(args[0].value);
        words_.push_back(n);
        // The count includes its own word, hence the start at 1: a count of 4 writes 0004 and
        // three filler words, while 0 or 1 writes the count alone.
        for (int i = 1; i < n; ++i) words_.push_back(0x2020);
    } else {
        // In the plain layouts each letter stands for one operand, so the length of the string is
        // the count required.
        if (!count(kinds.size())) return *this;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const char k = kinds[i];
            if (k == 'a' || k == 'l') {
                emitArg(args[i], true);
            } else {
                // A label would put two words where the row has room for one and shift what
                // follows, so it is recorded as an error.
                if (!args[i].label.empty()) fail(std::string(row->name) + ": a word cannot be a label");
                emitArg(args[i], false);
            }
        }
    }
    return *this;
}

// A wait is the negated frame count, so wait(3) writes FFFD. The set top bit is what tells it from
// an instruction number, which holds for counts from 1 to 32768; 0 would write the word 0000, an
// instruction number in both tables.
SeqAsm& SeqAsm::wait(int frames) {
    words_.push_back(std::uint16_t(-frames));
    return *this;
}
SeqAsm& SeqAsm::end() {
    words_.push_back(1);
    return *this;
}
SeqAsm& SeqAsm::word(std::uint16_t v) {
    words_.push_back(v);
    return *this;
}
// Splits the value as emitArg does for a wide operand: 0x00012345 becomes 0001 2345.
SeqAsm& SeqAsm::lng(std::uint32_t v) {
    words_.push_back(std::uint16_t(v >> 16));
    words_.push_back(std::uint16_t(v));
    return *this;
}
SeqAsm& SeqAsm::addr(const SeqArg& a) {
    emitArg(a, true);
    return *this;
}

// Assembles one statement per line and can be mixed with the other calls, since it goes through
// them. A semicolon starts a comment, commas count as spaces, and empty lines are skipped.
SeqAsm& SeqAsm::text(const std::string& source) {
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line)) {
        if (const auto c = line.find(';'); c != std::string::npos) line.erase(c);
        for (char& ch : line) {
            if (ch == ',') ch = ' ';
        }
        std::istringstream in(line);
        std::string head;
        if (!(in >> head)) continue;
        // The colon must touch the label's name, and one label is taken per line. A label may
        // stand alone or before a statement on the same line.
        if (head.back() == ':') {
            label(head.substr(0, head.size() - 1));
            if (!(in >> head)) continue;
        }
        std::vector<SeqArg> args;
        for (std::string t; in >> t;) args.push_back(parseArg(t));
        // A bare "wait" means one frame. These lower-case and dotted words are handled before the
        // tables are searched.
        if (head == "wait") {
            wait(args.empty() ? 1 : int(args[0].value));
        } else if (head == "end") {
            end();
        } else if (head == ".word") {
            for (const SeqArg& a : args) word(std::uint16_t(a.value));
        } else if (head == ".long") {
            for (const SeqArg& a : args) lng(std::uint32_t(a.value));
        } else if (head == ".addr") {
            // Unlike .long, which takes just the value, .addr accepts a label and leaves it to
            // finish to fill in.
            for (const SeqArg& a : args) addr(a);
        } else if (head == "FuncCallCode" && (args.size() == 2 || args.size() == 3) && !args[0].label.empty()) {
            // By the function's name; the argument whole, or as its halves.
            const int n = SeqAsmFunction(copy_, args[0].label);
            // The line adds no words when the name is unknown; the recorded error already makes
            // finish fail.
            if (n < 0) {
                fail("no function " + args[0].label + " in copy " + std::to_string(copy_));
                continue;
            }
            // Halves 1 and 2 join to 0x00010002. The low half is cut to 16 bits first, as a
            // negative one would otherwise set all the high bits too. The result then goes through
            // op as a plain number, with the function's name replaced by its number.
            const std::uint32_t a = args.size() == 3 ? std::uint32_t(args[1].value) << 16 | std::uint16_t(args[2].value)
                                                     : std::uint32_t(args[1].value);
            op(head, {n, std::int64_t(a)});
        } else {
            op(head, args);
        }
    }
    return *this;
}

// Returns the largest size_t for an unknown name, because 0 is a valid offset.
std::size_t SeqAsm::offsetOf(const std::string& name) const {
    for (const Label& l : labels_) {
        if (l.name == name) return l.offset;
    }
    return std::size_t(-1);
}

// Gives 0 for an unknown label and records no error. It works before finish, but only for labels
// already placed.
std::uint32_t SeqAsm::addressOf(const std::string& name) const {
    const std::size_t at = offsetOf(name);
    return at == std::size_t(-1) ? 0 : addressAt(at);
}

// Call this after all labels and instructions are in. It resolves the fixes, checks the length and
// then writes the words.
bool SeqAsm::finish() {
    for (const Fix& f : fixes_) {
        const std::size_t at = offsetOf(f.label);
        // The operand keeps its zeros, and the loop goes on so that every missing label is
        // reported.
        if (at == std::size_t(-1)) {
            fail("unknown label " + f.label);
            continue;
        }
        const std::uint32_t a = addressAt(at);
        words_[f.word] = std::uint16_t(a >> 16);
        words_[f.word + 1] = std::uint16_t(a);
    }
    std::uint8_t* image = image_ ? image_->data() : world_->image(copy_).data();
    const std::size_t size = image_ ? image_->size() : world_->image(copy_).size();
    // Each word takes two bytes. The check stands before the first write, so a script that is too
    // long leaves the image untouched.
    if (offset_ + 2 * words_.size() > size) {
        fail("script runs past its image");
        return false;
    }
    // Runs even when errors were recorded, so after a false return the image may already hold the
    // script, with zeros for labels not found. The high byte goes first whatever the host's byte
    // order.
    for (std::size_t i = 0; i < words_.size(); ++i) {
        image[offset_ + 2 * i] = std::uint8_t(words_[i] >> 8);
        image[offset_ + 2 * i + 1] = std::uint8_t(words_[i]);
    }
    return errors_.empty();
}

// Prints one line per instruction with its offset, first word, name and operand words in hex. It
// walks from the start without looking for code, so from must be the first word of an instruction
// for the lines to make sense.
std::string SeqListing(SeqWorld& world, int copy, std::size_t from, std::size_t to) {
    const std::vector<std::uint8_t>& image = world.image(copy);
    if (to > image.size()) to = image.size();
    // Reads a word with its high byte first, and gives 0 where it would pass the end of the range.
    const auto at = [&](std::size_t o) {
        return o + 1 < to ? std::uint16_t(image[o] << 8 | image[o + 1]) : std::uint16_t(0);
    };
    std::string out;
    char buf[96];
    for (std::size_t o = from; o + 1 < to;) {
        const std::uint16_t w = at(o);
        std::snprintf(buf, sizeof buf, "%06zx  %04x", o, w);
        out += buf;
        o += 2;
        const SeqAsmRow* row =
            (w > 1 && !(w & 0x8000)) ? (copy == 2 ? SeqAsmFind2(w & 0xFF) : SeqAsmFind(w & 0xFF)) : nullptr;
        // The top bit is tested first, as in FFFD, which prints as "wait 3". Words 0 and those
        // with no row print as the bare number, and the walk moves on by one word.
        if (w & 0x8000) {
            out += "  wait " + std::to_string(-std::int16_t(w));
        } else if (w == 1) {
            out += "  end";
        } else if (row) {
            out += "  ";
            out += row->name;
            std::size_t n = 0;
            // Counts words by the same letters as op. The capital forms count as one word here, so
            // the rest of such an instruction appears on the lines after it, read as if each began
            // a new one.
            for (const char k : std::string(row->operands)) n += (k == 'a' || k == 'l') ? 2 : 1;
            // Stops at the end of the range, so an instruction cut off there lists only the
            // operands that fit.
            for (std::size_t i = 0; i < n && o + 1 < to; ++i, o += 2) {
                std::snprintf(buf, sizeof buf, " %04x", at(o));
                out += buf;
            }
        }
        out += '\n';
    }
    return out;
}

}  // namespace testing_support
