// The account transfer as the online services compose it from the section
// operations (the download applies a transfer copy, the upload's success
// empties the device), and each apply's save under the fault harness.
#include <gtest/gtest.h>

#include <string>

#include "cloud_fixture.h"
#include "support/save_faults.h"

namespace {

using testing_support::cloudOps;

constexpr SyncSection kEmptiedInOrder[] = {SyncSection::Score,   SyncSection::Stroke, SyncSection::Achieve,
                                           SyncSection::Operate, SyncSection::Plane,  SyncSection::Item,
                                           SyncSection::Mail,    SyncSection::Option};

class CloudTransferTest : public testing_support::CloudFixture {
protected:
    // Every section reset, the copy's counters adopted, then each section
    // applied from its object or, when the copy has none, saved as reset.
    static void download(const Json::Value& copy) { sync()->applyTransfer(copy); }
    // Each section reset and saved with minus its counter, the starting crew
    // given back in memory, the profile reset and saved, every counter cleared.
    static void emptyDevice() { sync()->emptyAfterTransfer(); }
};

TEST_F(CloudTransferTest, ADownloadWithoutAMailboxLeavesItEmptyAndWritesNull) {
    fillSections();
    Json::Value copy(Json::objectValue);
    sync()->combineScore(copy);
    sync()->combineCocAll(copy);
    download(copy);
    EXPECT_TRUE(mailInfo.empty());
    const Json::Value mail = written("mail.bin");
    ASSERT_TRUE(mail.isMember("mailList"));
    EXPECT_TRUE(mail["mailList"].isNull());
    EXPECT_EQ(parsed(sectionText(SyncSection::Score))["nick"], "Pilot") << "the section it held was applied";
}

TEST_F(CloudTransferTest, TheCopysCountersReachTheFiles) {
    Json::Value copy = parsed(R"({"cocList":{"item":9,"mail":"3","plane":4}})");
    sync()->combineItem(copy);
    sync()->local(SyncSection::Mail) = 2;
    download(copy);
    EXPECT_EQ(written("item.bin")["coc"], 9);
    EXPECT_EQ(written("plane.bin")["coc"], 4) << "a missing section is saved as reset with the adopted counter";
    EXPECT_EQ(written("mail.bin")["coc"], 2) << "a text is no counter";
    restart();
    EXPECT_EQ(sync()->local(SyncSection::Item), 9);
}

TEST_F(CloudTransferTest, EmptyingTheDeviceLeavesANewPlayersFilesAndNoCounters) {
    std::string fresh[kSyncSections];
    for (int i = 0; i < kSyncSections; ++i) fresh[i] = sectionText(SyncSection(i));

    fillSections();
    for (int i = 0; i < kSyncSections; ++i) {
        sync()->local(SyncSection(i)) = 20 + i;
        ASSERT_TRUE(cloudOps(SyncSection(i)).save(1));
    }
    sync()->pushMask = 0x1FF;
    sync()->pullMask = 0x003;
    sync()->remoteCounters.fill(8);
    sync()->failureShown = true;
    emptyDevice();

    for (SyncSection s : kEmptiedInOrder) EXPECT_EQ(fileJson(s)["coc"], 0) << syncSection(s).name;
    EXPECT_TRUE(written("operator.bin")["operatorList"].isNull());
    EXPECT_TRUE(written("plane.bin")["planeList"].isNull());
    ASSERT_EQ(store()->operatorList.size(), 1u);
    EXPECT_EQ(store()->operatorList[0]->id, kOperatorStarterId);
    ASSERT_EQ(store()->planeList.size(), 1u);
    EXPECT_EQ(store()->planeList[0]->id, 0);
    EXPECT_FALSE(written("data3.bin").isMember("coc"));
    EXPECT_EQ(sync()->localCounters, (std::array<std::int32_t, kSyncSections>{}));
    EXPECT_EQ(sync()->remoteCounters, (std::array<std::int32_t, kSyncSections>{}));
    EXPECT_EQ(sync()->pushMask, 0u);
    EXPECT_EQ(sync()->pullMask, 0u);
    EXPECT_FALSE(sync()->failureShown);

    // The next start finds in the seven game sections what a new player's
    // start finds (the option reset keeps the last mail time by design).
    restart();
    for (SyncSection s : kEmptiedInOrder) {
        if (s == SyncSection::Option) continue;
        EXPECT_EQ(sectionText(s), fresh[int(s)]) << syncSection(s).name;
    }
    EXPECT_EQ(sync()->localCounters, (std::array<std::int32_t, kSyncSections>{}));
}

// ---- every apply's save under the fault harness ----

class CloudApplyFaults : public testing_support::CloudFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CloudApplyFaults, TheSaveOfAnAppliedSectionSurvivesFaults) {
    const auto s = SyncSection(GetParam());
    const testing_support::CloudSectionOps& ops = cloudOps(s);
    // The cloud copy is the filled player; the files hold a new player's.
    fillSections();
    Json::Value copy(Json::objectValue);
    (sync()->*ops.combine)(copy);
    const Json::Value object = copy[syncSection(s).cloudKey];
    restart();
    ASSERT_TRUE(ops.save(0));
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [s, object] {
            cloudOps(s).reset();
            return (SyncManager::In()->*cloudOps(s).apply)(object);
        },
        [s] {
            restart();
            return sectionText(s);
        },
        {},
    }));
}

INSTANTIATE_TEST_SUITE_P(Sections, CloudApplyFaults, ::testing::Range(0, kSyncSections),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(syncSection(SyncSection(info.param)).name);
                         });

}  // namespace
