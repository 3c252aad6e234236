/*
 * Plays the game through a HeadlessSession, either as a long run of one player's habits or as a
 * short measurement on a prepared save. Run is a loop that makes one decision per turn: close an
 * overlay, move to an open league, buy power, earn money after a loss, then race. Its local
 * helpers keep the last LeagueRecord and the last seen wallet amount in step, so money must be
 * counted around each purchase. Race and DriftMoneyPerMinute start their own session past the
 * tutorial and write league values straight into the running game's preferences.
 */
#include "Playthrough.h"

#include <algorithm>
#include <stdexcept>

#include "HeadlessSession.h"
#include "car/CarStats.h"
#include "drag/DragRaceController.h"
#include "drift/DriftCarController.h"
#include "drift/EngineLimiter.h"
#include "economy/LeagueControlService.h"
#include "economy/LevelPanelSwitcher.h"
#include "economy/Money.h"
#include "economy/PowerUpgrade.h"
#include "economy/TireUpgrade.h"
#include "engine/PlayerPrefs.h"
#include "home/TutorialFlags.h"
#include "home/UiController.h"

namespace playthrough {

namespace {

// Must agree with the session's frame length of 1/30 s, since waits and drift times here are
// reckoned in frames.
constexpr int kFramesPerSecond = 30;
// The finger is checked this often while drifting.
constexpr int kDriftCheckFrames = 15;
// A drift that has not paid for the next level by then will not.
constexpr double kMaxDriftMinutes = 60;

// Looks the services up at each call and keeps no amount, so a reading is current even right after
// a press.
struct Wallet {
  explicit Wallet(HeadlessSession& session) : session(session) {}
  float amount() { return session.Get<tl::Money>().realAmount(); }
  float powerCost() { return session.Get<tl::PowerUpgrade>().upgradeCost(); }
  HeadlessSession& session;
};

// Closes whatever covers the home screen: a tutorial window, an interstitial, the closed-league
// popup. True when something was closed.
bool CloseOverlays(HeadlessSession& session, LeagueRecord* league) {
  // Only this overlay counts as an interstitial. A null league closes it uncounted, as on the
  // start screen, before a record exists.
  if (session.Press("adOverlayCloseButton")) {
    if (league) ++league->interstitials;
    return true;
  }
  return session.Press("Tutorial") || session.Press("closeNextLeagueClosedPopUpButton");
}

// Watches a rewarded advertisement to its end; false when none could be shown.
bool WatchRewardedAd(HeadlessSession& session, const std::string& button) {
  if (!session.Press(button)) return false;
  // A failed press runs no frames, so each turn takes two and the wait ends after 60 s of game
  // time. The close button becoming pressable is the sign that the advertisement is over.
  for (int frame = 0; frame < 60 * kFramesPerSecond; frame += 2) {
    if (session.Press("adOverlayCloseButton")) return true;
    session.Frames(2);
  }
  return false;
}

// Each turn takes two frames whether it waits or closes an overlay, so the start button gets about
// ten seconds to appear.
void TapToStart(HeadlessSession& session) {
  for (int frame = 0; frame < 10 * kFramesPerSecond; frame += 2) {
    if (session.Press("tapToStart")) break;
    if (!CloseOverlays(session, nullptr)) session.Frames(2);
  }
  session.Frames(2 * kFramesPerSecond);  // the home screen's groups slide in
}

// The flags and the league go in as session setup, so they are stored before the game starts and
// it comes up in that league.
SessionSetup PastTutorial(const std::filesystem::path& contentDir, int league, std::uint64_t seed) {
  SessionSetup setup;
  setup.contentDir = contentDir;
  setup.seed = seed;
  for (const char* flag : tl::TutorialFlags::All) setup.ints[flag] = 1;
  setup.ints[tl::LeagueControlService::kCurrentLeagueKey] = league;
  return setup;
}

}  // namespace

Playthrough::Playthrough(std::filesystem::path contentDir, PlayerProfile player, double maxMinutes)
    : _contentDir(std::move(contentDir)), _player(std::move(player)), _maxMinutes(maxMinutes) {}

PlaythroughRecord Playthrough::Run(int stopAfterLeagues, int stopAfterRaces) {
  PlaythroughRecord record;
  record.player = _player;
  SessionSetup setup;
  setup.contentDir = _contentDir;
  HeadlessSession session(setup);
  Wallet wallet(session);
  auto& leagues = session.Get<tl::LeagueControlService>();
  auto& levels = session.Get<tl::LevelPanelSwitcher>();
  auto& power = session.Get<tl::PowerUpgrade>();
  auto& drift = session.Get<tl::DriftCarController>();
  auto& limiter = session.Get<tl::EngineLimiter>();
  TapToStart(session);

  float lastMoney = wallet.amount();
  const auto enterLeague = [&] {
    LeagueRecord league;
    league.name = leagues.GetCurrentLeagueName();
    league.enteredAtMinutes = session.minutesPlayed();
    league.firstPowerLevel = power.upgradeLevel();
    record.leagues.push_back(league);
  };
  // Everything the wallet gained since the last look, spending added back.
  const auto countMoney = [&](float spent) {
    // Buying for 200 out of 500 while 40 comes in leaves 340, and 340 - 500 + 200 records the 40
    // earned.
    const float now = wallet.amount();
    record.leagues.back().moneyEarned += now - lastMoney + spent;
    lastMoney = now;
  };
  const auto buyPower = [&] {
    // A delivered press does not prove a purchase, so the level must have risen, or the loop would
    // spin on a button that does nothing. The cost is read before the press, as it belongs to the
    // level being bought.
    while (wallet.amount() >= wallet.powerCost()) {
      const float cost = wallet.powerCost();
      const int before = power.upgradeLevel();
      if (!session.Press("PowerUpgrade.upgradeButton") || power.upgradeLevel() == before) break;
      countMoney(cost);
    }
  };
  enterLeague();
  bool lostLast = false;
  int racesRun = 0;
  double driftOnEnd = 0;
  int idleFrames = 0;
  while (session.minutesPlayed() < _maxMinutes) {
    // Taken anew each turn: enterLeague appends to the vector, which may move the records and
    // leave an older reference dangling.
    LeagueRecord& league = record.leagues.back();
    if (CloseOverlays(session, &league)) continue;
    if (levels.IsNextLeagueOpen()) {
      if (league.gateAtMinutes < 0) {
        league.gateAtMinutes = session.minutesPlayed();
        league.powerLevelAtGate = power.upgradeLevel();
      }
      // With three leagues, index 2 is the last, since 2 + 1 >= 3.
      const bool last =
          leagues.currentLeagueValue() + 1 >= static_cast<int>(leagues.allLeagues.size());
      // The number of records is the number of gates reached, the current one included. It is at
      // least 1, so a limit of 0 never matches.
      if (last || static_cast<int>(record.leagues.size()) == stopAfterLeagues) {
        record.finished = last;
        break;
      }
      const int from = leagues.currentLeagueValue();
      session.Press("nextLeague");
      // The change of league value, not the press, decides success; it gets up to five seconds.
      for (int frame = 0; frame < 5 * kFramesPerSecond && leagues.currentLeagueValue() == from;
           ++frame) {
        session.Frames(1);
      }
      if (leagues.currentLeagueValue() == from) {
        record.problem = "the next league did not open from " + league.name;
        break;
      }
      session.Frames(2 * kFramesPerSecond);
      // Counted before enterLeague appends a record, so the change falls to the league being left.
      countMoney(0);
      lastMoney = wallet.amount();
      enterLeague();
      continue;
    }
    buyPower();
    // buyPower has just spent what it could, so this is a player who lost and cannot pay for the
    // next level.
    if (lostLast && wallet.amount() < wallet.powerCost()) {
      if (_player.watchesAds) {
        if (WatchRewardedAd(session, "PowerUpgrade.upgradeButton")) ++league.rewardedAds;
      } else {
        // Drift, finger held, until the next level is paid for.
        const long start = session.framesPlayed();
        session.TrackDown();
        // Start is a frame number: 5400 frames are 3 minutes, taken off the minutes played to give
        // the length of this drift alone.
        while (wallet.amount() < wallet.powerCost() &&
               session.minutesPlayed() - start / (60.0 * kFramesPerSecond) < kMaxDriftMinutes) {
          session.Frames(kDriftCheckFrames);
          // Only looks, because the finger is still down: it has to come up, with a frame to
          // register, before CloseOverlays sends a press of its own.
          if (session.CanPress("Tutorial") || session.CanPress("adOverlayCloseButton")) {
            session.TrackUp();
            session.Frames(1);
            CloseOverlays(session, &league);
            session.TrackDown();
          } else if (!drift.GetAcceleratingState() && limiter.isReadyToDrift()) {
            // The finger went down while something still covered the track: lift it and put
            // it down again, as a person would when the car does not answer.
            session.TrackUp();
            session.Frames(1);
            session.TrackDown();
          }
        }
        session.TrackUp();
        session.Frames(1);
        const double minutes =
            static_cast<double>(session.framesPlayed() - start) / (60.0 * kFramesPerSecond);
        league.driftMinutes += minutes;
        // Adds up over turns of the loop until the next race clears it.
        driftOnEnd += minutes;
      }
      countMoney(0);
      buyPower();
    }
    if (!session.CanPress("dragButton")) {
      session.Frames(2);
      // Counts turns, each of two frames, so the run gives up after about two minutes of hidden
      // button. A race that starts sets it back to zero.
      if (++idleFrames > 60 * kFramesPerSecond) {
        record.problem = "the race button stayed hidden in " + league.name;
        break;
      }
      continue;
    }
    idleFrames = 0;
    // Read before the race, so the record names the opponent faced even if the result moves the
    // level on.
    const int rival = levels.currentLevel();
    const ShiftStyle style =
        racesRun == 0 && _player.firstRaceStyle ? *_player.firstRaceStyle : _player.style;
    RaceResult race = RaceDriver(session, style).Play(_player.watchesAds);
    ++racesRun;
    if (!race.finished) {
      record.problem = "a race did not finish in " + league.name;
      break;
    }
    if (race.watchedRouletteAd) ++league.rewardedAds;
    session.Frames(2 * kFramesPerSecond);  // the interstitial after the reward comes a second later
    countMoney(0);
    lostLast = !race.won;
    if (race.won) {
      ++league.won;
      // Only drifting since the previous race counts: 4 minutes, a loss, 3 minutes and a win give
      // 3, not 7.
      league.longestDriftBeforeWinMinutes =
          std::max(league.longestDriftBeforeWinMinutes, driftOnEnd);
    } else {
      ++league.lost;
    }
    driftOnEnd = 0;
    // Races and rivals grow together, so one index serves both.
    league.races.push_back(race);
    league.rivals.push_back(rival);
    if (racesRun == stopAfterRaces) break;
  }
  record.minutes = session.minutesPlayed();
  // A run given either stop limit reports no problem here, even if time ran out first.
  if (!record.finished && record.problem.empty() && stopAfterLeagues == 0 && stopAfterRaces == 0) {
    record.problem = "the time limit passed";
  }
  return record;
}

RaceResult Playthrough::Race(const std::filesystem::path& contentDir, const RaceSetup& setup) {
  SessionSetup sessionSetup = PastTutorial(contentDir, setup.league, setup.seed);
  HeadlessSession session(sessionSetup);
  TapToStart(session);
  auto& leagues = session.Get<tl::LeagueControlService>();
  // Written after the start because LeagueKey comes from the running league service.
  engine::PlayerPrefs::SetInt(leagues.LeagueKey("CurrentLevel"), setup.rival);
  engine::PlayerPrefs::SetInt(leagues.LeagueKey("PowerLevel"), setup.powerLevel);
  // Level 1 is the base with no increase; level 4 stores three times the league's increase.
  engine::PlayerPrefs::SetFloat(
      leagues.LeagueKey("PowerUpgradeValue"),
      static_cast<float>(setup.powerLevel - 1) * leagues.GetPowerIncreaseValue());
  if (setup.rivalTorque) {
    session.Get<tl::DragRaceController>().GetNextAiCarStats().maxTorque = *setup.rivalTorque;
  }
  // Comes after the level, power and torque are set, so the challenge state is worked out from
  // them.
  session.Get<tl::UiController>().CalculateRaceChallengeState();
  return RaceDriver(session, setup.style).Play(false);
}

// The seed is fixed at 1, so calls differ only by their arguments. Minutes must be above zero, as
// the gain is divided by it.
float Playthrough::DriftMoneyPerMinute(const std::filesystem::path& contentDir, int league,
                                       int tireLevel, double minutes) {
  HeadlessSession session(PastTutorial(contentDir, league, 1));
  TapToStart(session);
  auto& leagues = session.Get<tl::LeagueControlService>();
  engine::PlayerPrefs::SetInt(leagues.LeagueKey("TireLevel"), tireLevel);
  engine::PlayerPrefs::SetFloat(
      leagues.LeagueKey("TireUpgradeValue"),
      static_cast<float>(tireLevel - 1) * tl::TireUpgrade::kTireUpgradeValuePerLevel);
  // The tire values were written behind the running service, which is told to update before the
  // drift begins.
  session.Get<tl::TireUpgrade>().UpdateValues();
  auto& money = session.Get<tl::Money>();
  const float before = money.realAmount();
  session.TrackDown();
  session.Frames(static_cast<int>(minutes * 60 * kFramesPerSecond));
  session.TrackUp();
  session.Frames(3 * kFramesPerSecond);  // the last coins land
  // The three seconds of landing coins add to the gain but not to the time: 500 gained over 2
  // minutes held gives 250.
  return (money.realAmount() - before) / static_cast<float>(minutes);
}

}  // namespace playthrough
