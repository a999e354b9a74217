// Copy 2's shot pool, its tables, the drawing into its shot lists, the main
// and sub volleys and the script shots.
#include "arcade/shot/shot_2.h"

#include <algorithm>

#include "app/core/values.h"
#include "app/rules/skill_value.h"
#include "app/sound/sound.h"
#include "arcade/anmobj/anmobj.h"
#include "arcade/assert_log.h"
#include "arcade/bigendian.h"
#include "arcade/directory.h"
#include "arcade/game/frame_trace.h"
#include "arcade/gamedata.h"
#include "arcade/math.h"
#include "arcade/now_frame.h"
#include "arcade/phoneptr.h"
#include "arcade/player/charge.h"
#include "arcade/player/player.h"
#include "arcade/player/ship_rec.h"
#include "arcade/seq/seq.h"
#include "arcade/shot/new_shot.h"
#include "arcade/shot/shot.h"
#include "arcade/shot/shot_bound.h"
#include "arcade/shot/shot_data.h"
#include "arcade/shot/shot_pool.h"
#include "arcade/sprite/anm_part.h"
#include "arcade/sprite/prt_lists.h"
#include "arcade/sprite/vdcatb.h"
#include "arcade/subanm/subanm_spawn.h"

// Slots are reused: ShotAwake_2_ clears a record as it hands it out, so a pointer kept past the
// shot's end may show another shot.
ShotRec_2_ ShotBuf_2_[kShots_2_];
// The first ShotBlankPtr_2_ entries name the records in use, and ShotManager_2_ walks just those.
std::uint16_t ShotBlank_2_[kShots_2_];
std::uint16_t ShotBlankPtr_2_ = 0;

// These point into copy 2's images and own nothing. A creator whose table is null makes no shot.
const std::uint8_t* ShotDt_2_ = nullptr;
const std::uint8_t* Jiki0SubShotTemp_2_ = nullptr;
const std::uint8_t* Jiki0OffTbl_2_ = nullptr;
const std::uint8_t* Jiki1SubShotTemp_2_ = nullptr;
const std::uint8_t* Jiki1SShotAngle_2_ = nullptr;
const std::uint8_t* Jiki2SubShotTemp1_2_ = nullptr;
const std::uint8_t* Jiki2SubShotTemp2_2_ = nullptr;
const std::uint8_t* Jiki2Off_2_ = nullptr;
const std::uint8_t* Jiki4SubShotTemp1_2_ = nullptr;
const std::uint8_t* Jiki4Off_2_ = nullptr;
const std::uint8_t* Jiki5SubShotTemp1_2_ = nullptr;
const std::uint8_t* Jiki5SubShotTemp2_2_ = nullptr;
const std::uint8_t* Jiki5OffTbl_2_ = nullptr;

