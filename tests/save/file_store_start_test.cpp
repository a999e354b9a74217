// Starts of the store over a whole folder of a player's files: a read that
// fails at start, and a start before the device id is known, must leave every
// file for the next start to read.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/core/records.h"
#include "app/core/values.h"
#include "app/rules/mail.h"
#include "cloud_fixture.h"
#include "save/step_file.h"
#include "support/save_faults.h"

namespace {

using testing_support::cloudOps;

// One file of the start: its section as text, a change to it and its save.
struct Section {
    const char* file;
    // 1 is enciphered under the device id, -1 under the fixed IV and 0 is plain text. Just the
    // files of mode 1 depend on the id.
    int mode;
    // Reads the section from memory, so it shows what the last start loaded, not what the file
    // holds.
    std::function<std::string()> text;
    std::function<void()> change;
    // False when nothing was written, as for a section whose file is held back.
    std::function<bool()> save;
};

// SetUp leaves a folder in which each file of the table in sections() has been written and loaded
// once. The tests then start the store under a fault or without an id, go on changing and saving,
// and finally start normally to compare texts() with saved_.
class FileStoreStartTest : public testing_support::CloudFixture {
protected:
    void SetUp() override {
        CloudFixture::SetUp();
        fillSections();
        fillFileOnlySections();
        for (const Section& s : sections()) ASSERT_TRUE(s.save()) << s.file;
        // The texts are taken after a fresh start, so saved_ holds what a start makes of the files
        // and can be compared directly with a later start.
        restart();
        saved_ = texts();
    }
    // The mailbox and the step patterns are cleared here so that their filled contents do not
    // reach the next test.
    void TearDown() override {
        mailInfo.clear();
        stepInfoClearPatterns();
        CloudFixture::TearDown();
    }

    // The sections without a cloud object: records, working copy, login, prices.
    static void fillFileOnlySections() {
        recoInfo[0] = 3;
        // Cells 4 to 15 of recoInfo hold slots whose values go through setNMS and getNMS; cell 0
        // is a plain number. The text of data4.bin makes the same distinction when it reads them.
        setNMS(recoInfo[4], 999);
        for (int i = 0; i < kStepInfoCells; ++i) stepInfo[i] = 1000 + i;
        stepInfo[157] = stepInfo[158] = stepInfo[159] = 0;
        std::strcpy(reinterpret_cast<char*>(loginInfo), "pilot");
        std::strcpy(reinterpret_cast<char*>(loginInfo + kLoginPassOffset), "pass");
        SaveManager::In()->priceTexts[2] = "$2";
    }

    static std::string cloudText(SyncSection s) { return sectionText(s); }
    static std::string cells(const std::int32_t* first, int n, bool slots = false) {
        std::string all;
        for (int i = 0; i < n; ++i) all += std::to_string(slots ? getNMS(first[i]) : first[i]) + ",";
        return all;
    }

