// The multiplayer room: the message forms between two simulated clients, the
// participants' order and ships, the received messages' effects, the room's
// start and the outgoing calls.
#include "app/core/multi_room.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/callbacks_fixture.h"
#include "app/cipher/uses.h"
#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/values.h"
#include "app/sound/sound.h"
#include "arcade/game_state.h"
#include "arcade/player/player.h"
#include "online/native_utils.h"
#include "platform/jni/bridge.h"
#include "ui/menu_layer.h"

namespace {

// Its spelling matters: the tie test relies on this id sorting before "zed".
constexpr const char* kOwn = "own-participant";

// Runs the room as the own client, with the Java side simulated so that outgoing calls are
// recorded. Peers exist only as messages: the helpers seal them with the peer's id and hand them
// to the receiving functions. Record 0 of multiHero is the own participant, and peers take records
// 1 to 3.
class MultiRoomTest : public testing_support::CallbacksFixture {
  protected:
    void SetUp() override {
        CallbacksFixture::SetUp();
        // The message keys must exist before anything is sealed or opened; TearDown drops them
        // again.
        init_seed_multikey();
        // One int for the target and one int array for the words; sent() reads the arguments in
        // that order.
        java().define(platform::jni::kActivityClass, "JniSendData", "(I[I)V");
        for (const char* m : {"startQuickGame", "startFriendsGame", "startInvitationGame", "JniCloseRoom"})
            java().define(platform::jni::kActivityClass, m, "()V");
        for (const char* m : {"startInvitationFriend", "JniClearInvite"})
            java().define(platform::jni::kActivityClass, m, "(Ljava/lang/String;)V");
        // The own player takes a place in a room that has just been started, so this order
        // matters: initPlayer fills the record that the tests then read as multiHero[0].
        multi::startRoom(0, 0);
        multi::initPlayer(kOwn, "Own");
        // Ships, modes and the stage end are globals that outlive a test, so they are cleared here
        // and again in TearDown.
        for (auto& p : Player) p = PlayerRec{};
        SystemMode = 0;
        NowGameMode_2_ = 0;
        StageEnd = 0;
        MenuLayer::clearInvitationId();
    }
    void TearDown() override {
        SystemMode = 0;
        NowGameMode_2_ = 0;
        StageEnd = 0;
        for (auto& p : Player) p = PlayerRec{};
        MenuLayer::clearInvitationId();
        resetMultiKey();
        CallbacksFixture::TearDown();
    }

