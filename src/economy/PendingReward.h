// The reward of a finished race that the player has not collected yet. The end screen saves it in
// the frame that counts the race (the same commit as the won level) and clears it in the frame
// that pays it, so a game killed on the end screen, or a phone closing it there, pays it at the
// next start. That payment is the reward's base value: a roulette multiplier was never won.
#pragma once

namespace tl {

class PendingReward {
 public:
  static constexpr const char* kKey = "PendingReward";

  PendingReward() = delete;

  static void Save(float amount);
  static void Clear();
  // Adds a saved reward to the wallet's stored money and clears it, before the wallet or the home
  // screen read the money; the amount paid (0 when nothing was pending).
  static float PayOut();
};

}  // namespace tl
