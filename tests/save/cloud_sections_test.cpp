// The save sections as cloud objects: what each combine writes, what each apply
// takes (within the file loaders' bounds), the counter compare and the pulls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/rules/bombs.h"
#include "app/rules/friend_tables.h"
#include "cloud_fixture.h"

namespace {

using testing_support::cloudOps;

// Follows a section through its whole exchange with the cloud. combine writes the object,
// analyzeCoc compares counters and marks bits to push or pull, and a pull checks the answer,
// resets the section, applies the object, adopts the remote counter and clears its bit. The Core
// functions are the apply step alone, which also saves the file but leaves counters and masks as
// they are.
class CloudSectionsTest : public testing_support::CloudFixture {};

// Sorted by byte value, so expected lists must be written in that order too: "count_app" comes
// before "country" because '_' sorts before 'r'.
std::vector<std::string> members(const Json::Value& o) {
    std::vector<std::string> names = o.getMemberNames();
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(CloudSectionsTest, TwoCombinesAddTheirObjectsAndCountersAndClearTheirPushBits) {
    sync()->local(SyncSection::Score) = 4;
    sync()->local(SyncSection::Stroke) = 8;
    // All nine bits are set. The two combines take away 0x001 and 0x002, which leaves 0x1FC, so a
    // combine that cleared a neighbour's bit would show.
    sync()->pushMask = 0x1FF;
    Json::Value out(Json::objectValue);
    out["flag"] = 1;  // the caller's object may hold other members
    sync()->combineScore(out);
    sync()->combineStroke(out);
    EXPECT_EQ(members(out), (std::vector<std::string>{"cocList/score", "cocList/stroke", "flag", "scoreList",
                                                      "strokeList"}));
    EXPECT_EQ(out["cocList/score"], 4);
    EXPECT_EQ(out["cocList/stroke"], 8);
    EXPECT_EQ(sync()->pushMask, 0x1FCu);
}

TEST_F(CloudSectionsTest, EachSectionObjectHoldsItsKeysAndNotTheFileOnlyOnes) {
    fillSections();
    struct Case {
        SyncSection section;
        std::vector<std::string> keys;
    };
    // The lists are compared whole, so a key added to or removed from a cloud object must be
    // changed here as well.
    const Case cases[] = {
        {SyncSection::Score,
         {"area", "country", "infinite_country", "infinite_facebookId", "infinite_facebookLogin", "infinite_fighter",
          "infinite_nick", "infinite_operator", "nick", "scores"}},
        {SyncSection::Stroke, {"strokes"}},
        {SyncSection::Achieve, {"achieves"}},
        {SyncSection::Operate, {"operates"}},
        {SyncSection::Plane, {"decomSlot", "devSlot", "planes", "remodelSlot"}},
        {SyncSection::Item, {"items", "wcouponList", "wmailList"}},
        {SyncSection::Mail, {"mails"}},
        {SyncSection::Option,
         {"button", "buy_luckyPack", "buy_luckyPack2", "buy_starter", "count_app", "country", "daily_check_flag",
          "doubleTap", "first_reward", "free_partner", "join_stroke", "like_facebook", "login_app", "mail_last",
          "mail_new", "music", "musicVolume", "push", "quality", "ranking", "sensitivity", "sound", "soundVolume",
          "twoTap"}},
        {SyncSection::Struct,
         {"acp", "admob_cnt", "agree_on", "alo", "asr", "daily_videoday_cooltime", "difficult", "facebookAgree_on",
          "facebookShared_on", "fbreq", "game_result_luckyPack", "infinite_lastday_utc", "lastday", "lastday_clock",
          "lastday_mail", "lastday_step", "review_first", "review_on", "rewardpt", "todaypt", "totalpt", "tutorial",
          "tutorialArrow", "videoday_cooltime", "videoday_step", "vungle_on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(syncSection(c.section).name);
        EXPECT_EQ(members(parsed(sectionText(c.section))), c.keys);
    }
    const Json::Value item = parsed(sectionText(SyncSection::Item));
    EXPECT_EQ(item["items"].size(), 45u);
    EXPECT_EQ(item["items"][36].asInt64(), 1'700'000'000'000LL);
    EXPECT_EQ(item["wmailList"][1], "w2");
    EXPECT_EQ(parsed(sectionText(SyncSection::Score))["scores"], "3004,1c05");
    // A mail's flag travels under the key "opt"; the 3 is the flag set by fillSections.
    EXPECT_EQ(parsed(sectionText(SyncSection::Mail))["mails"][1]["opt"], 3);
}

TEST_F(CloudSectionsTest, OperatorsGoWithShortKeysAndTheirSkillRuns) {
    fillSections();
    const Json::Value card = parsed(sectionText(SyncSection::Operate))["operates"][0];
    // The list "ms" comes from {-1, 2, -1}: the empty end is cut, but the -1 in front stays,
    // because an element's position tells which skill place it belongs to.
    EXPECT_EQ(compactJson(card), "{\"as\":[5,-1,30,40],\"id\":2005,\"lock\":1,\"lv\":4,\"ms\":[-1,2],\"us\":1}\n");
}

TEST_F(CloudSectionsTest, EmptyListsAreNull) {
    SaveManager* s = store();
    // The lists are emptied by hand, since a reset crew still holds the starter operator. The
    // strokes need no clearing: a new player has no row in state 9, and only those are written.
    s->operatorList.clear();
    s->planeList.clear();
    s->broadcastMailList.clear();
    s->couponList.clear();
    mailInfo.clear();
    EXPECT_TRUE(parsed(sectionText(SyncSection::Operate))["operates"].isNull());
    EXPECT_TRUE(parsed(sectionText(SyncSection::Plane))["planes"].isNull());
    EXPECT_TRUE(parsed(sectionText(SyncSection::Stroke))["strokes"].isNull());
    EXPECT_TRUE(parsed(sectionText(SyncSection::Mail))["mails"].isNull());
    const Json::Value item = parsed(sectionText(SyncSection::Item));
    EXPECT_TRUE(item["wmailList"].isNull());
    EXPECT_TRUE(item["wcouponList"].isNull());
}

TEST_F(CloudSectionsTest, EverySectionComesBackFromItsObjectAndItsFile) {
    fillSections();
    std::string before[kSyncSections];
    Json::Value cloud(Json::objectValue);
    for (int i = 0; i < kSyncSections; ++i) {
        before[i] = sectionText(SyncSection(i));
        (sync()->*cloudOps(SyncSection(i)).combine)(cloud);
    }
    // All sections are reset before the first apply. The check in the next loop therefore also
    // fails if one section's apply has already filled in a later one.
    for (int i = 0; i < kSyncSections; ++i) cloudOps(SyncSection(i)).reset();
    for (int i = 0; i < kSyncSections; ++i) {
        const auto s = SyncSection(i);
        ASSERT_NE(sectionText(s), before[i]) << syncSection(s).name << " was not reset";
        (sync()->*cloudOps(s).apply)(cloud[syncSection(s).cloudKey]);
    }
    // Compared only after the last apply, so an apply that overwrites another section is caught.
    for (int i = 0; i < kSyncSections; ++i) EXPECT_EQ(sectionText(SyncSection(i)), before[i]);
    // No save is called here: each apply has written its own file, and this start must find the
    // same state there.
    restart();
    for (int i = 0; i < kSyncSections; ++i) EXPECT_EQ(sectionText(SyncSection(i)), before[i]) << "from the file";
}

TEST_F(CloudSectionsTest, AppliesMoveNoCounterOrMaskAndSaveWithIncrementZero) {
    // Counters 10 to 18 differ from section to section, so one written to the wrong file shows up.
    for (int i = 0; i < kSyncSections; ++i) sync()->local(SyncSection(i)) = 10 + i;
    sync()->pushMask = 0x011;
    sync()->pullMask = 0x100;
    const auto localBefore = sync()->localCounters;
    for (int i = 0; i < kSyncSections; ++i) {
        const auto s = SyncSection(i);
        (sync()->*cloudOps(s).apply)(Json::Value(Json::objectValue));
        // A section without a counter key has no "coc" in its file. The struct section is such a
        // one, which the last line of this test checks.
        if (syncSection(s).counterKey) {
            EXPECT_EQ(fileJson(s)["coc"], 10 + i) << syncSection(s).name;
        }
    }
    EXPECT_EQ(sync()->localCounters, localBefore);
    EXPECT_EQ(sync()->pushMask, 0x011u);
    EXPECT_EQ(sync()->pullMask, 0x100u);
    EXPECT_FALSE(fileJson(SyncSection::Struct).isMember("coc"));
}

// ---- applies within the loaders' bounds ----

TEST_F(CloudSectionsTest, OptionControlsOutOfRangeBecomeOne) {
    optionInfo.createAuth = 0;
    // 7, -1 and 255 are outside the controls' range and become 1, not the nearest limit, while 3
    // is still inside. mail_last is above 32 bits, so narrowing it anywhere would change the
    // value.
    sync()->analyzeOptionCore(parsed(R"({"button":7,"sensitivity":-1,"doubleTap":3,"twoTap":255,)"
                                     R"("create_auth":1,"mail_last":9000000000,"sound":"0","country":4})"));
    EXPECT_EQ(optionInfo.button, 1);
    EXPECT_EQ(optionInfo.sensitivity, 1);
    EXPECT_EQ(optionInfo.doubleTap, 3);
    EXPECT_EQ(optionInfo.twoTap, 1);
    EXPECT_EQ(optionInfo.createAuth, 0) << "not a cloud key";
    EXPECT_EQ(optionInfo.mailLast, 9'000'000'000LL);
    EXPECT_EQ(optionInfo.sound, 1) << "a text is skipped";
    EXPECT_EQ(optionInfo.country, 4);
    EXPECT_EQ(fileJson(SyncSection::Option)["button"], 1);
}

TEST_F(CloudSectionsTest, CloudPlanesKeepTheirIndexWhileThePlaneFileRenumbers) {
    store()->initPlaneInfo();
    sync()->analyzePlaneCore(parsed(R"({"planes":[{"id":3,"index":5,"used":1},{"id":4,"index":2}],)"
                                    R"("devSlot":[1,1,1],"decomSlot":[0,"1"]})"));
    ASSERT_EQ(store()->planeList.size(), 2u);
    EXPECT_EQ(store()->planeList[0]->index, 5);
    EXPECT_EQ(store()->planeList[1]->index, 2);
    EXPECT_EQ(store()->slotOpen, (std::array<std::int8_t, 9>{1, 1, 1, 1, 0, 0, 0, 0, 0}));
    // The apply saved the planes with indexes 5 and 2. Loading that file numbers them by position
    // instead, which gives 0 and 1.
    restart();
    ASSERT_EQ(store()->planeList.size(), 2u);
    EXPECT_EQ(store()->planeList[0]->index, 0);
    EXPECT_EQ(store()->planeList[1]->index, 1);
}

TEST_F(CloudSectionsTest, CrewOutsideTheTablesIsDroppedOrBroughtIntoRange) {
    store()->initOperatorInfo();
    // Id 777 is in no table, so the whole entry goes, as do the elements 5 and null. For 2005 the
    // level 50 is lowered to 10, and the skills 999, -5, 60 and the text "2" each become -1 in
    // their own place, so the valid 3 stays third. The fourth element of "ms" has no place to go
    // to. For 1001 the level given as text leaves 1, and the mark 36 is kept.
    sync()->analyzeOperateCore(parsed(R"({"operates":[{"id":777,"lv":3},)"
                                      R"({"id":2005,"lv":50,"us":7,"lock":1,"as":[999,-5,3],"ms":[1,60,"2",7]},)"
                                      R"({"id":1001,"lv":"3","us":36},5,null]})"));
    ASSERT_EQ(store()->operatorList.size(), 2u);
    const OperatorInfo& a = *store()->operatorList[0];
    EXPECT_EQ(a.id, 2005);
    EXPECT_EQ(a.level, 10);
    EXPECT_EQ(a.use, kUseNone) << "a mark no slot knows";
    EXPECT_EQ(a.lock, 1);
    EXPECT_EQ(a.askill, (std::array<std::int16_t, 4>{-1, -1, 3, -1}));
    EXPECT_EQ(a.mskill, (std::array<std::int16_t, 3>{1, -1, -1}));
    const OperatorInfo& b = *store()->operatorList[1];
    EXPECT_EQ(b.level, 1);
    EXPECT_EQ(b.use, 36);

    store()->initOperatorInfo();
    // A null list does not leave the player without a crew: the starter operator is there
    // afterwards.
    sync()->analyzeOperateCore(parsed(R"({"operates":null})"));
    ASSERT_EQ(store()->operatorList.size(), 1u);
    EXPECT_EQ(store()->operatorList[0]->id, kOperatorStarterId);

    store()->initPlaneInfo();
    // Only id 25 is in the table. Its unknown mark 60 becomes kUseCockpit, whereas an operator
    // with an unknown mark gets kUseNone.
    sync()->analyzePlaneCore(parsed(R"({"planes":[{"id":99},{"id":25,"level":30,"used":60},{"id":-1}]})"));
    ASSERT_EQ(store()->planeList.size(), 1u);
    EXPECT_EQ(store()->planeList[0]->id, 25);
    EXPECT_EQ(store()->planeList[0]->level, 10);
    EXPECT_EQ(store()->planeList[0]->use, kUseCockpit);
}

TEST_F(CloudSectionsTest, ScoreTextsAreCutAndTheStagesRebuiltFromTheScores) {
    using namespace score_info;
    store()->initScoreInfo();
    const std::string longName(250, 'n');
    // The names are cut so that the closing zero still fits: 7 letters and 199 letters are kept.
    // The stage numbers 90 and 80 in the text are not taken over; the three score words give 2 and
    // 3. The text "2" in the area list leaves 0 at its own index, and the 3 after it stays in
    // place.
    sync()->analyzeScoreCore(parsed(R"({"nick":"ABCDEFGHIJ","infinite_nick":")" + longName +
                                    R"(","scores":"3001,3002,1003","cur_stage":90,"lim_stage":80,"max_stage":4,)"
                                    R"("area":[1,"2",3],"infinite_facebookId":12345678901234})"));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(scoreInfo) + kNickByte), "ABCDEFG");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(scoreInfo) + kInfiniteNickByte), longName.substr(0, 199));
    EXPECT_EQ(scoreInfo[kLimStage], 2);
    EXPECT_EQ(scoreInfo[kCurStage], 3);
    EXPECT_EQ(scoreInfo[kArea], 1);
    EXPECT_EQ(scoreInfo[kArea + 1], 0);
    EXPECT_EQ(scoreInfo[kArea + 2], 3);
    EXPECT_EQ(written("score.bin")["infinite_facebookId"].asInt64(), 12345678901234LL);

    // More words than the record holds: the stages stay inside the words.
    store()->initScoreInfo();
    std::string many;
    // Makes the words 3100 to 3108 in turn, twenty more than the stage count in the record.
    for (int i = 0; i < scoreInfo[kMaxStage] + 20; ++i) many += (i ? ",3" : "3") + std::to_string(100 + i % 9);
    sync()->analyzeScoreCore(parsed(R"({"scores":")" + many + "\"}"));
    EXPECT_LE(scoreInfo[kLimStage], scoreInfo[kMaxStage] - 1);
    EXPECT_LE(scoreInfo[kCurStage], scoreInfo[kLimStage] + 1);
    EXPECT_GE(scoreInfo[kCurStage], 0);
}

