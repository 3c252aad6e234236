/*
 * Loads small scenes from JSON written to a temporary folder and checks how declared fields and
 * services are wired. DescribeFields tells the loader how to fill a Gauge, and the same
 * declaration drives its snapshot. Services lists the component classes to register, find in the
 * scene and bind. The order for services is RegisterComponents, load, Install, InjectAll, then
 * CheckInjected.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Composition.h"
#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;

// A component with one of each kind of declared field.
class Gauge : public engine::Behaviour<Gauge> {
 public:
  static void DescribeFields(engine::Fields<Gauge>& fields) {
    // Link fields hold the name of an object in the scene. A Link must be present and found, while
    // an OptionalLink may be left out.
    fields.Link("needle", &Gauge::needle);
    fields.OptionalLink("glow", &Gauge::glow);
    fields.Value("speed", &Gauge::speed);
    // The last two arguments are inclusive bounds, so 8 gears would pass and 9 is a content error.
    fields.Value("gears", &Gauge::gears, 1, 8);
    fields.Required("label", &Gauge::label);
    // The dot in a snapshot name makes a nested object: gauge.speed and gauge.label both end up
    // inside "gauge". The second form computes its value with a function, which is why the label
    // comes out as [rpm].
    fields.Snapshot("gauge.speed", &Gauge::speed);
    fields.Snapshot("gauge.label", [](const Gauge& g) { return "[" + g.label + "]"; });
  }

  engine::Transform* needle = nullptr;
  engine::GameObject* glow = nullptr;
  float speed = 2;
  int gears = 4;
  std::string label;
};

// A service that takes a collaborator, and the collaborator.
class Dashboard : public engine::Behaviour<Dashboard> {
 public:
  void Construct(Gauge& gauge) { this->gauge = &gauge; }
  Gauge* gauge = nullptr;
};

using Services = engine::Composition<engine::InScene<Gauge>, engine::InScene<Dashboard>>;

struct CompositionTest : testing::Test {
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path root = fs::path(testing::TempDir()) / ("composition-" + std::to_string(getpid()));
  engine::ComponentRegistry registry;
  engine::World world;

  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(root);
    Services::RegisterComponents(registry);
  }
  void TearDown() override { fs::remove_all(root); }

  // Puts the given components on the Services object, next to the Needle and Glow objects that
  // links can name. The text is pasted into a JSON array, so several components need commas
  // between them.
  engine::GameObject& Load(const std::string& components) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the loader reads it.
    std::ofstream(root / "scene.json") << R"({"name": "Scene", "children": [
      {"name": "Needle"}, {"name": "Glow"},
      {"name": "Services", "components": [)" + components +
                                              "]}]}";
    // A new loader for each call matters, because a loader caches parsed files and would return
    // the previous scene.json.
    engine::ContentLoader content(root);
    return engine::PrefabLoader(content, registry).LoadInto(world, "scene.json");
  }
  static std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const engine::ContentError& error) {
      return error.what();
    }
    // This text contains none of the names the tests search for, so an action that wrongly
    // succeeds fails their checks. Exceptions of other types pass through.
    return "no content error";
  }
};

constexpr const char* kGauge =
    R"({"type": "Gauge", "needle": "Needle", "glow": "Glow", "gears": 6, "label": "rpm"})";

TEST_F(CompositionTest, DeclaredFieldsAreReadAndKeepTheirDefaultsWhenLeftOut) {
  engine::GameObject& scene = Load(kGauge);
  const Gauge& gauge = *scene.GetComponentInChildren<Gauge>();
  EXPECT_EQ(gauge.needle, &scene.FindChild("Needle")->transform());
  EXPECT_EQ(gauge.glow, scene.FindChild("Glow"));
  EXPECT_EQ(gauge.speed, 2);
  EXPECT_EQ(gauge.gears, 6);
  EXPECT_EQ(gauge.label, "rpm");
  nlohmann::json game;
  engine::FieldsOf<Gauge>().WriteSnapshot(gauge, game);
  EXPECT_EQ(game, nlohmann::json::parse(R"({"gauge": {"speed": 2, "label": "[rpm]"}})"));
}

TEST_F(CompositionTest, BrokenDeclaredFieldsNameTheFileAndTheField) {
  const struct {
    const char* gauge;
    // Text the error must contain. For the last case it is the link's target, since needle is
    // present but names no object.
    const char* field;
  } cases[] = {
      {R"({"type": "Gauge", "label": "rpm"})", "needle"},
      {R"({"type": "Gauge", "needle": "Needle", "gears": 9, "label": "rpm"})", "gears"},
      {R"({"type": "Gauge", "needle": "Needle"})", "label"},
      {R"({"type": "Gauge", "needle": "Nowhere", "label": "rpm"})", "Nowhere"},
  };
  for (const auto& c : cases) {
    const std::string error = ErrorOf([&] { Load(c.gauge); });
    EXPECT_NE(error.find("scene.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
  }
}

TEST_F(CompositionTest, ACopiedTemplateLinksToItsOwnParts) {
  engine::GameObject& original = Load(kGauge);
  engine::GameObject& copy = world.Instantiate(original);
  const Gauge& gauge = *copy.GetComponentInChildren<Gauge>();
  // Had the links been copied as plain pointers, they would still point into the original scene.
  EXPECT_EQ(gauge.needle, &copy.FindChild("Needle")->transform());
  EXPECT_EQ(gauge.glow, copy.FindChild("Glow"));
}

TEST_F(CompositionTest, EveryServiceIsBoundOnceAndInjected) {
  engine::GameObject& scene = Load(std::string(kGauge) + R"(, {"type": "Dashboard"})");
  engine::Container container;
  Services::Install(container, scene, "scenes/Test.json");
  container.InjectAll();
  Services::CheckInjected(container);
  EXPECT_EQ(container.Resolve<Dashboard>().gauge, scene.GetComponentInChildren<Gauge>());
}

TEST_F(CompositionTest, AMissingOrDoubledServiceStopsTheSceneNamingFileAndService) {
  // The first pass has no Dashboard and the second has two. Both must fail, as a service has to be
  // found exactly once.
  for (const std::string& components :
       {std::string(kGauge),
        std::string(kGauge) + R"(, {"type": "Dashboard"}, {"type": "Dashboard"})"}) {
    engine::GameObject& scene = Load(components);
    engine::Container container;
    const std::string error =
        ErrorOf([&] { Services::Install(container, scene, "scenes/Test.json"); });
    EXPECT_NE(error.find("scenes/Test.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Dashboard"), std::string::npos) << error;
    // Clears this pass's scene out of the shared world before the next one is loaded.
    world.Destroy(scene);
    world.Frame(1.0 / 30);
  }
}

TEST_F(CompositionTest, AServiceNeverInjectedIsABrokenInvariant) {
  engine::GameObject& scene = Load(std::string(kGauge) + R"(, {"type": "Dashboard"})");
  engine::Container container;
  // InjectAll is left out on purpose: Dashboard is bound but its Construct has not run, which
  // CheckInjected must notice.
  Services::Install(container, scene, "scenes/Test.json");
  EXPECT_THROW(Services::CheckInjected(container), std::logic_error);
}

}  // namespace
