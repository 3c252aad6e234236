#include "drift/FXManager.h"

#include "engine/ContentError.h"
#include "engine/ContentLoader.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"

namespace tl::Helpers::FxManagment {

namespace {

// The effects and how many of each the pool makes up front, from the settings file the manager
// names.
std::shared_ptr<const FxSettings> ReadFxSettings(const engine::ContentNode& node,
                                                 engine::PrefabContext& context) {
  const engine::ContentNode file = context.content().Load(node.Field("fxSettings"));
  auto settings = std::make_shared<FxSettings>();
  for (const engine::ContentNode& entry : file.Array("fxDatas")) {
    const std::string path = entry.String("prefab");
    const engine::GameObject* prefab = nullptr;
    try {
      prefab = engine::Resources::Load(path);
    } catch (const engine::ContentError& error) {
      entry.Field("prefab").Fail(error.what());  // a bad path, or a broken resource file
    }
    if (!prefab) entry.Fail("prefab: no resource \"" + path + "\"");
    const auto* particles = prefab->GetComponent<engine::ParticleSystem>();
    if (!particles) entry.Fail("prefab: \"" + path + "\" has no ParticleSystem");
    settings->fxDatas.push_back(FxData{particles, entry.IntIn("pooledByDefaultCount", 0, 1000)});
  }
  return settings;
}

}  // namespace

void FXManager::DescribeFields(engine::Fields<FXManager>& fields) {
  fields.Read(
      [](FXManager& manager, const engine::ContentNode& node, engine::PrefabContext& context) {
        manager.SetFxSettings(ReadFxSettings(node, context));
      });
}

FXManager* FXManager::Instance() {
  FXManager* instance = _instance.Get();
  if (!instance) engine::Debug::LogError("No FxManager Instance was created in scene");
  return instance;
}

void FXManager::SetInstance(FXManager& manager) {
  if (FXManager* existing = _instance.Get(); existing && existing != &manager) {
    manager.world().Destroy(manager.gameObject());
    return;
  }
  _instance = &manager;
}

void FXManager::Awake() { SetInstance(*this); }

void FXManager::Start() {
  // A second manager is on its way out at the end of this frame; it must not fill a pool.
  if (_instance.Get() != this) return;
  const std::vector<FxData>& fxDatas = _fxSettings->fxDatas;
  for (size_t i = 0; i < fxDatas.size(); ++i) {
    const std::string key = ToString(static_cast<FxEnum>(i));
    for (int n = 0; n < fxDatas[i].pooledByDefaultCount; ++n) {
      engine::ParticleSystem* copy = CreateInstance(*fxDatas[i].prefab);
      copy->Stop();
      ReturnInstanceToPool(key, *copy);
    }
  }
}

void FXManager::OnDestroy() {
  if (_instance.Get() == this) _instance = nullptr;
}

void FXManager::SpawnFX(FxEnum fxEnum, glm::vec3 position, float playTime) {
  Play(Take(fxEnum), position, ToString(fxEnum), playTime, false);
}

void FXManager::SpawnFX(FxEnum fxEnum, glm::vec3 position, engine::Transform& parent,
                        float playTime) {
  engine::ParticleSystem& effect = Take(fxEnum);
  effect.gameObject().SetParent(&parent.gameObject(), true);
  Play(effect, position, ToString(fxEnum), playTime, true);
}

void FXManager::SpawnRandomFX(const std::vector<FxEnum>& names, glm::vec3 position,
                              float playTime) {
  SpawnFX(PickRandom(names), position, playTime);
}

void FXManager::SpawnRandomFX(const std::vector<FxEnum>& names, glm::vec3 position,
                              engine::Transform& parent, float playTime) {
  SpawnFX(PickRandom(names), position, parent, playTime);
}

engine::ParticleSystem& FXManager::Take(FxEnum fxEnum) {
  const engine::ParticleSystem& prefab =
      *_fxSettings->fxDatas.at(static_cast<size_t>(fxEnum)).prefab;
  if (engine::ParticleSystem* pooled = GetIntanceFromPool(ToString(fxEnum))) {
    // A pooled copy may have been turned by the parent it was attached to.
    pooled->transform().SetRotation(prefab.transform().rotation());
    return *pooled;
  }
  return *CreateInstance(prefab);
}

void FXManager::Play(engine::ParticleSystem& effect, glm::vec3 position, const std::string& key,
                     float playTime, bool detach) {
  effect.transform().SetPosition(position);
  effect.Play();
  StartCoroutine(ReturnToPoolRoutine(&effect, key, playTime, detach));
}

engine::Routine FXManager::ReturnToPoolRoutine(engine::WeakRef<engine::ParticleSystem> effect,
                                               std::string key, float playTime, bool detach) {
  co_await engine::WaitForSecondsRealtime{playTime};
  // An effect that went down with the parent it was attached to has nothing left to return.
  engine::ParticleSystem* instance = effect.Get();
  if (!instance) co_return;
  instance->Stop();
  // Detached first, so that destroying the former parent later leaves the pooled copy alone.
  if (detach) instance->gameObject().SetParent(nullptr, true);
  ReturnInstanceToPool(key, *instance);
}

FxEnum FXManager::PickRandom(const std::vector<FxEnum>& names) {
  return names.at(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size()))));
}

}  // namespace tl::Helpers::FxManagment
