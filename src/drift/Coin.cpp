#include "drift/Coin.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "shared/FloatToUiExtension.h"

namespace tl {

void Coin::Awake() { _camera = engine::Camera::main(); }

void Coin::Initialize(int amount, engine::Transform& targetObject, engine::ui::Canvas& canvas) {
  // The car's screen point in canvas units, so that the pop-up lands on the car at any window
  // size; on the reference screen the two are the same.
  glm::vec2 point{0};
  if (_camera) {
    const glm::vec3 screen = _camera->WorldToScreenPoint(targetObject.position());
    point = canvas.ScreenToCanvas({screen.x, screen.y});
  }
  popUpRectTransform->SetAnchoredPosition(point + _offset);
  StartMoveOutRoutine();
  StartCoroutine(FadeOut(amount));
}

void Coin::StartMoveOutRoutine() { _moveOutRoutine = StartCoroutine(MoveOut()); }

void Coin::StopMoveOutRoutine() {
  if (_moveOutRoutine) StopCoroutine(_moveOutRoutine);
}

engine::Routine Coin::MoveOut() {
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  for (;;) {
    rect->SetPosition(rect->position() + glm::vec2(0, kRisePerFrame));
    co_await engine::NextFrame{};
  }
}

engine::Routine Coin::FadeOut(int amount) {
  // Appended rather than "+" + text: GCC 12 at -O3 warns falsely (-Wrestrict) inside the
  // standard library's operator+ of a literal and a temporary string.
  std::string shown = "+";
  shown += FloatToUiExtension::ToUiFormat(static_cast<float>(amount));
  amountText->SetText(shown);
  engine::ui::DOFade(*amountText, 0, kFadeSeconds);
  engine::ui::DOFade(*image, 0, kFadeSeconds);
  co_await engine::WaitForSeconds{kFadeSeconds};
  OnGetCoin.Invoke(amount);
  OnGetCoin.RemoveAllListeners();
  StopMoveOutRoutine();
  world().Destroy(gameObject());
}

void Coin::DescribeFields(engine::Fields<Coin>& fields) {
  fields.Link("popUpRectTransform", &Coin::popUpRectTransform);
  fields.Link("image", &Coin::image);
  fields.Link("amountText", &Coin::amountText);
}

}  // namespace tl