// Speeds are 16.16 pixels a frame: 0x8000 is half a pixel and 0x60000 is six. The last entry of
// each table equals the top speed in the matching Bolt, which is what ends the speeding up.
const std::int32_t Jiki2AcceleSpeedTbl_2_[5] = {0x8000, 0x10000, 0x20000, 0x40000, 0x60000};
const std::int32_t Jiki5AcceleSpeedTbl_2_[6] = {0x8000, 0x10000, 0x20000, 0x40000, 0x60000, 0x80000};
// Start displacement over a quarter turn in five steps, read forwards for x and backwards for y.
// Picture 1 gives 4 across and 8 along, picture 2 gives 6 and 6.
const std::int16_t BombShotPosiv_2_[5] = {0, 4, 6, 8, 8};
// The four 17-entry tables are indexed by ship 2's picture number 0 to 16, Posiv for x and Posih
// for y. In the first pair picture 0 shifts by (0, 8) and picture 16 by (8, 1).
const std::int16_t Jiki2SubShot1Posiv_2_[17] = {0, 1, 2, 3, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8};
const std::int16_t Jiki2SubShot1Posih_2_[17] = {8, 8, 8, 8, 8, 7, 7, 7, 6, 6, 6, 5, 5, 4, 4, 3, 1};
const std::int16_t Jiki2SubShot2Posiv_2_[17] = {0, 2, 4, 5, 6, 7, 9, 10, 11, 12, 13, 13, 13, 13, 14, 15, 15};
const std::int16_t Jiki2SubShot2Posih_2_[17] = {16, 16, 16, 15, 15, 14, 14, 13, 11, 10, 9, 7, 6, 5, 4, 2, 1};
// Angles come in mirrored pairs, as 224 is 32 to the other side. Short rows are filled with 0, so
// a column past a row's angles means straight along +y.
const std::uint8_t Jiki0SubShotAngle_2_[5][8] = {
    {32, 224},
    {32, 0, 224},
    {32, 48, 208, 224},
    {32, 48, 64, 192, 208, 224},
    {32, 48, 64, 80, 176, 192, 208, 224},
};
// Used only when no target is found: 8 and then 16 steps to either side of straight ahead, since
// 248 and 240 stand for -8 and -16.
const std::uint8_t Jiki1SubShotAngle_2_[4] = {248, 8, 240, 16};
// Indexed by SideCount & 3. SideCount goes up before the shot is made, so after a reset the first
// shot uses entry 1.
const std::int16_t Jiki5SkillPosi_2_[4][2] = {{-6, 0}, {6, 0}, {-16, -6}, {16, -6}};
// How many shots one volley tries to make, by ship and power level, when the skill is on.
const std::int16_t SubShotSkillCount_2_[6][4] = {
    {3, 4, 6, 8}, {2, 2, 4, 5}, {2, 2, 2, 2}, {1, 1, 1, 1}, {4, 4, 4, 4}, {4, 4, 4, 4},
};
// The cap on LiveSub that goes with the counts above. Ship 2 at power 1 makes 2 a volley with 4
// allowed alive, so two volleys fit.
const std::int16_t SubShotSkillLimit_2_[6][4] = {
    {3, 4, 6, 8}, {4, 6, 8, 10}, {4, 6, 8, 10}, {2, 3, 4, 5}, {4, 8, 12, 16}, {4, 8, 12, 16},
};

namespace {

constexpr const char* kWhere = "shot_2.cpp";

// Header and system-graphics entries.
constexpr std::size_t kSeqShotTable_2_ = 52;
constexpr std::size_t kGraphJiki0 = 192;
constexpr std::size_t kGraphJiki1 = 128;
constexpr std::size_t kGraphJiki1Angle = 132;
constexpr std::size_t kGraphJiki2 = 136;
constexpr std::size_t kGraphJiki4 = 184;
constexpr std::size_t kGraphJiki5 = 188;
// Ship record: the scripts of ship 4's sub shots.
constexpr std::size_t kRecSubShotScript = 56;

constexpr std::size_t kPowerRecSize_2_ = 16;
constexpr int kShips = 6;

// A power record of copy 2: one per power level, per ship.
struct Power_2_ {
    const std::uint8_t* spawn = nullptr;
    std::int32_t power = 0;
    // The two "most" fields cap the shots alive, while the other two size a single volley.
    std::int16_t perVolley = 0, mostMain = 0, mostSub = 0, subPerVolley = 0;
};

// Keeps a full list from being reported for each further sprite; ListFrame sets it back.
bool g_listFullReported = false;

PlayerRec* owner(int player) {
    // The mask keeps the index inside Player for any number, which relies on kPlayers being a
    // power of two.
    return &Player[player & (kPlayers - 1)];
}

// The template address at byte `entry` of the system-graphics table.
const std::uint8_t* graph(std::size_t entry, std::size_t size, const char* what) {
    if (!SysGraph_2_) return nullptr;
    return shot2_detail::Address(SysGraph_2_ + entry, size, what);
}

// Two lookups: the ship's list address from ShotDt_2_, then the 16-byte record for the power
// level. Ship 3 at power 2 reads the address at byte 8 and the record at byte 16 of that list. On
// false, `out` is left as it was.
bool readPower(const PlayerRec* p, Power_2_* out) {
    if (!ShotDt_2_ || p->Ship < 1 || p->Ship > kShips) return false;
    const std::uint8_t* list = shot2_detail::Address(ShotDt_2_ + 4 * std::size_t(p->Ship - 1),
                                                     kPowerRecSize_2_ * 4, "shot power list outside the image");
    if (!list) return false;
    const std::uint8_t* rec = list + kPowerRecSize_2_ * std::size_t(shot2_detail::Level(p));
    out->spawn = DataImageAddressAt(2, rec);
    out->power = shot2_detail::Word(rec, 4);
    out->perVolley = shot2_detail::Half(rec, 8);
    out->mostMain = shot2_detail::Half(rec, 10);
    out->mostSub = shot2_detail::Half(rec, 12);
    out->subPerVolley = shot2_detail::Half(rec, 14);
    return true;
}

// Steps through 1 to count and back to 1: with count 3, phase 0 gives 1, 2 gives 3 and 3 gives 1.
// The result is at least 1, so 0 stays free as a special phase.
int cycle(int phase, int count) {
    return phase + 1 > count ? 1 : phase + 1;
}

}  // namespace

