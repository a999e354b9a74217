// "score.bin" and the stage score string.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/core/records.h"
#include "progress_fixture.h"
#include "save/score_info.h"
#include "save/sync_manager.h"
#include "support/save_faults.h"

namespace {

using namespace score_info;

// Exercises "score.bin" and the compact stage string stored in it under "scores". Each stage has
// one 32-bit word in scoreInfo, built here from a 24-bit score, four extra bits and two bits each
// for normal and hard stars. The string loader fills these words and works out the stage progress
// from them, and the file loader then applies and bounds the progress keys. The number of words is
// itself part of the record: a file can raise it, resets keep it, and InitUserInfo brings it back
// to 105.
constexpr std::uint32_t word(std::uint32_t score, std::uint32_t normal, std::uint32_t hard = 0, std::uint32_t extra = 0) {
    return (hard << 30) | (normal << 28) | (extra << 24) | score;
}

class ScoreFileTest : public testing_support::ProgressFixture {
protected:
    // The cells are signed; the cast lets words with the top bit set, such as those with hard
    // stars 2 or 3, compare equal to the unsigned expectations.
    static std::vector<std::uint32_t> words(int n) {
        std::vector<std::uint32_t> out;
        for (int i = 0; i < n; ++i) out.push_back(std::uint32_t(scoreInfo[kScoreWordBase + i]));
        return out;
    }
    static void setWords(const std::vector<std::uint32_t>& w) {
        for (std::size_t i = 0; i < w.size(); ++i) scoreInfo[kScoreWordBase + int(i)] = std::int32_t(w[i]);
    }
    // Names are stored as bytes inside the integer array, so they are found by byte offset and
    // read up to their zero byte.
    static std::string nick() { return reinterpret_cast<const char*>(scoreInfo) + kNickByte; }
    static std::string infiniteNick() { return reinterpret_cast<const char*>(scoreInfo) + kInfiniteNickByte; }
    void putScore(const std::string& json) const { putFile("score.bin", json, 1); }
};

TEST_F(ScoreFileTest, TheScoreStringCarriesTheStageWords) {
    // A word is written as its score in hex, one digit for extra, then one for the stars, hard * 4
    // + normal. So a, 0x200004D2, becomes 4d2, 0, 2 and gives "4d202". For big the star digit is 3
    // * 4 + 3 = f, which gives "ffffffaf".
    const std::uint32_t a = word(1234, 2), big = word(0xFFFFFF, 3, 3, 0xA), plain = word(500, 0), starred = word(77, 1);
    struct Case {
        const char* name;
        std::vector<std::uint32_t> words;  // with "max_stage" 4
        const char* text;
        int lim, cur;  // after reading the text back onto zero words
    };
    // Zero words at the end are left out, but a zero between others is written to keep later
    // stages in position. The limit is the index of the last word with stars and the current stage
    // is one more: a score of 500 without stars moves neither.
    const Case cases[] = {
        {"score 1234, normal stars 2", {a, 0, 0, 0}, "4d202", 0, 1},
        {"a best score of 24 bits", {big, 0, 0, 0}, "ffffffaf", 0, 1},
        {"the next stage open", {a, starred, 0, 0}, "4d202,4d01", 1, 2},
        {"the last word without stars", {a, plain, 0, 0}, "4d202,1f400", 0, 1},
        {"all words 0", {0, 0, 0, 0}, "0", -1, 0},
        {"a gap is written", {a, 0, 0, starred}, "4d202,0,0,4d01", 3, 4},
    };
    SaveManager* s = restart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scoreInfo[kMaxStage] = 4;
        setWords(c.words);
        EXPECT_EQ(s->saveScoreString(), c.text);
        // Zeroed first, so the words compared below can come only from the text.
        setWords({0, 0, 0, 0});
        s->loadScoreString(c.text);
        EXPECT_EQ(words(4), c.words);
        EXPECT_EQ(scoreInfo[kLimStage], c.lim);
        EXPECT_EQ(scoreInfo[kCurStage], c.cur);
    }
}

