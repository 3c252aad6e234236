// Registers the UI model's components under the type names content uses:
//   Canvas            {"sortingOrder": 0}
//   GraphicRaycaster  {}
//   EventSystem       {}
//   RectTransform     {"anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//                      "anchoredPosition": [x, y], "sizeDelta": [w, h], "rotation": degrees}
//   Image             {"sprite": "name", "color": [r, g, b, a] or "#rrggbbaa",
//                      "fillMethod": "Horizontal|Vertical|Radial360" (makes it a filled image),
//                      "fillOrigin": 0, "fillAmount": 1, "preserveAspect": false,
//                      "raycastTarget": true}
//   Text              {"text": "...", "fontSize": 36, "color": ..., "bold": false,
//                      "alignment": "Center|Left|Right|Top|Bottom|TopLeft|...",
//                      "raycastTarget": false}
//   Button            {"interactable": true, "targetGraphic": "path"} (default: its own image)
//   Slider            {"value": 0, "fillRect": "path", "handleRect": "path"}
//   ScrollRect        {"content": "path", "horizontal": true, "vertical": false,
//                      "inertia": true, "decelerationRate": 0.135}
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tl {

void RegisterUiComponents(engine::ComponentRegistry& registry);

}  // namespace tl