namespace shot2_detail {

ShotRec_2_* Awake() {
    const std::uint16_t i = ShotAwake_2_();
    return i == 0xFFFF ? nullptr : &ShotBuf_2_[i];
}

// Angle 0 points along +y, so the sine goes to x and the cosine to y. The movers add only vx and
// vy, so a change of angle or speed has no effect until this runs again.
void Velocity(ShotRec_2_* s) {
    s->vx = DMul(Sin(s->angle), s->speed);
    s->vy = DMul(Cos(s->angle), s->speed);
}

bool Outside(const ShotRec_2_* s, int x0, int x1, int y0, int y1) {
    // The shift rounds down, so -16.5 becomes -17 and is outside a bound of -16. The bounds
    // themselves count as inside.
    const int x = std::int16_t(s->x >> 16);
    const int y = std::int16_t(s->y >> 16);
    return x < x0 || x > x1 || y < y0 || y > y1;
}

bool PartRect(const std::uint8_t* part, std::int16_t out[4]) {
    // On false `out` is untouched, so the caller has to supply its own fallback rectangle.
    if (!part || !DataImageHolds(2, part, kAnmPartSize)) return false;
    out[0] = std::int16_t(AnmPartOffsetX(part));
    out[1] = std::int16_t(AnmPartOffsetY(part));
    out[2] = std::int16_t(AnmSizePixels(part[4]));
    out[3] = std::int16_t(AnmSizePixels(part[6]));
    return true;
}

const std::uint8_t* Address(const std::uint8_t* at, std::size_t size, const char* what) {
    // The four address bytes are checked before they are read, and then the place they lead to. A
    // size of 0 is checked as 1, so the result still has to lie in the image.
    const std::uint8_t* p = at && DataImageHolds(2, at, 4) ? DataImageAddressAt(2, at) : nullptr;
    if (p && DataImageHolds(2, p, std::max<std::size_t>(size, 1))) return p;
    AssertLog(1, kWhere, what, 0);
    return nullptr;
}

std::int16_t Half(const std::uint8_t* rec, std::size_t at) {
    return std::int16_t(ReadBE16(rec + at));
}
std::int32_t Word(const std::uint8_t* rec, std::size_t at) {
    return std::int32_t(ReadBE32(rec + at));
}

int Level(const PlayerRec* p) {
    // The slot's value has to pass through fastNMS before it is used as a number. The clamp makes
    // the result 0 to 3, a valid column in the four-wide tables whatever the slot holds.
    return std::clamp(int(fastNMS(p->PowerSlot)), 1, 4) - 1;
}

bool Skilled() {
    return skillValue[kSkillSubPower] != 0;
}

// Lists 0 and 1 share one array and fill it from opposite ends, each counter naming its next free
// slot. With both at 10 one slot is left for either list; once it is taken the counters have
// crossed and both lists are full.
bool ListRecord(int list, int record) {
    bool room = false;
    if (list == 0) room = ShotPrtCnt_2_ <= ShotUpperPrtCnt_2_ && ShotPrtCnt_2_ < kShotPrt_2_;
    else if (list == 1) room = ShotUpperPrtCnt_2_ >= ShotPrtCnt_2_ && ShotUpperPrtCnt_2_ < kShotPrt_2_;
    else room = InfoPrtCnt_2_ < kInfoPrt;
    if (!room) {
        if (!g_listFullReported) {
            AssertLog(1, kWhere, list > 1 ? "copy 2's info list is full" : "copy 2's shot list is full", record);
            g_listFullReported = true;
        }
        return false;
    }
    // A negative record only asks whether there is room and changes no list.
    if (record < 0) return true;
    if (list == 0) Shot_Prt_2_[ShotPrtCnt_2_++] = std::uint16_t(record);
    else if (list == 1) Shot_Prt_2_[ShotUpperPrtCnt_2_--] = std::uint16_t(record);
    else Info_Prt_2_[InfoPrtCnt_2_++] = std::uint16_t(record);
    return true;
}

void ListFrame() {
    g_listFullReported = false;
}

}  // namespace shot2_detail