TEST_F(ScoreFileTest, ReadingAScoreStringStopsAtItsFirstBadPiece) {
    const std::uint32_t a = word(1234, 2), big = word(0xFFFFFF, 3, 3, 0xA), old = word(9, 3);
    struct Case {
        const char* text;
        std::vector<std::uint32_t> words;  // over words that all hold old
        int lim, cur;
    };
    // Pieces before the bad one are kept. If the first piece is already unreadable, or the text is
    // empty, the words and the current stage stay as they are but the limit becomes 0. A piece may
    // have up to 16 hex digits, of which the low 32 bits count; 17 digits are refused. Upper case
    // and a comma at the end are accepted.
    const Case cases[] = {
        // The 16-digit form of a word written as a signed 64-bit number.
        {"ffffffffffffffaf,4d202", {big, a, old, old}, 1, 2},
        {"4d202,,4d202", {a, old, old, old}, 0, 1},
        {"4d202,x1", {a, old, old, old}, 0, 1},
        {"4D202,4d202,", {a, a, old, old}, 1, 2},
        {"1ffffffffffffffaf,4d202", {old, old, old, old}, 0, 7},
        {"", {old, old, old, old}, 0, 7},
        // Never more words than the record holds.
        {"4d202,4d202,4d202,4d202,4d202,4d202", {a, a, a, a}, 3, 4},
    };
    SaveManager* s = restart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scoreInfo[kMaxStage] = 4;
        setWords({old, old, old, old, old});
        // The 5 and 7 are markers that show which of the two fields a failed read still changes.
        scoreInfo[kLimStage] = 5;
        scoreInfo[kCurStage] = 7;
        s->loadScoreString(c.text);
        EXPECT_EQ(words(4), c.words);
        EXPECT_EQ(std::uint32_t(scoreInfo[kScoreWordBase + 4]), old) << "past max_stage";
        // The limit follows from the pieces read, not from the record: after two pieces it is 1,
        // although words 2 and 3 still hold stars.
        EXPECT_EQ(scoreInfo[kLimStage], c.lim);
        EXPECT_EQ(scoreInfo[kCurStage], c.cur);
    }
}

TEST_F(ScoreFileTest, TheLoadBoundsTheStageProgress) {
    struct Case {
        const char* file;
        int lim, cur;
    };
    // With 105 words the limit stays within -1 to 104, and the current stage within 0 to limit +
    // 1. So limit 3 cuts stage 9 to 4, and 5000 with 5001 become 104 and 105. In the sixth case
    // the string "3" is not taken, so the limit stays -1 and even stage 2 falls to 0.
    const Case cases[] = {
        {R"({"lim_stage":3,"cur_stage":9})", 3, 4},
        {R"({"lim_stage":3,"cur_stage":2})", 3, 2},
        {R"({"lim_stage":5000,"cur_stage":5001})", 104, 105},
        {R"({"lim_stage":-7,"cur_stage":-3})", -1, 0},
        {R"({"lim_stage":104,"cur_stage":105})", 104, 105},
        {R"({"lim_stage":"3","cur_stage":2})", -1, 0},
        // The string sets both; "cur_stage" after it, still bounded.
        {R"({"scores":"4d202,4d01","cur_stage":0})", 1, 0},
        {R"({"scores":"4d202,4d01","cur_stage":30})", 1, 2},
    };
    for (const Case& c : cases) {
        putScore(c.file);
        restart();
        EXPECT_EQ(scoreInfo[kLimStage], c.lim) << c.file;
        EXPECT_EQ(scoreInfo[kCurStage], c.cur) << c.file;
    }
}

TEST_F(ScoreFileTest, AFileMayRaiseTheStageCount) {
    struct Case {
        const char* maxStage;
        int words;
    };
    // The count can only grow: 90 leaves 105 words. 1999 is accepted and 2000 is not, and a number
    // in quotes is ignored.
    const Case cases[] = {{"120", 120}, {"90", 105}, {"106", 106}, {"1999", 1999}, {"2000", 105}, {"\"300\"", 105}};
    for (const Case& c : cases) {
        // A raised count survives a restart, so without this the next case would start from the
        // larger record.
        InitUserInfo();  // back to 105 words
        putScore(std::string(R"({"max_stage":)") + c.maxStage + R"(,"lim_stage":2,"nick":"Ace"})");
        restart();
        EXPECT_EQ(scoreInfo[kMaxStage], c.words) << c.maxStage;
        EXPECT_EQ(scoreInfoCells(), kScoreWordBase + c.words + 2) << c.maxStage;
        EXPECT_EQ(scoreInfo[kLimStage], 2) << "the first entries are kept";
        EXPECT_EQ(nick(), "Ace");
        // The loop goes two cells past the words, up to the end of the record, so the added memory
        // has to be zero there as well.
        for (int i = 0; i < c.words + 2; ++i) ASSERT_EQ(scoreInfo[kScoreWordBase + i], 0) << c.maxStage << " " << i;
    }
    // A grown record takes a string as long as its words.
    std::string scores = "1";
    for (int i = 1; i < 120; ++i) scores += ",1";
    // This works only if the record is grown before the string is read; at 105 words the string
    // would be cut short.
    putScore(R"({"max_stage":120,"scores":")" + scores + "\"}");
    SaveManager* s = restart();
    EXPECT_EQ(scoreInfo[kLimStage], 119);
    EXPECT_EQ(scoreInfo[kCurStage], 120);
    EXPECT_EQ(scoreInfo[kScoreWordBase + 119], 1 << 28);
    EXPECT_EQ(s->saveScoreString(), scores);
}