TEST_F(CloudSectionsTest, ItemsTakeTheWidthOfTheirCounterAndAppendTheTexts) {
    store()->initItemInfo();
    // An entry already present shows that the apply appends texts and does not replace the list.
    store()->broadcastMailList = {"old"};
    itemCheck[kFirstPreStageItem] = 1;
    Json::Value section = parsed(R"({"wmailList":["w",3,"x"],"wcouponList":"c","checkList":[0,0,0]})");
    // A reference into section, so the appends below fill the object that is passed to the apply.
    Json::Value& items = section["items"] = Json::Value(Json::arrayValue);
    // Fifty elements for 45 counters; the last five must be ignored.
    for (int i = 0; i < 50; ++i) items.append(0);
    items[0] = 500;
    // 2^40 does not fit a 32-bit counter and is refused, not cut. Element 34 has the same size
    // with a minus sign and is taken, because that counter is 64 bits wide.
    items[1] = Json::Int64(1) << 40;
    items[2] = 70;
    items[34] = -(Json::Int64(1) << 40);
    items[35] = "9";
    sync()->analyzeItemCore(section);
    EXPECT_EQ(getNMS(itemInfo[kItemWings]), 500);
    EXPECT_EQ(getNMS(itemInfo[kItemGold]), 0) << "past 32 bits: the reset value stays";
    EXPECT_EQ(getNMS64(itemInfo[34]), -1'099'511'627'776LL);
    EXPECT_EQ(getNMS64(itemInfo[35]), 0);
    // The shown amounts follow the applied counters: 500 wings from element 0 and 70 rubies from
    // element 2.
    EXPECT_EQ(userInfo[kUserShownWings], 500);
    EXPECT_EQ(userInfo[kUserShownRubies], 70);
    EXPECT_EQ(store()->broadcastMailList, (std::vector<std::string>{"old", "w", "x"}));
    EXPECT_TRUE(store()->couponList.empty());
    EXPECT_EQ(itemCheck[kFirstPreStageItem], 1) << "the switches are not a cloud key";
}

