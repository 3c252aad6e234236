// The component at the root of every car template: where its presentation and its data are.
#pragma once

#include "engine/Component.h"

namespace tl {

class CarInfo;
class CarModelAnimator;
class CarEffectHolder;

class CarModel : public engine::Behaviour<CarModel> {
 public:
  static void DescribeFields(engine::Fields<CarModel>& fields);
  CarModelAnimator* carModelAnimator = nullptr;  // wheel steering and spin
  CarEffectHolder* carEffectHolder = nullptr;    // smoke, flames, trails, tuning looks, sound
  CarInfo* carInfo = nullptr;
};

}  // namespace tl
