#include <gtest/gtest.h>

#include <string>

#include "RenderTestWindow.h"
#include "economy/LeagueControlService.h"
#include "engine/PlayerPrefs.h"
#include "game/home/RaceGame.h"
#include "home/CarTuningService.h"
#include "home/Tuning.h"

namespace {

using demo::Frame;

// The real game, headless, drawn into the render tests' window.
class TuningRenderTest : public race_test::RaceGame {
 protected:
  void SetUp() override {
    frontEnd = demo::RenderTestWindow::Get();
    if (!frontEnd) GTEST_SKIP() << "no display";
  }

  platform::WindowFrontEnd* frontEnd = nullptr;
};

// Each part, put on the drift car as a bought part is, changes what the home screen shows of
// the car, in every league; the frame is drawn again without advancing the game, so nothing
// but the part differs.
TEST_F(TuningRenderTest, EveryBoughtPartChangesTheDriftCarsPixelsInEveryLeague) {
  Boot();
  tl::LeagueControlService& leagues = Get<tl::LeagueControlService>();
  ASSERT_GE(leagues.allLeagues.size(), 1u);
  for (size_t league = 0; league < leagues.allLeagues.size(); ++league) {
    leagues.SetCurrentLeagueValue(static_cast<int>(league));
    leagues.InitializeLeague(false);
    Frames(2);
    for (tl::Tuning* item : Get<tl::CarTuningService>().allTunings) {
      const std::string what = leagues.GetCurrentLeagueName() + " " + item->gameObject().name();
      const Frame plain = Frame::Draw(*frontEnd, world());
      item->Open(false);
      const Frame tuned = Frame::Draw(*frontEnd, world());
      // The rims are the smallest part on screen: some 25 pixels of the 540 x 960 frame.
      EXPECT_GT(tuned.CountDifferent(plain, 0, 0, 1, 1), 20) << what;
      engine::PlayerPrefs::DeleteKey(item->gameObject().name() + leagues.GetCurrentLeagueName());
      item->Load();
      EXPECT_EQ(Frame::Draw(*frontEnd, world()).CountDifferent(plain, 0, 0, 1, 1), 0)
          << what << ": taken off again, the car looks as before";
    }
  }
}

}  // namespace