TEST_F(CloudSectionsTest, ProfileStrokeAndAchievementElementsOfTheRightType) {
    std::string tutorial;
    // Five more than the twenty tutorial places, userInfo[23] to userInfo[42]. The arrows start at
    // 43, so an uncut list would run on into them.
    for (int k = 0; k < 25; ++k) tutorial += (k ? ",1" : "1");
    store()->initDataStruct();
    sync()->analyzeStructCore(parsed(R"({"fbreq":1,"tutorial":[)" + tutorial +
                                     R"(],"tutorialArrow":[1,1],"totalpt":"5","difficult":1,"fbfriends":[7,1]})"));
    EXPECT_FALSE(store()->fbreq) << "only a boolean";
    for (int k = 0; k < 20; ++k) EXPECT_EQ(userInfo[23 + k], 1) << k;
    EXPECT_EQ(userInfo[43], 1);
    EXPECT_EQ(userInfo[44], 1);
    // This 0 also proves the cut of the long list: its element 22 would land at 23 + 22 = 45.
    EXPECT_EQ(userInfo[45], 0) << "a shorter list leaves the reset values";
    EXPECT_EQ(userInfo[17], 1);
    EXPECT_EQ(fbFriendCnt, 0) << "the friends' marks are not a cloud key";

    store()->initStrokeInfo();
    // Only [1,4], which is row 3, and [2,1,9], which is row 10 with its third element ignored,
    // name a row. The repeated [1,4] changes nothing, and the short entry, the one with a text and
    // the one outside the table are skipped.
    sync()->analyzeStrokeCore(parsed(R"({"strokes":[[1,4],[2,1,9],[1],["1",2],[99,99],[1,4]]})"));
    std::vector<int> taken;
    for (int i = 0; i < strokeCount; ++i)
        if (strokeData[i].state == 9) taken.push_back(i);
    EXPECT_EQ(taken, (std::vector<int>{3, 10}));

    store()->initAchievementsInfo();
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += (i ? "," : "") + std::to_string(i == 1 ? 0 : 100 + i);
    sync()->analyzeAchieveCore(parsed(R"({"achieves":[)" + thirty + "]}"));
    EXPECT_EQ(achievements[0], 100);
    EXPECT_EQ(achievements[23], 123);
    EXPECT_EQ(written("achievements.bin")["achievements"].size(), std::size_t(kAchievementCounters));
}

