#include "car/CarModel.h"

#include "car/CarEffectHolder.h"
#include "car/CarInfo.h"
#include "car/CarModelAnimator.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace tl {

void CarModel::OnCloned(const engine::CloneMap& map) {
  carModelAnimator = map.Map(carModelAnimator);
  carEffectHolder = map.Map(carEffectHolder);
  carInfo = map.Map(carInfo);
}

void CarModel::Read(CarModel& model, const engine::ContentNode& node,
                    engine::PrefabContext& context) {
  context.ResolveComponent<CarInfo>(node, "carInfo",
                                    [&model](CarInfo& info) { model.carInfo = &info; });
  context.ResolveComponent<CarModelAnimator>(
      node, "carModelAnimator",
      [&model](CarModelAnimator& animator) { model.carModelAnimator = &animator; });
  context.ResolveComponent<CarEffectHolder>(
      node, "carEffectHolder",
      [&model](CarEffectHolder& effects) { model.carEffectHolder = &effects; });
}

}  // namespace tl