TEST_F(ScoreFileTest, TheRankingProfileIsTakenWhenOfItsType) {
    putScore(R"({"nick":"TenLetters","country":1234,"area":[1,"x",3,4,5,6,7,8],
                 "infinite_nick":"Duelist","infinite_country":82,"infinite_facebookLogin":257,
                 "infinite_facebookId":9007199254740993,"infinite_operator":[5,null,7],
                 "infinite_fighter":"none","coc":12})");
    restart();
    // The short name holds seven characters, so "TenLetters" loses its last three.
    EXPECT_EQ(nick(), "TenLett");
    EXPECT_EQ(scoreInfo[kCountry], 1234);
    // Elements are matched by position: "x" leaves area 1 at 0, and the eighth number has no area
    // to go to.
    EXPECT_EQ(std::vector<std::int32_t>(scoreInfo + kArea, scoreInfo + kArea + kAreas),
              (std::vector<std::int32_t>{1, 0, 3, 4, 5, 6, 7}));
    EXPECT_EQ(infiniteNick(), "Duelist");
    EXPECT_EQ(scoreInfo[kInfiniteCountry], 82);
    // 257 is cut to a byte, 257 - 256 = 1.
    EXPECT_EQ(reinterpret_cast<std::int8_t*>(scoreInfo)[kFacebookLoginByte], 1);
    std::int64_t id = 0;
    // Copied byte by byte, since a 64-bit value inside an array of 32-bit cells need not be
    // aligned for direct access.
    std::memcpy(&id, reinterpret_cast<char*>(scoreInfo) + kFacebookIdByte, sizeof id);
    EXPECT_EQ(id, 9007199254740993LL);
    // One range takes in both lists, as the fighters follow the operators directly. The null, the
    // missing fourth operator and the string given for the fighters leave -1.
    EXPECT_EQ(std::vector<std::int32_t>(scoreInfo + kOperators, scoreInfo + kFighters + 4),
              (std::vector<std::int32_t>{5, -1, 7, -1, -1, -1, -1, -1}));
    EXPECT_EQ(SyncManager::In()->local(SyncSection::Score), 12);

    // An Infinite Duel name is cut at 199 bytes.
    putScore("{\"infinite_nick\":\"" + std::string(250, 'n') + "\"}");
    restart();
    EXPECT_EQ(infiniteNick(), std::string(199, 'n'));
    EXPECT_EQ(nick(), "     ") << "a file without a name leaves five spaces";
}

