/*
 * Plays the rewarded income, speed and tire boosts through the running game and checks how long
 * they last, what they change and how they end. The tests start from the booted home screen, watch
 * an advertisement until it pays, then step frame by frame and count. Time is counted at 30 frames
 * a second, so a 20-second boost is exactly 600 frames. The helpers rely on that start: the wait
 * returns on the very frame the countdown begins, so the frames counted afterwards are the boost's
 * whole length.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drift/CircularMovement.h"
#include "drift/DriftReward.h"
#include "drift/EngineLimiter.h"
#include "economy/IncomeReward.h"
#include "economy/NitroHandler.h"
#include "economy/SpeedReward.h"
#include "economy/TireReward.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/RaceGame.h"
#include "home/UiController.h"

namespace {

class TimedBoostTest : public race_test::RaceGame {
 protected:
  // Asks for the boost's advertisement and runs until the test advertisement has paid: the
  // frame on which the countdown starts.
  template <class Boost>
  void WatchAdvertisement(Boost& boost) {
    boost.Reward();
    // Gives up after 900 frames, 30 seconds of game time, so an advertisement that never pays
    // fails the test instead of hanging it.
    for (int frame = 0; frame < 30 * 30 && boost.remainingSeconds() == 0; ++frame) Frames(1);
    // A fatal assertion in a helper returns from the helper only; the calling test still runs on.
    ASSERT_GT(boost.remainingSeconds(), 0) << "the rewarded advertisement never paid";
  }
  // The player closes the watched advertisement; the next one takes a moment to load.
  void CloseAdvertisement() {
    Press("adOverlayCloseButton");
    Seconds(3);
  }
  // Frames until the boost is over.
  template <class Boost>
  int FramesUntilOver(Boost& boost, const std::function<void()>& eachFrame = {}) {
    int frames = 0;
    // The cap ends the loop for a boost that never runs out; the 1000 it then returns matches none
    // of the expected lengths.
    while (boost.remainingSeconds() > 0 && frames < 1000) {
      Frames(1);
      ++frames;
      // Skipped on the frame that ends the boost, because its value is already back to normal by
      // then.
      if (eachFrame && boost.remainingSeconds() > 0) eachFrame();
    }
    return frames;
  }
  // The home screen after tap to start, once the test advertisements have loaded.
  void BootAndStart() {
    Boot();
    Press("tapToStart");
    Seconds(2);
  }
  engine::ui::Text& Label(const std::string& name) { return Component<engine::ui::Text>(name); }
  // No release is queued, so the finger stays down for the rest of the test.
  void HoldFinger() { world().pointer().QueueDown(tl::CanvasToScreen(world(), {540, 900})); }

  static constexpr glm::vec4 kRed{1, 0, 0, 1};
  static constexpr glm::vec4 kWhite{1, 1, 1, 1};
};

TEST_F(TimedBoostTest, TheIncomeBoostPaysDoubleForExactly600FramesAndCountsDownInTenths) {
  BootAndStart();
  tl::IncomeReward& boost = Get<tl::IncomeReward>();
  tl::DriftReward& earnings = Get<tl::DriftReward>();
  // Taken before the advertisement, so the doubling and the return to normal are measured against
  // this save's own income.
  const float normal = earnings.CalculateIncome();
  const int nitro = Get<tl::NitroHandler>().nitroCount();
  WatchAdvertisement(boost);

  engine::ui::Text& timer = Label("IncomeReward.timerText");
  EXPECT_EQ(timer.text(), "20.0 s");
  EXPECT_EQ(timer.color(), kWhite);
  EXPECT_EQ(boost.incomeRewardValue, 2);
  EXPECT_FLOAT_EQ(earnings.CalculateIncome(), 2 * normal);
  EXPECT_EQ(Get<tl::NitroHandler>().nitroCount(), nitro + 1) << "one charge per advertisement";
  EXPECT_FALSE(Component<engine::ui::Button>("x2IncomeButton").interactable());

  // Three frames are a tenth of a second. The steps add up: 3 + 444 = 447 frames leave 20 - 14.9 =
  // 5.1 s, three more leave 5.0 s, where the label turns red, and the last 150 frames make 600.
  Frames(3);
  EXPECT_EQ(timer.text(), "19.9 s");
  Frames(444);
  EXPECT_EQ(timer.text(), "5.1 s");
  EXPECT_EQ(timer.color(), kWhite);
  Frames(3);
  EXPECT_EQ(timer.text(), "5.0 s");
  EXPECT_EQ(timer.color(), kRed);
  EXPECT_EQ(FramesUntilOver(boost, [&] { EXPECT_EQ(boost.incomeRewardValue, 2); }), 150);
  EXPECT_EQ(boost.incomeRewardValue, 1);
  EXPECT_FLOAT_EQ(earnings.CalculateIncome(), normal);

  // The button comes back and unlocks once it has slid in (the slide's first step was on the
  // last frame of the boost), and the label is white again.
  Frames(28);
  EXPECT_FALSE(Component<engine::ui::Button>("x2IncomeButton").interactable());
  Frames(1);
  EXPECT_TRUE(Component<engine::ui::Button>("x2IncomeButton").interactable());
  EXPECT_EQ(timer.color(), kWhite);
}

TEST_F(TimedBoostTest, EveryBoostLasts600FramesAndGivesANitroCharge) {
  BootAndStart();
  const int nitro = Get<tl::NitroHandler>().nitroCount();
  tl::SpeedReward& speed = Get<tl::SpeedReward>();
  WatchAdvertisement(speed);
  EXPECT_FLOAT_EQ(speed.speedRewardValue, 1.5f);
  EXPECT_EQ(FramesUntilOver(speed, [&] { EXPECT_FLOAT_EQ(speed.speedRewardValue, 1.5f); }), 600);
  EXPECT_FLOAT_EQ(speed.speedRewardValue, 1);
  // The first advertisement has to be closed and the next one loaded before another boost can be
  // asked for.
  CloseAdvertisement();

  tl::TireReward& tire = Get<tl::TireReward>();
  WatchAdvertisement(tire);
  EXPECT_EQ(FramesUntilOver(tire), 600);
  EXPECT_EQ(Get<tl::NitroHandler>().nitroCount(), nitro + 2);
}

TEST_F(TimedBoostTest, UnderTheTireBoostTheLimiterNeverTripsHoweverLongTheFingerHolds) {
  BootAndStart();
  tl::TireReward& tire = Get<tl::TireReward>();
  tl::EngineLimiter& limiter = Get<tl::EngineLimiter>();
  WatchAdvertisement(tire);
  EXPECT_TRUE(Object("infinityBarFill").activeSelf()) << "the bar's infinite look";
  // Closed first (a press, two frames): a finger on the advertisement does not reach the car.
  Press("adOverlayCloseButton");
  HoldFinger();
  float highest = 0;
  // The count starts two frames late, as the press that closed the advertisement used two frames
  // of the boost.
  EXPECT_EQ(FramesUntilOver(tire,
                            [&] {
                              EXPECT_TRUE(limiter.isReadyToDrift());
                              highest = std::max(highest, limiter.limiterValue());
                            }),
            600 - 2);
  // Without this the test could pass with a finger that never reached the car, since an idle
  // limiter does not trip either.
  EXPECT_GT(highest, 0) << "the finger was down: the bar filled between the resets";
  EXPECT_FALSE(Object("infinityBarFill").activeSelf());
  // Without the boost the same hold trips the limiter.
  bool tripped = false;
  // The finger is still down from before; 600 frames are the most the limiter gets to trip.
  for (int frame = 0; frame < 30 * 20 && !tripped; ++frame) {
    Frames(1);
    tripped = !limiter.isReadyToDrift();
  }
  EXPECT_TRUE(tripped);
}

TEST_F(TimedBoostTest, StoppingABoostEndsItAtOnceAndBringsTheButtonBack) {
  BootAndStart();
  tl::IncomeReward& boost = Get<tl::IncomeReward>();
  WatchAdvertisement(boost);
  Frames(60);
  boost.StopCountdownAndIncomeIncreaseRoutine();
  EXPECT_EQ(boost.incomeRewardValue, 1);
  EXPECT_EQ(boost.remainingSeconds(), 0);
  // Long enough both for a countdown still running to show itself and for the button to slide in
  // and unlock.
  Frames(30);
  EXPECT_EQ(boost.incomeRewardValue, 1) << "the stopped countdown stays stopped";
  EXPECT_TRUE(Component<engine::ui::Button>("x2IncomeButton").interactable());
}

TEST_F(TimedBoostTest, ABoostPausesWhileTheGameIsFrozen) {
  BootAndStart();
  tl::IncomeReward& boost = Get<tl::IncomeReward>();
  WatchAdvertisement(boost);
  Frames(30);
  const float left = boost.remainingSeconds();
  engine::Time::SetTimeScale(0);
  Frames(90);
  EXPECT_FLOAT_EQ(boost.remainingSeconds(), left);
  // The time scale is global, so it has to go back to 1 before the rest is counted: 600 - 30 = 570
  // frames, none of them spent while frozen.
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(FramesUntilOver(boost), 570);
}

TEST_F(TimedBoostTest, ASpeedBoostEndingInARaceLeavesTheRaceAloneAndDriftResumesAtNormalSpeed) {
  BootAndStart();
  tl::SpeedReward& speed = Get<tl::SpeedReward>();
  tl::CircularMovement& circle = Get<tl::CircularMovement>();
  WatchAdvertisement(speed);
  Frames(60);
  EXPECT_FLOAT_EQ(circle.speed, 1.5f) << "calm circling at the boosted speed";
  Get<tl::UiController>().StartDragButton();
  // Read after the race has begun, so any later change would mean the idle car still circles.
  const float angle = circle.angle();
  FramesUntilOver(speed);
  Frames(60);
  // The boost is over here, yet the circling car keeps 1.5 until drift mode starts again.
  EXPECT_FLOAT_EQ(circle.speed, 1.5f) << "the idle drift car was not touched";
  EXPECT_FLOAT_EQ(circle.angle(), angle);

  Get<tl::UiController>().StartDriftButton(false);
  Seconds(1.5);
  EXPECT_FLOAT_EQ(circle.speed, 1) << "drift mode took up the normal speed";
}

}  // namespace
