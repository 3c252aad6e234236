/*
 * Puts the driver and the advertisement view on one canvas and passes each frame's unscaled time
 * to the toolkit.
 */
#include "toolkit/ui/ToolkitDriver.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "toolkit/core/ToluToolKit.h"
#include "toolkit/core/ToolkitResources.h"
#include "toolkit/ui/AdOverlayView.h"

namespace tl {

ToolkitDriver& ToolkitDriver::Create(engine::World& world) {
  engine::GameObject& canvas = engine::ui::CreateCanvas(world, "ToluToolKitCanvas");
  canvas.GetComponent<engine::ui::Canvas>()->SetSortingOrder(kCanvasSortingOrder);
  ToolkitDriver& driver = canvas.AddComponent<ToolkitDriver>();
  // If the layout fails to load, the view builds nothing but the driver still steps the toolkit.
  canvas.AddComponent<AdOverlayView>().Build(
      canvas, AdOverlayLayout::Load(ToolkitResources::ContentRoot()));
  return driver;
}

void ToolkitDriver::Update() { ToluToolKit::Update(engine::Time::unscaledDeltaTime()); }

}  // namespace tl
