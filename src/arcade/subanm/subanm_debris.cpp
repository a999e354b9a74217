// Debris showers of the three copies: a task walks a list of pieces, placing
// one after another by their waits. What differs between the copies is the
// picture and frame count of a piece kind and where the task runs.
#include <cstddef>

#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/game/frame_trace.h"
#include "arcade/phoneptr.h"
#include "arcade/subanm/subanm_copy.h"
#include "arcade/subanm/subanm_pool.h"
#include "arcade/subanm/subanm_spawn.h"

namespace {

// Progress of one shower, kept in the task's own owner bytes, so showers running at once don't
// disturb each other. The list pointer stands at the next entry to read, and wait counts the task
// runs left before it.
struct PieceTask {
    const std::uint8_t* list;
    std::int16_t x, y;
    std::int16_t wait;
    std::uint8_t colour;
};
static_assert(sizeof(PieceTask) <= kActvOwnerSize);

PieceTask* pieceTaskOf(ActvTask* a) {
    return reinterpret_cast<PieceTask*>(a->owner);
}

// An entry is a 4-byte piece address and a 2-byte wait. A record holds signed x and y offsets,
// kind and angle in a byte each, then interval, speed and deceleration as 16-bit words.
constexpr std::size_t kPieceEntry = 6;
constexpr std::size_t kPieceRecord = 10;

struct Debris {
    const subanm::Copy& copy;
    int kindMax;  // kinds above it are shown as kind 9
    int (*entry)(int kind);
    int (*frames)(int kind);
    ActvTask** running;
    void (*dismiss)(ActvTask*);
    const char* where;
};

int framesOf3(int kind) {
    return kind == 1 ? 19 : kind == 5 ? 21 : 16;
}

const Debris kDebris2 = {
    subanm::kCopy2, 11,
    [](int kind) {
        // One entry for each kind from 0 to kindMax, so raising kindMax needs more entries here.
        // The last gap is 10 instead of 8 because kind 10 has 10 frames.
        static constexpr std::int16_t kEntries[12] = {88, 96, 104, 112, 120, 128, 136, 144, 152, 160, 168, 178};
        return int(kEntries[kind]);
    },
    [](int kind) { return kind >= 10 ? 10 : 8; },
    &NowActv_2_, dismiss_2_, "subanm_2.c ManyPieces_2_",
};
const Debris kDebris3 = {
    subanm::kCopy3, 12, [](int kind) { return 21 + kind; }, framesOf3, &NowActv, dismiss, "subanm ManyPieces",
};
const Debris kDebris4 = {
    subanm::kCopy4, 11, [](int kind) { return 88 + kind; }, framesOf3, &NowActv_4_, dismiss_4_,
    "subanm_4 ManyPieces_4_",
};

void placePiece(const Debris& d, const std::uint8_t* r, const PieceTask& t) {
    // The offsets are signed bytes: 0xF0 puts the piece 16 pixels below the shower's x.
    const std::int16_t x = std::int16_t(t.x + std::int8_t(r[0]));
    const std::int16_t y = std::int16_t(t.y + std::int8_t(r[1]));
    SubAnmWork* e = subanm::TakeGeneral(d.copy, x);
    // A refused piece is dropped, not retried; the walk goes on with the next entry.
    if (!e) return;
    int kind = r[2];
    // Must come before the look-ups, since copy 2's indexes a fixed array.
    if (kind > d.kindMax) kind = 9;
    subanm::Start(d.copy, e, d.entry(kind), d.frames(kind), ReadBE16(r + 4), x, y);
    e->angle = r[3];
    e->speed = std::int16_t(ReadBE16(r + 6));
    e->decel = std::int16_t(ReadBE16(r + 8));
    // Reads angle and speed, so both must be set by now.
    SubAnmVelocity(e);
    e->colour = t.colour;
    e->loop = kSubAnmLoopOnce;
    e->priority = 56;
}

void pieces(const Debris& d) {
    ActvTask* a = *d.running;
    PieceTask& t = *pieceTaskOf(a);
    // A new shower has wait 0, which drops to -1, so its first piece comes on the first run. After
    // that, a wait of 3 places the next piece three runs later, 1 on the next run, and 0 or less
    // within the same run.
    if (--t.wait > 0) return;
    const int copy = d.copy.copy;
    do {
        if (!DataImageHolds(copy, t.list, kPieceEntry)) {
            AssertLog(1, d.where, "debris list runs past the data image", t.x);
            // The state lives inside the task, so return at once and leave t alone after a
            // dismiss.
            d.dismiss(a);
            return;
        }
        // The end mark is tested on the raw word, before it is turned into a pointer.
        if (ReadBE32(t.list) == 0) {
            d.dismiss(a);
            return;
        }
        const std::uint8_t* r = DataImageAddressAt(copy, t.list);
        t.wait = std::int16_t(ReadBE16(t.list + 4));
        // Wait and pointer move on before the record is checked, so a bad piece is reported and
        // skipped while the rest of the list keeps its timing.
        t.list += kPieceEntry;
        if (r && DataImageHolds(copy, r, kPieceRecord))
            placePiece(d, r, t);
        else
            AssertLog(1, d.where, "debris piece outside the data image", std::int64_t(ReadBE32(t.list - kPieceEntry)));
    } while (t.wait <= 0);
}

// Without a task nothing is stored and the shower is simply lost.
void start(ActvTask* a, const std::uint8_t* list, std::int16_t x, std::int16_t y, int colour) {
    if (a) *pieceTaskOf(a) = PieceTask{list, x, y, 0, std::uint8_t(colour)};
}

}  // namespace

const ActvDesc ManyPiecesEntry_2_ = {ManyPieces_2_, nullptr, nullptr, nullptr};
const ActvDesc ManyPiecesEntry = {ManyPieces, nullptr, nullptr, nullptr};
const ActvDesc ManyPiecesEntry_4_ = {ManyPieces_4_, nullptr, nullptr, nullptr};

void ManyPieces_2_() {
    pieces(kDebris2);
}
void ManyPieces() {
    pieces(kDebris3);
}
void ManyPieces_4_() {
    pieces(kDebris4);
}

void NewManyPiece_2_(const std::uint8_t* list, std::int16_t x, std::int16_t y, int colour) {
    FrameTrace("NewManyPiece_2_");
    if (list) start(Summon_2_(&ManyPiecesEntry_2_, nullptr), list, x, y, colour);
}

void NewManyPiece(const std::uint8_t* list, std::int16_t x, std::int16_t y, std::uint8_t colour) {
    FrameTrace("NewManyPiece");
    if (list) start(Summon(&ManyPiecesEntry, nullptr), list, x, y, colour);
}

void NewManyPiece_4_(const std::uint8_t* list, std::int16_t x, std::int16_t y, int colour) {
    FrameTrace("NewManyPiece_4_");
    if (list) start(Summon_4_(&ManyPiecesEntry_4_, nullptr), list, x, y, colour);
}
