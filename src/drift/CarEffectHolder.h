// A car model's effects: smoke, dust, flames, trails, tuning looks and engine sound.
#pragma once

#include "engine/Component.h"

namespace tl {

class CarEffectHolder : public engine::Behaviour<CarEffectHolder> {};

}  // namespace tl