using namespace shot2_detail;

void ShotManagerInit_2_() {
    ShotPoolReset(ShotBlank_2_, kShots_2_, ShotBlankPtr_2_);
    // Cleared before the images are looked at, so a missing image or a failed check leaves null
    // here and no address from an earlier set of images.
    ShotDt_2_ = Jiki0SubShotTemp_2_ = Jiki0OffTbl_2_ = Jiki1SubShotTemp_2_ = Jiki1SShotAngle_2_ = nullptr;
    Jiki2SubShotTemp1_2_ = Jiki2SubShotTemp2_2_ = Jiki2Off_2_ = nullptr;
    Jiki4SubShotTemp1_2_ = Jiki4Off_2_ = nullptr;
    Jiki5SubShotTemp1_2_ = Jiki5SubShotTemp2_2_ = Jiki5OffTbl_2_ = nullptr;
    for (PlayerRec* p : {Player1, Player2}) {
        p->SideCount = 0;
        p->MainPhase = p->SubPhase = 0;
        p->LiveMain = p->LiveSub = 0;
    }
    // Without copy 2's images there is nothing to read (the other copies
    // reset this pool too).
    if (!Sequence_Ptr_2_) return;
    ShotDt_2_ = Address(Sequence_Ptr_2_ + kSeqShotTable_2_, 4 * kShips, "copy 2's shot table outside the image");
    // The offsets directly follow the 52-byte missile record, so they are set only when the record
    // was found.
    if ((Jiki0SubShotTemp_2_ = graph(kGraphJiki0, 52, "ship 1's missile record outside the image")))
        Jiki0OffTbl_2_ = Jiki0SubShotTemp_2_ + 52;
    Jiki1SubShotTemp_2_ = graph(kGraphJiki1, 16, "ship 2's shot records outside the image");
    Jiki1SShotAngle_2_ = graph(kGraphJiki1Angle, 1, "ship 2's angle table outside the image");
    // The 36 bytes are four flight record addresses, one per power level, four hit record
    // addresses and one x, y offset pair.
    if ((Jiki2SubShotTemp1_2_ = graph(kGraphJiki2, 36, "ship 3's bomb records outside the image"))) {
        Jiki2SubShotTemp2_2_ = Jiki2SubShotTemp1_2_ + 16;
        Jiki2Off_2_ = Jiki2SubShotTemp1_2_ + 32;
    }
    // Four record addresses and one offset pair, with no hit records.
    if ((Jiki4SubShotTemp1_2_ = graph(kGraphJiki4, 20, "ship 5's missile records outside the image")))
        Jiki4Off_2_ = Jiki4SubShotTemp1_2_ + 16;
    // Laid out like ship 3's block, but with two offset pairs at the end, one for each side.
    if ((Jiki5SubShotTemp1_2_ = graph(kGraphJiki5, 40, "ship 6's bolt records outside the image"))) {
        Jiki5SubShotTemp2_2_ = Jiki5SubShotTemp1_2_ + 16;
        Jiki5OffTbl_2_ = Jiki5SubShotTemp1_2_ + 32;
    }
}

std::uint16_t ShotAwake_2_() {
    const int i = ShotPoolTake(ShotBlank_2_, kShots_2_, ShotBlankPtr_2_);
    if (i < 0) return 0xFFFF;
    ShotRec_2_& s = ShotBuf_2_[i];
    // Wipes what the last shot left, such as its routine, target and object number. The index is
    // set afterwards because this clears it too.
    s = ShotRec_2_{};
    s.index = std::uint16_t(i);
    return std::uint16_t(i);
}

void ShotManager_2_() {
    for (int i = 0; i < ShotBlankPtr_2_;) {
        const int index = ShotBlank_2_[i];
        ShotRec_2_& s = ShotBuf_2_[index];
        if (s.func) {
            // A non-zero answer freed the shot: another one now stands here
            // (a routine that answers so without freeing is not run again).
            if (!s.func(index) || (i < ShotBlankPtr_2_ && ShotBlank_2_[i] == index)) ++i;
            continue;
        }
        s.x += s.vx;
        s.y += s.vy;
        // Drawn before the test below, so a shot is still listed at the position where it leaves
        // the field.
        ShotDraw_2_(&s);
        if (Outside(&s, -16, 240, -16, 336)) {
            ShotInawake_2_(index);
            continue;
        }
        ++i;
    }
}