    // Built once and then shared. The functions look up the store and the globals when they are
    // called, so the table stays usable across starts. Its order is also the order of texts() and
    // saved_.
    static const std::vector<Section>& sections() {
        static const std::vector<Section> all = [] {
            std::vector<Section> out;
            // The nine sections with a cloud object, compared through it.
            const std::pair<SyncSection, std::function<void()>> cloud[] = {
                {SyncSection::Struct, [] { takeProfileObject(parsed(R"({"totalpt":51})"), false); }},
                {SyncSection::Score, [] { ++scoreInfo[score_info::kArea + 2]; }},
                {SyncSection::Achieve, [] { ++achievements[0]; }},
                {SyncSection::Stroke, [] { strokeData[4].state = strokeData[4].state ? 0 : 9; }},
                {SyncSection::Operate, [] { SaveManager::In()->operatorList[0]->level ^= 1; }},
                {SyncSection::Plane, [] { SaveManager::In()->slotOpen[2] ^= 1; }},
                {SyncSection::Item, [] { chgNMS(itemInfo[kItemGold], 100); }},  // a purchase's booking
                {SyncSection::Mail, [] { hMailInsert(1, 2, 3, 4, 1'800'000'000'000LL, "new", 0); }},
                {SyncSection::Option, [] { ++optionInfo.countApp; }},
            };
            for (const auto& [s, change] : cloud) {
                const testing_support::CloudSectionOps& ops = cloudOps(s);
                // The section is captured as s = s because a structured binding cannot be captured
                // by its plain name before C++20.
                out.push_back({ops.file, ops.mode, [s = s] { return cloudText(s); }, change,
                               [save = ops.save] { return save(1); }});
            }
            out.push_back({"data4.bin", 1,
                           [] {
                               std::string all;
                               for (int i = 0; i < kRecoInfoCells; ++i)
                                   all += std::to_string(i >= 4 && i < 16 ? getNMS(recoInfo[i]) : recoInfo[i]) + ",";
                               return all;
                           },
                           [] { ++recoInfo[0]; }, [] { return SaveManager::In()->saveDataRecord(); }});
            out.push_back({"step.bin", 0, [] { return cells(stepInfo, kStepInfoCells); }, [] { ++stepInfo[3]; },
                           [] { return SaveManager::In()->saveDataStep(); }});
            // The text is built with the full length, so the zero after the name does not end it
            // and the password part is compared too.
            out.push_back({"login.bin", -1,
                           [] { return std::string(reinterpret_cast<const char*>(loginInfo), kLoginInfoBytes); },
                           [] { loginInfo[0] ^= 1; }, [] { return SaveManager::In()->saveDataLogin(); }});
            // The separator keeps a text that moved to the neighbouring place from giving the same
            // string.
            out.push_back({"price.bin", 1,
                           [] {
                               std::string all;
                               for (const auto& t : SaveManager::In()->priceTexts) all += t + "|";
                               return all;
                           },
                           [] { SaveManager::In()->priceTexts[0] += "x"; },
                           [] { return SaveManager::In()->savePriceInfo(); }});
            return out;
        }();
        return all;
    }

