/*
 * Reads the on/off flag from the service, as it is or flipped, and hands it to one routine that
 * slides the knob and writes both the state number and the flag back.
 */
#include "home/VibroSwitcher.h"

#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "shared/VibroService.h"

namespace tl {

void VibroSwitcher::LoadCurrentState() { Apply(vibroService->IsVibroOn()); }

void VibroSwitcher::ChangeState() { Apply(!vibroService->IsVibroOn()); }

void VibroSwitcher::Apply(bool isOn) {
  _knob.SlideTo(*image, isOn);
  vibroService->SetVibroState(isOn ? 1 : 0);
  vibroService->SetVibroOn(isOn);
}

void VibroSwitcher::DescribeFields(engine::Fields<VibroSwitcher>& fields) {
  fields.Link("vibroService", &VibroSwitcher::vibroService);
  fields.Link("image", &VibroSwitcher::image);
}

}  // namespace tl
