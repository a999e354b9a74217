#pragma once
// The four arcade player records, shared by the three game copies and the
// in-play host; each record names the copy whose code flies it (Copy), so a
// copy-3 ship may fly in a copy-2 stage. Also the player side's small global
// tables, copy 3's action status (NowStatus) and its setters, the speed
// setters, the position history the pods and partners follow, and the
// conversions between the charge value and the gauge step the HUD shows.
//
// Positions and speeds are 16.16; the integer halves are used as 16-bit
// values (x 0..223 across the field, y growing up the field: a ship enters at
// -32 and leaves at 384 or more).
#include <cstdint>

struct ActvTask;

inline constexpr int kPlayers = 4;
inline constexpr int kOptions = 4;     // copy 3's option pods per ship
inline constexpr int kPosHistory = 40;  // slots of the position history

// One option pod of a copy-3 ship.
struct OptSlot {
    std::uint16_t OptSprite = 0xFFFF;  // animation object; 0xFFFF none
    std::uint16_t OptShown = 0;        // 1 shown
    std::uint16_t OptShotWait = 0;
    std::uint16_t OptShotLive = 0;
    std::int16_t OptRoll = 0;  // a trailing pod's own bank
    std::uint16_t OptRollPtn = 0;
    std::int32_t OptX = 0, OptY = 0;  // 16.16
};

struct PosHstRec {
    std::int32_t x = 0, y = 0;  // 16.16
};

// A copy-2 ship's charge-aura routine, called with the player index.
using ChargeFuncPtr = void (*)(int);

struct PlayerRec {
    std::int32_t PosX = 0;  // 16.16
    std::int32_t PosY = 0;
    const std::uint8_t* OptData = nullptr;  // copy 3: the ship's pod data
    OptSlot Opt[kOptions];
    std::int32_t SpeedH = 0, SpeedV = 0, SpeedDiagV = 0, SpeedDiagH = 0;  // 16.16 per frame
    std::int32_t LifeTime = 0;  // frames alive; also the select and continue countdowns
    std::int32_t LivesSlot = 0;
    std::int32_t BombsSlot = 0;
    std::int32_t ScoreSlot = 0;
    const std::uint8_t* ShipData = nullptr;  // copy 3: the ship record
    std::int16_t Roll = 0;                   // bank; 0 level
    std::uint16_t RollPtn = 0;               // 3 level; 0x100 + 0..2 banked +, 0x200 + 0..2 banked -
    std::int16_t ShotTimer = 0;
    std::int16_t MainShotWait = 0;
    std::int16_t SubShotWait = 0;
    std::int16_t ShotSoundCount = 0;
    std::int32_t LastVolleyTime = 0;
    std::int16_t BombWait = 0;
    std::int16_t TameWait = 0;  // copy 4: melee cool-down
    std::int16_t MainPhase = 0;
    std::int16_t SubPhase = 0;
    std::int16_t LiveMain = 0;
    std::int16_t LiveSub = 0;
    std::int16_t LiveSpecial = 0;
    std::int8_t ChargeHold = 0;  // copy 3: -1 blocks charging
    std::int8_t ChargeHold2 = 0;
    std::int8_t ChargeHold3 = 0;
    // Flow bits: 0x01 in the game, 0x02 selecting, 0x04 waiting for continue,
    // 0x08 alive and controlled, 0x10 back without invincibility, 0x20 run-in
    // or run-out (either of 0x28 is a ship that flies), 0x40 back from a
    // continue; 9 playing, 0x21 flying out.
    std::uint16_t PlayFlags = 0;
    std::int8_t RollLock = 0;      // copy 3: hit-wobble frames
    std::uint8_t WobblePhase = 0;  // copy 3: step 0..11 of the wobble
    std::int8_t Ship = -1;         // ship 1..6 of its copy; -1 none
    std::int32_t SubPowerSlot = 0;  // copy 3: number of option pods
    std::int32_t PowerSlot = 0;
    std::uint16_t ExitBoost = 0;  // copy 3: the run-out climbs faster
    std::uint16_t KeyNow = 0;     // 0x02 rapid/melee, 0x04 bomb, 0x08 fire, 0x10 left,
    std::uint16_t KeyOld = 0;     // 0x20 right, 0x40 smaller y, 0x80 larger y
    // 0x01 no main shot, 0x02 no charge, 0x04 no bomb, 0x08 charge running
    // (copy 2), 0x20 frozen, 0x40 no item pick-up, 0x4000 charge attack
    // running (copy 3), 0x8000 hidden.
    std::uint16_t JikiFlags = 0;
    std::int16_t Invincible = 0;
    std::int16_t JikiState = 0;  // 1 flying, 11 shot down
    std::int16_t OverStage = 0;  // the stage reached
    std::int8_t StartStage = 0;  // the stage the credit started in, 0..15
    // Counters a start clears (copy 3's continue clears the 32-bit one too).
    std::uint16_t CreditCount16 = 0;
    std::int32_t CreditCount32 = 0;
    std::int8_t PlayerNo = 0;    // the record's own index
    std::uint16_t BodySprite = 0xFFFF;  // animation object of the body; 0xFFFF none
    std::int16_t HitOwner = -1;         // collision owner; -1 none
    std::uint16_t Guard = 0;            // 1 while a bomb or special action runs
    std::uint16_t ChargeChime = 0;      // copy 2
    std::int32_t ChargeValue = 0;       // 16.16 gauge
    std::int32_t ChargeLeft = 0;        // copy 3: 16.16 steps left of a burning charge shot
    std::int32_t ChargeDrain = 0;
    std::int16_t ChargeLevel = 0;  // 0..3
    std::uint16_t ChargeCancel = 0;
    std::uint16_t ChargeStep1 = 0, ChargeStep2 = 0, ChargeStep3 = 0;  // gauge thresholds
    std::uint16_t LifeNo = 0;
    std::int32_t PlayFrames = 0;
    std::uint16_t MissCount = 0;
    std::uint16_t NowStatus = 0;  // copies 3 and 4: action status
    std::uint16_t SavedStatus = 0;
    std::uint16_t OptDispStatus = 0;  // copy 3: 1 appearing, 0x1001 shown, 2 going, 0x1002 hidden
    std::uint16_t OptDispPrev = 0;
    std::uint16_t SeqDone[3] = {};
    std::uint16_t DispFlag = 0;  // body drawn this frame
    std::uint16_t SpecialBusy = 0;
    std::uint16_t SparkleCount = 0;  // copy 4
    std::int16_t GuardTimer = 0;
    std::int16_t HstCount = 0;  // next slot of PosHst
    PosHstRec PosHst[kPosHistory];
    std::int16_t EntryOrder = 0;
    float PartTarget[2] = {};
    float PartVel[2] = {};
    std::int32_t PartRef[2] = {};  // 16.16; player 1: the host's touch target
    std::int32_t ShieldSlot = 0;

