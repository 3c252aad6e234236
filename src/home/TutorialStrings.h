// The presenter's lines, with the words the player should notice in orange.
#pragma once

namespace tl {

// Holds the fixed text that the tutorial's steps pass to ShowWindow, one line for each window. The
// colour tags are part of the string and must stay paired.
struct TutorialStrings {
  static constexpr const char* FirstLose =
      "Wow! Nice try, but I think your car needs some <color=orange>upgrades</color> to win";
  static constexpr const char* EarnFirstMoney =
      "Great! You've got some <color=orange>money</color> saved up!";
  static constexpr const char* FixCar =
      "Let's try to <color=orange>fix your car</color> and play the race again, this time "
      "you'll win for sure!";
  // Shown when the player's torque first passes the opponent's by more than 50.
  static constexpr const char* CompleteUpgrade =
      "Great work! Now let's try to <color=orange>win that race</color>!";
  static constexpr const char* AfterWin =
      "You're <color=orange>doing great</color>! We beat that racer, and we got a little reward";
  static constexpr const char* AfterWinAboutNextRace =
      "But get ready, the next racers will be a <color=orange>lot harder</color> than this one";
  // The orange part runs across two literals, which the language joins into one string, so the
  // space at the end of the first is needed.
  static constexpr const char* AfterFirstTuningBuy =
      "Yes! Keep it up, a little more money and your car will look so <color=orange>many times "
      "better</color>";
  // This line and the two below appear in turn, one tap apart.
  static constexpr const char* AfterChangeLeague1 =
      "Great! Now you've moved up to the <color=orange>silver league</color>!";
  static constexpr const char* AfterChangeLeague2 =
      "And you got a <color=orange>new car</color> on top of it!";
  static constexpr const char* AfterChangeLeague3 =
      "I see you're doing great already, so good luck!";
};

}  // namespace tl
