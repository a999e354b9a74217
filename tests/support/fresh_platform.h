#pragma once
// A test fixture that starts every test on a clean platform: frame 0, empty
// hand-over queue and log, no Java methods, OS clocks, and a fresh temporary
// folder as both the asset root and the writable folder. The cipher keys are
// built from their defaults and a price table of zeros is among the assets, so
// start-up runs; exitApplication() fails the test rather than ending the program.
#include <gtest/gtest.h>

#include <filesystem>

namespace testing_support {

// A fresh folder, removed with everything in it at the end. In memory (on
// /dev/shm when the machine has it) unless asked for the disk: file-system
// fault loops then never wait on the disk's write-back.
class TempDir {
public:
    enum class Storage { Memory, Disk };
    explicit TempDir(Storage storage = Storage::Memory);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Puts the platform's singletons, the stand-in engine included, back to their start state.
void resetPlatform();

class FreshPlatform : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::filesystem::path assets() const { return dir_.path() / "assets"; }
    std::filesystem::path writable() const { return dir_.path() / "writable"; }

private:
    TempDir dir_;
};

}  // namespace testing_support
