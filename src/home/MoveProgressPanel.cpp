/*
 * Moves the whole progress out to the clipboard as a code and back in from one. Reading a code
 * only parks its values in the pending set and shows the confirm group; the store changes later,
 * in a callback handed to the scene load that restarts the game. Keeping the progress or closing
 * the panel empties the pending set, so a code once declined cannot be applied afterwards. Each
 * step builds its own transfer object, and the two callbacks own theirs.
 */
#include "home/MoveProgressPanel.h"

#include "economy/LeagueControlService.h"
#include "economy/ProgressTransfer.h"
#include "engine/BackAction.h"
#include "engine/Check.h"
#include "engine/Clipboard.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tl {

namespace {

constexpr const char* kIntroText =
    "Copy the code here, then load it on your other phone or browser.";

}  // namespace

// Finds the second dash from the front and the second from the back, and joins what lies outside
// them. "AA-BB-CC-DD-EE" has them at 5 and 8 and gives "AA-BB ... DD-EE". With four groups or
// fewer the two positions meet, cross or do not exist, and the text comes back whole, as does
// pasted text with no dashes.
std::string MoveProgressPanel::Shortened(const std::string& code) {
  size_t head = code.find('-');
  if (head != std::string::npos) head = code.find('-', head + 1);
  size_t tail = code.rfind('-');
  // The test for tail above 0 keeps tail - 1 from wrapping round when the one dash is the first
  // character.
  if (tail != std::string::npos && tail > 0) tail = code.rfind('-', tail - 1);
  if (head == std::string::npos || tail == std::string::npos || tail <= head) return code;
  return code.substr(0, head) + " ... " + code.substr(tail + 1);
}

void MoveProgressPanel::Start() {
  moveProgressButton->onClick.AddListener([this] { Open(); });
  closeMoveProgressButton->onClick.AddListener([this] { Close(); });
  copyCodeButton->onClick.AddListener([this] { CopyCode(); });
  loadCodeButton->onClick.AddListener([this] { LoadCode(); });
  undoLoadButton->onClick.AddListener([this] { UndoLoad(); });
  replaceProgressButton->onClick.AddListener([this] { ReplaceProgress(); });
  keepProgressButton->onClick.AddListener([this] { KeepProgress(); });
  // Over the settings panel, so a back press closes this one first.
  _back = world().backAction().Add(
      [this] {
        // A false answer while the panel is closed leaves the press unhandled here.
        if (!moveProgressPanel->activeSelf()) return false;
        Close();
        return true;
      },
      engine::BackAction::kPopupPriority);
  moveProgressPanel->SetActive(false);
}

// Built on demand from the current store, the folder its file lies in and the league names in the
// service's order. The league service therefore has to be linked before any button is pressed.
ProgressTransfer MoveProgressPanel::Transfer() const {
  engine::Preferences& store = *engine::PlayerPrefs::Current();
  std::vector<std::string> names;
  for (const League& league : leagueControlService->allLeagues) names.push_back(league.nameLeague);
  return ProgressTransfer(store, store.File().parent_path(), std::move(names));
}

void MoveProgressPanel::ShowConfirm(bool shown) {
  confirmGroup->SetActive(shown);
  copyCodeButton->gameObject().SetActive(!shown);
  loadCodeButton->gameObject().SetActive(!shown);
  // Undo is offered only outside the confirm step and when there is something to put back. The
  // check comes second, so no transfer object is built while the confirm group is shown.
  undoLoadButton->gameObject().SetActive(!shown && Transfer().CanUndo());
}

void MoveProgressPanel::Open() {
  moveProgressPanel->SetActive(true);
  codeText->SetText("");
  statusText->SetText(kIntroText);
  ShowConfirm(false);
}

void MoveProgressPanel::Close() {
  // Without this, values read before closing would outlive the question that was asked about them.
  _pendingValues.clear();
  moveProgressPanel->SetActive(false);
}

void MoveProgressPanel::CopyCode() {
  const std::string code = Transfer().Export();
  const bool copied = engine::Clipboard::Current().SetText(code);
  codeText->SetText(Shortened(code));
  // Counts the full code, not the shortened text on the panel, so the player can compare it with
  // what arrives on the other device.
  const std::string length = std::to_string(code.size()) + " characters";
  statusText->SetText(copied ? "Save code copied (" + length + "). Paste it on the other device."
                             : "The clipboard refused the code (" + length +
                                   "): copy it by hand from the field on the page.");
}

