// The fuzz seeds of the script runner are built from the script texts in
// tests/fixtures/seq: each text assembled into copy 3's and copy 4's images,
// run by two actors of each for 120 frames (a plain actor and an enemy, or two
// background owners for the layer seed; the motion seeds with players 1 and 2
// on the field). A seed that
// differs from its text fails here; SEQ_SEEDS_UPDATE=1 writes it anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "seqcode_fixture.h"

using namespace seqcode_test;

namespace {

// The fuzz target's image size; its input gives each copy a third of the rest.
constexpr std::size_t kSeedImage = 0x400;

std::string sourceRoot() {
    const char* root = std::getenv("QV_TEST_SOURCE_DIR");
    return root ? root : ".";
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The actors' copy bytes (the target takes 2 + byte % 3): copies 3 and 4, or
// copy 2 alone.
std::vector<std::uint8_t> seedOf(SeqWorld& world, std::uint8_t players, std::uint8_t kind1, std::uint8_t kind2,
                                 std::initializer_list<std::uint8_t> copies = {1, 2}) {
    std::vector<std::uint8_t> s = {0, 120, 4};
    for (std::uint8_t copy : copies) {
        for (std::uint8_t kind : {kind1, kind2}) s.insert(s.end(), {copy, kind, 0x01, 0x00, 0x00, 0x00});
    }
    s.insert(s.end(), {1, 0, 1, 0, players, 0x12, 0x34});
    for (int copy = 2; copy <= 4; ++copy) {
        const auto& image = world.image(copy);
        s.insert(s.end(), image.begin(), image.begin() + kSeedImage);
    }
    return s;
}

class SeqSeedTest : public SeqCodeTest {};

TEST_F(SeqSeedTest, EachSeedIsItsTextAssembled) {
    const bool update = std::getenv("SEQ_SEEDS_UPDATE") && std::string(std::getenv("SEQ_SEEDS_UPDATE")) == "1";
    struct Seed {
        const char* name;
        std::uint8_t players;  // the fuzz target's players byte: 0x0D one player, both on the field
        std::uint8_t kind1 = 2, kind2 = 1;  // the two actors of each copy
    };
    for (const Seed& seed : {Seed{"call", 1}, Seed{"loop", 1}, Seed{"compare", 1}, Seed{"spawn", 1},
                             Seed{"child", 1}, Seed{"stretch", 1}, Seed{"motion", 0x0D}, Seed{"aim", 0x0D},
                             Seed{"sprite", 1}, Seed{"layer", 1, 4, 4}, Seed{"palette", 1},
                             Seed{"game", 0x0D}}) {
        const char* const name = seed.name;
        SCOPED_TRACE(name);
        SeqWorld w(kSeedImage);
        const std::string text = readText(sourceRoot() + "/tests/fixtures/seq/" + name + ".txt");
        ASSERT_FALSE(text.empty());
        for (int copy : {3, 4}) {
            SeqAsm s(w, copy, kMain);
            s.text(text);
            ASSERT_TRUE(s.finish()) << s.errors();
        }
        const std::vector<std::uint8_t> bytes = seedOf(w, seed.players, seed.kind1, seed.kind2);
        const std::string path = sourceRoot() + "/fuzz/corpus/seq/seed_" + name;
        if (update) {
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        std::streamsize(bytes.size()));
        }
        const std::string stored = readText(path);
        EXPECT_EQ(stored, std::string(bytes.begin(), bytes.end())) << path << " is not its text assembled";
    }
}

TEST_F(SeqSeedTest, EachCopy2SeedIsItsTextAssembled) {
    const bool update = std::getenv("SEQ_SEEDS_UPDATE") && std::string(std::getenv("SEQ_SEEDS_UPDATE")) == "1";
    struct Seed {
        const char* name;
        std::uint8_t players;
    };
    for (const Seed& seed : {Seed{"copy2_flow", 1}, Seed{"copy2_motion", 0x0D}, Seed{"copy2_game", 0x0D}}) {
        SCOPED_TRACE(seed.name);
        SeqWorld w(kSeedImage);
        const std::string text = readText(sourceRoot() + "/tests/fixtures/seq/" + seed.name + ".txt");
        ASSERT_FALSE(text.empty());
        SeqAsm s(w, 2, kMain);
        s.text(text);
        ASSERT_TRUE(s.finish()) << s.errors();
        const std::vector<std::uint8_t> bytes = seedOf(w, seed.players, 2, 1, {0, 0});
        const std::string path = sourceRoot() + "/fuzz/corpus/seq/seed_" + seed.name;
        if (update) {
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        std::streamsize(bytes.size()));
        }
        const std::string stored = readText(path);
        EXPECT_EQ(stored, std::string(bytes.begin(), bytes.end())) << path << " is not its text assembled";
    }
}

}  // namespace