TEST_F(CloudSectionsTest, ACrewPullLeavesNoFilteredEntryPointingAtTheOldRecords) {
    SaveManager* s = store();
    // The filter lists hold plain pointers to records that the main lists own. A pull destroys
    // those records in its reset, so the filter lists must be emptied with them or they would
    // point at freed memory.
    for (const auto& c : s->operatorList) s->operatorFilterList.push_back(c.get());
    for (const auto& p : s->planeList) s->planeFilterList.push_back(p.get());
    sync()->analyzeOperate(R"({"operates":[{"id":2005,"us":1}]})");
    sync()->analyzePlane(R"({"planes":[{"id":12,"used":1}]})");
    EXPECT_TRUE(s->operatorFilterList.empty());
    EXPECT_TRUE(s->planeFilterList.empty());
    EXPECT_EQ(s->operatorList[0]->id, 2005);
    EXPECT_EQ(s->planeList[0]->id, 12);
}

// ---- compare ----

TEST_F(CloudSectionsTest, TheCompareMarksTheNewerSideOfEachSection) {
    struct Case {
        const char* name;
        std::string text;
        std::uint32_t push;
        std::uint32_t pull;
        int cocUploads;
        int pushUploads;
    };
    // Both sides start at 5, and a section that the text leaves out stays equal. In the first case
    // score 3 is below 5 and sets push bit 0x001, while mail 7 is above 5 and sets pull bit 0x020.
    // Mail and option are not marked for a push when the cloud is behind. Marked pushes go up at
    // once only if nothing has to be pulled, so 0x082 gives one upload and the cases with a pull
    // give none.
    const Case cases[] = {
        {"score behind, mail ahead", R"({"mail":7,"score":3})", 0x001, 0x020, 0, 0},
        {"the cloud's mailbox behind", R"({"mail":3})", 0, 0, 0, 0},
        {"the cloud's options behind", R"({"option":1})", 0, 0, 0, 0},
        {"plane ahead", R"({"plane":9})", 0, 0x080, 0, 0},
        {"struct ahead, item behind", R"({"struct":6,"item":4})", 0x010, 0x100, 0, 0},
        {"only behind: pushed", R"({"stroke":2,"plane":1})", 0x082, 0, 0, 1},
        {"wrong types are no counters", R"({"mail":"7","score":1.5,"plane":true})", 0, 0, 0, 0},
        {"unreadable: as they were", "{\"mail\":", 0, 0, 0, 0},
        {"empty: the counters go up first", "", 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled again for each case, because a compare overwrites the remote counters that its
        // text names.
        sync()->localCounters.fill(5);
        sync()->remoteCounters.fill(5);
        sync()->pushMask = sync()->pullMask = 0;
        platform::clearLog();
        platform::jni::Bridge::instance().clearCalls();
        sync()->analyzeCoc(c.text);
        EXPECT_EQ(sync()->pushMask, c.push);
        EXPECT_EQ(sync()->pullMask, c.pull);
        EXPECT_EQ(cloudCalls("writeSyncCoc"), c.cocUploads);
        EXPECT_EQ(cloudCalls("writeSyncUsers 1131"), c.pushUploads);
        // The compare only marks. A local counter takes the cloud's value later, when that
        // section's pull succeeds.
        EXPECT_EQ(sync()->localCounters, (std::array<std::int32_t, kSyncSections>{5, 5, 5, 5, 5, 5, 5, 5, 5}));
    }
}

TEST_F(CloudSectionsTest, AnEmptyCompareGoesOnWithTheRemoteCountersItHas) {
    sync()->localCounters.fill(5);
    sync()->remoteCounters.fill(0);
    sync()->analyzeCoc("");
    // All nine sections are behind: 0x1FF without mail, 0x020, and option, 0x040, is 0x19F.
    EXPECT_EQ(sync()->pushMask, 0x19Fu) << "every section but mail and option";
    EXPECT_EQ(sync()->pullMask, 0u);
    EXPECT_EQ(cloudCalls("writeSyncCoc"), 1);
    EXPECT_EQ(cloudCalls("writeSyncUsers 1131"), 1);
}

// ---- pulls ----

TEST_F(CloudSectionsTest, ABadPullAnswerChangesNothingAndKeepsItsBit) {
    fillSections();
    // Puts the filled state into the files first, so each file can be compared byte by byte after
    // the bad answers.
    for (int i = 0; i < kSyncSections; ++i) ASSERT_TRUE(cloudOps(SyncSection(i)).save(0));
    for (int i = 0; i < kSyncSections; ++i) {
        const auto s = SyncSection(i);
        SCOPED_TRACE(syncSection(s).name);
        const std::string before = sectionText(s);
        const platform::Bytes file = bytesOf(cloudOps(s).file);
        // Three of these are valid JSON but not an object, so an answer has to be more than
        // readable to be accepted.
        for (const char* text : {"", "{", "[1,2]", "7", "\"x\"", "nonsense"}) {
            SCOPED_TRACE(text);
            sync()->pullMask = syncSection(s).bit;
            // 40 against 3 makes a wrongly adopted counter visible in the check of local(s) below.
            sync()->remote(s) = 40;
            sync()->local(s) = 3;
            platform::clearLog();
            (sync()->*cloudOps(s).pull)(text);
            EXPECT_EQ(sectionText(s), before);
            EXPECT_EQ(bytesOf(cloudOps(s).file), file);
            EXPECT_EQ(sync()->pullMask, syncSection(s).bit);
            EXPECT_EQ(sync()->local(s), 3);
            EXPECT_EQ(cloudCalls("resultReadSyncUsers"), 0);
        }
    }
}

TEST_F(CloudSectionsTest, APullResetsAppliesAdoptsTheCounterAndTheLastOneReports) {
    fillSections();
    sync()->remote(SyncSection::Mail) = 12;
    sync()->remote(SyncSection::Option) = 30;
    sync()->local(SyncSection::Option) = 2;
    // Two pulls are open, mail and option. The end may be reported only when the second bit is
    // cleared.
    sync()->pullMask = 0x020 | 0x040;

    sync()->analyzeMail(R"({"mails":[{"type":2,"id":5,"msg":7,"cnt":30,"time":1,"sender":"s"}]})");
    ASSERT_EQ(mailInfo.size(), 1u) << "the mailbox was reset before the apply";
    EXPECT_EQ(mailInfo[0]->cnt, 30);
    EXPECT_EQ(sync()->local(SyncSection::Mail), 12);
    EXPECT_EQ(sync()->pullMask, 0x040u);
    EXPECT_EQ(cloudCalls("resultReadSyncUsers"), 0);
    // The apply saves before the counter is adopted, so the file still holds 0 while memory
    // already holds 12.
    EXPECT_EQ(written("mail.bin")["coc"], 0) << "saved with increment 0 on the old counter";

    sync()->analyzeOption(R"({"sound":0})");
    EXPECT_EQ(optionInfo.sound, 0);
    EXPECT_EQ(optionInfo.button, OptionInfo{}.button) << "reset first";
    EXPECT_EQ(sync()->local(SyncSection::Option), 30);
    EXPECT_EQ(sync()->pullMask, 0u);
    EXPECT_EQ(cloudCalls("resultReadSyncUsers"), 1);

    // A pull that no compare asked for is complete by itself; the friends' pull does nothing.
    sync()->analyzeScoreFriend(R"({"scores":"3001"})");
    // With no bit set the mask is empty after this pull too, so it reports again. The count goes
    // from 1 to 2, not 3, because the friends' pull before it reports nothing.
    sync()->analyzeAchieve(R"({"achieves":[4]})");
    EXPECT_EQ(achievements[0], 4);
    EXPECT_EQ(cloudCalls("resultReadSyncUsers"), 2);
}

}  // namespace
