#pragma once
// The settings panel's "Move progress" row and the small panel it opens: "Copy save code" puts
// the code of the whole progress on the clipboard and shows it; "Load save code" reads a code
// from the clipboard, says what it holds (league, level, money) or why it cannot be loaded, and
// asks before it replaces the player's progress. "Undo last load" puts back the progress the
// last load replaced, once.
//
// A load or an undo restarts the game from its preloader: every service reads its keys once when
// created, so the new progress is swapped in between the two scenes, when nothing is left to
// write the old values over it.
#include <string>

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/Preferences.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace tl {

class LeagueControlService;
class ProgressTransfer;

class MoveProgressPanel : public engine::Behaviour<MoveProgressPanel> {
 public:
  static void DescribeFields(engine::Fields<MoveProgressPanel>& fields);
  // The code shown on the panel: its first two and last two groups, the whole being on the
  // clipboard.
  static std::string Shortened(const std::string& code);

  LeagueControlService* leagueControlService = nullptr;
  // The scene a load restarts the game from.
  std::string restartScene;
  engine::ui::Button* moveProgressButton = nullptr;  // the settings row
  engine::GameObject* moveProgressPanel = nullptr;
  engine::ui::Button* closeMoveProgressButton = nullptr;
  engine::ui::Button* copyCodeButton = nullptr;
  engine::ui::Button* loadCodeButton = nullptr;
  engine::ui::Button* undoLoadButton = nullptr;
  engine::GameObject* confirmGroup = nullptr;
  engine::ui::Button* replaceProgressButton = nullptr;
  engine::ui::Button* keepProgressButton = nullptr;
  engine::ui::Text* codeText = nullptr;
  engine::ui::Text* statusText = nullptr;

  void Open();
  void Close();
  void CopyCode();
  void LoadCode();
  void ReplaceProgress();
  void KeepProgress();
  void UndoLoad();

 protected:
  void Start() override;

 private:
  ProgressTransfer Transfer() const;
  void ShowConfirm(bool shown);

  engine::Preferences::Values _pendingValues;
  engine::Disposable _back;
};

}  // namespace tl
