// The opcode names of copies 3 and 4 (listings and reports).
#include <cstdint>

#include "arcade/seq/seqcode.h"

namespace {

// Turns an opcode number into a printable name, or null where the tables have none. Names common
// to both copies sit in one table, and each copy has a second table for the numbers it uses alone
// or gives another meaning. A lookup checks its arguments, searches the common table, then the
// table of the copy asked for. All of it is constant data, so calls need no setup and no order.
struct Name {
    // One byte, so an entry can hold 0 to 255 only; a larger constant in a table's braces would
    // not compile.
    std::uint8_t op;
    // Points at a string literal, which lives as long as the program. Names may repeat (57, 58 and
    // 59 share one, as do 224 and 248), so a name does not lead back to a single opcode.
    const char* name;
};

// Shared by both copies.
constexpr Name kNames[] = {
    {0, "DummyFunc"}, {1, "EndCode"}, {2, "HoldCode"}, {4, "HoldAllCode"}, {5, "CallCode"}, {6, "RetCode"},
    {8, "JumpCode"}, {9, "JumpSignalCode"}, {10, "JumpCompareCode"}, {11, "CalcWorkCode"},
    {16, "LoopCountCode"}, {17, "LoopCountJumpCode"}, {18, "RepeatCode"}, {19, "RepeatEndCode"},
    {20, "LoopCode"}, {21, "LoopBreakCode"}, {22, "LoopEndCode"}, {24, "ChildCallCode"},
    {25, "ChildStopCode"}, {26, "FuncCallCode"}, {30, "ParentSignalCode"}, {31, "ChildrenSignalCode"},
    {32, "SpawnCode"}, {33, "SpawnOffsetCode"}, {34, "ChildStartCode"}, {35, "JumpMarkCode"},
    {36, "JumpTaskCode"}, {37, "JumpTaskStopCode"}, {38, "EndedClearCode"}, {39, "EndedSetCode"},
    {40, "RemoveSignalOnCode"}, {41, "RemoveSignalOffCode"}, {42, "LookFollowCode"},
    {43, "LookFollowStopCode"}, {44, "ParentSignalsOnCode"}, {45, "ParentSignalsOffCode"},
    {46, "DamageToParentOnCode"}, {47, "DamageToParentOffCode"}, {48, "StoppableCode"}, {49, "GroupCode"},
    {50, "SetDtCode"}, {51, "MusicCode"}, {52, "SoundCode"}, {53, "MusicVolumeCode"}, {54, "StageEndCode"},
    {55, "BattleEndCode"}, {57, "DebugStringCode"}, {58, "DebugStringCode"}, {59, "DebugStringCode"},
    {60, "KanjiTableCode"}, {61, "TextCode"}, {62, "SkipThreeCode"}, {63, "StringCode"}, {64, "SpeedCode"},
    {65, "AngleCode"}, {66, "MoveByCode"}, {67, "TurnCode"}, {68, "MoveToCode"}, {69, "PositionCode"},
    {72, "AccelCode"}, {73, "DecelCode"}, {74, "AimCode"}, {75, "MoveToPointCode"}, {76, "SpinPointCode"},
    {77, "BounceCode"}, {78, "BounceStopCode"}, {79, "BoxCode"}, {80, "TurnToPlayerCode"},
    {81, "TurnToPlayerRangeCode"}, {82, "SpinPoint2Code"}, {83, "TurnToPointCode"}, {84, "FollowCode"},
    {85, "TurnToRegPointCode"}, {86, "SyncSetCode"}, {87, "SyncDismissCode"}, {88, "AgeToRegCode"},
    {96, "PictureShowCode"}, {97, "AnimShowCode"}, {98, "PictureCode"}, {99, "AnimCode"}, {100, "HideCode"},
    {101, "ShowCode"}, {104, "AnimIntervalCode"}, {105, "AnimModeCode"}, {106, "InvertCode"},
    {107, "FrameAngleCode"}, {108, "FrameDirCode"}, {109, "PatternToRegCode"}, {112, "PaletteCode"},
    {113, "BlendSelectCode"}, {114, "ZoomCode"}, {116, "PriorityCode"}, {117, "HardPriorityCode"},
    {118, "LayerPriorityCode"}, {119, "ParentPriorityCode"}, {120, "PictureDataCode"}, {124, "BlinkModeCode"},
    {125, "NormalLookCode"}, {128, "BgShowCode"}, {129, "BgHideCode"}, {132, "BgPrioCode"},
    {133, "BgShadeCode"}, {134, "BgCfdCode"}, {135, "BgFullScreenCode"}, {136, "BgScreenNoCode"},
    {137, "BgScrollParamCode"}, {138, "BgMapEntryUPCode"}, {139, "BgMapEntryUCode"}, {140, "BgMapEntryPCode"},
    {141, "BgMapEntryCode"}, {142, "BgMapListClearCode"}, {144, "BgUpdateCode"}, {148, "BgCharOtherCode"},
    {149, "BgCharCode"}, {152, "BgPluginCode"}, {160, "PaletteSetCode"}, {161, "PaletteBlockCode"},
    {168, "ScreenFadeCode"}, {169, "FadePrioCode"}, {170, "FadeColorCode"}, {172, "BackColorCode"},
    {176, "MixCode"}, {177, "MixOnceCode"}, {178, "MixClearCode"}, {180, "ColorCycleCode"},
    {181, "ColorCycleStopCode"}, {184, "FadeCode"}, {185, "KanjiLineOffsetCode"}, {193, "ShadowCode"},
    {196, "HitOwnerExCode"}, {197, "HitOwnerCode"}, {198, "ScoreCode"}, {200, "ItemDataCode"},
    {201, "ItemCode"}, {202, "PowerCheckCode"}, {204, "ExplosionCode"}, {205, "PiecesCode"},
    {206, "ExplosionSizeCode"}, {207, "HitMarkCode"}, {208, "FireCode"}, {209, "Fire2Code"},
    {210, "Fire3Code"}, {212, "ShellEraseCode"}, {216, "AngleToPlayerCode"}, {217, "RegMoveCode"},
    {224, "NopCode"}, {232, "SubShotCountDecCode"}, {236, "BombPrtChangeCode"}, {237, "BombPrtSetCode"},
    {238, "PlayerFlagCode"}, {240, "ReserveWordCode"}, {241, "HitParams3Code"}, {245, "AgeFreezeCode"},
    {248, "NopCode"}, {249, "PlayerPartsCode"}, {252, "SpriteType2Code"},
};
// No number here also stands in kNames; if one did, the shared name would win and the entry here
// would never be reached.
constexpr Name kNames3[] = {
    {218, "RandomCode"}, {225, "Jk0SpShotCode"}, {226, "Jk4SpShotCode"}, {233, "SeqShotCode"},
    {244, "DefenseCode"},
};
// 225 and 226 are in kNames3 too, under other names: 225 gives JikiPrtSetCode for copy 4 but
// Jk0SpShotCode for copy 3. Such numbers must stay out of kNames.
constexpr Name kNames4[] = {
    {192, "UnderSubPrtCode"}, {213, "Jiki5SubHitMarkCode"}, {214, "JikiExplCode"}, {225, "JikiPrtSetCode"},
    {226, "JikiPrtChangeCode"}, {229, "Jk2SpShotCode"}, {230, "Jiki3SpSmkCode"}, {231, "Jiki0SpShot2Code"},
    {234, "Jiki5BombPetalCode"}, {235, "Jiki3SpShotCode"}, {239, "Jiki2SpHitMarkCode"}, {246, "AgeSetCode"},
    {247, "SeqShot4Code"},
};

// Taking the array by reference lets N be deduced, so tables of different lengths need neither a
// count nor an end marker.
template <std::size_t N>
const char* find(const Name (&names)[N], int op) {
    // A linear scan, so entries need not be sorted; with a duplicate opcode the first one counts.
    for (const Name& n : names) {
        // The byte is widened to int for the comparison, so 256 does not match entry 0.
        if (n.op == op) return n.name;
    }
    // Reached for gaps in the numbering, such as 3 or 7.
    return nullptr;
}

}  // namespace

// The result may be null, so callers must test it before printing; the text is static and not
// theirs to free.
const char* SeqCodeName(int copy, int op) {
    // Copy 2 gets null even for opcodes that kNames lists.
    if (op < 0 || op > 255 || (copy != 3 && copy != 4)) return nullptr;
    if (const char* n = find(kNames, op)) return n;
    // Only 3 or 4 can arrive here, so "not 3" means copy 4. Opcode 218 yields RandomCode for copy
    // 3 and null for copy 4.
    return copy == 3 ? find(kNames3, op) : find(kNames4, op);
}
