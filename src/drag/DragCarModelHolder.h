// What the player's drag car and the opponent both hold of the car model they drive: the model
// and the parts of it their loops use, taken over when a model is loaded and let go when it is
// destroyed, so that nothing reaches into a model that is gone.
#pragma once

namespace engine {
class EngineSound;
class Transform;
}  // namespace engine

namespace tl {

class AudioService;
class CarEffectHolder;
class CarInfo;
class CarModel;
class CarModelAnimator;

class DragCarModelHolder {
 public:
  // Takes over a freshly loaded model: drag wheels, sound as the settings say, no skid trails.
  void InitializeModel(CarModel& carModel);
  void DestroyPreviousCarModel();

 protected:
  ~DragCarModelHolder() = default;

  engine::EngineSound* _engineSound = nullptr;
  CarModelAnimator* _carModelAnimator = nullptr;
  CarEffectHolder* _carEffectHolder = nullptr;
  engine::Transform* _carModelTransform = nullptr;
  CarModel* _carModel = nullptr;
  CarInfo* _carInfo = nullptr;
  AudioService* _audioService = nullptr;
};

}  // namespace tl
