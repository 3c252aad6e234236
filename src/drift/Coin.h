// A flying coin: a pop-up with a coin picture and a "+amount" label, placed on the UI at the drift
// car's screen point, that rises a fixed step every frame and fades out over 2 s. When it has
// faded it reports its amount through OnGetCoin and destroys itself. Made from the "CoinImage"
// template by the coin spawner.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Camera;
class Transform;
namespace ui {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

namespace tl {

class Coin : public engine::Behaviour<Coin> {
 public:
  static void DescribeFields(engine::Fields<Coin>& fields);
  static constexpr float kFadeSeconds = 2;
  // Canvas units the coin climbs per rendered frame.
  static constexpr float kRisePerFrame = 1;

  engine::ui::RectTransform* popUpRectTransform = nullptr;
  engine::ui::Image* image = nullptr;
  engine::ui::Text* amountText = nullptr;
  // Fired once, with the amount, when the coin has faded.
  engine::ui::UiEvent<int> OnGetCoin;

  // Places the pop-up near `targetObject` as `canvas` shows it and starts the rise and the fade.
  void Initialize(int amount, engine::Transform& targetObject, engine::ui::Canvas& canvas);
  void StartMoveOutRoutine();
  void StopMoveOutRoutine();

 protected:
  void Awake() override;

 private:
  engine::Routine MoveOut();
  engine::Routine FadeOut(int amount);

  engine::Camera* _camera = nullptr;
  engine::RoutineHandle _moveOutRoutine;
  glm::vec2 _offset{-300, -400};
  glm::vec3 _mainCoinPosition{0};
  int _moneyAmount = 0;
};

}  // namespace tl
