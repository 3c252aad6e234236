#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "car/CarStats.h"
#include "drag/AiDragMovement.h"
#include "drag/DragCarMovement.h"
#include "economy/Money.h"
#include "economy/MoneyType.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/RaceGame.h"
#include "home/TutorialControlService.h"
#include "home/TutorialFlags.h"
#include "home/TutorialStrings.h"
#include "home/UiController.h"

namespace {

class TutorialTest : public race_test::RaceGame {
 protected:
  TutorialTest() { pastTutorial = false; }
  tl::TutorialControlService& tutorial() { return Get<tl::TutorialControlService>(); }
  bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
  bool OverlayOn() { return tutorial().selfImage->enabled(); }
  std::string Line() { return Component<engine::ui::Text>("tutorialText").text(); }
  std::string Mood() { return Component<engine::ui::Image>("girlImage").sprite(); }
  int Flag(const char* key) { return engine::PlayerPrefs::GetInt(key, 0); }
  int FirstEnemyTorque() {
    return Get<tl::LeagueControlService>()
        .allLeagues.front()
        .enemyCarModels.front()
        ->carInfo->carStats->maxTorque;
  }
  // A player's tap on the overlay once its window has been read: a window ignores taps for its
  // first half second.
  void TapOverlay() {
    if (Shown("dialogWindow")) Seconds(tl::TutorialControlService::kWindowReadSeconds);
    Press("Tutorial");
  }
};

TEST_F(TutorialTest, TheFirstLossScriptsTheOpponentAndEachWindowOfAChainShowsOnce) {
  // A player who loses has started the game once: the race button's hand has had its turn, so
  // the home screen sliding back in does not call it again.
  Boot([] { engine::PlayerPrefs::SetInt("isTutorialHandAfterFirstStartGame", 1); });
  tutorial().EnableWindowAfterFirstLose();
  EXPECT_TRUE(Shown("dialogWindow"));
  EXPECT_TRUE(OverlayOn());
  EXPECT_EQ(Line(), tl::TutorialStrings::FirstLose);
  EXPECT_EQ(Mood(), "presenter_sad");
  EXPECT_EQ(FirstEnemyTorque(), 90);
  EXPECT_EQ(Flag("isTutorialBeforeGearChange"), 1);

  TapOverlay();
  EXPECT_FALSE(Shown("dialogWindow"));
  EXPECT_FALSE(OverlayOn());
  tutorial().EnableWindowAfterFirstLose();
  EXPECT_FALSE(Shown("dialogWindow")) << "a step runs once per player";

  // The win closes the early windows for good and opens the chain about the next races.
  tutorial().EnableWindowAfterWin();
  EXPECT_EQ(Line(), tl::TutorialStrings::AfterWin);
  EXPECT_EQ(Flag("isTutorial"), 1);
  // The tap that opens the window about the next races also sends the hand to the tuning
  // button 1.5 s (45 frames) later; the press's second frame is the first of them.
  TapOverlay();
  EXPECT_EQ(Line(), tl::TutorialStrings::AfterWinAboutNextRace);
  EXPECT_EQ(Mood(), "presenter_sad");
  Frames(43);
  EXPECT_FALSE(Shown("handImage"));
  Frames(1);
  EXPECT_TRUE(Shown("handImage"));
  TapOverlay();
  EXPECT_FALSE(Shown("dialogWindow"));
}

TEST_F(TutorialTest, TheLeagueChainShowsItsThreeWindowsInOrder) {
  Boot();
  tutorial().EnableWindowAfterChangeLeague1();
  EXPECT_EQ(Line(), tl::TutorialStrings::AfterChangeLeague1);
  TapOverlay();
  EXPECT_EQ(Line(), tl::TutorialStrings::AfterChangeLeague2);
  EXPECT_EQ(Mood(), "presenter_default");
  TapOverlay();
  EXPECT_EQ(Line(), tl::TutorialStrings::AfterChangeLeague3);
  TapOverlay();
  EXPECT_FALSE(Shown("dialogWindow"));
  EXPECT_FALSE(OverlayOn());
}

TEST_F(TutorialTest, ShiftHintsFreezeTheRaceUntilATapAndTheLaterHintEndsWithTheFirstLossOrWin) {
  Boot();
  tl::TutorialControlService& t = tutorial();
  // The later-gear hint waits for the first one.
  t.EnableWindowBeforeGearChange();
  EXPECT_FALSE(Shown("fourthDragTutorial"));

  t.EnableWindowBeforeFirstGearChange();
  EXPECT_TRUE(Shown("secondDragTutorial"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(Get<tl::DragCarMovement>().isOnPause());
  EXPECT_TRUE(Get<tl::AiDragMovement>().isOnPause());
  TapOverlay();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(Get<tl::DragCarMovement>().isOnPause());
  EXPECT_FALSE(Get<tl::AiDragMovement>().isOnPause());
  EXPECT_FALSE(Shown("secondDragTutorial"));

  t.EnableWindowBeforeGearChange();
  EXPECT_TRUE(Shown("fourthDragTutorial"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  TapOverlay();

  // A player who wins before ever losing is not met by the hint at every shift for good.
  t.EnableWindowAfterWin();
  TapOverlay();
  TapOverlay();
  t.EnableWindowBeforeGearChange();
  EXPECT_FALSE(Shown("fourthDragTutorial"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(TutorialTest, TheHandPulsesBelowItsTargetStandsStillWhenFrozenAndNeverDoubles) {
  Boot();
  tl::TutorialControlService& t = tutorial();
  engine::ui::RectTransform& target = *Get<tl::UiController>().GetRectTransformOfStartDragButton();
  engine::ui::RectTransform& hand = *t.handImage->rectTransform();
  t.EnableHand(target);
  // A second hand on the same button would keep pulsing after DisableHand.
  t.EnableHand(target);
  EXPECT_EQ(hand.position(), target.position() + glm::vec2(0, -100));
  // Each half of the pulse takes a second (30 frames); the next half starts as the last ends.
  Frames(29);
  EXPECT_NEAR(hand.transform().localScale().x, 1.1f, 1e-3f);
  Frames(30);
  EXPECT_NEAR(hand.transform().localScale().x, 1.0f, 1e-3f);

  engine::Time::SetTimeScale(0);
  const float frozenScale = (Frames(10), hand.transform().localScale().x);
  Frames(10);
  EXPECT_EQ(hand.transform().localScale().x, frozenScale);
  engine::Time::SetTimeScale(1);

  t.DisableHand();
  Frames(5);
  const float stopped = hand.transform().localScale().x;
  Frames(40);
  EXPECT_EQ(hand.transform().localScale().x, stopped);
  EXPECT_FALSE(Shown("handImage"));
}

TEST_F(TutorialTest, TheFirstRaceIsScriptedOnTheOpponentThatRacesAndNothingOfItIsSaved) {
  Boot();
  // The first opponent leaves the first-upgrade window for after an upgrade.
  EXPECT_GE(FirstEnemyTorque(), 250);
  Press("tapToStart");
  Seconds(3);
  EXPECT_FALSE(Shown("dialogWindow"));

  tutorial().EnableHandAfterFirstStartGame();
  EXPECT_EQ(FirstEnemyTorque(), 400);
  EXPECT_TRUE(Shown("handImage"));
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("maxTorque", 0), 0);
}

TEST_F(TutorialTest, TheFirstMoneyAfterTheFirstLossIsPraisedAndLeadsToFixingTheCar) {
  Boot();
  tutorial().EnableWindowAfterFirstLose();
  tl::Money::Instance->Add(tl::MoneyType::Real, 40, false);
  Frames(2);
  EXPECT_EQ(Line(), tl::TutorialStrings::FirstLose) << "the loss's payout is no news";
  TapOverlay();
  tl::Money::Instance->Add(tl::MoneyType::Real, 3, false);
  Frames(1);
  EXPECT_EQ(Line(), tl::TutorialStrings::EarnFirstMoney);
  TapOverlay();
  EXPECT_EQ(Line(), tl::TutorialStrings::FixCar);
  EXPECT_EQ(Mood(), "presenter_happy");
}

}  // namespace

// Quitting at any step and starting again never leaves the player frozen or behind a window:
// the flags are saved, the frozen time scale and the scripted torque are not.
TEST_F(TutorialTest, AQuitAtAnyStepRestartsUnfrozenWithNoWindowAndTheAuthoredOpponent) {
  const std::vector<std::function<void(tl::TutorialControlService&)>> steps = {
      [](tl::TutorialControlService& t) { t.EnableHandAfterFirstStartGame(); },
      [](tl::TutorialControlService& t) { t.EnableWindowBeforeFirstGearChange(); },
      [](tl::TutorialControlService& t) { t.EnableWindowAfterFirstLose(); },
      [](tl::TutorialControlService& t) { t.EnableWindowAfterWin(); },
      [](tl::TutorialControlService& t) { t.EnableWindowAfterChangeLeague1(); },
  };
  Boot();
  const int authoredTorque = FirstEnemyTorque();
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    steps[i](tutorial());
    Frames(1);
    game.reset();
    Boot();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(OverlayOn());
    EXPECT_FALSE(Shown("dialogWindow"));
    EXPECT_FALSE(Shown("secondDragTutorial"));
    EXPECT_EQ(FirstEnemyTorque(), authoredTorque);
  }
}

// While a window is open the overlay takes every tap: a tap on a button under it closes the
// window and presses nothing.
TEST_F(TutorialTest, ATapElsewhereWhileAWindowIsOpenOnlyClosesIt) {
  Boot([] {
    for (const char* flag : tl::TutorialFlags::All) engine::PlayerPrefs::SetInt(flag, 1);
    engine::PlayerPrefs::SetInt(tl::TutorialFlags::AfterBuyFirstTuning, 0);
    engine::PlayerPrefs::SetFloat("money", 1000);
  });
  Press("tapToStart");
  Seconds(2);
  tutorial().EnableWindowAfterBuyFirstTuning();
  const std::string level = Component<engine::ui::Text>("PowerUpgrade.level").text();
  const glm::vec2 button =
      Component<engine::ui::RectTransform>("PowerUpgrade.upgradeButton").position();
  EXPECT_NE(tl::FindPressTarget(world(), "PowerUpgrade.upgradeButton").problem.find("covered"),
            std::string::npos);
  // Canvas space runs up from the bottom, the automation's canvas units down from the top.
  const glm::vec2 onButton = tl::CanvasToScreen(world(), {button.x, 1920 - button.y});
  // Taps still being made as the window opens leave it up: it takes taps after half a second.
  Frames(static_cast<int>(tl::TutorialControlService::kWindowReadSeconds * 30) - 3);
  PointerDownUp(onButton);
  EXPECT_TRUE(Shown("dialogWindow")) << "13 frames after it opened";
  PointerDownUp(onButton);
  EXPECT_FALSE(Shown("dialogWindow")) << "15 frames after it opened";
  EXPECT_EQ(Component<engine::ui::Text>("PowerUpgrade.level").text(), level);
  EXPECT_FLOAT_EQ(tl::Money::Instance->realAmount(), 1000);
}

TEST_F(TutorialTest, TheFirstWinsWindowsOpenClearOfTheEndScreensButtons) {
  Boot();
  Seconds(2);
  Get<tl::UiController>().ShowEndRaceScreen(10.25f, 10.5f, 0.25f);
  // Canvas space runs up from the bottom: a corner's y is its height.
  const auto bottomOf = [&](const std::string& name) {
    return Component<engine::ui::RectTransform>(name).GetWorldCorners()[0].y;
  };
  const auto topOf = [&](const std::string& name) {
    return Component<engine::ui::RectTransform>(name).GetWorldCorners()[1].y;
  };
  for (const char* step : {"EnableWindowAfterWin", "EnableWindowAfterWinAboutNextRace"}) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(Shown("dialogWindow"));
    for (const char* button : {"rewardButton", "noThanksButton", "roulette"}) {
      EXPECT_GE(bottomOf("dialogWindow"), topOf(button)) << button;
    }
    TapOverlay();
  }
  // The next window stands at the foot of the screen again.
  tutorial().EnableWindowAfterBuyFirstTuning();
  EXPECT_FLOAT_EQ(bottomOf("dialogWindow"), 0);
}