void MoveProgressPanel::LoadCode() {
  const std::optional<std::string> pasted = engine::Clipboard::Current().GetText();
  if (!pasted) {
    codeText->SetText("");
    statusText->SetText("Copy or paste a save code first, then press Load save code again.");
    return;
  }
  codeText->SetText(Shortened(*pasted));
  ProgressTransfer transfer = Transfer();
  // Inspecting leaves the choice to the player: a code that fails ends here with its reason shown,
  // and the confirm group stays hidden.
  ProgressTransfer::Inspected inspected = transfer.Inspect(*pasted);
  if (!inspected.values) {
    statusText->SetText("This code cannot be loaded, it is " + inspected.problem + ".");
    return;
  }
  // Just the values are moved out; the summary beside them is still intact for the text below.
  _pendingValues = std::move(*inspected.values);
  const auto current = transfer.Summarise(engine::PlayerPrefs::Current()->AllValues());
  statusText->SetText("The code holds " + transfer.Describe(inspected.summary) +
                      ". Replace your progress (" + transfer.Describe(current) + ") with it?");
  ShowConfirm(true);
}

void MoveProgressPanel::KeepProgress() {
  _pendingValues.clear();
  statusText->SetText("Your progress is unchanged.");
  ShowConfirm(false);
}

void MoveProgressPanel::ReplaceProgress() {
  // The values are set before the confirm group appears and emptied when it is declined, so an
  // empty set here means a call that skipped the question.
  TORQUE_CHECK(!_pendingValues.empty(), "the replace button shows only for a code read");
  statusText->SetText("Loading the progress...");
  // Hidden at once, since the load is asynchronous and a second press would find the pending
  // values gone.
  confirmGroup->SetActive(false);
  // The callback owns the transfer and the values and does not capture this panel, which belongs
  // to the scene being left. A failed replacement is logged.
  world().LoadSceneAsync(restartScene,
                         [transfer = Transfer(), values = std::move(_pendingValues)]() mutable {
                           std::string problem;
                           if (!transfer.Replace(values, problem)) {
                             engine::Debug::LogError("loading a save code: " + problem);
                           }
                         });
  // A container that was moved from may hold anything valid, so it is emptied explicitly.
  _pendingValues.clear();
}

void MoveProgressPanel::UndoLoad() {
  statusText->SetText("Putting back the replaced progress...");
  // Taken away at once so that the same undo is not requested twice while the scene loads.
  undoLoadButton->gameObject().SetActive(false);
  world().LoadSceneAsync(restartScene, [transfer = Transfer()]() mutable {
    std::string problem;
    if (!transfer.Undo(problem)) engine::Debug::LogError("undoing a load: " + problem);
  });
}

void MoveProgressPanel::DescribeFields(engine::Fields<MoveProgressPanel>& fields) {
  fields.Link("leagueControlService", &MoveProgressPanel::leagueControlService);
  // A plain string rather than a link to another object, hence the different call.
  fields.Required("restartScene", &MoveProgressPanel::restartScene);
  fields.Link("moveProgressButton", &MoveProgressPanel::moveProgressButton);
  fields.Link("moveProgressPanel", &MoveProgressPanel::moveProgressPanel);
  fields.Link("closeMoveProgressButton", &MoveProgressPanel::closeMoveProgressButton);
  fields.Link("copyCodeButton", &MoveProgressPanel::copyCodeButton);
  fields.Link("loadCodeButton", &MoveProgressPanel::loadCodeButton);
  fields.Link("undoLoadButton", &MoveProgressPanel::undoLoadButton);
  fields.Link("confirmGroup", &MoveProgressPanel::confirmGroup);
  fields.Link("replaceProgressButton", &MoveProgressPanel::replaceProgressButton);
  fields.Link("keepProgressButton", &MoveProgressPanel::keepProgressButton);
  fields.Link("codeText", &MoveProgressPanel::codeText);
  fields.Link("statusText", &MoveProgressPanel::statusText);
}

}  // namespace tl