    // Peer `id` sealing its own message, as another client does.
    static MultiMessage sealedBy(const char* id, std::int32_t seed, MultiMessage m) {
        sealMultiMessage(m, id, seed);
        return m;
    }
    // Peer `id` joins with its seed through a Random message.
    static void join(const char* id, std::int32_t seed) {
        // The seed travels inside the message and the receiver doesn't have it yet, so the seal
        // uses seed 0. Later Active and Done messages of this peer must be sealed with the seed
        // given here.
        multi::recvRandom(id, std::string("name-") + id, sealedBy(id, 0, multiRandomMessage(seed, 0)));
    }
    static void beginFrom(const char* id, std::int32_t seed, std::int32_t version, std::int32_t plane = 1) {
        // The fixed 2 and 0x7a7a arrive as planeExtra and country, which the rules test checks.
        multi::recvBegin(id, "", sealedBy(id, 0, multiBeginMessage(seed, seed, version, plane, 2, 0x7a7a)));
    }
    static MultiMessage active(const char* id, std::int32_t seed, std::int32_t emote, std::int32_t score,
                               std::uint32_t position, std::uint32_t events) {
        // Picks the message form from multiVersion at the time of the call, so a test that changes
        // the version also changes what the peer sends.
        return sealedBy(id, seed, multiActiveMessage(multiVersion >= 3, emote, score, position, events));
    }
    static void playStage() {
        // Both values together make a received position count; without them only score and emote
        // are taken.
        SystemMode = 1;
        NowGameMode_2_ = 9;
    }
    static std::int32_t score(int record) { return getNMS(multiHero[record].scoreSlot); }
    // The messages sent: target and the nine words as they went out.
    struct Sent {
        std::int32_t target;
        std::vector<std::int32_t> words;
    };
    static std::vector<Sent> sent() {
        std::vector<Sent> out;
        for (const auto& c : java().calls())
            if (c.name == "JniSendData")
                out.push_back({std::int32_t(c.intArg(0)), std::get<std::vector<std::int32_t>>(c.args[1])});
        return out;
    }
    static std::vector<std::string> javaCalls() {
        std::vector<std::string> out;
        // Reads a first argument as text, which suits the room and invitation calls but not
        // JniSendData, whose first argument is an int.
        for (const auto& c : java().calls()) out.push_back(c.name + (c.args.empty() ? "" : " " + c.stringArg(0)));
        return out;
    }
};

// Seals as client A with seed 77 and opens as the receiver would, first with the right id and
// seed, then with a wrong one. The echo column is the value the long form must carry inside; the
// other forms pass 0.
TEST_F(MultiRoomTest, EveryFormOpensAtTheOtherClientAndOnlyThere) {
    const struct {
        const char* what;
        MultiMessage m;
        MultiSeal form;
        std::int32_t echo;
    } cases[] = {
        {"Random", multiRandomMessage(41, 5), MultiSeal::Short, 0},
        {"Begin", multiBeginMessage(41, 3, 3, 4, 1, 0x6b72), MultiSeal::Short, 0},
        {"Active 2", multiActiveMessage(false, 3, 1234, 0x00640080u, 1u), MultiSeal::Short, 0},
        {"Done 2", multiDoneMessage(false, 999, 3600), MultiSeal::Short, 0},
        {"Active 3", multiActiveMessage(true, 3, 1234, 0x00640080u, 5u), MultiSeal::Long, kMultiActive3},
        {"Done 3", multiDoneMessage(true, 999, 3600), MultiSeal::Long, kMultiDone3},
        {"Alive", multiAliveMessage(0x13), MultiSeal::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(multiSealOf(c.m[0]), c.form);
        MultiMessage wire = sealedBy("A", 77, c.m);
        EXPECT_EQ(wire[0], c.m[0]) << "the type travels in the clear";
        if (c.form != MultiSeal::None) {
            EXPECT_NE(wire, c.m);
        }
        // Opening works in place, so each attempt starts from its own copy of the sealed message.
        MultiMessage atB = wire;
        ASSERT_TRUE(openMultiMessage(atB, c.form, "A", 77, c.echo));
        EXPECT_EQ(atB, c.m);
        // An Alive message has no seal, so a wrong id could not change it.
        if (c.form == MultiSeal::None) continue;
        MultiMessage otherKey = wire;
        // The return value is not used here: for both sealed forms the test asks only that the
        // words come out different.
        openMultiMessage(otherKey, c.form, "B", 77, c.echo);
        EXPECT_NE(otherKey, c.m) << "another sender's id does not give the words";
        if (c.form == MultiSeal::Long) {
            MultiMessage otherSalt = wire;
            EXPECT_FALSE(openMultiMessage(otherSalt, c.form, "A", 78, c.echo)) << "another seed";
        }
    }
    const MultiMessage a = multiActiveMessage(true, 0, 7, 0x10u, 0u);
    EXPECT_EQ(a[5], 0x10);
    // The older form packs the events into the top four bits of the position word: 7 << 28 is
    // 0x70000000, and with 0x00640080 that gives 0x70640080. The version 3 form above leaves that
    // word as the bare position.
    EXPECT_EQ(multiActiveMessage(false, 0, 7, 0x00640080u, 7u)[5], std::int32_t(0x70640080u));
    // Plane 4 in the low byte and the extra 5 in the next one: 5 << 8 | 4 = 0x0504.
    EXPECT_EQ(multiBeginMessage(1, 2, 3, 4, 5, 6)[5], 0x0504);
    // A message is exactly nine words; one fewer or one more is refused.
    EXPECT_FALSE(multiMessageOf(std::vector<std::int32_t>(8)));
    EXPECT_FALSE(multiMessageOf(std::vector<std::int32_t>(10)));
    EXPECT_TRUE(multiMessageOf(std::vector<std::int32_t>(9)));
}

TEST_F(MultiRoomTest, ParticipantsAreRankedBySeedAndTheOwnShipIsPlayerZero) {
    // Set before the joins, because the ranking is worked out when a peer joins.
    multiHero[0].seed = 5;
    join("p9", 9);
    join("p2", 2);
    join("p7", 7);
    const struct {
        int record;
        std::int32_t order, playerIndex;
    } expected[] = {{0, 2, 0}, {1, 0, 2}, {2, 3, 3}, {3, 1, 1}};
    // The greatest seed ranks first: 9, 7, 5, 2 give orders 0 to 3, so the own seed 5 has order 2.
    // The ship numbers fit the own order minus the other's, modulo the four players: 2 - 0 = 2, 2
    // - 1 = 1, and 2 - 3 = -1 becomes 3.
    for (const auto& e : expected) {
        SCOPED_TRACE(e.record);
        EXPECT_EQ(multiHero[e.record].order, e.order);
        EXPECT_EQ(multiHero[e.record].playerIndex, e.playerIndex);
        EXPECT_EQ(Player[e.playerIndex].MultiRank, e.order);
    }
    // The lowest seed of the room, whichever record holds it.
    EXPECT_EQ(multiSeed1, 2);
    EXPECT_STREQ(multiHero[1].name, "name-p9");

    join("p5", 5);  // a fourth peer finds no seat
    EXPECT_EQ(multi::findSender("p5", false), -1);

    multi::removePlayer(kOwn);  // only the others' slots are searched
    EXPECT_EQ(multiHero[0].order, 2);
    // Leaving clears the record's order to -1 and ranks the rest again. Seeds 7, 5, 2 now take
    // orders 0, 1, 2, so the own order drops from 2 to 1.
    multi::removePlayer("p9");
    EXPECT_EQ(multiHero[1].order, -1);
    EXPECT_EQ(multiHero[0].order, 1);
    EXPECT_EQ(Player[2].MultiRank, 2) << "seed 2 now flies record 2";
    join("p5", 5);
    EXPECT_EQ(multi::findSender("p5", false), 1) << "the freed seat takes a newcomer";
}

TEST_F(MultiRoomTest, EqualSeedsGoToTheGreaterId) {
    multiHero[0].seed = 4;
    // The own player was there first, so ranking by arrival would give it order 0; the comparison
    // of ids reverses that.
    join("zed", 4);
    EXPECT_EQ(multiHero[1].order, 0) << "\"zed\" is greater than the own id";
    EXPECT_EQ(multiHero[0].order, 1);
}

TEST_F(MultiRoomTest, ReceivedMessagesFollowTheRoomsRules) {
    join("A", 77);
    beginFrom("A", 77, 1, 4);
    EXPECT_EQ(multiVersion, 1);
    EXPECT_EQ(multiHero[1].plane, 4);
    EXPECT_EQ(multiHero[1].planeExtra, 2);
    EXPECT_EQ(multiHero[1].country, 0x7a7a);
    // The room keeps the lowest version it has heard of, so a later peer with 3 leaves it at 1.
    beginFrom("A", 77, 3);
    EXPECT_EQ(multiVersion, 1) << "never raised again";
    // Set by hand so that active() builds the version 3 form for the rest of the test.
    multiVersion = 3;

    // Valid only after the join, which assigns the ship.
    const int p = multiHero[1].playerIndex;
    multi::recvActive("A", active("A", 77, 2, 500, 0x00640080u, 0));
    EXPECT_EQ(Player[p].MultiTargetX, 0) << "no stage: no target";
    EXPECT_EQ(score(1), 500);
    EXPECT_EQ(multiHero[1].emote, 2);

    playStage();
    multi::recvActive("A", active("A", 77, 4, 300, 0x00640080u, 0));
    EXPECT_EQ(score(1), 500) << "scores never go down";
    // The upper half of the position word is X and the lower half Y: 0x00640080 gives 0x64 and
    // 0x80.
    EXPECT_EQ(Player[p].MultiTargetX, 0x64);
    EXPECT_EQ(Player[p].MultiTargetY, 0x80);
    EXPECT_EQ(multiHero[1].emote, 4);

    StageEnd = 1;
    // Event bit 1 is set in this message, and the same bit acts below once StageEnd is 0 again, so
    // the stage's end is what holds it back.
    multi::recvActive("A", active("A", 77, 5, 600, 0x00100020u, 1u));
    EXPECT_EQ(Player[p].HitRecover, 0) << "after the stage's end only target, score and emote";
    EXPECT_EQ(Player[p].MultiTargetX, 0x10);
    EXPECT_EQ(score(1), 600);
    EXPECT_EQ(multiHero[1].emote, 5);
    StageEnd = 0;
    // Zeroed so that the 113 below can only come from the received event.
    EffectFramePost[0] = 0;
    multi::recvActive("A", active("A", 77, 0, 600, 0x00100020u, 1u));
    EXPECT_EQ(Player[p].HitRecover, 60);
    EXPECT_EQ(EffectFramePost[0], 113);
    EXPECT_EQ(multiHero[1].emote, 5) << "emote 0 keeps the last";

    multi::recvAlive("A", multiAliveMessage(0));
    EXPECT_EQ(multiHero[1].emote, 5);
    multi::recvAlive("A", multiAliveMessage(0x13));
    // 0x13 shows as emote 3, so the upper digit is not part of it, while 0 in the call before left
    // the emote alone.
    EXPECT_EQ(multiHero[1].emote, 3);

    // One Done message ends the peer's game: the record takes the flag, time and score, and the
    // ship gets its flags and end mark.
    multi::recvDone("A", sealedBy("A", 77, multiDoneMessage(true, 700, 4321)));
    EXPECT_EQ(multiHero[1].done, 1);
    EXPECT_EQ(multiHero[1].doneTimer, 4321);
    EXPECT_EQ(score(1), 700);
    EXPECT_EQ(Player[p].PlayFlags, 0x21);
    EXPECT_EQ(Player[p].MultiEnd, 1);
}

TEST_F(MultiRoomTest, OnlyAnIntactActiveOfASeatedSenderMovesItsShip) {
    join("A", 77);
    playStage();
    const int p = multiHero[1].playerIndex;
    const MultiMessage good = active("A", 77, 0, 10, 0x00640080u, 0);
    auto flipped = good;
    // Changes the message after sealing, as damage on the way would.
    flipped[7] ^= 1;
    const MultiMessage noEcho = sealedBy("A", 77, [] {
        MultiMessage m = multiActiveMessage(true, 0, 10, 0x00640080u, 0);
        // Changed before sealing, so the seal itself is sound and only the echoed type is wrong.
        m[8] = 2;
        return m;
    }());
    const struct {
        const char* what;
        const char* id;
        MultiMessage m;
    } dropped[] = {{"w7 flipped", "A", flipped}, {"w8 not 12", "A", noEcho}, {"unseated sender", "B", good}};
    for (const auto& d : dropped) {
        SCOPED_TRACE(d.what);
        // Nothing is reset between the cases, so a message that slipped through would show at
        // once. The untouched message at the end moves the ship, which proves that the setup was
        // not what stopped the others.
        multi::recvActive(d.id, d.m);
        EXPECT_EQ(Player[p].MultiTargetX, 0);
        EXPECT_EQ(score(1), 0);
    }
    std::vector<std::int32_t> eight(good.begin(), good.end() - 1);
    // Goes through the native entry point, which takes a vector of any length; eight words are
    // dropped before they reach the room.
    NativeUtils::multiRecvActive("A", eight);
    EXPECT_EQ(Player[p].MultiTargetX, 0);
    NativeUtils::multiRecvActive("A", std::vector<std::int32_t>(good.begin(), good.end()));
    EXPECT_EQ(Player[p].MultiTargetX, 0x64);
    EXPECT_EQ(score(1), 10);
}

TEST_F(MultiRoomTest, TheOwnMessagesGoToTheRoomSealedWithTheOwnId) {
    // Besides sending to participant 3, this makes 42 the own seed: the Active and Done messages
    // below open only with it.
    multi::sendRandom(3, 42, 9);
    multiIcon = 6;
    NativeUtils::multiSendActive(1200, 0x00640080u, 1u);
    // The chosen emote goes out once; sending clears it, so the next message carries none.
    EXPECT_EQ(multiIcon, 0);
    GameTimer = 555;
    NativeUtils::multiSendDone(1300);
    NativeUtils::multiSendAlive();
    const auto out = sent();
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].target, 3);
    // The target -1 addresses the whole room.
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(out[i].target, -1);

