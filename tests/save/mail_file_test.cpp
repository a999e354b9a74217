// The mail file: the mailbox in list order.
#include <gtest/gtest.h>

#include "app/rules/mail.h"
#include "section_fixture.h"
#include "support/save_faults.h"

namespace {

// The mailbox is a process-wide list, so it is emptied after each test, before the base fixture is
// torn down.
class MailFileTest : public testing_support::SectionFixture {
protected:
    void TearDown() override {
        mailInfo.clear();
        SectionFixture::TearDown();
    }
    // The mailbox as text, in list order, with the sync count last. hMailInsert takes its
    // arguments in another order: type, id, count, message, time, sender, flag.
    static std::string mails() {
        std::string all;
        for (const auto& m : mailInfo) {
            all += std::to_string(m->type) + "/" + std::to_string(m->id) + "/" + std::to_string(m->msg) + "/" +
                   std::to_string(m->cnt) + "/" + std::to_string(m->flag) + "/" + std::to_string(m->time) + "/" +
                   m->sender + ";";
        }
        return all + std::to_string(SyncManager::In()->local(SyncSection::Mail));
    }
};

TEST_F(MailFileTest, AnEmptyMailboxIsWrittenAsNullAndReadsBackEmpty) {
    SaveManager* s = restart();
    ASSERT_TRUE(s->saveMailInfo(1));
    EXPECT_TRUE(written("mail.bin")["mailList"].isNull());
    EXPECT_EQ(written("mail.bin")["coc"].asInt(), 1);
    // Inserted after the save, so it is in memory but not in the file; the restart has to drop it.
    hMailInsert(1, 2, 3, 4, 5, "x", 0);
    restart();
    EXPECT_TRUE(mailInfo.empty());
}

TEST_F(MailFileTest, MailsComeBackInListOrderWithTheirOption) {
    SaveManager* s = restart();
    // The times go in as 10, 30, 20 while the list starts with 30, so list order is not insertion
    // order. One sender holds a two-byte UTF-8 character, and one flag is negative.
    hMailInsert(4, 99, 3005, 12, 10, "c", 0);
    hMailInsert(1, 7, 500, 3, 30, "a", 0x321);
    hMailInsert(2, 100, 21, 0, 20, "b\xC3\xA9", -1);
    ASSERT_TRUE(s->saveMailInfo(1));
    const Json::Value list = written("mail.bin")["mailList"];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["time"].asInt64(), 30);
    // The flag is stored under the name "opt".
    EXPECT_EQ(list[0]["opt"].asInt(), 0x321);
    const std::string saved = mails();
    mailInfo.clear();
    restart();
    EXPECT_EQ(mails(), saved);
    EXPECT_EQ(mailInfo[0]->flag, 0x321) << "the operator mail still names its skills";
}

TEST_F(MailFileTest, NegativeNumbersComeBackThroughTheFileAndTheCloud) {
    SaveManager* s = restart();
    // Every numeric field but the time is negative, so reading one of them as unsigned would
    // change it.
    hMailInsert(-3, -100, -5, -200, 40, "neg", -7);
    ASSERT_TRUE(s->saveMailInfo(1));
    const Json::Value o = written("mail.bin")["mailList"][0];
    EXPECT_EQ(o["type"].asInt(), -3);
    EXPECT_EQ(o["msg"].asInt(), -200);
    mailInfo.clear();
    restart();
    ASSERT_EQ(mailInfo.size(), 1u);
    EXPECT_EQ(mailInfo[0]->type, -3);
    EXPECT_EQ(mailInfo[0]->id, -100);
    EXPECT_EQ(mailInfo[0]->msg, -200);
    EXPECT_EQ(mailInfo[0]->cnt, -5);
    EXPECT_EQ(mailInfo[0]->flag, -7);
    const std::string fromFile = mails();

    // The cloud's mail section carries the same object.
    Json::Value cloud(Json::objectValue);
    // combineMail puts the section into the object under its cloud key, and analyzeMailCore reads
    // it back into the emptied mailbox. Equal texts show that both routes keep the same fields.
    SyncManager::In()->combineMail(cloud);
    mailInfo.clear();
    ASSERT_TRUE(SyncManager::In()->analyzeMailCore(cloud[syncSection(SyncSection::Mail).cloudKey]));
    EXPECT_EQ(mails(), fromFile);
}