// Undoes what the creator did: the owner's count for the kind goes down, the record is marked free
// and its index leaves the list in use. Any animation object must be given back by the caller
// first, as nothing here looks at `object`.
void ShotInawake_2_(int index) {
    if (index < 0 || index >= kShots_2_) {
        AssertLog(1, kWhere, "ShotBuf_2_ index out of range", index);
        return;
    }
    ShotRec_2_& s = ShotBuf_2_[index];
    PlayerRec* p = owner(s.player);
    switch (s.kind) {
        case 1:
            if (--p->LiveSub < 0) AssertLog(1, kWhere, "SubShotNum UnderFlow", p->LiveSub);
            break;
        case 0:
            if (--p->LiveMain < 0) AssertLog(1, kWhere, "ShotNum UnderFlow", p->LiveMain);
            break;
        // Kinds 2 and 3 were not counted when made, so there is nothing to take off.
        case 2:
        case 3: break;
        default: AssertLog(1, kWhere, "Ellegal Shot Type", s.kind); break;
    }
    s.pattern = nullptr;
    // The count is unsigned, so taking one from 0 would give 65535 and make the whole array look
    // in use.
    if (ShotBlankPtr_2_ == 0) {
        AssertLog(1, kWhere, "ShotBuf_2_ UnderFlow", index);
        return;
    }
    ShotPoolFree(ShotBlank_2_, ShotBlankPtr_2_, index);
}

// Lowers the count without freeing a record. It serves sub shots that are script actors and have
// no record, and bolts that give up their place on a hit while their explosion still plays.
void SubShotNoDec_2_(int player) {
    PlayerRec* p = owner(player);
    if (--p->LiveSub < 0) AssertLog(1, kWhere, "SubShotNo UnderFlow", p->LiveSub);
}

// Pictures cover a single quarter turn and the flips mirror them into the other three. With n = 4,
// angle 32 gives picture 2 unflipped, angle 100 gives 4 - 2 = 2 with the y flip, and angle 240
// gives 4 - 3 = 1 with the x flip. The result runs from 0 to n, so n + 1 pictures are needed.
int AnmAngleShot_2_(ShotRec_2_* s, int n) {
    const int a = s->angle & 0xFF;
    const int part = ((a & 63) * n) / 64;
    s->flip[0] = s->flip[1] = 0;
    if (a < 64) return n * a / 64;
    if (a < 128) {
        s->flip[1] = 0x80;
        return n - part;
    }
    if (a < 192) {
        s->flip[0] = s->flip[1] = 0x80;
        return part;
    }
    s->flip[0] = 0x80;
    return n - part;
}

void ShotDraw_2_(const ShotRec_2_* s) {
    const std::uint8_t* piece = s->pattern;
    // Shots drawn by an animation object carry a marker that is no real address, so it has to be
    // caught before the image check and the reads below.
    if (!piece || piece == kShotByObject_2_ || !DataImageHolds(2, piece, kAnmPartSize)) return;
    // Asks for room before a sprite record is built, so none is spent on a picture that could not
    // be listed.
    if (!ListRecord(0, -1)) return;
    VdcAtb r;
    // The mask wraps a negative sum into the range of the sprite position field.
    r.x = std::uint16_t((std::int16_t(s->x >> 16) + AnmPartX(piece)) & kVdcPosMask);
    r.y = std::uint16_t((std::int16_t(s->y >> 16) + AnmPartY(piece)) & kVdcPosMask);
    r.sizeX = std::uint8_t(s->flip[0] | piece[4]);
    r.zoomX = r.zoomY = 63;
    r.sizeY = std::uint8_t(s->flip[1] | piece[6] | 0x20);
    r.palette = piece[8];
    r.bank = piece[9];
    r.code = AnmPartCode(piece);
    const int n = VdcAtbAppend(r);
    // A negative number means no sprite record was made. Passing it on would only repeat the room
    // test.
    if (n >= 0) ListRecord(0, n);
}