    MultiMessage m = *multiMessageOf(out[1].words);
    ASSERT_TRUE(openMultiMessage(m, MultiSeal::Long, kOwn, 42, kMultiActive3));
    EXPECT_EQ(m, multiActiveMessage(true, 6, 1200, 0x00640080u, 1u));
    m = *multiMessageOf(out[2].words);
    // Done reads GameTimer itself, which is why 555 is set before the call.
    ASSERT_TRUE(openMultiMessage(m, MultiSeal::Long, kOwn, 42, kMultiDone3));
    EXPECT_EQ(m[4], 1300);
    EXPECT_EQ(m[5], 555);
    EXPECT_EQ(multiHero[0].done, 1);
    // Sending Done also marks the own record, so the own result is there without a message coming
    // back.
    EXPECT_EQ(score(0), 1300);
    const MultiMessage alive = multiAliveMessage(0);
    EXPECT_EQ(out[3].words, std::vector<std::int32_t>(alive.begin(), alive.end()));

    // Below version 3 the same call sends the older form, which the type in word 0 shows because
    // it is never enciphered.
    multiVersion = 2;
    NativeUtils::multiSendActive(1, 0, 0);
    EXPECT_EQ(sent().back().words[0], kMultiActive);
    // TearDown doesn't clear the timer, so the test does it.
    GameTimer = 0;
}

