// Copy 4's jump stretches: the stage picture and the falling jewels and gold.
#include "app/core/random.h"
#include "app/sound/sound.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/directory.h"
#include "arcade/game/flow_4.h"
#include "arcade/game/flow_4_steps.h"
#include "arcade/item/new_item_4.h"
#include "arcade/phoneptr.h"

namespace {

constexpr int kJumpMusic = 41;
// BgNew_4_ hands out a layer without these settings, so priority, display and shade are set one by
// one once the map is entered.
constexpr int kJumpLayerPriority = 2;
constexpr int kJumpLayerShade = 40;
constexpr int kLargeJewel = 7;
constexpr int kPlainJewel = 6;
// The tutorial pattern's column and the spacing of its row of three.
constexpr int kPatternLeft = 67;
constexpr std::uint32_t kPatternColumns = 90;
// With the column at 67..156, the outer jewels of the row land at 11..100 and 123..212.
constexpr int kPatternSpacing = 56;
constexpr int kGoldLeft = 7;
constexpr std::uint32_t kGoldColumns = 210;

}  // namespace

void SelectJumpStage_4_() {
    MusicSet(kJumpMusic);
    // TableEntry counts entries, not bytes, so the byte offset is divided by the 4 bytes of an
    // address. The list is looked up before a layer is taken, so a missing list uses up no layer;
    // the music has started by then.
    const std::uint8_t* list =
        flow4::TableEntry(Resource_Ptr_4_, kResPtrBgTbl / 4, "game_4.c  SelectJumpStage_4_()");
    if (!list) return;
    const std::uint16_t layer = BgNew_4_();
    if (layer == kBgNone) {
        AssertLog(1, "game_4.c  SelectJumpStage_4_()", "no free background layer", 0);
        return;
    }
    BgMapEntry_4_(layer, list);
    BgPrioSet_4_(layer, kJumpLayerPriority);
    BgDisp_4_(layer, 1);
    BgShadeSet_4_(layer, kJumpLayerShade);
    BgFullScreenSet_4_(layer);
}

void AddJumpGold_4_(int x) {
    if (x == 0) x = kGoldLeft + int(Random(kGoldColumns));
    NewItem_4_(GoldDt_4_, x, kJumpItemY);
}

void AddJumpJewel_4_(int kind, int x) {
    NewItem_4_(kind == kLargeJewel ? LargeJewelDt : JewelDt, x, kJumpItemY);
}

// The column stays in game_jewel_x_4_ between calls, so frames 14 and 28 line up with the jewel of
// frame 0 only if frame 0 was run first.
void AddJumpPatternTuto_4_(int t) {
    switch (t) {
        case 0:
            game_jewel_x_4_ = kPatternLeft + int(Random(kPatternColumns));
            AddJumpJewel_4_(kPlainJewel, game_jewel_x_4_);
            break;
        case 14:
            for (int dx : {-kPatternSpacing, 0, kPatternSpacing}) AddJumpJewel_4_(kPlainJewel, game_jewel_x_4_ + dx);
            break;
        case 28:
            AddJumpJewel_4_(kPlainJewel, game_jewel_x_4_);
            break;
        default:
            break;
    }
}
