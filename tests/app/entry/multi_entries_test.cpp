// The room's native entries called from a Java thread: nothing changes before
// the next frame (the room state alone is stored at once), arrays that are
// not nine words are dropped, texts are cut to their fields, and the
// invitation entries keep, ask about and forget the pending invitation.
#include "app/entry/multi_entries.h"

#include <gtest/gtest.h>

#include <thread>

#include "app/callbacks_fixture.h"
#include "app/cipher/uses.h"
#include "app/core/multi_hero.h"
#include "app/core/multi_mode.h"
#include "app/core/multi_room.h"
#include "platform/base/handover.h"

namespace {

namespace N = com::zembrel::utils::NativeUtils;

class MultiEntriesTest : public testing_support::CallbacksFixture {
  protected:
    // The room starts with "me" in slot 0 and slot 1 free. JniSendData must be defined so that the
    // bridge can count the sends. The invitation and the room state are global, so they are
    // cleared here as well as in TearDown.
    void SetUp() override {
        CallbacksFixture::SetUp();
        init_seed_multikey();
        java().define(platform::jni::kActivityClass, "JniSendData", "(I[I)V");
        multi::startRoom(0, 0);
        multi::initPlayer("me", "Me");
        MenuLayer::clearInvitationId();
        multiStateNew = 0;
    }
    void TearDown() override {
        MenuLayer::clearInvitationId();
        multiStateNew = 0;
        resetMultiKey();
        CallbacksFixture::TearDown();
    }
    // The thread is joined before returning, so entries may capture locals by reference, and
    // whatever changes later comes from a frame.
    template <class F>
    static void fromJava(F entry) {
        std::thread java(entry);
        java.join();
    }
    // Builds the nine words a peer would send. The message is sealed with the sender's id, so that
    // id must agree with the one the receiver uses.
    static std::vector<std::int32_t> randomFrom(const char* id, std::int32_t seed) {
        MultiMessage m = multiRandomMessage(seed, 0);
        sealMultiMessage(m, id, 0);
        return {m.begin(), m.end()};
    }
};

TEST_F(MultiEntriesTest, EntriesFromAJavaThreadActAtTheNextFrame) {
    const std::vector<std::int32_t> join = randomFrom("peer", 3);
    fromJava([&] {
        N::multiInitPlayer("me-again", "Me");
        N::multiRecvRandom("peer", "Peer", join);
        N::multiSendRandom(2, 1, 0);
        N::nativeMultiState(12, 4);
    });
    EXPECT_EQ(multiStateNew.load(), 12) << "the room state is stored at once";
    EXPECT_STREQ(multiHero[0].id, "me");
    // An order of -1 marks the slot as still free.
    EXPECT_EQ(multiHero[1].order, -1);
    EXPECT_EQ(java().callCount("JniSendData"), 0u);
    frame();
    EXPECT_STREQ(multiHero[0].id, "me-again");
    EXPECT_STREQ(multiHero[1].id, "peer");
    EXPECT_STREQ(multiHero[1].name, "Peer");
    // Of the four calls, just one leads to a send, and that happens in the frame.
    EXPECT_EQ(java().callCount("JniSendData"), 1u);
    EXPECT_EQ(multiSeed1, 1);
}

TEST_F(MultiEntriesTest, ArraysThatAreNotNineWordsAndLongTextsAreCut) {
    std::vector<std::int32_t> eight = randomFrom("peer", 3);
    // Eight words is one too few; the empty array below is the other extreme.
    eight.pop_back();
    N::multiRecvRandom("peer", "Peer", eight);
    N::multiRecvBegin("peer", "Peer", {});
    EXPECT_EQ(platform::HandoverQueue::instance().pending(), 0u) << "dropped before any step";

    const std::string longId(50, 'i'), longName(150, 'n');
    // The seal uses the first 39 characters, the form in which the id is kept, and not all 50. The
    // name of 150 characters is kept as 111.
    N::multiRecvRandom(longId, longName, randomFrom(longId.substr(0, 39).c_str(), 3));
    frame();
    EXPECT_EQ(std::string(multiHero[1].id), longId.substr(0, 39));
    EXPECT_EQ(std::string(multiHero[1].name), longName.substr(0, 111));
}

TEST_F(MultiEntriesTest, InvitationsAreKeptWholeAskedAboutAndForgotten) {
    runMap();
    // At 40 bytes this id is one over the limit. Unlike the room texts it is not shortened, since
    // a cut id would no longer equal the real one.
    N::multiInvitationReceived("A very long inviter name here", std::string(40, 'x'));
    frame();
    EXPECT_STREQ(MenuLayer::getInvitationId(), "") << "an id over 39 bytes is refused whole";

    N::multiInvitationReceived("Inviter", "room-1");
    frame();
    EXPECT_STREQ(MenuLayer::getInvitationId(), "room-1");
    EXPECT_STREQ(MenuLayer::invitationAlias, "Inviter");
    EXPECT_GT(map->getNumberOfRunningActions(), 0u) << "the question comes after a delay";

    // A removal counts only if its id equals the pending one: "room-2" leaves "room-1" in place.
    N::multiInvitationRemoved("room-2");
    frame();
    EXPECT_STREQ(MenuLayer::getInvitationId(), "room-1");
    N::multiInvitationRemoved("room-1");
    frame();
    EXPECT_STREQ(MenuLayer::getInvitationId(), "");

    N::multiInvitationStarted("Other", "room-3");
    frame();
    EXPECT_STREQ(MenuLayer::getInvitationId(), "room-3");
    // Neither the accepted ids nor the refused one, found by its run of x, may appear in the log.
    for (const auto& line : platform::logLines()) {
        EXPECT_EQ(line.text.find("room-"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("xxxx"), std::string::npos) << line.text;
    }
}

}  // namespace
