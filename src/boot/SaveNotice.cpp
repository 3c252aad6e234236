/*
 * Shows or hides a banner according to whether progress is being saved, choosing between two
 * content-supplied texts. Refresh reads the current store's status anew at each call and keeps no
 * copy of it.
 */
#include "boot/SaveNotice.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tl {

void SaveNotice::Refresh() {
  using Status = engine::Preferences::SaveStatus;
  const engine::Preferences* store = engine::PlayerPrefs::Current();
  // With no current store nothing can be saved, so that counts as Failing.
  const Status status = store ? store->Status() : Status::Failing;
  engine::GameObject& shown = banner->gameObject();
  if (status == Status::Saving) {
    if (shown.activeSelf()) shown.SetActive(false);
    return;
  }
  // Saving has already returned, so any status but OpenElsewhere gets the failing text.
  const std::string& text = status == Status::OpenElsewhere ? openElsewhereText : failingText;
  // The text is set before the banner is activated, so it never appears with an outdated message.
  if (label->text() != text) label->SetText(text);
  if (!shown.activeSelf()) shown.SetActive(true);
}

void SaveNotice::DescribeFields(engine::Fields<SaveNotice>& fields) {
  fields.Link("banner", &SaveNotice::banner);
  fields.Link("label", &SaveNotice::label);
  fields.Value("openElsewhereText", &SaveNotice::openElsewhereText);
  fields.Value("failingText", &SaveNotice::failingText);
}

}  // namespace tl
