/*
 * Ties three field names to the pointers through which other code reaches a car's data, wheel
 * animator and effects.
 */
#include "car/CarModel.h"

#include "car/CarEffectHolder.h"
#include "car/CarInfo.h"
#include "car/CarModelAnimator.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace tl {

void CarModel::DescribeFields(engine::Fields<CarModel>& fields) {
  fields.Link("carInfo", &CarModel::carInfo);
  fields.Link("carModelAnimator", &CarModel::carModelAnimator);
  fields.Link("carEffectHolder", &CarModel::carEffectHolder);
}

}  // namespace tl
