#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A scene that lacks a service the composition binds stops the game at start-up with a message
// naming the scene file and the service, instead of playing on with a service never made.
TEST(GameServices, AServiceMissingFromTheSceneStopsTheGameNamingFileAndService) {
  testing_support::TempDir dir;
  const fs::path content = dir / "content";
  fs::copy(fs::path(TORQUE_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  const fs::path cars = content / "scenes/develop/drag_cars.json";
  std::stringstream text;
  text << std::ifstream(cars).rdbuf();
  std::string scene = text.str();
  const std::string service =
      R"(    { "name": "AiDragMovement", "components": [ { "type": "AiDragMovement" } ] },)";
  const size_t at = scene.find(service);
  ASSERT_NE(at, std::string::npos) << "the scene's layout changed; pick another service";
  scene.erase(at, service.size() + 1);
  std::ofstream(cars) << scene;

  const auto run = testing_support::RunGame("--frames 120 --content \"" + content.string() +
                                                "\" --data-dir \"" + (dir / "data").string() + "\"",
                                            dir.path());
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.errors.find("Develop.json"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("the scene has no AiDragMovement"), std::string::npos) << run.errors;
}

}  // namespace
