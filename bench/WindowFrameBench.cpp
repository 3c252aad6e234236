// What the game costs in a real 540 x 960 window under Mesa's software rasteriser, on the home
// screen at rest, the home screen while drifting and a drag race at full speed.
//  - CPU seconds of the whole process (the rasteriser's threads included) per 300 frames drawn
//    and shown as fast as they come, in the OpenGL ES context the game plays in;
//  - fragment-shader runs per window pixel, from the driver's pipeline statistics where the
//    driver has them (GL_ARB_pipeline_statistics_query, desktop contexts only; skipped else),
//    and the share of the frame drawn again under a still camera;
//  - the game process itself: resident memory and CPU idle at its first screen, beside the
//    peer's (Extreme Tux Racer) when it is installed, and the time from starting it to its first
//    frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "BenchGame.h"
#include "platform/WindowFrontEnd.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMeasuredFrames = 300;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::unique_ptr<platform::WindowFrontEnd> OpenWindow(bool desktopGl, std::string* error) {
  platform::WindowFrontEnd::Options options;
  options.window.desktopGl = desktopGl;
  options.paths = platform::Renderer::Paths::ForContent(TORQUE_CONTENT_DIR);
  options.audio = false;
  return platform::WindowFrontEnd::Create(options, error);
}

// The window and the game in one of its scenes, drawn frame after frame as the game loop does.
struct WindowedScene {
  std::unique_ptr<platform::WindowFrontEnd> frontEnd;
  std::unique_ptr<BenchGame> game;

  bool Open(benchmark::State& state, bool desktopGl) {
    std::string error;
    // The window first: the game lays its UI out for the window's size.
    frontEnd = OpenWindow(desktopGl, &error);
    if (frontEnd)
      game =
          BenchGame::Start(static_cast<BenchGame::Scene>(state.range(0)), "window-bench", &error);
    if (!game) state.SkipWithError(error.c_str());
    return game != nullptr;
  }
  void Frame() {
    frontEnd->PumpEvents(game->world());
    game->Step();
    frontEnd->Draw(game->world());
    frontEnd->Present();
  }
  void CheckStillInScene(benchmark::State& state) {
    const std::string left = game->SceneLeft();
    if (!left.empty()) state.SkipWithError(left.c_str());
  }
};

