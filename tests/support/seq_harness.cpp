/*
 * Sets up and tears down the engine globals that script actors run on, and gives tests raw access
 * to the script images. The constructor clears the engine, allocates its memory, starts the
 * managers and only then registers the images. Tests then write words, spawn actors at an offset
 * and step frames. Engine state is global, so one world's reset clears what another is using.
 */
#include "tests/support/seq_harness.h"

#include <algorithm>
#include <iterator>

#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bg/bg_2.h"
#include "arcade/bg/bg_layers.h"
#include "arcade/color/color.h"
#include "arcade/func/func.h"
#include "arcade/game/frame_trace.h"
#include "arcade/game_state.h"
#include "arcade/gamedata.h"
#include "arcade/phoneptr.h"
#include "arcade/seq/seq.h"
#include "arcade/star_val.h"
#include "arcade/string/string.h"
#include "arcade/vram.h"

namespace testing_support {

namespace {
// Start of each copy's script window (copy 2: its one resource window).
constexpr std::uint32_t kBase2 = 0x00034000u;
constexpr std::uint32_t kBaseSeq = 0x00060000u;
// The smallest copy-2 image that holds its sequence header.
constexpr std::size_t kRes2Bytes = 440620 + 64;
}  // namespace

// Copy 2's image never gets smaller than kRes2Bytes: the default request of 65536 bytes gives it
// 440684, while seq3_ and seq4_ get exactly the requested size.
SeqWorld::SeqWorld(std::size_t imageBytes)
    : res2_(std::max(imageBytes, kRes2Bytes)), res3_(64), seq3_(imageBytes), res4_(64), seq4_(imageBytes) {
    resetEngine();
    VdcMemoryAlloc();
    ActvBlankAlloc();
    ActvInit_2_();
    ActvInit();
    ActvInit_4_();
    AnmObjInit_2_();
    AnmObjInit();
    AnmObjInit_4_();
    BgManInit();
    BgManInit_4_();
    SetDataImages_2_(res2_.data(), res2_.size());
    SetDataImages_3_(res3_.data(), res3_.size(), seq3_.data(), seq3_.size());
    SetDataImages_4_(res4_.data(), res4_.size(), seq4_.data(), seq4_.size());
    AssertLogClear();
}

// The member vectors die after this body, so DataImagesReset runs while the image bytes still
// exist.
SeqWorld::~SeqWorld() {
    ActvBlankFree();
    VdcMemoryFree();
    resetEngine();
}

void SeqWorld::resetEngine() {
    ActvStateClear();
    SeqStateClear();
    StarValClear();
    GameStateClear();
    GameDataReset();
    DataImagesReset();
    BgStateClear();
    BgManInit_2_();
    ColorStateClear();
    StringReset();
    FuncStateClear();
    FrameTraceReset();
    AssertLogClear();
}

std::vector<std::uint8_t>& SeqWorld::image(int copy) {
    return copy == 2 ? res2_ : copy == 3 ? seq3_ : seq4_;
}

const std::uint8_t* SeqWorld::at(int copy, std::size_t offset) {
    return image(copy).data() + offset;
}

std::uint32_t SeqWorld::address(int copy, std::size_t offset) {
    // Copy 4's sequence window starts at the file's first byte.
    return std::uint32_t(offset) + (copy == 2 ? kBase2 : kBaseSeq);
}

// The caller keeps the range inside the image. Writing 0x1234 at offset 4 stores 0x12 at 4 and
// 0x34 at 5, and returns 6.
std::size_t SeqWorld::words(int copy, std::size_t offset, std::initializer_list<std::uint16_t> w) {
    auto& img = image(copy);
    for (std::uint16_t v : w) {
        img[offset] = std::uint8_t(v >> 8);
        img[offset + 1] = std::uint8_t(v);
        offset += 2;
    }
    return offset;
}

void SeqWorld::put32(int copy, std::size_t offset, std::uint32_t v) {
    words(copy, offset, {std::uint16_t(v >> 16), std::uint16_t(v)});
}

ActvTask* SeqWorld::spawn(int copy, int kind, const std::uint8_t* script, ActvTask* parent) {
    // A reference to the copy's own global, so the parent is handed over through the current-task
    // pointer. The old value goes back afterwards, which lets a running actor's probe spawn too.
    ActvTask*& now = copy == 2 ? NowActv_2_ : copy == 3 ? NowActv : NowActv_4_;
    ActvTask* const before = now;
    now = parent;
    ActvTask* a = copy == 2 ? SequenceAwake_2_(kind, script)
                  : copy == 3 ? SequenceAwake(kind, script)
                              : SequenceAwake_4_(kind, script);
    now = before;
    return a;
}

void SeqWorld::frame() {
    ActvManager_4_();
    ActvManager();
    ActvManager_2_();
    // The lists roll after all three managers have run, so targets gathered in this frame are the
    // old list of the next.
    std::copy(std::begin(SrchNowLstBuf), std::end(SrchNowLstBuf), std::begin(SrchOldLstBuf));
    SrchOldLstCnt = SrchNowLstCnt;
    SrchNowLstCnt = 0;
    DeadPlayer_2_ = DeadPlayer = DeadPlayer_4_ = 0;
    ++SystemTimer;
}

// Serial 0 never counts as live, even when the caller passes 0; a reused slot is told apart by its
// different serial.
bool SeqLive(const ActvTask* a, std::uint16_t serial) {
    return a && a->serial != 0 && a->serial == serial;
}

}  // namespace testing_support
