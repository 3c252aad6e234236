// Plays one drag race of the real game from the home screen to the home screen again, the way
// a person with a given shift style would: presses the race button, revs or taps to start,
// shifts by tapping the track, fires nitro, closes the tutorial's hints after reading them, and
// takes the end screen's plain reward or its roulette advertisement.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "HeadlessSession.h"
#include "ShiftStyle.h"

namespace playthrough {

struct RaceResult {
  bool finished = false;  // false when the race never reached its end screen
  bool won = false;
  float playerSeconds = 0;
  float aiSeconds = 0;
  std::string label;  // the difficulty label shown before the race
  float playerTorque = 0;
  float aiTorque = 0;
  int powerLevel = 0;
  bool watchedRouletteAd = false;
  // The engine speed each shift was judged at, first shift first.
  std::vector<float> shiftRpms;
  // For each tutorial hint that froze the race: seconds of race from the hint's closing until
  // the needle passed the green's far edge or the player shifted, whichever came first (for a
  // player who shifts at the far edge, how long the needle stayed in the green).
  std::vector<float> hintGreenSeconds;
  // For each of those hints: whether it came again in the gear of the hint before it, which
  // the tutorial re-arms half a second after a hint closes (the needle was still in the green).
  std::vector<bool> hintCameAgain;
};

class RaceDriver {
 public:
  RaceDriver(HeadlessSession& session, ShiftStyle style) : _session(session), _style(style) {}

  // From the home screen with the race button shown. `rouletteAd`: take the end screen's
  // advertisement instead of the plain reward.
  RaceResult Play(bool rouletteAd);

 private:
  // Steps frames, closing the tutorial's windows, until `condition` holds; false on timeout.
  bool WaitFor(int maxFrames, const std::function<bool()>& condition);
  void Start();
  void Drive(RaceResult& result);
  void CloseHint();
  void TakeReward(RaceResult& result, bool rouletteAd);

  HeadlessSession& _session;
  ShiftStyle _style;
};

}  // namespace playthrough
