#pragma once
// The fault harness for saves. Given a save and a loader, it runs the save
// once without faults to learn its steps, then once per byte offset of each
// file it writes and once per step (open, sync, close, rename, folder sync),
// each as a stop (a killed process), a full disk (ENOSPC) and an I/O error
// (EIO). After each run it loads afresh and checks that the section is the
// state before the save or the state saved, that every file it writes is its
// old bytes or its new ones, that a failed save said so and left its targets
// as they were and no temporary behind, and that the next save succeeds. It
// also checks, in the operation log of the fault-free save, that each file is
// synced and closed before its rename and its folder synced after it.
//
// Before each run the folder is put back as it was when the harness started,
// so a test sets up the state before the save and then calls the harness.
//
// The read side (runReadFaults): for each file of a start and each error a
// read meets on a phone (EIO, EACCES), the folder is put back, a start runs
// with the read of that file failing, every section is changed and saved, and
// a fresh start without faults must find the file's old bytes under its name,
// no copy set aside beside it, and its section loaded as before.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct SaveUnderTest {
    // Puts the same new state in memory and saves it, every time it is called;
    // returns what the save reported (true: saved).
    std::function<bool()> save;
    // A fresh start of the store on the folder, then the section as text.
    std::function<std::string()> load;
    // The folder the save writes into; empty: the writable folder.
    std::filesystem::path folder;
};

// A start of the store over a folder of section files.
struct StartUnderTest {
    std::function<void()> start;    // a fresh start of the store on the folder
    std::function<void()> saveAll;  // changes every section in memory and saves each
    struct File {
        std::filesystem::path path;
        std::function<std::string()> section;  // after a start: the file's section as text
    };
    std::vector<File> files;  // each must be in the folder and written by saveAll
    std::filesystem::path folder;  // empty: the writable folder
};

enum class SaveCheck {
    Learn,      // the fault-free save failed or changed nothing, a fault was never reached, or a loader wrote
    Order,      // a file written in place, renamed before its sync and close, or its folder not synced after
    Loaded,     // after a fault the section loads as neither the state before nor the state saved
    Torn,       // after a fault a saved file holds neither its old bytes nor its new ones
    Reported,   // a failure reported as success, a target changed by a failed save, a temporary left by it
    NextSave,   // the save without faults after a faulted one failed or left a temporary
    ReadsTemp,  // a loader read a temporary
    Held,       // a file whose read failed at start was written over or set aside, or did not load again
};
const char* saveCheckName(SaveCheck check);

struct SaveFinding {
    SaveCheck check;
    std::string what;
};

struct SaveFaultReport {
    std::size_t runs = 0;               // faulted runs made
    std::vector<SaveFinding> findings;  // the first ones
    std::size_t unlisted = 0;           // findings past those kept
    bool ok() const { return findings.empty(); }
    bool found(SaveCheck check) const;
    std::string summary() const;
};

SaveFaultReport runSaveFaults(const SaveUnderTest& save);
SaveFaultReport runReadFaults(const StartUnderTest& start);

// For EXPECT_TRUE: success when the harness finds nothing, else its findings.
::testing::AssertionResult saveSurvivesFaults(const SaveUnderTest& save);
::testing::AssertionResult startSurvivesReadFaults(const StartUnderTest& start);

}  // namespace testing_support
