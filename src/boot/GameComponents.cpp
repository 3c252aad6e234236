/*
 * Hands the component registry the types that content can name, in four group calls and then one
 * list of types. The groups cover UI, rendering, audio and the scene services; the closing list
 * holds the game's remaining components, which are neither UI nor container-bound services.
 * Nothing is kept here: the registry passed in receives all the results.
 */
#include "boot/GameComponents.h"

#include "boot/FpsLimiter.h"
#include "boot/GameServices.h"
#include "boot/Preloader.h"
#include "boot/SaveNotice.h"
#include "boot/SceneBootstrapper.h"
#include "boot/UiComponents.h"
#include "car/CarEffectHolder.h"
#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "car/CarModelAnimator.h"
#include "car/Rotator.h"
#include "car/WheelSkid.h"
#include "drift/Coin.h"
#include "drift/CoinsSpawner.h"
#include "drift/FXManager.h"
#include "economy/Money.h"
#include "engine/Prefab.h"
#include "engine/audio/AudioComponents.h"
#include "engine/render/RenderComponents.h"
#include "home/AnimationButton.h"
#include "home/ContentClamper.h"
#include "home/MoveProgressPanel.h"
#include "home/OverlapCloseTuningImage.h"
#include "home/Roulette.h"
#include "home/SoundSwitcher.h"
#include "home/SpeedUnitSwitcher.h"
#include "home/Tuning.h"
#include "home/VibroSwitcher.h"
#include "shared/DragEnvironment.h"
#include "shared/DriftEnvironment.h"
#include "shared/VibroService.h"

namespace tl {

// A new scene service belongs in the composition in GameServices.cpp, and
// RegisterServiceComponents then brings it in here. Any other new component goes into the
// RegisterEach list, with its header included above, since the list names the types themselves.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  RegisterUiComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterAudioComponents(registry);
  RegisterServiceComponents(registry);
  // Every other component content may name, each read by its declared fields.
  registry.RegisterEach<CarInfo, CarModel, CarModelAnimator, Rotator, CarEffectHolder, WheelSkid,
                        DriftEnvironment, DragEnvironment, CoinsSpawner, Coin, Money,
                        Helpers::FxManagment::FXManager, Roulette, OverlapCloseTuningImage,
                        AnimationButton, ContentClamper, Tuning, VibroService, SoundSwitcher,
                        VibroSwitcher, SpeedUnitSwitcher, MoveProgressPanel, SceneBootstrapper,
                        FpsLimiter, MyNamespace::Preloader, SaveNotice>();
}

}  // namespace tl
