// The component at the root of every car template: where its presentation and its data are.
#pragma once

#include "engine/Component.h"

namespace engine {
class ContentNode;
class PrefabContext;
}  // namespace engine

namespace tl {

class CarInfo;
class CarModelAnimator;
class CarEffectHolder;

class CarModel : public engine::Behaviour<CarModel> {
 public:
  CarModelAnimator* carModelAnimator = nullptr;  // wheel steering and spin
  CarEffectHolder* carEffectHolder = nullptr;    // smoke, flames, trails, tuning looks, sound
  CarInfo* carInfo = nullptr;

  void OnCloned(const engine::CloneMap& map) override;

  static void Read(CarModel& model, const engine::ContentNode& node,
                   engine::PrefabContext& context);
};

}  // namespace tl
