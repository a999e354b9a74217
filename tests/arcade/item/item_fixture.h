#pragma once
// The item tests' world: the engine fixture with the item images installed,
// the pool reset, player 1 in the game with power, bomb and sub-power slots,
// the equipment slots of gameInfo, fresh sprite lists and effect sounds on
// with a recognisable frame stamp.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/actv.h"
#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/item/item.h"
#include "arcade/item/item_reset.h"
#include "arcade/item/new_item.h"
#include "arcade/phoneptr.h"
#include "arcade/player/player.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/star_val.h"
#include "save/option_info.h"
#include "save/step_data.h"
#include "support/arcade_engine.h"
#include "support/item_data.h"

namespace item_test {

inline constexpr std::int16_t kStamp = 4321;

class ItemTest : public testing_support::ArcadeEngineTest {
  protected:
    void SetUp() override {
        ArcadeEngineTest::SetUp();
        img.install();
        // The stage keeps its power items and bombs.
        for (int i = 0; i < 3; ++i) stepData[step_at::kItemPzako + i] = 1;
        ItemManagerInit();
        std::fill(std::begin(skillValue), std::end(skillValue), std::int16_t(0));
        for (int i = 0; i < 8; ++i) ItemMovePoint[i] = std::int16_t(100 + 10 * i);
        PlayerRec& p = Player[0];
        p.PlayFlags = kPlayPlaying;
        p.Copy = 3;
        p.Ship = 1;
        p.PowerSlot = newNMS();
        p.BombsSlot = newNMS();
        p.SubPowerSlot = newNMS();
        p.PosX = 112 << 16;
        p.PosY = 40 << 16;
        equipBits = newNMS();
        gameInfo[35] = equipBits;
        for (int i = 0; i < 8; ++i) gameInfo[26 + i] = equipIds[i] = newNMS();
        optionInfo.sound = 1;
        EffectFrame = kStamp;
        std::fill(std::begin(EffectFrameTable), std::end(EffectFrameTable), std::int16_t(0));
        newFrame();
    }

    // Sprite records and lists as the frame driver leaves them at a frame's start.
    static void newFrame() {
        Atb_Cnt = 2;
        PriorityInit();
        PrtListReset_2_();
        PrtListReset_4_();
    }
    static void frame() {
        newFrame();
        ItemManager();
    }
    // Entry `entry` of the copy's system-graphics table.
    static const std::uint8_t* picture(int copy, int entry) {
        const std::uint8_t* table = copy == 2 ? SysGraph_2_ : copy == 3 ? SysGraph : SysGraph_4_;
        return DataImageAddressAt(copy, table + 4 * entry);
    }
    static int traced(const char* name) {
        int n = 0;
        for (int i = 0; i < FrameTraceCnt; ++i) n += std::string(FrameTraceBuf[i].name) == name;
        return n;
    }
    static bool sounded(int n) { return EffectFrameTable[n] == kStamp; }
    static void clearSounds() { std::fill(std::begin(EffectFrameTable), std::end(EffectFrameTable), std::int16_t(0)); }
    static std::int32_t score() { return getNMS(Player[0].ScoreSlot); }
    // The frame codes of the records written this frame.
    static std::vector<std::uint16_t> codes() {
        std::vector<std::uint16_t> out;
        for (int n = 2; n < Atb_Cnt; ++n) out.push_back(VdcAtbLoad(n).code);
        return out;
    }
    // Fills the pool with small still items (fixed angle, speed 0 gold) up
    // to `n` in use.
    void fillTo(int n) {
        const std::uint8_t* still = img.record(3, 0, 0x40, 0, kItemKindGold);
        while (ItemBlankPtr < n) ASSERT_NE(NewItem(still, 100, 100), nullptr);
    }

    testing_support::ItemImage img;
    std::int32_t equipBits = -1;
    std::int32_t equipIds[8] = {};
};

}  // namespace item_test
