/*
 * Loads and frees the stage graphics images of three copies, numbered 2 to 4. SetSprite2,
 * SetSprite3 and SetSprite4 each pass their own CopyBanks to setSprite, which drops the old
 * buffers when the stage changes and then runs load over the new stage's table row. load reads an
 * image into a held buffer and points the matching window at it, so the window stays valid just as
 * long as that buffer does. StageBanksReset returns all three copies to the unloaded state.
 */
#include "play/stage_banks.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "arcade/assert_log.h"
#include "arcade/game/frame_trace.h"
#include "platform/base/files.h"
#include "play/video/gfx_windows.h"

// setSprite reaches this through the copy's index pointer and compares it with the requested stage
// to see whether the held buffers are out of date.
std::int32_t SprIndex_2_ = -1;
std::int32_t SprIndex_3_ = -1;
std::int32_t SprIndex_4_ = -1;

namespace {

using Row = StageBankFile[kStageBankKinds];
// The null name makes load return early, so the window stays as release left it: cleared.
constexpr StageBankFile kNone{nullptr, 0, 0};

// Stages 0 and 1 name the same map image, yet it is read again when moving between them, because
// setSprite releases all banks on a change of stage.
constexpr Row kRows2[8] = {
    {{"rom/_2_Stage0.img", 0x2DB600, 0x34A100}, {"rom/_2_Spare0.img", 0xF14E00, 0xF19000},
     {"rom/_2_Map01.img", 0x182CA00, 0x18A1400}},
    {{"rom/_2_Stage1.img", 0x34A100, 0x533600}, kNone, {"rom/_2_Map01.img", 0x182CA00, 0x18A1400}},
    {{"rom/_2_Stage2.img", 0x533600, 0x6E2200}, {"rom/_2_Spare2.img", 0x32BA00, 0x32BE80},
     {"rom/_2_Map2.img", 0x18A1400, 0x1937700}},
    {{"rom/_2_Stage3.img", 0x6E2200, 0x8B1200}, kNone, {"rom/_2_Map3.img", 0x1937700, 0x19B7A80}},
    {{"rom/_2_Stage4.img", 0x8B1200, 0xB23E00}, kNone, {"rom/_2_Map4.img", 0x19B7B00, 0x1A1C780}},
    {{"rom/_2_Stage5.img", 0xB23E00, 0xDC4100}, kNone, {"rom/_2_Map5.img", 0x1A1C800, 0x1A9D600}},
    // Stage 6's image starts inside stage 5's range.
    {{"rom/_2_Stage6.img", 0xCEC300, 0x1048000}, {"rom/_2_Spare6.img", 0x575200, 0x576200},
     {"rom/_2_Map6.img", 0x1A9D600, 0x1B18C00}},
    {{"rom/_2_Stage7.img", 0x1048000, 0x124E400}, kNone, {"rom/_2_Map7.img", 0x1B18D00, 0x1B5E800}},
};

constexpr Row kRows3[8] = {
    {{"rom/_3_Stage0.img", 0x61A900, 0x832900}, kNone, {"rom/_3_Map0.img", 0x2D9EB00, 0x2F12D00}},
    {{"rom/_3_Stage1.img", 0x832900, 0xC15400}, kNone, {"rom/_3_Map1.img", 0x2F12D00, 0x30FA900}},
    {{"rom/_3_Stage2.img", 0xC15400, 0x10A4180}, kNone, {"rom/_3_Map2.img", 0x30FA900, 0x31A5080}},
    {{"rom/_3_Stage3.img", 0x10A4200, 0x133DE00}, kNone, {"rom/_3_Map3.img", 0x31A5200, 0x32E8B80}},
    {{"rom/_3_Stage4.img", 0x133DE00, 0x1569900}, kNone, {"rom/_3_Map4.img", 0x32E8B80, 0x3383100}},
    {{"rom/_3_Stage5.img", 0x1569900, 0x1ACE500}, kNone, {"rom/_3_Map5.img", 0x3383100, 0x3428200}},
    // Stages 6 and 7 share one map image.
    {{"rom/_3_Stage6.img", 0x1ACE500, 0x1F67200}, kNone, {"rom/_3_Map67.img", 0x3428200, 0x35A1600}},
    {{"rom/_3_Stage7.img", 0x1F67200, 0x246EA80}, kNone, {"rom/_3_Map67.img", 0x3428200, 0x35A1600}},
};

// Neighbouring ranges need not touch: stage 6 ends at 0x26EDF00 and stage 7 starts at 0x2794300.
constexpr Row kRows4[8] = {
    {{"rom/_4_Stage0.img", 0x1802900, 0x1985500}, kNone, {"rom/_4_Map0.img", 0x2CF7900, 0x2D83980}},
    {{"rom/_4_Stage1.img", 0x1985500, 0x1B66700}, kNone, {"rom/_4_Map1.img", 0x2D83A00, 0x2E39300}},
    {{"rom/_4_Stage2.img", 0x1B66700, 0x1E36800}, kNone, {"rom/_4_Map2.img", 0x2E39300, 0x2ED0E00}},
    {{"rom/_4_Stage3.img", 0x1E36800, 0x2096100}, kNone, {"rom/_4_Map3.img", 0x2ED0F00, 0x2F3FC00}},
    {{"rom/_4_Stage4.img", 0x2096100, 0x22E7C00}, kNone, {"rom/_4_Map4.img", 0x2F3FD00, 0x2FBB380}},
    {{"rom/_4_Stage5.img", 0x22E7C00, 0x2459300}, kNone, {"rom/_4_Map5.img", 0x2FBB500, 0x3180400}},
    {{"rom/_4_Stage6.img", 0x2459300, 0x26EDF00}, kNone, {"rom/_4_Map6.img", 0x3180500, 0x320DC00}},
    {{"rom/_4_Stage7.img", 0x2794300, 0x2CF4500}, kNone, {"rom/_4_Map7.img", 0x320DC00, 0x3401500}},
};

// One copy's banks: the windows the renderer reads and the buffers behind them.
struct CopyBanks {
    std::int32_t* index;
    const Row* rows;
    // Null where the copy has no window for that bank; release and load both check for it.
    GfxWindow* window[kStageBankKinds];
    platform::Bytes held[kStageBankKinds];
};

// The windows stand in the same order as the columns of the rows (stage, spare, map), since one
// index b selects both.
CopyBanks gBanks2{&SprIndex_2_, kRows2, {&SprStage_2_, &SprSpare_2_, &SprMap_2_}, {}};
CopyBanks gBanks3{&SprIndex_3_, kRows3, {&SprStage_3_, nullptr, &SprMap_3_}, {}};
CopyBanks gBanks4{&SprIndex_4_, kRows4, {&SprStage_4_, nullptr, &SprMap_4_}, {}};

void release(CopyBanks& c) {
    for (int b = 0; b < kStageBankKinds; ++b) {
        // Swapping with an empty temporary gives the memory back at once, where clearing could
        // keep the capacity.
        platform::Bytes().swap(c.held[b]);
        if (c.window[b]) ClearGfxWindow(*c.window[b]);
    }
}

// Reads the bank's image and hands its buffer to the window. A missing image
// leaves the window empty; a short one is served up to the bytes read.
void load(CopyBanks& c, int b, const StageBankFile& f) {
    if (!f.name || !c.window[b]) return;
    // Held and still shown: nothing to read. (A window emptied elsewhere is filled again.)
    if (!c.held[b].empty() && c.window[b]->buffer == c.held[b].data()) return;
    std::optional<platform::Bytes> bytes = platform::Files::instance().readAsset(f.name);
    // After a change of stage the held buffer is empty here, so a later call with the same stage
    // tries the read again.
    if (!bytes || bytes->empty()) {
        AssertLog(1, f.name, "stage image missing", 0);
        ClearGfxWindow(*c.window[b]);
        return;
    }
    // The move comes before data() is taken, so the window gets the address of the buffer that is
    // kept.
    c.held[b] = std::move(*bytes);
    const std::size_t got = c.held[b].size();
    std::uint32_t finish = f.finish;
    // Copy 2's stage 0 expects 0x34A100 - 0x2DB600 = 0x6EB00 bytes; if 0x60000 arrive, finish
    // becomes 0x33B600. A longer image keeps the table's finish.
    if (got < std::size_t{f.finish - f.adjust}) {
        AssertLog(1, f.name, "stage image short", std::int64_t(got));
        finish = f.adjust + std::uint32_t(got);
    }
    SetGfxWindow(*c.window[b], c.held[b].data(), got, f.adjust, finish);
}

// Repeating the current stage keeps the buffers, and load then fills just the banks that are empty
// or no longer shown. A negative k releases even when the index is already negative; a k above 7
// is stored but loads nothing.
void setSprite(CopyBanks& c, int k) {
    if (k < 0 || k != *c.index) release(c);
    *c.index = k;
    if (k < 0 || k > 7) return;
    for (int b = 0; b < kStageBankKinds; ++b) load(c, b, c.rows[k][b]);
}

}  // namespace

// The result points at the first of kStageBankKinds entries in a constant table, so the caller has
// nothing to free.
const StageBankFile* StageBankRow(int copy, int k) {
    if (k < 0 || k > 7) return nullptr;
    switch (copy) {
        case 2: return kRows2[k];
        case 3: return kRows3[k];
        case 4: return kRows4[k];
        default: return nullptr;
    }
}

void SetSprite2(int k) {
    FrameTrace("SetSprite2");
    setSprite(gBanks2, k);
}
void SetSprite3(int k) {
    FrameTrace("SetSprite3");
    setSprite(gBanks3, k);
}
void SetSprite4(int k) {
    FrameTrace("SetSprite4");
    setSprite(gBanks4, k);
}

void CheckSprite2() {}
void CheckSprite3() {}
void _Check() {}

void StageBanksReset() {
    for (CopyBanks* c : {&gBanks2, &gBanks3, &gBanks4}) {
        // Leaves the copy as setSprite with -1 would, but without a FrameTrace entry.
        release(*c);
        *c->index = -1;
    }
}
