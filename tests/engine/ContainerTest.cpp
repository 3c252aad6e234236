/*
 * Checks how the container binds, creates, injects and destroys objects, using small classes that
 * record their constructor, Construct and destructor calls in a shared journal. Scene objects are
 * made by the test and bound by reference, while services are made by the container on request.
 * Tests compare addresses to prove that consumers share one object, and compare the whole journal
 * to prove order and number of calls. The last tests cover the errors: constructor cycles, unbound
 * classes and double bindings.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Container.h"

namespace engine {
namespace {

// Lives at file scope so that destructors can still write to it while a container is being
// destroyed.
std::vector<std::string> journal;

class ContainerTest : public testing::Test {
 protected:
  // The journal outlives each test, so it is emptied here; otherwise the exact comparisons would
  // see entries of earlier tests.
  void SetUp() override { journal.clear(); }
  Container _container;
};

// Scene objects, as the scene holds them.
struct AudioService {};
// Declared ahead because the two controllers refer to each other, which gives the tests a cycle
// through Construct.
struct UiController;
struct DragRaceController {
  // Takes one dependency by reference and one by pointer, so that injection has to handle both
  // forms.
  void Construct(UiController& ui, AudioService* audio) {
    journal.push_back("DragRaceController.Construct");
    this->ui = &ui;
    this->audio = audio;
  }
  UiController* ui = nullptr;
  AudioService* audio = nullptr;
};
struct UiController {
  // The noexcept makes this a different function type from the other Construct methods, and the
  // container must accept it too.
  void Construct(DragRaceController& drag, AudioService& audio) noexcept {
    journal.push_back("UiController.Construct");
    this->drag = &drag;
    this->audio = &audio;
  }
  DragRaceController* drag = nullptr;
  AudioService* audio = nullptr;
};

// Container-made services.
struct PlayerInputService {
  PlayerInputService() { journal.push_back("PlayerInputService()"); }
  ~PlayerInputService() { journal.push_back("~PlayerInputService"); }
};
// Needs something at both stages: the input service in its constructor, as listed in Dependencies,
// and the screen afterwards through Construct.
struct ModelLoader {
  using Dependencies = Deps<PlayerInputService>;
  explicit ModelLoader(PlayerInputService& input) : input(&input) {
    journal.push_back("ModelLoader()");
  }
  ~ModelLoader() { journal.push_back("~ModelLoader"); }
  void Construct(UiController& ui) {
    journal.push_back("ModelLoader.Construct");
    this->ui = &ui;
  }
  PlayerInputService* input;
  UiController* ui = nullptr;
};
// Depends on a service and on a second service built from the first, so injecting it sets off a
// chain of creations.
struct DriftCarController {
  void Construct(PlayerInputService& input, ModelLoader& loader) {
    journal.push_back("DriftCarController.Construct");
    this->input = &input;
    this->loader = &loader;
  }
  PlayerInputService* input = nullptr;
  ModelLoader* loader = nullptr;
};

TEST_F(ContainerTest, EveryConsumerGetsTheSameSceneObject) {
  AudioService audio;
  DragRaceController drag;
  UiController ui;
  _container.BindInstance(audio);
  _container.BindInstance(drag);
  _container.BindInstance(ui);
  _container.InjectAll();
  EXPECT_EQ(drag.audio, &audio);
  EXPECT_EQ(ui.audio, &audio);
  EXPECT_EQ(&_container.Resolve<AudioService>(), &audio);
}

// The sound service, the race and the screen, bound as the scene holds them.
class BoundScene : public ContainerTest {
 protected:
  // Binding only registers the objects; nothing is injected until a test asks. They are destroyed
  // before _container, which belongs to the base class, so the container must not touch them in
  // its destructor.
  BoundScene() {
    _container.BindInstance(audio);
    _container.BindInstance(drag);
    _container.BindInstance(ui);
  }
  AudioService audio;
  DragRaceController drag;
  UiController ui;
};

// This cycle is allowed because both objects exist before either Construct runs.
TEST_F(BoundScene, SceneObjectsInACycleAreInjected) {
  _container.InjectAll();
  EXPECT_EQ(drag.ui, &ui);
  EXPECT_EQ(ui.drag, &drag);
}

// The screen is bound before the race here, and the journal must show that order. The sound
// service has no Construct and leaves no entry, and the second InjectAll must add none.
TEST_F(ContainerTest, InjectAllCallsConstructOnceInBindingOrder) {
  AudioService audio;
  UiController ui;
  DragRaceController drag;
  _container.BindInstance(audio);
  _container.BindInstance(ui);
  _container.BindInstance(drag);
  EXPECT_TRUE(journal.empty());
  _container.InjectAll();
  _container.InjectAll();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"UiController.Construct", "DragRaceController.Construct"}));
}

// Equal addresses show that the object is shared, and the single journal entry that the
// constructor ran once.
TEST_F(ContainerTest, AskingTwiceForAContainerMadeServiceYieldsOneObject) {
  _container.BindSingle<PlayerInputService>();
  PlayerInputService& first = _container.Resolve<PlayerInputService>();
  PlayerInputService& second = _container.Resolve<PlayerInputService>();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(journal, (std::vector<std::string>{"PlayerInputService()"}));
}

// Neither binding nor InjectAll may create a service nobody needs. TryGet only looks: it gives
// null for a bound service that has not been made yet.
TEST_F(ContainerTest, AContainerMadeServiceIsMadeOnFirstRequestOnly) {
  _container.BindSingle<PlayerInputService>();
  _container.InjectAll();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(_container.TryGet<PlayerInputService>(), nullptr);
  _container.Resolve<PlayerInputService>();
  EXPECT_NE(_container.TryGet<PlayerInputService>(), nullptr);
}

// Resolve alone completes the loader, without InjectAll: its dependency is made first, then the
// loader, then its Construct runs. The screen is handed over without being injected itself, so its
// own Construct is absent from the journal.
TEST_F(ContainerTest, ConstructorArgumentsAreResolvedAndConstructFollows) {
  AudioService audio;
  DragRaceController drag;
  UiController ui;
  _container.BindInstance(audio);
  _container.BindInstance(drag);
  _container.BindInstance(ui);
  _container.BindSingle<PlayerInputService>();
  _container.BindSingle<ModelLoader>();
  ModelLoader& loader = _container.Resolve<ModelLoader>();
  EXPECT_EQ(loader.input, &_container.Resolve<PlayerInputService>());
  EXPECT_EQ(loader.ui, &ui);
  EXPECT_EQ(journal, (std::vector<std::string>{"PlayerInputService()", "ModelLoader()",
                                               "ModelLoader.Construct"}));
}

// The car is bound first, so its injection creates both services before its own Construct is
// recorded. The input service is its first parameter and is made first; the loader then reuses it,
// which is why "PlayerInputService()" appears once.
TEST_F(ContainerTest, InjectionMakesContainerServicesWhenFirstNeededInParameterOrder) {
  AudioService audio;
  DragRaceController drag;
  UiController ui;
  DriftCarController drift;
  _container.BindInstance(drift);
  _container.BindInstance(audio);
  _container.BindInstance(drag);
  _container.BindInstance(ui);
  _container.BindSingle<PlayerInputService>();
  _container.BindSingle<ModelLoader>();
  _container.InjectAll();
  EXPECT_EQ(drift.input, &_container.Resolve<PlayerInputService>());
  EXPECT_EQ(drift.loader, &_container.Resolve<ModelLoader>());
  EXPECT_EQ(journal,
            (std::vector<std::string>{"PlayerInputService()", "ModelLoader()",
                                      "ModelLoader.Construct", "DriftCarController.Construct",
                                      "DragRaceController.Construct", "UiController.Construct"}));
}

TEST_F(ContainerTest, ContainerMadeServicesDieWithTheContainerLastMadeFirst) {
  {
    // A container of its own, because the fixture's would still be alive when the journal is
    // compared.
    Container container;
    UiController ui;
    container.BindInstance(ui);
    container.BindSingle<PlayerInputService>();
    container.BindSingle<ModelLoader>();
    container.Resolve<ModelLoader>();
    // Drops the creation entries so that only the destructors are compared. The loader holds a
    // pointer to the input service, so it has to go first.
    journal.clear();
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"~ModelLoader", "~PlayerInputService"}));
}

// A second object of a class that is already bound cannot be bound as well; queueing gets it
// injected while the bound one remains what others receive.
TEST_F(ContainerTest, QueuedObjectsAreInjectedToo) {
  AudioService audio;
  UiController ui;
  DragRaceController drag;
  DragRaceController unbound;
  _container.BindInstance(audio);
  _container.BindInstance(ui);
  _container.BindInstance(drag);
  _container.QueueForInjection(unbound);
  _container.InjectAll();
  EXPECT_EQ(unbound.ui, &ui);
  EXPECT_EQ(unbound.audio, &audio);
}

// Inject works at once on an object that is neither bound nor queued, with no InjectAll before it.
TEST_F(BoundScene, InjectCallsConstructDirectly) {
  UiController other;
  _container.Inject(other);
  EXPECT_EQ(other.drag, &drag);
}

// Each constructor needs the other object finished first, so unlike the cycle through Construct
// this one cannot be resolved.
struct CycleEngine;
struct CycleGearbox {
  using Dependencies = Deps<CycleEngine>;
  explicit CycleGearbox(CycleEngine&) {}
};
struct CycleEngine {
  using Dependencies = Deps<CycleGearbox>;
  explicit CycleEngine(CycleGearbox&) {}
};

TEST_F(ContainerTest, AConstructorCycleIsReportedWithItsChain) {
  _container.BindSingle<CycleEngine>();
  _container.BindSingle<CycleGearbox>();
  try {
    _container.Resolve<CycleEngine>();
    FAIL() << "no cycle reported";
  } catch (const std::logic_error& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("constructor cycle"), std::string::npos) << message;
    // Each search starts where the previous one matched, and the last looks from the end. Together
    // they require the order CycleEngine, CycleGearbox, CycleEngine, so the chain must close on
    // the class it began with.
    const auto engine = message.find("CycleEngine -> ");
    const auto gearbox = message.find("CycleGearbox -> ", engine);
    const auto back = message.rfind("CycleEngine");
    EXPECT_NE(engine, std::string::npos) << message;
    EXPECT_NE(gearbox, std::string::npos) << message;
    EXPECT_GT(back, gearbox) << message;
  }
  // The failed attempt must not leave an object registered as made.
  EXPECT_EQ(_container.TryGet<CycleEngine>(), nullptr);
}

struct Unbound {};
struct NeedsUnbound {
  void Construct(Unbound&) {}
};

TEST_F(ContainerTest, AnUnboundClassIsReportedByName) {
  try {
    _container.Resolve<Unbound>();
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    // The message has to carry the fully qualified name, not just "Unbound".
    EXPECT_NE(std::string(error.what()).find("engine::(anonymous namespace)::Unbound is not bound"),
              std::string::npos)
        << error.what();
  }
  // Binding an object whose dependency is unknown is accepted; the error comes only when InjectAll
  // needs the dependency. This allows bindings to be made in any order.
  NeedsUnbound needs;
  _container.BindInstance(needs);
  EXPECT_THROW(_container.InjectAll(), std::logic_error);
}

TEST_F(ContainerTest, BindingAClassTwiceIsAnError) {
  AudioService first;
  AudioService second;
  _container.BindInstance(first);
  EXPECT_THROW(_container.BindInstance(second), std::logic_error);
  // The two kinds of binding share one slot per class, so a container-made service cannot be added
  // beside a bound object either. The failed attempts leave the class bound.
  EXPECT_THROW(_container.BindSingle<AudioService>(), std::logic_error);
  EXPECT_TRUE(_container.IsBound<AudioService>());
  EXPECT_FALSE(_container.IsBound<UiController>());
}

}  // namespace
}  // namespace engine
