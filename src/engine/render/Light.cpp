/*
 * Reads a light's direction from its transform on each call, storing nothing.
 */
#include "engine/render/Light.h"

#include "engine/GameObject.h"

namespace engine {

glm::vec3 Light::direction() const { return transform().forward(); }

}  // namespace engine
