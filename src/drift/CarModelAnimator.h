// Turns and spins a car model's wheels.
#pragma once

#include "engine/Component.h"

namespace tl {

class CarModelAnimator : public engine::Behaviour<CarModelAnimator> {};

}  // namespace tl
