// A toolkit in a sandbox: a copy of the game's toolkit content and a data folder in a fresh
// temporary directory, a preferences store there, and a wall clock the test moves by hand.
// Frames step the local services as the frame loop would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Preferences.h"
#include "toolkit/LogCapture.h"
#include "toolkit/core/ToluToolKit.h"
#include "toolkit/core/WallClock.h"
#include "toolkit/local/LocalServices.h"

namespace tl::testing {

class ToolkitFixture : public ::testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 30.0f;

  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("toolkit-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root / "content");
    std::filesystem::copy(std::filesystem::path(TORQUE_SOURCE_DIR) / "content" / "toolkit",
                          root / "content" / "toolkit", std::filesystem::copy_options::recursive);
    std::vector<std::string> reports;
    prefs = engine::Preferences::Open(root / "data" / "prefs.sqlite", reports);
    engine::PlayerPrefs::Use(prefs.get());
    WallClock::Use([this] { return now; });
    environment.contentRoot = root / "content";
    environment.dataDir = root / "data";
    environment.ads.initialiseSeconds = 0.1f;
    environment.ads.loadSeconds = 0.5f;
    environment.ads.rewardedSeconds = 3.0f;
  }

  void TearDown() override {
    ToluToolKit::Shutdown();
    WallClock::Use({});
    engine::PlayerPrefs::Use(nullptr);
    prefs.reset();
    std::filesystem::remove_all(root);
  }

  // Applies the environment; call after changing it and before starting the toolkit.
  void Configure() { ToluToolKit::Configure(environment); }

  // Configures and starts the toolkit.
  ToluToolKit& Start() {
    Configure();
    ToluToolKit::Instance().Initilize();
    return ToluToolKit::Instance();
  }

  // Rewrites the settings asset through `edit`.
  void EditSettings(const std::function<void(nlohmann::json&)>& edit) {
    const std::filesystem::path file = root / "content" / "toolkit" / "SdkKeySettings.json";
    nlohmann::json settings = nlohmann::json::parse(std::ifstream(file));
    edit(settings);
    std::ofstream(file) << settings.dump(2);
  }

  void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::trunc) << text;
  }

  // Runs whole frames for `seconds` (at least one), moving the wall clock with them.
  void RunSeconds(double seconds) {
    const double begin = now;
    const long frames = std::max(1L, std::lround(seconds / kFrameSeconds));
    for (long frame = 1; frame <= frames; ++frame) {
      now = begin + frame / 30.0;  // from the start of the run, so no rounding piles up
      ToluToolKit::Update(kFrameSeconds);
    }
  }

  LocalAdService& ads() { return LocalServices::Instance().ads(); }

  std::vector<nlohmann::json> EventLog() const {
    std::vector<nlohmann::json> lines;
    std::ifstream file(environment.dataDir / environment.eventLogName);
    for (std::string line; std::getline(file, line);) {
      lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
  }

  std::filesystem::path root;
  std::unique_ptr<engine::Preferences> prefs;
  ToolkitEnvironment environment;
  double now = 1'700'000'000.0;
  LogCapture log;
};

}  // namespace tl::testing
