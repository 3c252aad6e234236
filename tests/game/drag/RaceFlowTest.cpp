/*
 * Plays whole races through the booted game's own buttons and checks the flow from countdown to
 * end screen and back to drift mode. SetUp leaves the game past its start screen, and the helpers
 * then open the strip and wait out the countdown. Instead of driving the distance, tests move a
 * car's transform onto the finish line and let the next frames notice it. Labels, panels and the
 * race controller's times show the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drag/AiDragMovement.h"
#include "drag/DragCarMovement.h"
#include "drag/DragRaceController.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/RaceGame.h"
#include "home/EndRaceScreen.h"
#include "home/UiController.h"

namespace {

class RaceFlowTest : public race_test::RaceGame {
 protected:
  void SetUp() override {
    Boot();
    Press("tapToStart");
    Seconds(1.5);
  }

  // The race button, then the loading cover lifts from the new strip.
  void OpenRace() {
    // The wait matters: later taps are meant for the strip, not for the cover over it.
    Press("dragButton");
    Seconds(1.5);
  }

  std::string Countdown() { return Component<engine::ui::Text>("countdownText").text(); }
  tl::DragRaceController& race() { return Get<tl::DragRaceController>(); }
  // This is the live transform, so setting its position moves the car itself.
  engine::Transform& player() { return Get<tl::DragCarMovement>().transform(); }
  engine::Transform& opponent() { return Get<tl::AiDragMovement>().transform(); }
  glm::vec3 Finish() { return Object("FinishLine").transform().position(); }
  bool EndScreenShown() { return Object("EndRaceScreen").activeSelf(); }
  bool WinShown() { return Object("winScreen").activeSelf(); }

  // From the home screen to the start signal: the race button, a tap, "3", "2", "1", "Go!".
  void RaceToTheStart() {
    OpenRace();
    TapTrack();
    // Both loops are bounded so that a countdown that never comes cannot hang the test. Three
    // labels of about 30 frames bring "Go!" after some 90 frames, well within 150. The checks
    // below then catch a loop that merely ran out.
    for (int i = 0; i < 150 && Countdown() != "Go!"; ++i) Frames(1);
    for (int i = 0; i < 60 && Countdown() == "Go!"; ++i) Frames(1);
    ASSERT_EQ(race().aiTime(), 0);
    ASSERT_TRUE(Object("dragBarsPanel").activeSelf()) << "the race never started";
  }
};

TEST_F(RaceFlowTest, ATapOnTheNitroButtonStartsNothingAndTheNextTapOnTheTrackCountsDown) {
  OpenRace();
  Press("nitroButton");
  Seconds(2);
  EXPECT_EQ(Countdown(), "");
  const glm::vec3 waiting = player().position();
  TapTrack();
  // Each label for a second, then the cars leave as "Go!" clears.
  std::vector<std::pair<std::string, int>> shown{{Countdown(), 1}};
  // Consecutive frames with the same label are counted as one run, so a label that flickered or
  // came back would add an entry and break the count of five. The 150 frames cover four labels of
  // 30 and leave some for the empty text, whose run is cut off by the loop and so is not measured.
  for (int frame = 0; frame < 150; ++frame) {
    Frames(1);
    if (Countdown() == shown.back().first) {
      ++shown.back().second;
    } else {
      shown.push_back({Countdown(), 1});
    }
  }
  ASSERT_EQ(shown.size(), 5u);
  const char* labels[] = {"3", "2", "1", "Go!", ""};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(shown[i].first, labels[i]);
    EXPECT_NEAR(shown[i].second, 30, 1) << labels[i];
  }
  EXPECT_EQ(shown[4].first, "");
  EXPECT_GT(player().position().z, waiting.z) << "the cars leave when Go! clears";
  EXPECT_TRUE(Object("dragBarsPanel").activeSelf());
}

TEST_F(RaceFlowTest, AnOpponentFinishingFirstIsTimedThereAndTheResultWaitsForThePlayer) {
  RaceToTheStart();
  Seconds(2);
  // One frame is enough for the finish to be seen and the time taken. That time must then stay
  // fixed while the player is still driving.
  opponent().SetPosition(Finish());
  Frames(1);
  const float aiTime = race().aiTime();
  EXPECT_GT(aiTime, 2);
  Seconds(3);
  EXPECT_FALSE(EndScreenShown()) << "the race ends only through the player's finish";
  EXPECT_FLOAT_EQ(race().aiTime(), aiTime);
  player().SetPosition(Finish());
  Frames(1);
  const float playerTime = race().playerTime();
  EXPECT_GT(playerTime, aiTime);
  int frames = 0;
  // The limit of 90 frames ends the wait if the screen never opens; the count then fails the check
  // for 31.
  while (!EndScreenShown() && frames < 90) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(Object("dragBarsPanel").activeSelf());
  EXPECT_NEAR(frames, 31, 1) << "about a second after the player's finish";
  EXPECT_TRUE(Object("loseScreen").activeSelf());
  EXPECT_FALSE(WinShown());
  EXPECT_FLOAT_EQ(race().playerTime(), playerTime);
}

TEST_F(RaceFlowTest, ATieGoesToThePlayer) {
  RaceToTheStart();
  Seconds(2);
  // Both cars are moved before any frame runs, so the same frame times them and the two times are
  // equal.
  player().SetPosition(Finish());
  opponent().SetPosition(Finish());
  // The result appears about a second after the player's finish, so 1.1 s is just long enough.
  Seconds(1.1);
  EXPECT_EQ(race().playerTime(), race().aiTime());
  EXPECT_TRUE(WinShown());
  EXPECT_EQ(Component<engine::ui::Text>("differenceTextWin").text(), "+ 0.0000");
}

TEST_F(RaceFlowTest, AfterTheEndScreenTheNextRaceStartsAfreshAtThreeInFirstGear) {
  RaceToTheStart();
  Seconds(2);
  player().SetPosition(Finish());
  opponent().SetPosition(Finish());
  Seconds(1.1);
  Press("noThanksButton");
  EXPECT_FALSE(EndScreenShown());
  EXPECT_FALSE(Object("DragEnvironment").activeSelf()) << "the strip is hidden in drift mode";
  // Times are cleared on leaving the end screen, not when the next race opens.
  EXPECT_EQ(race().playerTime(), 0);
  Seconds(2);  // the loading cover lifts

  OpenRace();
  EXPECT_EQ(Get<tl::DragCarMovement>().GetCurrentGear(), 1);
  EXPECT_TRUE(Object("DragEnvironment").activeSelf());
  TapTrack();
  EXPECT_EQ(Countdown(), "3");
}

TEST_F(RaceFlowTest, StoppingARaceThatNeverFinishedResetsItAndHidesTheStrip) {
  RaceToTheStart();
  // Three seconds of driving give the reset a moving car to undo.
  Seconds(3);
  Get<tl::UiController>().StartDriftButton(false);
  EXPECT_FALSE(Object("DragEnvironment").activeSelf());
  EXPECT_EQ(Get<tl::DragCarMovement>().GetCurrentGear(), 1);
  EXPECT_FLOAT_EQ(Get<tl::DragCarMovement>().currentSpeed(), 0);
  EXPECT_FLOAT_EQ(Component<engine::ui::Image>("dragBarPlayer").fillAmount(), 0);
  // Five seconds is well beyond the one-second delay before a result, so an end screen still
  // pending from the stopped race would show by now.
  Seconds(5);
  EXPECT_FALSE(EndScreenShown()) << "no stale finish check is left running";
}

}  // namespace
