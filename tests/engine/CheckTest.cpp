/*
 * Checks what a failed TORQUE_CHECK reports and which exceptions World::Frame lets through. One
 * component throws a chosen exception either from Update or from a coroutine, so both paths into
 * the frame loop meet the same failures. Survived failures are observed through the Debug sink.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/Check.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// Fails the way it is told, from its Update or from a routine.
class Failing : public engine::Behaviour<Failing> {
 public:
  // Must be set before the first Frame, since calling an empty std::function throws
  // std::bad_function_call, which would look like a failure under test.
  std::function<void()> fail;
  bool inRoutine = false;

 protected:
  void Start() override {
    if (inRoutine) StartCoroutine(FailLater());
  }
  void Update() override {
    if (!inRoutine) fail();
  }

 private:
  engine::Routine FailLater() {
    // Suspending first moves the throw out of Start, so it surfaces when the routine is resumed.
    // The tests run two frames to get that far.
    co_await engine::NextFrame{};
    fail();
  }
};

TEST(Check, AFailedCheckSaysWhyAndWhere) {
  try {
    TORQUE_CHECK(1 + 1 == 3, "sums add up");
    ADD_FAILURE() << "no throw";
  } catch (const engine::BrokenInvariant& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("sums add up"), std::string::npos) << message;
    EXPECT_NE(message.find("1 + 1 == 3"), std::string::npos) << message;
    EXPECT_NE(message.find("CheckTest.cpp"), std::string::npos) << message;
  }
}

// A broken invariant or broken content reaches the frame loop from a hook or a routine alike;
// only a recoverable failure is logged and survived.
TEST(Check, OnlyRecoverableFailuresAreSurvivedByTheFrameLoop) {
  // std::out_of_range derives from std::logic_error, so it counts as a bug and must escape, unlike
  // the std::runtime_error used further down.
  const std::function<void()> failures[] = {
      [] { TORQUE_CHECK(false, "never"); },
      [] { throw engine::ContentError("cars/street.json", "mass", "expected a number"); },
      [] { throw std::out_of_range("index 7"); },
  };
  for (const bool inRoutine : {false, true}) {
    for (const auto& fail : failures) {
      engine::World world;
      auto& failing = world.CreateGameObject("failing").AddComponent<Failing>();
      failing.fail = fail;
      failing.inRoutine = inRoutine;
      EXPECT_ANY_THROW({
        world.Frame(kFrame);
        world.Frame(kFrame);
      }) << (inRoutine ? "routine" : "Update");
    }
    std::vector<std::string> errors;
    engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { errors.push_back(m); });
    engine::World world;
    auto& failing = world.CreateGameObject("failing").AddComponent<Failing>();
    failing.fail = [] { throw std::runtime_error("disk full"); };
    failing.inRoutine = inRoutine;
    EXPECT_NO_THROW({
      world.Frame(kFrame);
      world.Frame(kFrame);
    });
    // The sink refers to errors, a local of this pass, so it is removed before ASSERT_FALSE can
    // return early.
    engine::Debug::SetSink(nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("disk full"), std::string::npos);
    EXPECT_NE(errors[0].find("failing"), std::string::npos);
  }
}

}  // namespace
