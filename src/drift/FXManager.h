// Plays pooled particle effects by name at a position, optionally attached to a parent, and
// takes each back into the pool after its play time of real seconds, so effects finish even
// while the game is paused. The copies named in the settings are made on the first frame. One
// manager per scene, reached through Instance(); a second one destroys itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drift/FxEnum.h"
#include "drift/FxSettings.h"
#include "drift/PoolSystem.h"
#include "engine/Object.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Transform;
}

namespace tl::Helpers::FxManagment {

class FXManager : public PoolSystem::PoolSystem<engine::ParticleSystem> {
 public:
  static void DescribeFields(engine::Fields<FXManager>& fields);
  // The scene's manager; without one, logs an error and gives null.
  static FXManager* Instance();
  // Registers `manager` unless one is already registered, in which case the newcomer's object
  // is destroyed.
  static void SetInstance(FXManager& manager);

  std::unique_ptr<engine::Component> Clone() const override {
    return std::make_unique<FXManager>(*this);
  }

  void SetFxSettings(std::shared_ptr<const FxSettings> fxSettings) {
    _fxSettings = std::move(fxSettings);
  }

  // `position` is in world space; `playTime` in real seconds.
  void SpawnFX(FxEnum fxEnum, glm::vec3 position, float playTime);
  void SpawnFX(FxEnum fxEnum, glm::vec3 position, engine::Transform& parent, float playTime);
  // One of `names`, drawn uniformly; `names` must not be empty.
  void SpawnRandomFX(const std::vector<FxEnum>& names, glm::vec3 position, float playTime);
  void SpawnRandomFX(const std::vector<FxEnum>& names, glm::vec3 position,
                     engine::Transform& parent, float playTime);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ParticleSystem& Take(FxEnum fxEnum);
  void Play(engine::ParticleSystem& effect, glm::vec3 position, const std::string& key,
            float playTime, bool detach);
  engine::Routine ReturnToPoolRoutine(engine::WeakRef<engine::ParticleSystem> effect,
                                      std::string key, float playTime, bool detach);
  static FxEnum PickRandom(const std::vector<FxEnum>& names);

  static inline engine::WeakRef<FXManager> _instance;
  std::shared_ptr<const FxSettings> _fxSettings;
};

}  // namespace tl::Helpers::FxManagment
