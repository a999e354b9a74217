#pragma once
// A small world for the script actors, shared by the tests, the fuzz target
// and the benchmark (so it uses nothing of the test framework): the video
// memory and the task pool as the router allocates them, one script image per
// copy in its own allocation (copy 2's resource image, the sequence images of
// copies 3 and 4), engine state back at its start, and a frame that runs the
// task managers of copies 4, 3 and 2, rolls the target lists and adds 1 to
// SystemTimer.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "arcade/actv.h"

namespace testing_support {

class SeqWorld {
  public:
    // Image bytes of each copy's script image.
    explicit SeqWorld(std::size_t imageBytes = 0x10000);
    ~SeqWorld();
    SeqWorld(const SeqWorld&) = delete;
    SeqWorld& operator=(const SeqWorld&) = delete;

    // The script image of the copy (2, 3 or 4), its size, and a pointer at an offset.
    std::vector<std::uint8_t>& image(int copy);
    const std::uint8_t* at(int copy, std::size_t offset);
    // The arcade address of an offset of the copy's script image.
    std::uint32_t address(int copy, std::size_t offset);
    // Big-endian words from the offset on; the offset after them.
    std::size_t words(int copy, std::size_t offset, std::initializer_list<std::uint16_t> w);
    void put32(int copy, std::size_t offset, std::uint32_t v);

    // A new actor of the copy, without parent unless `parent` is given.
    static ActvTask* spawn(int copy, int kind, const std::uint8_t* script, ActvTask* parent = nullptr);
    ActvTask* spawn(int copy, int kind, std::size_t offset, ActvTask* parent = nullptr) {
        return spawn(copy, kind, at(copy, offset), parent);
    }
    // One frame; the players lost this frame count for it only.
    static void frame();
    // Every engine global this world touches back to its start (also run
    // by the constructor and destructor).
    static void resetEngine();

  private:
    std::vector<std::uint8_t> res2_, res3_, seq3_, res4_, seq4_;
};

// Whether the copy's actor is still the one spawned (its slot not freed).
bool SeqLive(const ActvTask* a, std::uint16_t serial);

}  // namespace testing_support
