/*
 * Boots the game, sets the next opponent's torque at chosen distances from the player's, and
 * checks the difficulty label the controller then writes.
 */
#include <gtest/gtest.h>

#include "car/CarStats.h"
#include "drag/DragRaceController.h"
#include "drift/DriftRaceController.h"
#include "engine/ui/Text.h"
#include "game/progression/RaceGame.h"
#include "progression/UiController.h"

namespace {

class UiControllerTest : public race_test::RaceGame {};

TEST_F(UiControllerTest, EveryTorqueGapNamesARaceDifficultyBoundsIncluded) {
  Boot();
  tl::UiController& ui = Get<tl::UiController>();
  auto& label = Component<engine::ui::Text>("raceDifficultyText");
  tl::CarStats& opponent = Get<tl::DragRaceController>().GetNextAiCarStats();
  const int player = static_cast<int>(Get<tl::DriftRaceController>().GetCurrentPlayerTorque());
  struct Case {
    int gap;
    const char* shown;
  };
  // Each bound follows a case that showed another state, so a stale label would show.
  for (const Case& c :
       {Case{51, "IMPOSSIBLE!"}, Case{50, "CHALLENGE!"}, Case{0, "CHALLENGE!"}, Case{-301, "EASY!"},
        Case{-300, "CHALLENGE!"}, Case{51, "IMPOSSIBLE!"}, Case{-300, "CHALLENGE!"}}) {
    // The gap is opponent minus player: 50 and -300 still read CHALLENGE!, while one step further,
    // 51 or -301, changes the label. The write goes through a reference, so it reaches the
    // controller's own opponent.
    opponent.maxTorque = player + c.gap;
    ui.CalculateRaceChallengeState();
    EXPECT_EQ(label.text(), c.shown) << "gap " << c.gap;
  }
}

}  // namespace
