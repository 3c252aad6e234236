// Registers the render components under the type names content uses, with their JSON fields:
//   "MeshRenderer"   mesh (mesh file or description, see MeshLibrary), material (material file
//                    or object, see MaterialLibrary), enabled, shadow (blob shadow under it)
//   "Camera"         fieldOfView, near, far, main
//   "Light"          intensity, color
//   "ParticleSystem" duration, looping, playOnAwake, lifetime, speed, size (each a number or
//                    [min, max]), startColor, endColor, endSize, gravity, drag, rate, burst, max,
//                    shape ("cone" | "sphere"), angle, radius, additive, seed
//   "TrailRenderer"  time, startWidth, endWidth, startColor, endColor, emitting, flat,
//                    minVertexDistance
//   "Skidmarks"      width, color
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