TEST_F(MailFileTest, FilesOfTheUnsignedFieldsReadBackAsTheyWereWritten) {
    // Within the signed ranges nothing changes; above them the bits are kept.
    startWith("mail.bin", R"({"mailList":[{"type":4,"id":100,"msg":300,"cnt":2005,"time":7,"sender":"s"},)"
                          R"({"type":200,"id":255,"msg":65535,"cnt":4294967295,"time":8,"sender":"t"}],"coc":3})");
    // Saving again shows what the load kept: the first mail comes out with its old numbers, plus
    // an "opt" of 0 that the file did not have.
    ASSERT_TRUE(store()->saveMailInfo(0));
    const Json::Value list = written("mail.bin")["mailList"];
    EXPECT_EQ(compactJson(list[0]),
              R"({"cnt":2005,"id":100,"msg":300,"opt":0,"sender":"s","time":7,"type":4})" "\n");
    // The fields are signed, so 200 in an 8-bit type is held as -56. Casting to the unsigned type
    // of the same width gives back the number in the file.
    EXPECT_EQ(std::uint8_t(mailInfo[1]->type), 200);
    EXPECT_EQ(std::uint8_t(mailInfo[1]->id), 255);
    EXPECT_EQ(std::uint16_t(mailInfo[1]->msg), 65535);
    EXPECT_EQ(std::uint32_t(mailInfo[1]->cnt), 4294967295u);
}

TEST_F(MailFileTest, FieldsAreTakenWhenOfTheRightTypeAndCutToTheirWidths) {
    startWith("mail.bin", R"({"mailList":[)"
                          R"({"type":300,"id":356,"msg":70000,"cnt":4294967297,"time":5,"sender":"s"},)"
                          R"({"type":"1","id":1.5,"msg":[],"cnt":{},"time":"9","sender":7,"opt":"3"},)"
                          R"(3,)"
                          R"({"time":9223372036854775807,"opt":-2}],"coc":12})");
    ASSERT_EQ(mailInfo.size(), 3u) << "an element that is not an object is skipped";
    // Numbers too wide for a field keep their low bits: 300 - 256 = 44 and 356 - 256 = 100 in 8
    // bits, 70000 - 65536 = 4464 in 16, and 4294967297 - 4294967296 = 1 in 32.
    EXPECT_EQ(mailInfo[0]->type, 44);
    EXPECT_EQ(mailInfo[0]->id, 100);
    EXPECT_EQ(mailInfo[0]->msg, 70000 - 65536);
    EXPECT_EQ(mailInfo[0]->cnt, 1);
    EXPECT_EQ(mailInfo[0]->time, 5) << "a small number is a 64-bit integer too";
    EXPECT_EQ(mailInfo[0]->flag, 0) << "a file without options";
    EXPECT_EQ(mailInfo[0]->sender, "s");
    // The 13 characters after the first semicolon are the second mail: six zeros with their
    // slashes, no sender, and the closing semicolon.
    EXPECT_EQ(mails().substr(mails().find(';') + 1, 13), "0/0/0/0/0/0/;") << "wrong types leave the fields";
    EXPECT_EQ(mailInfo[2]->time, INT64_MAX);
    EXPECT_EQ(mailInfo[2]->flag, -2);
    EXPECT_EQ(SyncManager::In()->local(SyncSection::Mail), 12);
}

TEST_F(MailFileTest, TheSaveSurvivesFaults) {
    restart();
    ASSERT_TRUE(store()->saveMailInfo(1));
    EXPECT_TRUE(testing_support::saveSurvivesFaults({
        [] {
            // Cleared first, so running the change again does not pile up mails.
            mailInfo.clear();
            hMailInsert(1, 2, 30, 4, 1'700'000'000'000, "gift", 0);
            hMailInsert(4, 99, 1001, 5, 1'600'000'000'000, "all", 7);
            // A fixed count makes each run save the same file.
            SyncManager::In()->local(SyncSection::Mail) = 1;
            return SaveManager::In()->saveMailInfo(1);
        },
        [] {
            // The new run fills the mailbox from the file, and the text tells the old empty
            // mailbox from the two new mails.
            start(kDevice);
            return mails();
        },
        {},
    }));
}

}  // namespace
