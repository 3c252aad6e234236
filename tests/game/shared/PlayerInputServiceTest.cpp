/*
 * Queues pointer events on a world, steps its frames and records, in one shared list, what the
 * service's three boolean values publish. The single list lets the tests check the order between
 * values as well as their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "shared/PlayerInputService.h"

namespace {

constexpr double kFrame = 1.0 / 30;

struct PlayerInputServiceTest : testing::Test {
  engine::World world;
  tl::PlayerInputService input;
  std::vector<std::string> heard;
  // Declared last, so the handles are destroyed before the service and the list that the callbacks
  // write to.
  std::vector<engine::Disposable> subscriptions;

  void Listen() {
    subscriptions.push_back(input.onMouseButtonDown().Subscribe(
        [this](bool v) { heard.push_back(std::string("down=") + (v ? "1" : "0")); }));
    subscriptions.push_back(input.onMouseButtonUp().Subscribe(
        [this](bool v) { heard.push_back(std::string("up=") + (v ? "1" : "0")); }));
    subscriptions.push_back(input.onMouseButton().Subscribe(
        [this](bool v) { heard.push_back(std::string("held=") + (v ? "1" : "0")); }));
  }
};

TEST_F(PlayerInputServiceTest, ANewSubscriberHearsFalseFromEachValueAtOnce) {
  Listen();
  EXPECT_EQ(heard, (std::vector<std::string>{"down=0", "up=0", "held=0"}));
}

TEST_F(PlayerInputServiceTest, ATapIsPressThenReleaseAndAHoldNotifiesOnce) {
  Listen();
  // Drops the three values heard on subscribing.
  heard.clear();
  world.pointer().QueueDown({100, 100});
  // Ten held frames add just three entries, so an unchanged value is not published again.
  for (int i = 0; i < 10; ++i) world.Frame(kFrame);
  EXPECT_EQ(heard, (std::vector<std::string>{"down=1", "held=1", "down=0"}));
  heard.clear();
  world.pointer().QueueUp({100, 100});
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_EQ(heard, (std::vector<std::string>{"up=1", "held=0", "up=0"}));
}

}  // namespace
