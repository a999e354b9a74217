#pragma once
// The four arcade player records, shared by the three game copies and the
// in-play host. So far the value-slot numbers the meta-game hands out, the
// ship flown, the position, and the flow fields the game-mode machine and the
// stage set-up read and write.
#include <cstdint>

struct ActvTask;

struct PlayerRec {
    std::int32_t LivesSlot = 0;
    std::int32_t BombsSlot = 0;
    std::int32_t ScoreSlot = 0;
    std::int32_t SubPowerSlot = 0;  // copy 3: number of option pods
    std::int32_t PowerSlot = 0;
    std::int32_t ShieldSlot = 0;
    std::int8_t Ship = -1;  // ship 1..6 of its copy; -1 none
    std::int32_t PosX = 0;  // 16.16 screen position; the integer part is 16-bit
    std::int32_t PosY = 0;

    // Flow bits: 0x01 in the game, 0x08 alive and controlled, 0x20 run-in or
    // run-out (either of 0x28 is a ship that flies); 9 playing, 0x21 flying out.
    std::uint16_t PlayFlags = 0;
    // Locks: 0x01 no main shot, 0x02 no charge, 0x04 no bomb, ...
    std::uint16_t JikiFlags = 0;
    std::int16_t JikiState = 0;         // 1 flying, 11 shot down
    std::int16_t OverStage = 0;         // the stage reached
    std::uint16_t BodySprite = 0xFFFF;  // animation object of the body; 0xFFFF none
    std::uint16_t Guard = 0;            // 1 while a bomb or special action runs
    std::uint16_t NowStatus = 0;        // copies 3 and 4: action status
    std::uint16_t Copy = 0;             // 2, 3 or 4: whose code flies it
    ActvTask* ChargeActor = nullptr;    // the running charge attack, or null
};

inline constexpr int kPlayers = 4;
extern PlayerRec Player[kPlayers];
// Player 1's record (Player[0] unless the router points it elsewhere).
extern PlayerRec* Player1;

inline constexpr std::uint16_t kPlayInGame = 0x01;
inline constexpr std::uint16_t kPlayBody = 0x08;
inline constexpr std::uint16_t kPlayFlying = 0x28;
inline constexpr std::uint16_t kPlayPlaying = 0x09;
inline constexpr std::uint16_t kPlayFlyOut = 0x21;
inline constexpr std::int16_t kJikiFlying = 1;
inline constexpr std::int16_t kJikiDown = 11;
// Copy 3's status bit of a running charge.
inline constexpr std::uint16_t kStatusCharge = 0x0800;

// --- The player the scripts aim at ---------------------------------------------
// The player record that script n's aim names, or null for none. Least form
// until the player manager chooses: always none (the scripts then use their
// fixed points).
PlayerRec* LongLifePlayer_2_(int n);
PlayerRec* LongLifePlayer(int n);
PlayerRec* LongLifePlayer_4_(int n);
