#include "engine/TweenManager.h"

namespace engine {

void TweenManager::Update(double, double) {}

}  // namespace engine
