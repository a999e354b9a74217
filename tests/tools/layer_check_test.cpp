/*
 * Checks the include-layer checker against a small source tree written into a fresh temporary
 * folder for each fixture test. SetUp parses four layers, a test writes files into the tree, and
 * found() runs the checker and turns each violation into its printed line. The tests compare those
 * lines by index, so the order of the violations counts as well as their text. The parser's
 * refusals are tested apart, on strings alone.
 */
#include "tools/layer_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

// A small source tree on disk: platform < core (src/app, src/save) < arcade <
// entry (src/app/entry, nested in core's folder).
class LayerCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("qv_layers_" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
        std::string error;
        // The text also exercises the format: a comment line, padding spaces, a trailing slash on
        // src/save/ and a comment behind the folders must all be accepted.
        layers_ = layers::parseLayers(
            "# lowest first\n"
            "platform platform\n"
            "core     src/app src/save/   # two folders\n"
            "arcade   src/arcade\n"
            "entry    src/app/entry\n",
            &error);
        ASSERT_EQ(layers_.size(), 4u) << error;
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    std::vector<std::string> found() {
        std::vector<std::string> out;
        for (const auto& v : layers::findViolations(root_, layers_)) out.push_back(layers::describe(v));
        return out;
    }

    fs::path root_;
    std::vector<layers::Layer> layers_;
};

TEST_F(LayerCheckTest, DownwardAndSameLayerIncludesPass) {
    write("platform/base/log.h", "#pragma once\n");
    write("src/app/core/values.h", "#include \"platform/base/log.h\"\n");
    // Both folders are core, so the first include stays in its layer. The angle-bracket include
    // and the name that matches no file must pass without a report.
    write("src/save/file.cpp", "#include \"app/core/values.h\"\n#include <vector>\n#include \"missing.h\"\n");
    write("src/arcade/host.h", "#pragma once\n");
    write("src/arcade/actv.cpp", "#include \"host.h\"\n#include \"save/file.cpp\"\n");
    // Passes because src/app/entry counts as entry, above arcade. Taken as part of src/app it
    // would be core, and this include would point upward.
    write("src/app/entry/start.cpp", "#include \"arcade/host.h\"\n");
    EXPECT_TRUE(found().empty());
}

TEST_F(LayerCheckTest, AnUpwardIncludeIsNamedByFileAndLine) {
    write("src/arcade/bridge.h", "#pragma once\n");
    write("src/app/entry/callbacks.h", "#pragma once\n");
    write("src/app/rules/purse.cpp", "// the purse\n#include <string>\n  #  include \"arcade/bridge.h\"\n");
    // Reached beside the file, from the root and from src/ alike.
    write("src/save/a.cpp", "#include \"../app/entry/callbacks.h\"\n#include \"src/arcade/bridge.h\"\n");
    const auto v = found();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], "src/app/rules/purse.cpp:3: includes \"arcade/bridge.h\" (layer arcade) from layer core");
    EXPECT_EQ(v[1], "src/save/a.cpp:1: includes \"../app/entry/callbacks.h\" (layer entry) from layer core");
    EXPECT_EQ(v[2], "src/save/a.cpp:2: includes \"src/arcade/bridge.h\" (layer arcade) from layer core");
}

TEST_F(LayerCheckTest, ANestedFolderBelongsToTheLayerNamingIt) {
    write("src/app/core/records.h", "#pragma once\n");
    write("src/app/entry/start.h", "#include \"app/core/records.h\"\n");
    write("src/app/core/records.cpp", "#include \"app/entry/start.h\"\n");
    const auto v = found();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], "src/app/core/records.cpp:1: includes \"app/entry/start.h\" (layer entry) from layer core");
}

TEST(LayerFileTest, MalformedTextsAreRefused) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The last case has a valid first line, yet the whole result must be empty, and the error
    // counts lines from 1.
    for (const Case& c : {Case{"", "no layer defined"}, Case{"# only a comment\n", "no layer defined"},
                          Case{"platform platform\ncore\n", "line 2: layer core names no folder"}}) {
        std::string error;
        EXPECT_TRUE(layers::parseLayers(c.text, &error).empty()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