void NewMainShot_2_(PlayerRec* p) {
    FrameTrace("NewMainShot_2_");
    if (p->Ship < 1) {
        AssertLog(1, kWhere, "Ellegal Character", p->Ship);
        return;
    }
    Power_2_ pw;
    if (!readPower(p, &pw)) return;
    // A volley is fired whole or not at all: with 6 allowed and 2 a volley, 4 alive lets it
    // through and 5 refuses it.
    if (pw.mostMain < p->LiveMain + pw.perVolley) return;
    if (MainShotBlankPtr >= kMainShots) return;
    // Played only once every refusal above is passed, so a held fire button makes no sound while
    // the cap is reached.
    Effect(p->Ship & 1 ? 41 : 42);
    // The present count goes in and the answer replaces it, so LiveMain must not be raised here as
    // well.
    p->LiveMain = std::int16_t(SetShotParam(0, p, pw.spawn, p->LiveMain, pw.perVolley, pw.power, 2));
    p->MainPhase = std::int16_t(p->MainPhase + 1 > 2 ? 0 : p->MainPhase + 1);
}

namespace {

// Ship 4's sub shots are script actors; the count rises only for one that runs.
int seqSubShot(PlayerRec* p, int player) {
    const std::uint8_t* script = p->ShipData2 ? ShipAddress(2, p->ShipData2, kRecSubShotScript) : nullptr;
    ActvTask* a = script ? PlayerActionPlace(p, SequenceAwake_2_(0, script)) : nullptr;
    if (!a) return 0;
    // There is no pool record whose freeing would lower this count, so the end of the actor has to
    // do it through SubShotNoDec_2_.
    ++p->LiveSub;
    SeqActv* s = SeqActvOf(a);
    s->Work[0] = fastNMS(p->SubPowerSlot);
    s->Work[2] = p->SubPhase;
    s->Work[22] = player;
    return 1;
}

}  // namespace

void NewSubShot_2_(PlayerRec* p) {
    FrameTrace("NewSubShot_2_");
    const int ship = p->Ship;
    if (ship < 1 || ship > kShips) {
        AssertLog(1, kWhere, "Player character Illegal", ship);
        return;
    }
    // How many to make and how many may live come from the skill tables when the skill is on,
    // otherwise from the ship's power record.
    int count = 0, limit = 0;
    if (Skilled()) {
        count = SubShotSkillCount_2_[ship - 1][Level(p)];
        limit = SubShotSkillLimit_2_[ship - 1][Level(p)];
    } else {
        Power_2_ pw;
        if (!readPower(p, &pw)) return;
        count = pw.subPerVolley;
        limit = pw.mostSub;
    }
    const int n = p->PlayerNo;
    switch (ship) {
        case 1:
            // Ship 1 fires again only when all its missiles are gone. The limit is tested after
            // each launch, so one missile is let out first, which is why a limit of 0 has to be
            // refused here.
            if (p->LiveSub != 0 || count <= 0 || limit <= 0) return;
            for (int k = 0; k < count; ++k) {
                p->SubPhase = std::int16_t(cycle(p->SubPhase, count));
                if (!Jk0NewSubShot_2_(p, n) || p->LiveSub >= limit) return;
            }
            return;
        case 2:
            for (int k = 0; k < count && p->LiveSub < limit; ++k) {
                p->SubPhase = std::int16_t(cycle(p->SubPhase, count));
                if (!Jk1NewSubShot_2_(p, n)) return;
            }
            return;
        case 3:
            for (int k = 0; k < count && p->LiveSub < limit; ++k) {
                // When a volley starts with a single place left, phase 0 puts the bomb in the
                // middle instead of on one side. With a limit of 4 and 3 alive the phase is 0;
                // with 2 alive the usual 1 to count cycle goes on.
                p->SubPhase = std::int16_t(k == 0 && p->LiveSub == limit - 1 ? 0 : cycle(p->SubPhase, count));
                if (!Jk2NewSubShot_2_(p, n)) return;
            }
            return;
        case 4: {
            const int sub = fastNMS(p->SubPowerSlot);
            for (int k = 0; k < count && p->LiveSub < limit; ++k) {
                // The phase cycles over the sub power, not over the volley size: at sub power 3 it
                // runs 1, 2, 3, 1 across volleys.
                p->SubPhase = std::int16_t(p->SubPhase + 1 > sub ? 1 : p->SubPhase + 1);
                if (!seqSubShot(p, n)) return;
            }
            return;
        }
        default:
            for (int k = 0; k < count && p->LiveSub < limit; ++k) {
                p->SubPhase = std::int16_t(cycle(p->SubPhase, count));
                // Raised before the creator reads it. It picks the side and is not reset between
                // volleys, so an odd volley size still keeps the sides alternating.
                ++p->SideCount;
                if (!(ship == 5 ? Jk4NewSubShot_2_(p, n) : Jk5NewSubShot_2_(p, n))) return;
            }
            return;
    }
}

