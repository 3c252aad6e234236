/*
 * Finds the data folders from the path of a binary: the one in the build folder leads to the
 * source tree's content, one in a prefix's bin folder to share/torqueloop beside it, and one with
 * nothing around it fails with a message that names the place tried.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/DataPaths.h"
#include "support/TempDir.h"

namespace {

using platform::DataPaths;

TEST(DataPaths, TheBuildFolderBinaryPlaysTheSourceTreeAndAnInstalledOneItsOwnContent) {
  std::string error;
  const auto inBuild = DataPaths::Locate(TORQUE_GAME_BINARY, &error);
  ASSERT_TRUE(inBuild) << error;
  EXPECT_TRUE(std::filesystem::equivalent(inBuild->content, TORQUE_SOURCE_DIR "/content"));
  EXPECT_TRUE(std::filesystem::exists(inBuild->art / "coin.png"));

  testing_support::TempDir prefix;
  std::filesystem::create_directories(prefix / "bin");
  std::filesystem::create_directories(prefix / "share/torqueloop/content");
  // Neither the binary nor the art folder exists here; only the content folder was made, so the
  // lookup must succeed on that alone.
  const auto installed = DataPaths::Locate(prefix / "bin/torqueloop", &error);
  ASSERT_TRUE(installed) << error;
  EXPECT_EQ(installed->content, prefix / "share/torqueloop/content");
  EXPECT_EQ(installed->art, prefix / "share/torqueloop/art");
}

TEST(DataPaths, ABinaryWithNothingBesideItSaysWhereItLooked) {
  testing_support::TempDir nowhere;
  std::string error;
  EXPECT_FALSE(DataPaths::Locate(nowhere / "bin/torqueloop", &error));
  EXPECT_NE(error.find((nowhere / "share/torqueloop/content").string()), std::string::npos)
      << error;
  EXPECT_NE(error.find("--content"), std::string::npos) << error;
}

}  // namespace
