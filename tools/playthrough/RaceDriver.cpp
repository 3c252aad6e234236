#include "RaceDriver.h"

#include "drag/DragCarMovement.h"
#include "drag/DragRaceController.h"
#include "drift/DriftCarController.h"
#include "economy/NitroHandler.h"
#include "economy/PowerUpgrade.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "home/UiController.h"

namespace playthrough {

namespace {

// A person reads a hint for about a second and a half before tapping it away; the game stands
// still meanwhile, so this counts as time played but not as race time.
constexpr int kHintReadingFrames = 45;
// While revving before the start the needle is held between these, inside first gear's green.
constexpr float kFlyingStartLowRpm = 5300;
constexpr float kFlyingStartHighRpm = 5500;
// From the strip's showing to the tap that starts the countdown.
constexpr int kLookFrames = 15;
// Longer than any race or menu of the game takes.
constexpr int kMaxWaitFrames = 30 * 120;

}  // namespace

bool RaceDriver::WaitFor(int maxFrames, const std::function<bool()>& condition) {
  for (int frame = 0; frame < maxFrames; frame += 2) {
    if (condition()) return true;
    if (!_session.Press("Tutorial")) _session.Frames(2);
  }
  return condition();
}

RaceResult RaceDriver::Play(bool rouletteAd) {
  RaceResult result;
  auto& race = _session.Get<tl::DragRaceController>();
  result.label = _session.Get<tl::UiController>().raceDifficultyText->text();
  result.playerTorque = _session.Get<tl::DriftCarController>().GetCurrentTorque();
  result.aiTorque = race.GetCurrentAiTorque();
  result.powerLevel = _session.Get<tl::PowerUpgrade>().upgradeLevel();
  if (!_session.Press("dragButton")) return result;
  if (!WaitFor(kMaxWaitFrames, [&] { return race.state() == tl::DragRaceState::WaitingForTap; }))
    return result;
  Start();
  if (race.state() != tl::DragRaceState::Racing) return result;
  Drive(result);
  if (!WaitFor(kMaxWaitFrames, [&] {
        return _session.CanPress("noThanksButton") || _session.CanPress("loseRewardButton");
      })) {
    return result;
  }
  result.finished = true;
  result.playerSeconds = race.playerTime();
  result.aiSeconds = race.aiTime();
  result.won = result.aiSeconds >= result.playerSeconds;
  TakeReward(result, rouletteAd);
  return result;
}

void RaceDriver::Start() {
  auto& race = _session.Get<tl::DragRaceController>();
  auto& car = _session.Get<tl::DragCarMovement>();
  // A person looks at the strip for a moment, then taps to start the countdown, again if the
  // loading cover still took the first tap; a flying start keeps the finger down and revs.
  for (int frame = 0; frame < kMaxWaitFrames && race.state() == tl::DragRaceState::WaitingForTap;
       frame += kLookFrames) {
    if (_session.fingerDown()) _session.TrackUp();
    _session.Frames(kLookFrames);
    _session.TrackDown();
    _session.Frames(1);
  }
  for (int frame = 0; frame < kMaxWaitFrames && race.state() != tl::DragRaceState::Racing;
       ++frame) {
    if (_style.flyingStart) {
      const float rpm = car.GetCurrentRpm();
      if (_session.fingerDown() && rpm >= kFlyingStartHighRpm) _session.TrackUp();
      if (!_session.fingerDown() && rpm <= kFlyingStartLowRpm) _session.TrackDown();
    } else if (_session.fingerDown()) {
      _session.TrackUp();
    }
    _session.Frames(1);
  }
  if (_session.fingerDown()) _session.TrackUp();
}

void RaceDriver::Drive(RaceResult& result) {
  auto& race = _session.Get<tl::DragRaceController>();
  auto& car = _session.Get<tl::DragCarMovement>();
  if (_style.nitro && _session.Get<tl::NitroHandler>().nitroCount() > 0) {
    _session.Press("nitroButton");
  }
  struct HintWatch {
    bool on = false;
    double closedAt = 0;
    int gear = 0;
    float greenMax = 0;
  } watch;
  float previousRpm = car.GetCurrentRpm();
  for (int frame = 0; frame < kMaxWaitFrames && race.state() == tl::DragRaceState::Racing;
       ++frame) {
    if (engine::Time::timeScale() == 0) {
      const bool again = watch.on && watch.gear == car.GetCurrentGear();
      if (watch.on) {
        result.hintGreenSeconds.push_back(
            static_cast<float>(_session.world().clock().time - watch.closedAt));
      }
      result.hintCameAgain.push_back(again);
      // Game time stands still until the hint closes, so this is the moment of closing.
      watch = {true, _session.world().clock().time, car.GetCurrentGear(), car.greenZoneMax()};
      CloseHint();
      previousRpm = car.GetCurrentRpm();
      continue;
    }
    // How long the needle stays in the green after a hint: until it leaves or the gear changes.
    if (watch.on && (car.GetCurrentGear() != watch.gear || car.GetCurrentRpm() > watch.greenMax)) {
      result.hintGreenSeconds.push_back(
          static_cast<float>(_session.world().clock().time - watch.closedAt));
      watch.on = false;
    }
    if (_session.fingerDown()) {
      _session.TrackUp();
      _session.Frames(1);
      previousRpm = car.GetCurrentRpm();
      continue;
    }
    const int gear = car.GetCurrentGear() - 1;
    const float rpm = car.GetCurrentRpm();
    const float delta = rpm - previousRpm;
    const float target = _style.TargetRpm(gear, car.greenZoneMin(), car.greenZoneMax(),
                                          car.redZoneMin(), car.redZoneMax());
    bool tap = false;
    if (gear < car.GetAllGearsLenght() - 1) {
      if (_style.point == ShiftStyle::Point::Early) {
        tap = true;
      } else if (_style.point == ShiftStyle::Point::FarEdge) {
        // The frame after next would leave the green: the next one is its last.
        tap = rpm + 2 * delta > target;
      } else {
        tap = rpm + 1.5f * delta >= target;
      }
    }
    if (tap) _session.TrackDown();
    previousRpm = rpm;
    _session.Frames(1);
    if (car.GetCurrentGear() - 1 > gear) result.shiftRpms.push_back(car.GetCurrentRpm());
  }
  if (watch.on) {
    result.hintGreenSeconds.push_back(
        static_cast<float>(_session.world().clock().time - watch.closedAt));
  }
  if (_session.fingerDown()) _session.TrackUp();
}

void RaceDriver::CloseHint() {
  _session.Frames(kHintReadingFrames);
  _session.Press("Tutorial");
}

void RaceDriver::TakeReward(RaceResult& result, bool rouletteAd) {
  if (rouletteAd && _session.Press("rewardButton")) {
    result.watchedRouletteAd = true;
    WaitFor(kMaxWaitFrames, [&] { return _session.CanPress("adOverlayCloseButton"); });
    _session.Press("adOverlayCloseButton");
  }
  auto& race = _session.Get<tl::DragRaceController>();
  WaitFor(kMaxWaitFrames, [&] {
    if (race.state() == tl::DragRaceState::Idle) return true;
    if (!_session.Press("noThanksButton")) _session.Press("loseRewardButton");
    return race.state() == tl::DragRaceState::Idle;
  });
}

}  // namespace playthrough