// --- The charge attack -----------------------------------------------------------
namespace {

constexpr std::size_t kRecChargeScript = 60;
constexpr std::size_t kRecGuardScript = 20;
constexpr int kChargeSpeedWord = 69;
constexpr std::uint16_t kJikiNoCharge = 0x02;
constexpr int kChargeEffectFrames = 3;

std::int32_t constWord(int index) {
    // A missing table or an index outside it reads as 0.
    return ConstTbl_2_ && index >= 0 && index < kConstWords_2_ ? ConstTbl_2_[index] : 0;
}

ActvTask* chargeActor(PlayerRec* p, std::size_t at) {
    // `at` is the byte in the ship record that holds the script's address. Each step is tried only
    // if the one before it succeeded, so null covers a missing ship record, script or actor alike.
    const std::uint8_t* script = p->ShipData2 ? ShipAddress(2, p->ShipData2, at) : nullptr;
    return script ? PlayerActionPlace(p, SequenceAwake_2_(0, script)) : nullptr;
}

}  // namespace

ActvTask* NewChargeShot_2_(PlayerRec* p) {
    FrameTrace("NewChargeShot_2_");
    const int n = p->PlayerNo;
    ActvTask* a = chargeActor(p, kRecChargeScript);
    // Without an actor the ship keeps its speeds and holds no charge actor.
    if (!a) return nullptr;
    SeqActv* s = SeqActvOf(a);
    // The clamped level only chooses the speed words below; the actor gets ChargeLevel unchanged.
    const int level = std::clamp(int(p->ChargeLevel), 0, 3);
    s->Work[0] = p->ChargeLevel;
    s->Work[1] = n;
    if (p->Ship == 5 && p->ChargeLevel == 3) {
        p->Guard = 1;
        if (ActvTask* guard = chargeActor(p, kRecGuardScript)) SeqActvOf(guard)->Work[0] = n;
    }
    // Ship 2 alone keeps hold of its charge actor, by pointer and serial together, and takes on
    // the speeds for its charge level while its no-charge flag is set.
    if (p->Ship == 2) {
        p->ChargeActor = a;
        p->ChargeSerial = a->serial;
        s->Work[2] = s->Work[3] = s->Work[4] = 0;
        p->ChargeHold = 0;
        p->JikiFlags |= kJikiNoCharge;
        p->SpeedH = constWord(kChargeSpeedWord + 3 * level);
        p->SpeedV = constWord(kChargeSpeedWord + 3 * level + 1);
        p->SpeedDiagV = constWord(kChargeSpeedWord + 3 * level + 2);
        p->SpeedDiagH = constWord(kChargeSpeedWord + 3 * level + 3);
    }
    p->ChargeCount = kChargeEffectFrames;
    return a;
}

// --- Script shots ---------------------------------------------------------------
namespace {

constexpr std::size_t kSeqShotRec_2_ = 22;

}  // namespace

