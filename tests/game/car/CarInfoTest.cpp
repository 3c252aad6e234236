/*
 * Loads car templates through the real content and prefab loaders and checks the stats that come
 * out. One test walks the shipped cars, one copies a car into a world before and after its
 * template is changed, and one writes malformed cars to a temporary folder and reads the error
 * text. All three share the fixture's registry, which has to hold the game's component types
 * before a prefab loader can use it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "boot/GameComponents.h"
#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "engine/ContentError.h"
#include "engine/ContentLoader.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "support/TempDir.h"

namespace {

struct CarTemplates : testing::Test {
  engine::ComponentRegistry registry;
  void SetUp() override { tl::RegisterGameComponents(registry); }
};

TEST_F(CarTemplates, TheAuthoredCarHasARisingGearboxAndAPositiveCurve) {
  engine::ContentLoader content(TORQUE_SOURCE_DIR "/content");
  engine::PrefabLoader prefabs(content, registry);
  for (const std::string& file : content.List("cars", ".json")) {
    auto car = prefabs.LoadTemplate(file);
    const tl::CarModel* model = car->GetComponent<tl::CarModel>();
    // ASSERT stops the test here, because the lines below dereference both pointers.
    ASSERT_NE(model, nullptr) << file;
    ASSERT_NE(model->carInfo, nullptr) << file;
    const tl::CarInfo& info = *model->carInfo;
    ASSERT_GE(info.allGears.size(), 2u) << file;
    EXPECT_GE(info.maxDriftSpeed, info.minDriftSpeed) << file;
    // The drive models read the curve between 900 and 7000 RPM.
    for (float rpm = 900; rpm <= 7000; rpm += 100) {
      // The curve is read by the share of 7000 RPM, not by RPM: 900 reads it at about 0.129 and
      // 7000 at exactly 1.
      EXPECT_GT(info.torqueCurve.Evaluate(rpm / 7000), 0.0f) << file << " at " << rpm;
    }
  }
}

TEST_F(CarTemplates, ACopyOfACarOwnsItsStatsSoTemplateWritesOnlyReachLaterCopies) {
  engine::ContentLoader content(TORQUE_SOURCE_DIR "/content");
  engine::PrefabLoader prefabs(content, registry);
  auto car = prefabs.LoadTemplate("cars/rookie_coupe.json");
  engine::World world;
  auto& onTrack = world.Instantiate(*car);
  // Writing between the two copies tells them apart: the first keeps the authored 300, the second
  // takes 420.
  car->GetComponent<tl::CarInfo>()->carStats->maxTorque = 420;
  auto& later = world.Instantiate(*car);
  EXPECT_EQ(onTrack.GetComponent<tl::CarModel>()->carInfo->carStats->maxTorque, 300);
  EXPECT_EQ(later.GetComponent<tl::CarModel>()->carInfo->carStats->maxTorque, 420);
  // The reference inside the copy points at the copy's own CarInfo, not at the template's.
  EXPECT_EQ(later.GetComponent<tl::CarModel>()->carInfo, later.GetComponent<tl::CarInfo>());
}

TEST_F(CarTemplates, ABrokenCarIsReportedByFileAndField) {
  testing_support::TempDir dir;
  std::filesystem::create_directories(dir / "cars");
  struct Case {
    const char* gears;
    const char* field;
  };
  // A wrong type, a zero and a gear shorter than the one before it. In the last case 60 follows
  // 90, so the error names index 1, the gear that breaks the order.
  const Case cases[] = {
      {R"([{"maxTransferSpeed": "fast"}])", "allGears[0].maxTransferSpeed"},
      {R"([{"maxTransferSpeed": 0}])", "allGears[0].maxTransferSpeed"},
      {R"([{"maxTransferSpeed": 90}, {"maxTransferSpeed": 60}])", "allGears[1].maxTransferSpeed"},
  };
  for (const Case& c : cases) {
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the loader reads it. Each case overwrites the last one's file and gets new loaders.
    std::ofstream(dir / "cars/bad.json")
        << R"({"name": "Bad", "components": [{"type": "CarInfo", "allGears": )" << c.gears
        << R"(, "carStats": {"wheelRadius": 0.4, "maxTorque": 300, "mass": 1100},
              "minDriftSpeed": 1, "maxDriftSpeed": 2, "decreaseSpeed": 0.5, "fillSpeed": 0.5,
              "torqueCurve": {"keys": [[0, 1, 0, 0]]}}]})";
    engine::ContentLoader content(dir.path());
    engine::PrefabLoader prefabs(content, registry);
    try {
      prefabs.LoadTemplate("cars/bad.json");
      ADD_FAILURE() << "accepted " << c.gears;
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("cars/bad.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
