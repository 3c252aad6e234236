/*
 * Runs the game in fixed steps on a save in a temporary folder and turns named presses and track
 * touches into queued pointer events. Frames steps the game and the frame count together, and
 * Press goes through it, so each successful press costs two frames of played time. TrackDown and
 * TrackUp only queue an event and leave the frames to the caller.
 */
#include "HeadlessSession.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>

#include "boot/UiSnapshot.h"
#include "economy/LeagueControlService.h"
#include "engine/PlayerPrefs.h"

namespace playthrough {

namespace {

// The middle of the track, a little below the screen's centre, where no button lies (canvas
// units, origin top left).
constexpr glm::vec2 kTrackCanvasPoint{540, 1000};

// The process id separates tools running side by side and the counter separates sessions in one
// process: the second session of process 4711 gets torque-playthrough-4711-2.
std::filesystem::path FreshDataDir() {
  static std::atomic<int> sessions{0};
  return std::filesystem::temp_directory_path() /
         ("torque-playthrough-" + std::to_string(getpid()) + "-" + std::to_string(++sessions));
}

}  // namespace

HeadlessSession::HeadlessSession(const SessionSetup& setup) : _dataDir(FreshDataDir()) {
  // A folder left by an earlier process with the same id would lend its save to this run.
  std::filesystem::remove_all(_dataDir);
  tl::GameOptions options;
  options.contentDir = setup.contentDir;
  options.dataDir = _dataDir;
  options.seed = setup.seed;
  options.headless = true;
  _game = std::make_unique<tl::Game>(options);
  for (const auto& [key, value] : setup.ints) engine::PlayerPrefs::SetInt(key, value);
  for (const auto& [key, value] : setup.floats) engine::PlayerPrefs::SetFloat(key, value);
  _game->Start();
  // The league service stands for the loaded game scene; 300 frames allow it ten seconds.
  for (int frame = 0; frame < 300 && !world().FindObjectOfType<tl::LeagueControlService>(true);
       ++frame) {
    _game->Frame(tl::Game::kHeadlessFrameSeconds);
  }
  if (!world().FindObjectOfType<tl::LeagueControlService>(true)) {
    throw std::runtime_error("the game scene never loaded from " + setup.contentDir.string());
  }
  Frames(2);
  // Loading and the two settling frames do not count as played time.
  _frames = 0;
}

HeadlessSession::~HeadlessSession() {
  // The game goes first, as its data lives in the folder removed next. The error code keeps the
  // removal from throwing out of the destructor.
  _game.reset();
  std::error_code ignored;
  std::filesystem::remove_all(_dataDir, ignored);
}

void HeadlessSession::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) _game->Frame(tl::Game::kHeadlessFrameSeconds);
  _frames += count;
}

double HeadlessSession::minutesPlayed() const {
  return static_cast<double>(_frames) * tl::Game::kHeadlessFrameSeconds / 60.0;
}

bool HeadlessSession::CanPress(const std::string& name) {
  return tl::FindPressTarget(world(), name).problem.empty();
}

// The position is looked up once, so down and up land on the same point even if the element moves.
// True means the touch was delivered, not that the game acted on it.
bool HeadlessSession::Press(const std::string& name) {
  const tl::PressTarget target = tl::FindPressTarget(world(), name);
  if (!target.problem.empty()) return false;
  world().pointer().QueueDown(target.screenPosition);
  Frames(1);
  world().pointer().QueueUp(target.screenPosition);
  Frames(1);
  return true;
}

void HeadlessSession::TrackDown() {
  world().pointer().QueueDown(tl::CanvasToScreen(world(), kTrackCanvasPoint));
  _fingerDown = true;
}

void HeadlessSession::TrackUp() {
  world().pointer().QueueUp(tl::CanvasToScreen(world(), kTrackCanvasPoint));
  _fingerDown = false;
}

}  // namespace playthrough