// All checks come before a record is taken, so a bad script record uses up no pool slot. The 22
// bytes hold the type at 0, pictures per quarter at 2, picture address at 4, rectangle address at
// 8, power at 12, speed at 16 and kind at 20.
ShotRec_2_* NewSeqShot_2_(int player, const std::uint8_t* rec, std::uint16_t angle, std::int16_t x,
                          std::int16_t y) {
    if (!rec || !DataImageHolds(2, rec, kSeqShotRec_2_)) {
        AssertLog(1, kWhere, "script shot record outside the image", player);
        return nullptr;
    }
    const int type = Half(rec, 0);
    const int kind = Half(rec, 20);
    // A record of another type or kind would leave the shot half made.
    if (type < 0 || type > 2) {
        AssertLog(1, kWhere, "Ellegal Shot Type", type);
        return nullptr;
    }
    if (kind < 1 || kind > 3) {
        AssertLog(1, kWhere, "Ellegal Shot Kind", kind);
        return nullptr;
    }
    const std::uint8_t* pattern = Address(rec + 4, kAnmPartSize, "script shot picture outside the image");
    std::int16_t rect[4];
    if (!pattern || !ReadShotRect(2, DataImageAddressAt(2, rec + 8), rect, nullptr)) return nullptr;
    ShotRec_2_* s = Awake();
    if (!s) return nullptr;
    PlayerRec* p = owner(player);
    Effect(81);
    s->player = std::int16_t(player);
    s->kind = std::int16_t(kind);
    s->power = Word(rec, 12);
    s->speed = Word(rec, 16);
    s->angle = std::uint16_t(angle & 0xFF);
    s->func = SeqShotFnc_2_;
    int ix = x, iy = y;
    // Matches ShotInawake_2_, which lowers LiveSub for kind 1 only.
    if (kind == 1) ++p->LiveSub;
    // Type 1 replaces the given angle by the one towards a target. With no target found the given
    // angle stands.
    if (type == 1) {
        const std::int32_t t = GetNewSearch_2_();
        if (ActvTask* target = t >= 0 && t < kSrchLstEntries ? SrchOldLstBuf[t] : nullptr) {
            const SeqWork* w = SeqWorkOf(target, 0);
            s->angle = std::uint16_t(GetTrueAngle(std::int16_t(w->x >> 16) - ix, std::int16_t(w->y >> 16) - iy) & 0xFF);
        }
    }
    if (type != 0) {
        // Direction pictures: the start displacement table has five entries.
        const int u = std::clamp(AnmAngleShot_2_(s, Half(rec, 2)), 0, 4);
        const std::uint8_t* picture = pattern + kAnmPartSize * std::size_t(u);
        // If the picture for this direction lies outside the image, the first picture is kept.
        if (DataImageHolds(2, picture, kAnmPartSize)) pattern = picture;
        // The signs follow the direction: x is positive below 128, y in the first and last
        // quarters. With 4 pictures a quarter, angle 32 starts the shot at (+6, +6) and angle 240
        // at (-4, +8).
        ix += s->angle < 128 ? BombShotPosiv_2_[u] : -BombShotPosiv_2_[u];
        iy += (s->angle < 64 || s->angle >= 192) ? BombShotPosiv_2_[4 - u] : -BombShotPosiv_2_[4 - u];
    }
    s->pattern = pattern;
    s->x = std::int32_t(std::uint32_t(ix) << 16);
    s->y = std::int32_t(std::uint32_t(iy) << 16);
    Velocity(s);
    // SeqShotFnc_2_ moves before it draws, so the shot starts one step back and first appears at
    // its start point.
    s->x -= s->vx;
    s->y -= s->vy;
    std::copy(rect, rect + 4, s->rect);
    return s;
}

// A hit shot neither moves nor is drawn again. The mark is placed before the record is freed,
// while its position is still its own, and 1 tells the pool walk that the slot now holds another
// shot.
int SeqShotFnc_2_(int index) {
    ShotRec_2_* s = &ShotBuf_2_[index];
    if (s->state != kShot2Flying) {
        NewHitMarkPosi_2_(std::int16_t(s->x >> 16), std::int16_t(s->y >> 16));
        ShotInawake_2_(index);
        Effect(68);
        return 1;
    }
    s->x += s->vx;
    s->y += s->vy;
    ShotDraw_2_(s);
    if (!Outside(s, -16, 240, -16, 336)) return 0;
    ShotInawake_2_(index);
    return 1;
}

// --- Bound objects ----------------------------------------------------------------
namespace {
// ListRecord is handed over so that bound objects go through the same room test and the same
// single report as shots.
const shot_detail::BoundForm kBound2 = {
    2, "shot_2.cpp ShotAttributeSet_2_", 0, kAnmStill, true, false, ListRecord};
}  // namespace

void ShotAttributeSet_2_(std::int16_t object, int list) {
    // An object number of -1, as a record without an object has, draws nothing.
    if (object < 0 || object >= kAnmObjs) return;
    shot_detail::DrawBoundObject(AnmObjBuf_2_[object], object, kBound2, list);
}
