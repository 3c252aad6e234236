#include <gtest/gtest.h>

#include "car/CarStats.h"
#include "drag/DragRaceController.h"
#include "drift/DriftRaceController.h"
#include "engine/ui/Text.h"
#include "game/progression/RaceGame.h"
#include "progression/UiController.h"

namespace {

class UiControllerTest : public race_test::RaceGame {};

TEST_F(UiControllerTest, TheRaceLabelFollowsTheTorqueGapAndItsBoundsKeepTheLastText) {
  Boot();
  tl::UiController& ui = Get<tl::UiController>();
  auto& label = Component<engine::ui::Text>("raceDifficultyText");
  tl::CarStats& opponent = Get<tl::DragRaceController>().GetNextAiCarStats();
  const int player = static_cast<int>(Get<tl::DriftRaceController>().GetCurrentPlayerTorque());
  struct Case {
    int gap;
    const char* shown;
  };
  // Each case starts from the text the one before it left.
  for (const Case& c : {Case{51, "IMPOSSIBLE!"}, Case{50, "IMPOSSIBLE!"}, Case{0, "CHALLENGE!"},
                        Case{-300, "CHALLENGE!"}, Case{-301, "EASY!"}, Case{49, "CHALLENGE!"},
                        Case{-299, "CHALLENGE!"}}) {
    opponent.maxTorque = player + c.gap;
    ui.CalculateRaceChallengeState();
    EXPECT_EQ(label.text(), c.shown) << "gap " << c.gap;
  }
}

}  // namespace
