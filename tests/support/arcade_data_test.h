#pragma once
// The fixture of tests that hand built data images to the engine.
#include <gtest/gtest.h>

#include "support/arcade_image.h"

namespace testing_support {

// Resets every piece of engine state that the data images feed (images,
// directories, pass marks, tables, settings) and the invariant report.
class ArcadeDataTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Hand images to the engine. Keep them alive and unresized while it holds them.
    static void Install2(ArcadeImage& resource);
    static void Install3(ArcadeImage& resource, ArcadeImage& sequence);
    static void Install4(ArcadeImage& resource, ArcadeImage& sequence);
};

}  // namespace testing_support