    // Copy 2's area.
    const std::uint8_t* ShipData2 = nullptr;
    std::int16_t DamageWobble = 0;  // copies 2 and 4: hit-wobble frames
    std::int16_t ChargeFrame = 0;
    ChargeFuncPtr ChargeFunc = nullptr;
    std::uint16_t ChargeSprite = 0xFFFF;
    std::int16_t ChargeCount = 0;
    ActvTask* ChargeActor = nullptr;  // the running charge attack, or null
    std::uint16_t ChargeSerial = 0;   // its slot's serial when it started
    std::int16_t ChargeFrameWait = 0;
    std::int16_t SideCount = 0;

    // Copy 4's area.
    const std::uint8_t* ShipData4 = nullptr;
    std::uint16_t EffSprite1 = 0xFFFF;
    std::uint16_t EffSprite2 = 0xFFFF;
    std::int16_t TameCount = 0;
    std::int16_t TameCount2 = 0;

    std::uint16_t MarkSprite = 0xFFFF;
    std::int32_t HpMax = 0;
    std::int32_t Hp = 0;
    std::int32_t HpBase = 0;
    std::int16_t IsPartner = 0;
    std::int16_t Escort = 0;    // no main shot, drawn larger
    std::int16_t ShipAnti = 0;  // sprites and actors get the mirrored view
    std::uint16_t Copy = 0;     // 2, 3 or 4: whose code flies it

    // Written by the hit reactions and the item pick-ups.
    std::int32_t PowerMark = 0;        // 2 after a power loss, 4 after a power pick-up
    std::int16_t ChainDispTime = 0;    // frames of the chain display
    std::int16_t ChainEndDisp = 0;     // frames of the chain-end display
    std::int16_t ChainEndCount = 0;    // the chain it shows

    // Written by the multiplayer room for the other participants' ships.
    std::int32_t MultiTargetX = 0, MultiTargetY = 0;  // whole pixels, as the peer sent them
    std::int16_t MultiEnd = 0;       // 1 once the participant's end arrived
    std::int16_t HitRecover = 0;     // frames; 60 after a peer's hit
    std::int16_t MultiRank = -1;     // participant rank flying this record; -1 none
};

extern PlayerRec Player[kPlayers];
// The records by player; they point at Player[0..3] from the start.
extern PlayerRec* Player1;
extern PlayerRec* Player2;
extern PlayerRec* Player3;
extern PlayerRec* Player4;