    static std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const Section& s : sections()) out.push_back(s.text());
        return out;
    }
    // Names of the regular files directly in the folder; subfolders such as pic are left out.
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(writable()))
            if (e.is_regular_file()) out.insert(e.path().filename().string());
        return out;
    }
    static bool warned(const std::string& part) {
        for (const auto& l : platform::logLines())
            if (l.level == platform::LogLevel::Warn && l.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> saved_;  // the sections as written in SetUp
};

TEST_F(FileStoreStartTest, AFailedReadOfAnyFileAtStartKeepsItForTheNextStart) {
    std::vector<testing_support::StartUnderTest::File> files;
    for (const Section& s : sections()) files.push_back({file(s.file), s.text});
    EXPECT_TRUE(testing_support::startSurvivesReadFaults({
        [] {
            // Clearing the log before each start keeps it from growing over the harness's many
            // runs.
            platform::clearLog();
            start(kDevice);
        },
        [] {
            // Plays on after the start: each section is changed and saved. The results are ignored
            // because the save of a held section is expected to return false; what counts is that
            // the old file is still there for the next start.
            for (const Section& s : sections()) {
                s.change();
                s.save();
            }
        },
        files,
        {},
    }));
}

TEST_F(FileStoreStartTest, AnItemFileThatFailsToReadIsNotWrittenAndItsSaveSaysSo) {
    for (int error : {EIO, EACCES}) {
        SCOPED_TRACE(error);
        const platform::Bytes old = bytesOf("item.bin");
        // Read before the failing start, which replaces the counts in memory with a new player's.
        const std::int32_t gold = getNMS(itemInfo[kItemGold]);
        platform::clearLog();
        // Fails the read of this one path with the given errno. The hook is disarmed right after
        // the start, so the later reads of the file work.
        platform::FileHook::arm({platform::FileOp::Read, 0, 0, error, file("item.bin")});
        SaveManager* s = start(kDevice);
        platform::FileHook::disarm();

        // Logged once, by name and errno; the section starts afresh meanwhile.
        const std::string why = "item.bin could not be read (errno " + std::to_string(error) + ", " +
                                std::strerror(error) + ")";
        EXPECT_TRUE(warned(why));
        EXPECT_NE(getNMS(itemInfo[kItemGold]), gold);
        chgNMS(itemInfo[kItemGold], 100);
        EXPECT_FALSE(s->saveItemInfo(1));
        EXPECT_FALSE(s->saveItemInfo(1)) << "held for the whole run";
        int mentions = 0;
        for (const auto& l : platform::logLines()) mentions += l.text.find("item.bin") != std::string::npos;
        // The one mention is the warning at start, so the two refused saves add no line naming the
        // file.
        EXPECT_EQ(mentions, 1);
        EXPECT_EQ(bytesOf("item.bin"), old);
        // A file that could not be read may be intact, so it stays under its own name. Setting
        // aside is for files that were read but not understood.
        EXPECT_FALSE(has("item.bin.unread"));

        start(kDevice);
        EXPECT_EQ(getNMS(itemInfo[kItemGold]), gold) << "the old counts load again";
        // The other sections must be unchanged as well. Since the file was never touched, the
        // second errno starts from the same state.
        EXPECT_EQ(texts(), saved_);
    }
}

TEST_F(FileStoreStartTest, OnlyAMissingFileStartsItsSectionAfreshAndIsWritten) {
    // With the file gone there is nothing to protect, so in contrast to a failed read the section
    // may be saved at once.
    ASSERT_EQ(std::remove(file("item.bin").c_str()), 0);
    platform::clearLog();
    SaveManager* s = start(kDevice);
    EXPECT_FALSE(warned("item.bin")) << "a missing file is not reported";
    // Noted before the booking, so the check after the next start can tell the new player's purse
    // from the 100 added to it.
    const std::int32_t fresh = getNMS(itemInfo[kItemGold]);
    chgNMS(itemInfo[kItemGold], 100);
    EXPECT_TRUE(s->saveItemInfo(1));
    start(kDevice);
    EXPECT_EQ(getNMS(itemInfo[kItemGold]), fresh + 100) << "a new player's purse and the booking";
}

TEST_F(FileStoreStartTest, AStartBeforeTheDeviceIdHoldsEveryEncipheredFileAndALaterStartReadsThem) {
    const std::set<std::string> before = names();
    std::vector<platform::Bytes> bytes;
    for (const Section& s : sections()) bytes.push_back(bytesOf(s.file));

    platform::clearLog();
    platform::FileHook::startLog();
    start("");
    for (const Section& s : sections()) {
        // Without an id the files of mode 1 cannot be deciphered, so they are held. step.bin (mode
        // 0) and login.bin (mode -1) do not need the id and are saved as usual.
        const bool held = s.mode == 1;
        EXPECT_EQ(warned(std::string(s.file) + " does not read without the device id"), held) << s.file;
        EXPECT_EQ(s.save(), !held) << s.file << ": a held section's save writes nothing and says so";
    }
    platform::FileHook::stopLog();
    for (const auto& op : platform::FileHook::takeLog()) {
        // A save replaces its file by a rename, so the rename targets tell which files were
        // written.
        if (op.op != platform::FileOp::Rename) continue;
        const std::string to = std::filesystem::path(op.to).filename().string();
        for (const Section& s : sections())
            if (s.mode == 1) {
                EXPECT_NE(to, s.file) << "nothing written over a held file";
            }
        EXPECT_EQ(to.find(".unread"), std::string::npos) << "nothing set aside";
    }
    // The same set of names also means that no temporary file was left behind.
    EXPECT_EQ(names(), before);
    for (std::size_t i = 0; i < sections().size(); ++i) {
        // The held files are compared byte for byte. The other two were just rewritten by their
        // saves, so they are checked through their texts after the next start.
        if (sections()[i].mode == 1) {
            EXPECT_EQ(bytesOf(sections()[i].file), bytes[i]) << sections()[i].file;
        }
    }

    start(kDevice);
    EXPECT_EQ(texts(), saved_) << "the start under the id loads everything";
}

}  // namespace