TEST_F(MultiRoomTest, OpeningARoomUsesThePendingInvitationOnce) {
    ASSERT_TRUE(MenuLayer::setInvitationId("room-invite"));
    multiSeed1 = 5;
    NativeUtils::startMultiGame(2, 2);
    // The pending id takes precedence over the arguments: the same (2, 2) opens an invitation game
    // further down, once the id is used up.
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"startInvitationFriend room-invite"}));
    EXPECT_STREQ(MenuLayer::getInvitationId(), "");
    // The largest 32-bit value, so that the first seed to arrive can become the lowest; the 5 set
    // above must not survive from an earlier room.
    EXPECT_EQ(multiSeed1, 0x7FFFFFFF);
    EXPECT_EQ(multiHero[0].plane, 2);
    EXPECT_EQ(multiHero[0].order, 0);
    java().clearCalls();
    NativeUtils::startMultiGame(2, 2);
    NativeUtils::startMultiGame(0, 0);
    NativeUtils::startMultiGame(0, 1);
    // With no id pending this makes no Java call, so five calls leave only four entries in the
    // list below.
    NativeUtils::multiClearInvite();
    NativeUtils::multiCloseRoom();
    EXPECT_EQ(javaCalls(),
              (std::vector<std::string>{"startInvitationGame", "startQuickGame", "startFriendsGame", "JniCloseRoom"}));
    java().clearCalls();
    ASSERT_TRUE(MenuLayer::setInvitationId("x"));
    NativeUtils::multiClearInvite();
    EXPECT_EQ(javaCalls(), (std::vector<std::string>{"JniClearInvite x"}));
    EXPECT_STREQ(MenuLayer::getInvitationId(), "");
}

}  // namespace