// The hit attribute of the ships' collision owners: big-endian words {side 1,
// sub-kind 0, type 6, 0}. Copy 4 keeps an equal record.
extern std::uint8_t Player_HitAtb[8];
extern std::uint8_t Player_HitAtb_4_[8];
// Per player: run-in start x, current y, target y, phase (0 rising, 1
// holding for the stage-6 warp).
extern std::int16_t EncountPosi[kPlayers][4];
// The ship under the cursor during ship select: copy 3 -1 (0xFF) none, copies
// 2 and 4 0 none.
extern std::int8_t SelectingChar[kPlayers];
extern std::int16_t SelectingChar_2_[kPlayers];
extern std::int16_t SelectingChar_4_[kPlayers];
// The three exclusive groups of NowStatus.
extern const std::uint16_t nowsts_tbl[3];
// Start x of three players (fourth 0), then of four players.
extern const std::uint8_t JikiStartPosTbl[8];
// Players placed at stage start; their EntryOrder counts up to it.
extern std::int32_t playerCount;

inline constexpr std::uint16_t kPlayInGame = 0x01;
inline constexpr std::uint16_t kPlayBody = 0x08;
inline constexpr std::uint16_t kPlayFlying = 0x28;
inline constexpr std::uint16_t kPlayPlaying = 0x09;
inline constexpr std::uint16_t kPlayFlyOut = 0x21;
inline constexpr std::uint16_t kPlayRunIn = 0x20;
inline constexpr std::int16_t kJikiFlying = 1;
inline constexpr std::int16_t kJikiDown = 11;
inline constexpr std::uint16_t kJikiCharging_2_ = 0x08;
inline constexpr std::uint16_t kJikiFrozen = 0x20;
inline constexpr std::uint16_t kJikiHidden = 0x8000;

// Copy 3's NowStatus bits. Low nibble: normal, leaving, left; second nibble:
// bomb, bomb over; high byte: the charge's course.
inline constexpr std::uint16_t kStatusNormal = 0x0001;
inline constexpr std::uint16_t kStatusLeaving = 0x0002;
inline constexpr std::uint16_t kStatusLeft = 0x0004;
inline constexpr std::uint16_t kStatusBomb = 0x0010;
inline constexpr std::uint16_t kStatusBombOver = 0x0020;
inline constexpr std::uint16_t kStatusCharging = 0x0100;
inline constexpr std::uint16_t kStatusCharging6 = 0x0200;  // ship 6 (pods gathered for the others)
inline constexpr std::uint16_t kStatusReleased = 0x0400;
inline constexpr std::uint16_t kStatusCharge = 0x0800;  // the charge shot burns
inline constexpr std::uint16_t kStatusChargeOver = 0x1000;
inline constexpr std::uint16_t kStatusOptions = 0x2000;
inline constexpr std::uint16_t kStatusAttackOver = 0x4000;

// Pod display states.
inline constexpr std::uint16_t kOptShown = 0x1001;
inline constexpr std::uint16_t kOptHidden = 0x1002;

void InitNowStatus(PlayerRec* p, std::uint16_t now, std::uint16_t saved);
void SetNowStatus(PlayerRec* p, std::uint16_t s);
void RetNowStatus(PlayerRec* p);  // back to SavedStatus
// Sets a bit, clearing the other bits of its group when it is new; 0x2000
// shows the pods (and fills ship 6's gauge to its start level), 0x0800 hides
// them.
void AddNowStatus(PlayerRec* p, std::uint16_t bit);
void ClrNowStatus(PlayerRec* p, std::uint16_t bits);

// The four speeds of the copy-3 ship record: normal, during a bomb, during a
// charge attack.
void SetNomlJikiSpeed(PlayerRec* p);
void SetBombJikiSpeed(PlayerRec* p);
void SetSpecJikiSpeed(PlayerRec* p);
void JkSetDispFlag(PlayerRec* p);
void JkClrDispFlag(PlayerRec* p);

// Every slot at (x, y), the next slot 0.
void PlayerPosHstClear(PlayerRec* p, std::int32_t x, std::int32_t y);
// Adds the position when it differs from the last one kept.
void PlayerPosHstRegist(PlayerRec* p);

// The ship's three gauge words of its copy's constant table; false (and
// reported) without a table or with no ship 1..6.
bool ChargeWords(int copy, int ship, std::int32_t w[3]);
// ChargeStep1..3 from the record's copy, ship and constant table (nothing
// when ChargeWords fails).
void SetChargeSteps(PlayerRec* p);

// Charge value <-> gauge step of player n (0..3): copy 3 68 steps, copy 4 60.
int ChargeLevelToGegeNo(int n);
int GegeNoToChargeLevel(int step, int n);
int ChargeLevelToGegeNo_4_(int n);
int GegeNoToChargeLevel_4_(int step, int n);

// The player the copy's scripts aim at.
PlayerRec* LongLifePlayer_2_();
PlayerRec* LongLifePlayer();
PlayerRec* LongLifePlayer_4_(int any);

// Records, pointers and tables back to their start (tests).
void PlayerRecordsClear();
