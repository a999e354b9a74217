// The save fault harness pointed at a toy section: a counter saved as one
// JSON file. The sound writer passes; writers with the usual faults do not.
#include "support/save_faults.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/files.h"
#include "support/fresh_platform.h"

namespace {

using platform::Files;
using testing_support::SaveCheck;

using Writer = std::function<bool(const std::string& path, const std::string& text)>;

// A toy store: one counter in "counter.bin", reset to 0 and then read whole.
struct CounterStore {
    int counter = 0;

    static std::string path() { return Files::instance().writablePath() + "counter.bin"; }

    // Sets the counter to 0 first, so a missing file, broken JSON or a value that is not an
    // integer all load as 0. The tests save 41 and 42, so a lost or torn file shows up as a third
    // value.
    void load() {
        counter = 0;
        auto text = Files::readText(path());
        if (!text) return;
        Json::Value root;
        std::string error;
        std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        if (!reader->parse(text->data(), text->data() + text->size(), &root, &error) || !root.isObject()) return;
        if (root["counter"].isInt()) counter = root["counter"].asInt();
    }

    // Hands the whole text to the given writer and returns its verdict, so the same store can be
    // saved with a sound or a faulty writer.
    bool save(const Writer& write) const {
        Json::Value root;
        root["counter"] = counter;
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        return write(path(), Json::writeString(builder, root) + "\n");
    }
};

bool soundWrite(const std::string& path, const std::string& text) {
    return bool(Files::writeFile(path, text.data(), text.size()));
}

// Syncs only after the rename: a power loss can leave the new name on unwritten blocks.
bool renameBeforeSync(const std::string& path, const std::string& text) {
    auto file = Files::openForWrite(path + ".tmp");
    bool ok = file && Files::writeAll(file, text.data(), text.size());
    ok = ok && Files::renameFile(path + ".tmp", path);
    ok = ok && Files::syncFile(file);
    // The close stands on the left so that it runs even when an earlier step failed; with ok first
    // it would be skipped.
    ok = Files::closeFile(file) && ok;
    return ok && Files::syncFolder(Files::instance().writablePath());
}

// Opens the target itself, with no temporary and no rename, so a write that stops halfway leaves
// no complete old copy to load.
bool truncateInPlace(const std::string& path, const std::string& text) {
    auto file = Files::openForWrite(path);
    bool ok = file && Files::writeAll(file, text.data(), text.size()) && Files::syncFile(file);
    return Files::closeFile(file) && ok;
}

// The durable steps, but a failure is not cleaned up and not reported.
bool durableButCareless(const std::string& path, const std::string& text) {
    auto file = Files::openForWrite(path + ".tmp");
    // Returns true although nothing was written, which is what the Reported check looks for.
    if (!file) return true;
    if (!Files::writeAll(file, text.data(), text.size()) || !Files::syncFile(file)) {
        Files::closeFile(file);
        return true;
    }
    if (!Files::closeFile(file) || !Files::renameFile(path + ".tmp", path)) return true;
    Files::syncFolder(Files::instance().writablePath());
    return true;
}

class SaveFaultsTest : public testing_support::FreshPlatform {
protected:
    // The counter stands at 41 on disk; the save under test writes 42.
    testing_support::SaveUnderTest counterSave(Writer write) {
        // The old state is written by a separate store with the sound writer, whatever writer is
        // under test, so the checks start from a good file holding 41.
        CounterStore old;
        old.counter = 41;
        EXPECT_TRUE(old.save(soundWrite));
        // Both closures work on store_ through this, so the returned object must not outlive the
        // fixture. The writer is copied into the first one.
        return {[this, write] {
                    store_.counter = 42;
                    return store_.save(write);
                },
                [this] {
                    // A new store drops the 42 still in memory; what is returned can then only
                    // come from the file.
                    store_ = CounterStore();
                    store_.load();
                    return std::to_string(store_.counter);
                },
                {}};
    }
    CounterStore store_;
};

TEST_F(SaveFaultsTest, TheDurableWriteOfTheCounterSurvivesEveryFault) {
    EXPECT_TRUE(testing_support::saveSurvivesFaults(counterSave(soundWrite)));
}

TEST_F(SaveFaultsTest, ASaveOntoAFirstStartSurvivesEveryFault) {
    testing_support::SaveUnderTest save = counterSave(soundWrite);
    // counterSave has just written 41; without the file the old state loads as 0 and the save has
    // nothing to replace.
    Files::removeFile(CounterStore::path());
    EXPECT_TRUE(testing_support::saveSurvivesFaults(save));
}

TEST_F(SaveFaultsTest, FaultyWritersAreCaught) {
    struct Case {
        const char* name;
        Writer write;
        std::vector<SaveCheck> caughtBy;
    };
    const Case cases[] = {
        {"renames before its sync", renameBeforeSync, {SaveCheck::Order}},
        {"truncates the target in place", truncateInPlace, {SaveCheck::Order, SaveCheck::Torn, SaveCheck::Loaded}},
        {"neither cleans up nor reports a failure", durableButCareless, {SaveCheck::Reported}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto report = testing_support::runSaveFaults(counterSave(c.write));
        EXPECT_FALSE(report.ok());
        // Only the listed checks have to be found; a writer may fail others as well.
        for (SaveCheck check : c.caughtBy)
            EXPECT_TRUE(report.found(check)) << testing_support::saveCheckName(check) << "\n" << report.summary();
    }
}

TEST_F(SaveFaultsTest, ALoaderThatReadsTheTemporaryIsCaught) {
    testing_support::SaveUnderTest save = counterSave(soundWrite);
    save.load = [this] {
        store_ = CounterStore();
        store_.load();
        // Makes the result depend on the temporary: with counter.bin.tmp present it loads as -1,
        // whatever counter.bin holds.
        if (Files::readFile(CounterStore::path() + ".tmp")) store_.counter = -1;
        return std::to_string(store_.counter);
    };
    auto report = testing_support::runSaveFaults(save);
    EXPECT_TRUE(report.found(SaveCheck::ReadsTemp)) << report.summary();
}

TEST_F(SaveFaultsTest, ASaveThatChangesNothingIsRefused) {
    testing_support::SaveUnderTest save = counterSave(soundWrite);
    save.save = [this] {
        // Old and new state both load as 41, so the harness could not tell whether a save took
        // effect. It reports Learn and makes no fault runs.
        store_.counter = 41;
        return store_.save(soundWrite);
    };
    auto report = testing_support::runSaveFaults(save);
    EXPECT_TRUE(report.found(SaveCheck::Learn)) << report.summary();
    EXPECT_EQ(report.runs, 0u);
}

}  // namespace
