/*
 * Checks that a dotted path finds its value in a JSON snapshot even when some keys contain dots
 * themselves.
 */
#include <gtest/gtest.h>

#include "boot/Snapshot.h"

namespace {

TEST(SnapshotPath, FollowsNestedKeysAndKeysThatHoldDots) {
  const auto snapshot = nlohmann::json::parse(R"({
    "game": {"drag": {"player": {"rpm": 6100}}, "drag.flat": 1},
    "ui": {"allLevelsText": {"text": "group"}, "allLevelsText.2": {"text": "3"}}
  })");
  EXPECT_EQ(*tl::FindSnapshotValue(snapshot, "game.drag.player.rpm"), 6100);
  // The key here is "allLevelsText.2" as a whole, since the nested allLevelsText has no member 2.
  EXPECT_EQ(*tl::FindSnapshotValue(snapshot, "ui.allLevelsText.2.text"), "3");
  EXPECT_EQ(*tl::FindSnapshotValue(snapshot, "ui.allLevelsText.text"), "group");
  // A flat key beside a nested object of the same prefix is still found.
  EXPECT_EQ(*tl::FindSnapshotValue(snapshot, "game.drag.flat"), 1);
  // A miss is a null pointer, both for an absent key and for a path that goes on past a number.
  EXPECT_EQ(tl::FindSnapshotValue(snapshot, "game.drag.ai.rpm"), nullptr);
  EXPECT_EQ(tl::FindSnapshotValue(snapshot, "game.drag.player.rpm.more"), nullptr);
}

}  // namespace
