/*
 * Loads game objects by path from the real content folder, checking that a second load returns the
 * same template and that unknown names give null or an empty list.
 */
#include <gtest/gtest.h>

#include "boot/GameComponents.h"
#include "engine/ContentLoader.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "shared/AssetPath.h"
#include "shared/AssetProvider.h"

namespace {

TEST(AssetProvider, LoadsTemplatesByPathAndAnswersEmptyForMissingOnes) {
  engine::ContentLoader content(TORQUE_SOURCE_DIR "/content");
  engine::ComponentRegistry registry;
  tl::RegisterGameComponents(registry);
  engine::PrefabLoader prefabs(content, registry);
  // The provider is constructed without a loader, so Resources must know these two before the
  // first load.
  engine::Resources::Use(&content, &prefabs);
  tl::AssetProvider assets;

  const engine::GameObject* coin = assets.Load<engine::GameObject>(tl::AssetPath::CoinImage);
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->IsTemplate());
  EXPECT_EQ(assets.Load<engine::GameObject>(tl::AssetPath::CoinImage), coin);  // loaded once
  EXPECT_EQ(assets.Load<engine::GameObject>("NoSuchThing"), nullptr);
  EXPECT_TRUE(assets.LoadAll<engine::GameObject>("NoSuchFolder").empty());
  engine::Resources::Use(nullptr, nullptr);
}

}  // namespace