void BM_WindowFramesCpu(benchmark::State& state) {
  WindowedScene scene;
  if (!scene.Open(state, false)) return;
  for (int i = 0; i < 30; ++i) scene.Frame();  // shaders compiled, buffers grown
  double cpuSeconds = 0;
  for (auto _ : state) {
    const double before = ProcessCpuSeconds();
    for (int i = 0; i < kMeasuredFrames; ++i) scene.Frame();
    glFinish();
    cpuSeconds += ProcessCpuSeconds() - before;
  }
  scene.CheckStillInScene(state);
  state.counters["cpu_s_per_300_frames"] = cpuSeconds / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = scene.frontEnd->renderer().drawCalls();
}
BENCHMARK(BM_WindowFramesCpu)
    ->ArgName("scene")
    ->Arg(static_cast<int>(BenchGame::Scene::kAtRest))
    ->Arg(static_cast<int>(BenchGame::Scene::kDrifting))
    ->Arg(static_cast<int>(BenchGame::Scene::kDragRacing))
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_WindowFragmentsPerPixel(benchmark::State& state) {
  WindowedScene scene;
  if (!scene.Open(state, true)) return;
  if (!epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query")) {
    return state.SkipWithError("the driver has no GL_ARB_pipeline_statistics_query");
  }
  for (int i = 0; i < 30; ++i) scene.Frame();
  GLuint query = 0;
  glGenQueries(1, &query);
  GLuint64 fragments = 0;
  long long redrawn = 0;
  for (auto _ : state) {
    scene.frontEnd->PumpEvents(scene.game->world());
    scene.game->Step();
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, query);
    scene.frontEnd->Draw(scene.game->world());
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    GLuint64 count = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &count);
    fragments += count;
    redrawn += scene.frontEnd->renderer().redrawnPixels();
    scene.frontEnd->Present();
  }
  glDeleteQueries(1, &query);
  scene.CheckStillInScene(state);
  const auto& window = scene.frontEnd->window();
  const double pixels = static_cast<double>(window.drawableWidth()) * window.drawableHeight();
  const double perFrame = static_cast<double>(fragments) / static_cast<double>(state.iterations());
  state.counters["fragments_per_frame"] = perFrame;
  state.counters["fragments_per_pixel"] = perFrame / pixels;
  // The share of the frame drawn again, where the renderer keeps its last frame.
  state.counters["redrawn_share"] =
      static_cast<double>(redrawn) / static_cast<double>(state.iterations()) / pixels;
}
BENCHMARK(BM_WindowFragmentsPerPixel)
    ->ArgName("scene")
    ->Arg(static_cast<int>(BenchGame::Scene::kAtRest))
    ->Arg(static_cast<int>(BenchGame::Scene::kDrifting))
    ->Arg(static_cast<int>(BenchGame::Scene::kDragRacing))
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// CPU seconds of a running process and of its main thread so far.
std::pair<double, double> ProcessCpu(pid_t pid) {
  const auto read = [](const std::string& statPath) {
    std::ifstream file(statPath);
    std::string text((std::istreambuf_iterator<char>(file)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i) fields >> skip;  // state ... cmajflt
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  };
  const std::string proc = "/proc/" + std::to_string(pid);
  return {read(proc + "/stat"), read(proc + "/task/" + std::to_string(pid) + "/stat")};
}

double ProcessResidentMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// The yardstick beside the game: Debian's Extreme Tux Racer at its first screen, on the same
// display and software rasteriser, its sound sent to OpenAL's null driver (else it spins on audio
// errors and its CPU is inflated about three times). Not running when it is not installed.
class PeerProcess {
 public:
  static constexpr const char* kBinary = "/usr/games/etr";
  PeerProcess() {
    if (access(kBinary, X_OK) != 0) return;
    std::vector<std::string> environment = {"ALSOFT_DRIVERS=null"};
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string binary = kBinary;
    char* argv[] = {binary.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid_, kBinary, &quiet, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&quiet);
  }
  ~PeerProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// The game binary as a returning player starts it, on a throw-away save.
class GameProcess {
 public:
  explicit GameProcess(const std::vector<std::string>& extraArguments)
      : data_(std::filesystem::temp_directory_path() /
              ("process-bench-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(data_);
    testing_support::SaveFinishedTutorial(data_);
    std::vector<std::string> arguments = {TORQUE_GAME_BINARY, "--data-dir", data_.string(),
                                          "--seed", "1"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    started_ = Clock::now();
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
  }
  ~GameProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      Wait();
    }
    std::filesystem::remove_all(data_);
  }
  bool running() const { return pid_ > 0; }
  Clock::time_point started() const { return started_; }
  // 0 when the game ended well.
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  }
  // CPU seconds of the whole process and of its main thread so far.
  std::pair<double, double> CpuSeconds() const { return ProcessCpu(pid_); }
  double ResidentMegabytes() const { return ProcessResidentMegabytes(pid_); }

 private:
  std::filesystem::path data_;
  pid_t pid_ = -1;
  Clock::time_point started_;
};

// The window idle at its first screen, as the player leaves it: 5 s to settle, 10 s measured,
// side by side with the peer at its own first screen when it is installed.
void BM_GameIdleAtFirstScreen(benchmark::State& state) {
  for (auto _ : state) {
    PeerProcess peer;
    GameProcess game({});
    if (!game.running()) return state.SkipWithError("cannot start " TORQUE_GAME_BINARY);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const auto [process0, main0] = game.CpuSeconds();
    const double peer0 = peer.running() ? ProcessCpu(peer.pid()).first : 0;
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const auto [process1, main1] = game.CpuSeconds();
    state.counters["process_cores"] = (process1 - process0) / 10;
    state.counters["main_thread_cores"] = (main1 - main0) / 10;
    state.counters["resident_MB"] = game.ResidentMegabytes();
    if (!peer.running()) continue;
    const double peerCores = (ProcessCpu(peer.pid()).first - peer0) / 10;
    const double peerResident = ProcessResidentMegabytes(peer.pid());
    state.counters["peer_cores"] = peerCores;
    state.counters["peer_resident_MB"] = peerResident;
    state.counters["cpu_vs_peer"] = (process1 - process0) / 10 / peerCores;
    state.counters["memory_vs_peer"] = game.ResidentMegabytes() / peerResident;
  }
}
BENCHMARK(BM_GameIdleAtFirstScreen)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// From starting the process to its first frame written out: the screenshot of frame 1, so the
// figure includes encoding that PNG.
void BM_GameStartToFirstFrame(benchmark::State& state) {
  const auto png =
      std::filesystem::temp_directory_path() / ("first-frame-" + std::to_string(getpid()) + ".png");
  double firstFrameSeconds = 0;
  for (auto _ : state) {
    std::filesystem::remove(png);
    GameProcess game({"--screenshot", png.string(), "--frames", "1"});
    if (!game.running()) return state.SkipWithError("cannot start " TORQUE_GAME_BINARY);
    while (!std::filesystem::exists(png))
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    firstFrameSeconds += std::chrono::duration<double>(Clock::now() - game.started()).count();
    if (game.Wait() != 0) return state.SkipWithError("the game failed");
  }
  std::filesystem::remove(png);
  state.counters["start_to_first_frame_s"] =
      firstFrameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameStartToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
