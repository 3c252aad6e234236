// The tutorial's saved flags, one per step; each is written only ever as 1, and a step runs only
// while its flag is not 1.
#pragma once

#include <array>

namespace tl {

// Names the keys under which TutorialControlService saves each step. The text is the key stored on
// the player's device, so changing one makes that step count as not done for existing players. A
// new flag needs a place in All as well, and the array's written size must grow with it; a size
// larger than the list would leave null pointers at the end.
struct TutorialFlags {
  // Set by the first win, so 1 means that the win is behind the player and the full home screen
  // may be shown.
  static constexpr const char* IsTutorial = "isTutorial";
  static constexpr const char* HandAfterFirstStartGame = "isTutorialHandAfterFirstStartGame";
  static constexpr const char* BeforeFirstStart = "isTutorialBeforeFirstStart";
  static constexpr const char* AfterFirstStart = "isTutorialAfterFirstStart";
  static constexpr const char* BeforeFirstGearChange = "isTutorialBeforeFirstGearChange";
  // Set by the first loss or the first win, not by the hint it guards, which can therefore appear
  // several times before that.
  static constexpr const char* BeforeGearChange = "isTutorialBeforeGearChange";
  static constexpr const char* FirstLose = "isTutorialFirstLose";
  static constexpr const char* EarnFirstMoney = "isTutorialEarnFirstMoney";
  static constexpr const char* FixCar = "isTutorialFixCar";
  static constexpr const char* CompleteUpgrade = "isTutorialCompleteUpgrade";
  static constexpr const char* AfterWin = "isTutorialAfterWin";
  static constexpr const char* AfterWinAboutNextRace = "isTutorialAfterWinAboutNextRace";
  // Set only after the delay, just before the hand appears on the tuning button.
  static constexpr const char* HandAfterWindowAboutTuning = "isTutorialHandAfterWindowAboutTuning";
  static constexpr const char* AfterBuyFirstTuning = "isTutorialAfterBuyFirstTuning";
  static constexpr const char* AfterChangeLeague1 = "isTutorialAfterChangeLeague1";
  static constexpr const char* AfterChangeLeague2 = "isTutorialAfterChangeLeague2";
  static constexpr const char* AfterChangeLeague3 = "isTutorialAfterChangeLeague3";

  // Every flag: a player with all of them set has finished the tutorial.
  static constexpr std::array<const char*, 17> All = {IsTutorial,
                                                      HandAfterFirstStartGame,
                                                      BeforeFirstStart,
                                                      AfterFirstStart,
                                                      BeforeFirstGearChange,
                                                      BeforeGearChange,
                                                      FirstLose,
                                                      EarnFirstMoney,
                                                      FixCar,
                                                      CompleteUpgrade,
                                                      AfterWin,
                                                      AfterWinAboutNextRace,
                                                      HandAfterWindowAboutTuning,
                                                      AfterBuyFirstTuning,
                                                      AfterChangeLeague1,
                                                      AfterChangeLeague2,
                                                      AfterChangeLeague3};
};

}  // namespace tl