TEST_F(ScoreFileTest, ASaveWritesEveryKeyAndALoadGivesItBack) {
    SaveManager* s = restart();
    setWords({word(1234, 2), word(0xFFFFFF, 3, 3, 0xA), word(5, 1)});
    scoreInfo[kLimStage] = 2;
    scoreInfo[kLimFirst] = 1;
    scoreInfo[kCurStage] = 2;
    std::strcpy(reinterpret_cast<char*>(scoreInfo) + kNickByte, "Pilot");
    scoreInfo[kCountry] = 0x726b;
    for (int a = 0; a < kAreas; ++a) scoreInfo[kArea + a] = 100 * a;
    std::strcpy(reinterpret_cast<char*>(scoreInfo) + kInfiniteNickByte, "Long name");
    scoreInfo[kInfiniteCountry] = 3;
    reinterpret_cast<std::int8_t*>(scoreInfo)[kFacebookLoginByte] = -2;
    const std::int64_t id = -1234567890123LL;
    std::memcpy(reinterpret_cast<char*>(scoreInfo) + kFacebookIdByte, &id, sizeof id);
    for (int i = 0; i < 4; ++i) scoreInfo[kOperators + i] = i, scoreInfo[kFighters + i] = 10 + i;
    // Taken over the whole record, so the final comparison also covers cells that have no key in
    // the file.
    const std::vector<std::int32_t> before(scoreInfo, scoreInfo + scoreInfoCells());

    platform::clearLog();
    ASSERT_TRUE(s->saveScoreInfo(1));
    EXPECT_EQ(logged("StoreManager", "putAppScoresForOwner"), 1);
    // The exact text fixes the key order and the number forms: 0x726b appears as 29291, and the
    // third word, score 5 with one normal star, as "501".
    EXPECT_EQ(textOf("score.bin", 1),
              R"({"area":[0,100,200,300,400,500,600],"coc":1,"country":29291,"cur_stage":2,"infinite_country":3,)"
              R"("infinite_facebookId":-1234567890123,"infinite_facebookLogin":-2,"infinite_fighter":[10,11,12,13],)"
              R"("infinite_nick":"Long name","infinite_operator":[0,1,2,3],"lim_first":1,"lim_stage":2,)"
              R"("max_stage":105,"nick":"Pilot","scores":"4d202,ffffffaf,501"})"
              "\n");
    ASSERT_TRUE(s->saveScoreInfo(1));
    EXPECT_EQ(jsonOf("score.bin", 1)["coc"], 2);
    EXPECT_EQ(logged("StoreManager", "putAppScoresForOwner"), 2);

    std::fill(scoreInfo, scoreInfo + scoreInfoCells(), 0x11);
    // Since a reset keeps the count, the filler would otherwise stay in place as the number of
    // words.
    scoreInfo[kMaxStage] = 105;  // kept by every reset
    restart();
    EXPECT_EQ(std::vector<std::int32_t>(scoreInfo, scoreInfo + scoreInfoCells()), before);
    EXPECT_EQ(SyncManager::In()->local(SyncSection::Score), 2);
}

TEST_F(ScoreFileTest, ANewPlayerAndASaveBeforeTheLoad) {
    scoreInfo[kScoreWordBase] = 5;
    SaveManager* s = SaveManager::In();
    platform::clearLog();
    // Before the load a save is refused: the section's count stays 0 and no score is reported to
    // the log. The attempt still counts in scoreSaves.
    EXPECT_FALSE(s->saveScoreInfo(1));
    EXPECT_EQ(SyncManager::In()->local(SyncSection::Score), 0);
    EXPECT_EQ(logged("StoreManager", "putAppScoresForOwner"), 0);
    EXPECT_EQ(s->scoreSaves, 1);

    restart();
    // Starting without a file resets the record in memory but does not create one on disk.
    EXPECT_FALSE(has("score.bin"));
    EXPECT_EQ(scoreInfo[kScoreWordBase], 0);
    EXPECT_EQ(scoreInfo[kLimStage], -1);
    EXPECT_EQ(scoreInfo[kLimFirst], -1);
    EXPECT_EQ(scoreInfo[kCurStage], 0);
    EXPECT_EQ(scoreInfo[kMaxStage], 105);
    EXPECT_EQ(nick(), "     ");
    EXPECT_EQ(infiniteNick(), "");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scoreInfo[kOperators + i], -1);
}

TEST_F(ScoreFileTest, TheSaveSurvivesFaults) {
    restart();
    ASSERT_TRUE(store()->saveScoreInfo(3));  // an older file
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            scoreInfo[kLimStage] = 1;
            scoreInfo[kCurStage] = 2;
            scoreInfo[kScoreWordBase] = std::int32_t(word(1234, 2));
            scoreInfo[kScoreWordBase + 1] = std::int32_t(word(99, 1));
            SyncManager::In()->local(SyncSection::Score) = 7;
            return SaveManager::In()->saveScoreInfo(0);
        },
        [] {
            platform::clearLog();
            restart();
            // Words, progress and the section's count are reported together. The new file gives
            // "4d202,6301 1 2 7", where 99 = 0x63 with one normal star makes "6301" and the 7 is
            // unchanged because the save steps by 0.
            return SaveManager::In()->saveScoreString() + " " + std::to_string(scoreInfo[kLimStage]) + " " +
                   std::to_string(scoreInfo[kCurStage]) + " " +
                   std::to_string(SyncManager::In()->local(SyncSection::Score));
        },
        {},
    }));
}

}  // namespace
