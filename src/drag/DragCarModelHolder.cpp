/*
 * Caches the parts of a loaded car model and clears them together when the model is destroyed.
 * InitializeModel reads the audio setting, so _audioService must be set before it is called.
 */
#include "drag/DragCarModelHolder.h"

#include "car/CarEffectHolder.h"
#include "car/CarModel.h"
#include "car/CarModelAnimator.h"
#include "engine/World.h"
#include "shared/AudioService.h"

namespace tl {

void DragCarModelHolder::InitializeModel(CarModel& carModel) {
  _carModel = &carModel;
  _carModelAnimator = carModel.carModelAnimator;
  _carEffectHolder = carModel.carEffectHolder;
  _carModelTransform = &carModel.transform();
  _engineSound = _carEffectHolder->GetEngineSound();
  _carInfo = carModel.carInfo;
  _carModelAnimator->Initialize(CarModelAnimator::CarType::Drag);
  _carEffectHolder->IsSoundEnable(_audioService->IsMusicOn());
  _carEffectHolder->DisableTrails();
}

void DragCarModelHolder::DestroyPreviousCarModel() {
  // Lets a caller clear the old model before every load, including the first, when there is none.
  if (!_carModel) return;
  _carModel->world().Destroy(_carModel->gameObject());
  _carModel = nullptr;
  _carModelAnimator = nullptr;
  _carEffectHolder = nullptr;
  _carModelTransform = nullptr;
  _engineSound = nullptr;
  _carInfo = nullptr;
}

}  // namespace tl
