// The drag race, league and end-of-race services: their content readers and their bindings.
// Fields that name UI elements or scene objects take object names or paths:
//   DragRaceController   environment, startAi, startLine, finishLine
//   CarStatsUI           tachometerArrow, currentGearText, previousGearText, nextGearText,
//                        speedText, rpmText, tachometerGlow
//   UiController         countdownText, raceDifficultyText, greenZoneImage, dragSpeedLineEffect,
//                        dragNitroEffect, dragButton, driftPanel, dragPanel, dragBarsPanel,
//                        dragBarPlayer, dragBarPlayerMark, dragBarOpponent, endRaceScreen
//   LeagueControlService allLeagues (league files, see League); optional league buttons
//                        nextLeague, nextLeagueImage, reachLevelImage, nextLeagueText,
//                        reachLevelText, previousLeague, previousLeagueImage, previousLeagueText
//   LevelPanelSwitcher   allLevelsImages, allLevelsCompleteImages, allLevelsText (five each)
//   EndRaceScreen        winVfx, winScreen, nextCarPanel, nextCarImageClosed, nextCarImageOpen,
//                        cupImageOfNextLeague, levelsCompleteText, youTimeTextWin,
//                        differenceTextWin, opponentTimeTextWin, noThanksButton, rewardButton,
//                        loseScreen, rewardText, youTimeTextLose, differenceTextLose,
//                        opponentTimeTextLose, loseRewardButton, roulette
//   Roulette             endRaceScreen, adRewardValue, adRewardIndex, baseValue, arrowPointer
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tl {

class ServiceBindings;

void RegisterRaceComponents(engine::ComponentRegistry& registry, ServiceBindings& services);

}  // namespace tl
