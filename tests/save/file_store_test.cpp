// The store's start-up load, its one reader and writer, and what happens to
// files it cannot read.
#include <gtest/gtest.h>
#include <json/json.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/core/values.h"
#include "save_fixture.h"
#include "support/save_faults.h"

namespace {

using platform::Bytes;
using platform::FileHook;
using platform::FileOp;
using platform::Files;

// The tests drive the store through its public calls and judge it by three things: the bytes on
// disk, the file operations recorded by FileHook and the log. Most of them use price.bin as the
// sample, as its section is a plain list of texts. A new start stands for a new run of the
// program, and what was rejected or set aside in one run is decided afresh in the next.
class FileStoreTest : public testing_support::SaveFixture {
protected:
    // The store logs each load and reset step at debug level under its own tag, so filtering on
    // both gives the steps in the order they ran.
    static std::vector<std::string> steps() {
        std::vector<std::string> out;
        for (const auto& l : platform::logLines()) {
            if (l.tag == "SaveManager" && l.level == platform::LogLevel::Debug) out.push_back(l.text);
        }
        return out;
    }
};

TEST_F(FileStoreTest, AFirstStartResetsEverySectionInOrderAndWritesNothing) {
    platform::clearLog();
    FileHook::startLog();
    SaveManager* s = start("device-1");
    auto ops = FileHook::takeLog();
    FileHook::stopLog();

    // Reads, existence checks and the making of folders are allowed; a write, sync or rename would
    // mean the start had saved something.
    for (const auto& op : ops) {
        EXPECT_TRUE(op.op == FileOp::Read || op.op == FileOp::Exists || op.op == FileOp::MakeDirs)
            << platform::fileOpName(op.op) << " " << op.path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(writable() / "pic"));
    EXPECT_EQ(warnings(), 0) << "missing files are not reported";

    // Where a load finds no file, the section's init follows it, and for operators and planes the
    // giving of the starter comes after that. The lists must be emptied before the starter is
    // added. Login and price show no separate init step.
    const std::vector<std::string> order = {
        "initDataStruct", "initDataRecord", "loadOptionInfo", "initOptionInfo", "initDataStep",
        "loadDataLogin", "loadScoreInfo", "initScoreInfo", "loadAchievementsInfo", "initAchievementsInfo",
        "loadStrokeInfo", "initStrokeInfo", "loadOperatorInfo", "initOperatorInfo", "newOperatorInfo",
        "loadPlaneInfo", "initPlaneInfo", "newPlaneInfo", "loadItemInfo", "initItemInfo",
        "loadMailInfo", "initMailInfo", "loadPriceInfo",
    };
    EXPECT_EQ(steps(), order);

    EXPECT_EQ(s->stepFileFlag, 1);
    EXPECT_EQ(s->operatorList.size(), 1u) << "a new player's operator";
    EXPECT_GE(s->operatorList.capacity(), 50u);
    EXPECT_EQ(s->planeList.size(), 1u) << "a new player's plane";
    EXPECT_EQ(s->slotOpen, (std::array<std::int8_t, 9>{1, 0, 0, 1, 0, 0, 1, 0, 0}));
    for (const auto& t : s->priceTexts) EXPECT_EQ(t, "");
    for (int i = 0; i < kLoginInfoBytes; ++i) EXPECT_EQ(loginInfo[i], 0);
    EXPECT_EQ(SyncManager::In()->localCounters, (std::array<std::int32_t, 9>{}));
    EXPECT_FALSE(s->fbreq);

    // The paths in table order, each the writable folder and the name.
    const char* names[] = {"data3.bin", "option.bin", "data4.bin", "step.bin", "login.bin", "score.bin",
                           "achievements.bin", "stroke.bin", "operator.bin", "plane.bin", "item.bin",
                           "mail.bin", "price.bin"};
    for (int f = 0; f < 13; ++f) EXPECT_EQ(s->path(SaveFile(f)), file(names[f]));
    // The unused entry has an empty path, which saveFileData refuses.
    EXPECT_EQ(s->path(SaveFile::Unused), "");
}

// The buffer is 17 bytes: 16 for the IV and a closing zero. An id of 8 characters is followed by 9
// zeros, one of 19 is cut after 16, and an empty one gives zeros throughout.
TEST_F(FileStoreTest, TheDeviceIVIsTheFirstSixteenBytesOfTheIdPaddedWithZeros) {
    struct Case {
        const char* id;
        std::string iv;
    };
    const Case cases[] = {
        {"ABCDEFGH", std::string("ABCDEFGH") + std::string(9, '\0')},
        {"0123456789abcdefXYZ", std::string("0123456789abcdef") + '\0'},
        {"", std::string(17, '\0')},
    };
    for (const Case& c : cases) {
        platform::clearLog();
        SaveManager* s = start(c.id);
        // Built by length, because a short id leaves zeros inside the buffer that would end a C
        // string early.
        EXPECT_EQ(std::string(s->deviceIV(), 17), c.iv) << c.id;
        EXPECT_EQ(warnings(), *c.id ? 0 : 1) << "an empty id is warned about: " << c.id;
    }
}

TEST_F(FileStoreTest, FilesAreWrittenAndReadAsTheCipherMakesThem) {
    SaveManager* s = start("device-1");
    const std::string device = ivOf("device-1");
    const std::string text16 = "{\"a\":\"12345678\"}";  // 16 bytes
    ASSERT_EQ(text16.size(), 16u);

    // Lengths on disk: whole blocks with 1 to 16 bytes of padding.
    struct Write {
        std::string text;
        int mode;
        std::size_t fileBytes;
    };
    // Padding is added even when the text already fills its blocks: 16 bytes become 16 + 16 = 32,
    // while 15 need one byte and stay at 16. Plain mode 0 adds nothing.
    const Write writes[] = {
        {text16, 1, 32}, {text16.substr(0, 15), 1, 16}, {text16, -1, 32}, {text16, 0, 16},
    };
    for (const Write& w : writes) {
        ASSERT_TRUE(s->saveFileData(file("t.bin").c_str(), "", w.text.c_str(), unsigned(w.text.size()), w.mode));
        EXPECT_EQ(bytesOf("t.bin").size(), w.fileBytes) << w.text << " mode " << w.mode;
    }

    // Both directions against the cipher itself, in both enciphered modes.
    for (int mode : {1, -1}) {
        // Mode 1 uses the IV made from the device id, mode -1 the fixed one. Making the file with
        // the cipher directly keeps a mistake shared by the store's reader and writer from
        // cancelling itself out.
        const std::string& iv = mode == 1 ? device : fixedIV();
        put("made.bin", enciphered(text16, iv));
        unsigned len = 0;
        CipherText t = s->loadFileData(file("made.bin").c_str(), &len, mode);
        ASSERT_TRUE(t) << mode;
        EXPECT_STREQ(t.get(), text16.c_str());
        // The length is the number of bytes read from the file, padding included, not the length
        // of the text. Here the text has 16 bytes and len is 32, so a caller needing the text's
        // end must go by the closing zero.
        EXPECT_EQ(len, 32u);
        ASSERT_TRUE(s->saveFileData(file("made.bin").c_str(), nullptr, text16.c_str(), 16, mode));
        EXPECT_EQ(deciphered(bytesOf("made.bin"), iv), text16) << mode;
    }

    // A plain file of 11 bytes without a line end: those 11 bytes and a zero.
    put("plain.bin", std::string("{\"price\":5}"));
    unsigned len = 0;
    CipherText t = s->loadFileData(file("plain.bin").c_str(), &len, 0);
    ASSERT_TRUE(t);
    EXPECT_EQ(len, 11u);
    EXPECT_EQ(std::string(t.get(), 12), std::string("{\"price\":5}") + '\0');
    auto root = s->readJsonFile(file("plain.bin"), 0);
    ASSERT_TRUE(root);
    EXPECT_EQ((*root)["price"].asInt(), 5);
}

TEST_F(FileStoreTest, FilesThisStoreCannotHaveWrittenCountAsNone) {
    SaveManager* s = start("device-1");
    const std::string device = ivOf("device-1");
    struct Case {
        const char* what;
        Bytes bytes;
        int mode;
        unsigned len;      // bytes read
        bool text;         // loadFileData gives a text
        bool reported;     // readJsonFile warns
    };
    // The text has 15 bytes and fills one block of 16; the added byte makes 17, which is no whole
    // number of blocks.
    Bytes seventeen = enciphered("{\"a\":\"1234567\"}", device);
    seventeen.push_back(0);
    // Two layers can refuse a file. Some give no text at all; others decipher to something that
    // readJsonFile then rejects, and an empty object counts as nothing too. The other device's
    // file shows why both are needed: its 32 bytes still give a text under the wrong IV, and it is
    // the JSON reading that turns it down. An empty file is passed over without a warning, like a
    // missing one.
    const Case cases[] = {
        {"an empty file", {}, 1, 0, false, false},
        {"17 bytes in mode 1", seventeen, 1, 17, false, true},
        {"an empty object", Bytes{'{', '}'}, 0, 2, true, true},
        {"an enciphered empty object", enciphered("{}", device), 1, 16, true, true},
        {"not an object", enciphered("[\"a\"]", device), 1, 16, true, true},
        {"an object that does not parse", enciphered("{\"a\":", device), 1, 16, true, true},
        {"another device's file", enciphered("{\"price\":[\"$1\"]}", ivOf("other-device")), 1, 32, true, true},
        {"mode -1 under the device IV", enciphered("{\"name\":\"x\"}", device), -1, 16, false, true},
    };
    for (const Case& c : cases) {
        put("x.bin", c.bytes);
        // Preset to a value no case expects, so the check shows that the length is set even when
        // no text is returned.
        unsigned len = 99;
        CipherText t = s->loadFileData(file("x.bin").c_str(), &len, c.mode);
        EXPECT_EQ(len, c.len) << c.what;
        EXPECT_EQ(bool(t), c.text) << c.what;
        // Cleared between the two calls so that the count covers readJsonFile alone.
        platform::clearLog();
        EXPECT_FALSE(s->readJsonFile(file("x.bin"), c.mode)) << c.what;
        EXPECT_EQ(warnings(), c.reported ? 1 : 0) << c.what;
    }
    unsigned len = 99;
    EXPECT_FALSE(s->loadFileData(file("missing.bin").c_str(), &len, 1));
    EXPECT_EQ(len, 0u);
}

TEST_F(FileStoreTest, RejectedFilesAreLoggedByNameNeverByTheirBytesOrKeys) {
    put("price.bin", enciphered("{\"price\":[\"SECRET-PRICE\"]}", ivOf("device-A")));
    put("login.bin", std::string("{\"name\":\"SECRET-NAME\"")); // plain: fails under the fixed IV
    platform::clearLog();
    start("device-B");
    // One warning for each rejected file and none for the missing ones.
    EXPECT_EQ(warnings(), 2);
    EXPECT_TRUE(platform::logContains("price.bin"));
    EXPECT_TRUE(platform::logContains("login.bin"));
    for (const auto& l : platform::logLines()) {
        // "device-" is the common beginning of both ids, so it catches the id of this run as well
        // as the one the price file was made with.
        for (const std::string& secret : {std::string("SECRET"), std::string("device-"), fixedIV().substr(0, 16)})
            EXPECT_EQ(l.text.find(secret), std::string::npos) << l.text;
    }
}

TEST_F(FileStoreTest, ASecondPathIsWrittenOnItsOwnAndAnEmptyOneNotAtAll) {
    SaveManager* s = start("device-1");
    const char* text = "{\"a\":1}\n";
    FileHook::startLog();
    ASSERT_TRUE(s->saveFileData(file("one.bin").c_str(), "", text, 8, 0));
    int renames = 0;
    for (const auto& op : FileHook::takeLog()) renames += op.op == FileOp::Rename;
    // Each file written costs one rename, so a single rename shows that the empty second path led
    // to no second file.
    EXPECT_EQ(renames, 1);

    ASSERT_TRUE(s->saveFileData(file("one.bin").c_str(), file("two.bin").c_str(), text, 8, 1));
    FileHook::stopLog();
    // Both files are enciphered under the same IV, so the same text must give the same bytes.
    EXPECT_EQ(bytesOf("one.bin"), bytesOf("two.bin"));
    EXPECT_EQ(deciphered(bytesOf("two.bin"), ivOf("device-1")), text);

    // An empty path or text writes nothing and says so.
    Bytes before = bytesOf("one.bin");
    EXPECT_FALSE(s->saveFileData("", nullptr, text, 8, 0));
    EXPECT_FALSE(s->saveFileData(file("one.bin").c_str(), nullptr, "", 0, 1));
    EXPECT_FALSE(s->saveFileData(file("one.bin").c_str(), nullptr, "", 0, -1));
    // The given length decides, not the characters behind the pointer: a real text with length 0
    // is refused.
    EXPECT_FALSE(s->saveFileData(file("one.bin").c_str(), nullptr, text, 0, 0));
    // 2 is none of the modes 1, 0 and -1.
    EXPECT_FALSE(s->saveFileData(file("one.bin").c_str(), nullptr, text, 8, 2));
    EXPECT_EQ(bytesOf("one.bin"), before);
}

TEST_F(FileStoreTest, AFailedWriteKeepsTheOldFileAndTheNextSaveTriesAgain) {
    SaveManager* s = start("device-1");
    s->priceTexts[0] = "$1";
    ASSERT_TRUE(s->savePriceInfo());
    Bytes old = bytesOf("price.bin");

    s->priceTexts[0] = "$2";
    platform::clearLog();
    // Fails the sync, which comes before the new content takes the old file's place, so the old
    // bytes must still be there.
    FileHook::arm({FileOp::Sync, 0, 0, ENOSPC});
    EXPECT_FALSE(s->savePriceInfo());
    FileHook::disarm();
    EXPECT_EQ(bytesOf("price.bin"), old);
    EXPECT_EQ(s->priceTexts[0], "$2") << "memory is left as it was";
    EXPECT_TRUE(platform::logContains("price.bin not saved: sync failed"));

    EXPECT_TRUE(s->savePriceInfo());
    // The new start proves that the second save reached the disk, since the value in memory was
    // "$2" all along.
    EXPECT_EQ(start("device-1")->priceTexts[0], "$2");
}

// A file that does not read under the current id is ignored at start and left where it is. The
// move to a .unread name happens at the first save, just before its place is needed, so a run that
// saves nothing changes nothing.
TEST_F(FileStoreTest, AFileOfAnotherIdIsSetAsideBeforeItsFirstSave) {
    SaveManager* a = start("A");
    a->priceTexts[0] = "$1";
    ASSERT_TRUE(a->savePriceInfo());
    Bytes written = bytesOf("price.bin");

    SaveManager* b = start("B");
    EXPECT_EQ(b->priceTexts[0], "") << "another device's file is ignored";
    EXPECT_EQ(bytesOf("price.bin"), written) << "the load moves nothing";
    EXPECT_FALSE(has("price.bin.unread"));

    platform::clearLog();
    b->priceTexts[1] = "$9";
    ASSERT_TRUE(b->savePriceInfo());
    EXPECT_EQ(bytesOf("price.bin.unread"), written);
    EXPECT_TRUE(platform::logContains("price.bin could not be read at start; kept as price.bin.unread"));
    // Finding the text at position 0 means the file begins with it: an empty first price, then
    // "$9".
    EXPECT_EQ(deciphered(bytesOf("price.bin"), ivOf("B")).find("{\"price\":[\"\",\"$9\""), 0u);

    // Only the first save of the run sets it aside; the next start's does again.
    Bytes aside = bytesOf("price.bin.unread");
    // By now price.bin is the run's own file, so a second save replaces it without setting
    // anything aside.
    ASSERT_TRUE(b->savePriceInfo());
    EXPECT_EQ(bytesOf("price.bin.unread"), aside);
    Bytes another = enciphered("{\"price\":[\"$7\"]}", ivOf("A"));
    put("price.bin", another);
    // A new run finds another unreadable file. The name .unread is taken, so this one goes to
    // .unread.1.
    start("B")->savePriceInfo();
    EXPECT_EQ(bytesOf("price.bin.unread"), aside) << "an earlier copy is never replaced";
    EXPECT_EQ(bytesOf("price.bin.unread.1"), another);
}

// The first file of A is set aside by B's save, and B's file by the next save under A. Each gets a
// name of its own, so A's first file survives although the id changed twice.
TEST_F(FileStoreTest, IdsABAInThreeStartsKeepTheFirstFileOfA) {
    SaveManager* a = start("A");
    a->priceTexts[0] = "$A";
    ASSERT_TRUE(a->savePriceInfo());
    const Bytes first = bytesOf("price.bin");
    SaveManager* b = start("B");
    b->priceTexts[0] = "$B";
    ASSERT_TRUE(b->savePriceInfo());
    const Bytes second = bytesOf("price.bin");
    platform::clearLog();
    ASSERT_TRUE(start("A")->savePriceInfo());

    EXPECT_EQ(bytesOf("price.bin.unread"), first);
    EXPECT_EQ(bytesOf("price.bin.unread.1"), second);
    EXPECT_TRUE(platform::logContains("price.bin could not be read at start; kept as price.bin.unread.1"));
    // The copy was moved, not rewritten, so it still deciphers under the id it was made with.
    EXPECT_EQ(deciphered(bytesOf("price.bin.unread"), ivOf("A")).find("{\"price\":[\"$A\""), 0u);
}

TEST_F(FileStoreTest, AFullSetOfSetAsideCopiesKeepsTheOldestAndTheNewest) {
    std::vector<Bytes> rejected;
    // There are five names: .unread and .unread.1 to .unread.4. Rounds 0 to 4 fill them. From
    // round 5 on the store warns and reuses the last name, so 5, 6 and 7 each replace the copy
    // before them, and files 4, 5 and 6 are the ones lost.
    for (int k = 0; k < 8; ++k) {
        rejected.push_back(enciphered("{\"price\":[\"$" + std::to_string(k) + "\"]}", ivOf("other")));
        put("price.bin", rejected.back());
        platform::clearLog();
        ASSERT_TRUE(start("B")->savePriceInfo()) << k;
        EXPECT_EQ(platform::logContains("every set-aside copy is taken"), k >= 5) << k;
    }
    EXPECT_EQ(bytesOf("price.bin.unread"), rejected[0]) << "the oldest";
    for (int k = 1; k < 4; ++k) {
        const std::string name = "price.bin.unread." + std::to_string(k);
        EXPECT_EQ(bytesOf(name.c_str()), rejected[std::size_t(k)]) << name;
    }
    EXPECT_EQ(bytesOf("price.bin.unread.4"), rejected[7]) << "the newest";
    EXPECT_FALSE(has("price.bin.unread.5"));
}

TEST_F(FileStoreTest, ASetAsideFileOfThisDeviceWinsOverOneWrittenWithoutADeviceId) {
    // What a start before the device id used to leave: the real file set
    // aside and a new player's written under the zero IV.
    const Bytes real = enciphered("{\"price\":[\"$real\"]}", ivOf("A"));
    // Seventeen zeros are the IV of an empty id, so this is a file as a run without an id writes
    // it.
    const Bytes fresh = enciphered("{\"price\":[\"$new\"]}", std::string(17, '\0'));
    put("price.bin.unread", real);
    put("price.bin", fresh);
    platform::clearLog();
    SaveManager* a = start("A");
    EXPECT_EQ(a->priceTexts[0], "$real");
    EXPECT_TRUE(platform::logContains(
        "price.bin reads only without a device id but price.bin.unread reads under this device's"));
    // The loaded prices came from the set-aside copy, so the zero-IV file in price.bin counts as
    // unread and is set aside in turn. The real copy keeps its name, which is why this one gets
    // .unread.1.
    ASSERT_TRUE(a->savePriceInfo());
    EXPECT_EQ(bytesOf("price.bin.unread"), real);
    EXPECT_EQ(bytesOf("price.bin.unread.1"), fresh) << "the zero-IV file is kept too";
    EXPECT_EQ(start("A")->priceTexts[0], "$real");

    // A set-aside file of another device does not win.
    put("price.bin.unread", enciphered("{\"price\":[\"$other\"]}", ivOf("B")));
    put("price.bin", fresh);
    // The set-aside file does not read under A, so the start falls back to price.bin under the
    // zero IV.
    EXPECT_EQ(start("A")->priceTexts[0], "$new");
}

TEST_F(FileStoreTest, AFileWrittenWithoutADeviceIdIsReadAndRewrittenUnderTheId) {
    // No price.bin exists yet, so there is nothing to hold back and the save goes through even
    // without an id, under the zero IV.
    SaveManager* none = start("");
    none->priceTexts[3] = "$3";
    ASSERT_TRUE(none->savePriceInfo());
    EXPECT_NE(deciphered(bytesOf("price.bin"), std::string(17, '\0')), "<none>");

    platform::clearLog();
    SaveManager* a = start("A");
    EXPECT_EQ(a->priceTexts[3], "$3");
    EXPECT_TRUE(platform::logContains("price.bin was written without a device id"));
    ASSERT_TRUE(a->savePriceInfo());
    // The file was read successfully under the zero IV, so the save simply replaces it. Setting
    // aside is for content that did not load.
    EXPECT_FALSE(has("price.bin.unread"));
    EXPECT_EQ(deciphered(bytesOf("price.bin"), ivOf("A")).substr(0, 10), "{\"price\":[");
    EXPECT_EQ(start("A")->priceTexts[3], "$3");
}

// The fault harness over the store's saves. Every file holds an older save
// first; each loader is a fresh start of the store.
class FileStoreFaultTest : public FileStoreTest {
protected:
    void SetUp() override {
        FileStoreTest::SetUp();
        SaveManager* s = start("device-1");
        // Each place gets the same old price, so a file mixing old and new prices would match
        // neither state.
        for (auto& t : s->priceTexts) t = "$old";
        ASSERT_TRUE(s->savePriceInfo());
        // 13 is the length of the text without its closing zero.
        ASSERT_TRUE(s->saveDataCdn("{\"version\":1}", 13));
    }
    // A fresh start; the log is cleared so that thousands of starts stay cheap.
    static SaveManager* restart() {
        platform::clearLog();
        return start("device-1");
    }
    void survives(std::function<bool()> save, std::function<std::string()> load) {
        // Starts from the older files on disk, so the save under test is the first one of its run.
        restart();
        EXPECT_TRUE(testing_support::saveSurvivesFaults({std::move(save), std::move(load), {}}));
    }
    void survivesBig(int mode) {
        const std::string old = "{\"big\":\"old\"}";
        ASSERT_TRUE(store()->saveFileData(file("big.bin").c_str(), nullptr, old.c_str(), unsigned(old.size()), mode));
        // The frame {"big":" and "} takes 10 characters, so the whole text is exactly 4096 bytes.
        // Enciphered it needs one more block for the padding and fills 4112.
        const std::string text = "{\"big\":\"" + std::string(4096 - 10, 'x') + "\"}";  // 4 KB
        survives(
            [this, text, mode] {
                return store()->saveFileData(file("big.bin").c_str(), nullptr, text.c_str(), unsigned(text.size()),
                                             mode);
            },
            [this, mode] {
                unsigned len = 0;
                CipherText t = restart()->loadFileData(file("big.bin").c_str(), &len, mode);
                // A file that gives no text becomes an empty string, which is neither the old nor
                // the new content and so fails the check.
                return t ? std::string(t.get()) : std::string();
            });
    }
};

TEST_F(FileStoreFaultTest, ThePriceFile) {
    survives(
        [] {
            for (int i = 0; i < 10; ++i) store()->priceTexts[std::size_t(i)] = "$" + std::to_string(i + 10);
            return store()->savePriceInfo();
        },
        [] {
            std::string all;
            for (const auto& t : restart()->priceTexts) all += t + "|";
            return all;
        });
}

TEST_F(FileStoreFaultTest, TheServerInfoFile) {
    survives(
        [] {
            const char doc[] = "{\"version\":2,\"list\":[1,2,3]}";
            // The array's size includes the closing zero, which must not go into the file.
            return store()->saveDataCdn(doc, int(sizeof doc - 1));
        },
        [this] {
            restart();
            // Read straight from the disk as plain text. A missing file gives an empty string,
            // which equals neither document.
            return Files::readText(file("info.bin")).value_or("");
        });
}

TEST_F(FileStoreFaultTest, FourKilobytesEnciphered) { survivesBig(1); }
TEST_F(FileStoreFaultTest, FourKilobytesPlain) { survivesBig(0); }

// One thread adds to an item's slot without pause while the main thread saves 1000 times. If a
// save disturbed a booking in progress, the final value would fall short of the number counted.
TEST_F(FileStoreTest, BookingsFromAnotherThreadDuringSavesAreNeverLost) {
    SaveManager* s = start("device-1");
    const std::int32_t slot = itemInfo[1];
    const std::int32_t before = getNMS(slot);
    std::atomic<bool> done{false};
    // A plain int is enough: only the booking thread changes it, and the main thread reads it
    // after the join.
    int booked = 0;
    std::thread java([&] {
        while (!done.load()) {
            chgNMS(slot, 1);
            ++booked;
        }
    });
    for (int i = 0; i < 1000; ++i) {
        s->priceTexts[0] = std::to_string(i);
        s->savePriceInfo();
    }
    done = true;
    java.join();
    EXPECT_EQ(getNMS(slot), before + booked);
    // The last save of the loop wrote 999, so the saves were carried out in full while the
    // bookings ran.
    EXPECT_EQ(start("device-1")->priceTexts[0], "999");
}

}  // namespace
