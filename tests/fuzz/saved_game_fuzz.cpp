// Starts the whole game, headless, on a fuzzed save: every value the game reads can hold any
// type and any number. The first byte picks what the player does once the home screen is up
// (buy each upgrade, win a level, gain nitro, change league, buy every tuning part); the rest
// are records of [key][type][8 value bytes], the key one of the keys the game saves (by index),
// the type one of a 64-bit int, a double, an edge of the int range or text.
// Whatever the store held, the game must start, play each key on a value inside its range, never
// raise money by buying, and keep money finite and not negative; the sanitizers catch overflows.
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "boot/Game.h"
#include "economy/IncomeUpgrade.h"
#include "economy/LeagueControlService.h"
#include "economy/LevelPanelSwitcher.h"
#include "economy/Money.h"
#include "economy/NitroHandler.h"
#include "economy/PowerUpgrade.h"
#include "economy/TireUpgrade.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "home/CarTuningService.h"
#include "home/SavedValueRules.h"
#include "home/Tuning.h"

namespace {

namespace fs = std::filesystem;

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

fs::path Folder() {
  static const fs::path folder = [] {
    engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
    return (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
           ("saved-game-fuzz-" + std::to_string(getpid()));
  }();
  return folder;
}

tl::GameOptions Options() {
  tl::GameOptions options;
  options.contentDir = TORQUE_SOURCE_DIR "/content";
  options.dataDir = Folder() / "data";
  options.seed = 1;
  options.headless = true;
  return options;
}

// Frames until the game scene has replaced the preloader; false when it never does.
bool Boot(tl::Game& game) {
  game.Start();
  for (int i = 0; i < 120; ++i) {
    if (game.world().FindObjectOfType<tl::LeagueControlService>(true)) return true;
    game.Frame(tl::Game::kHeadlessFrameSeconds);
  }
  return false;
}

void Frames(tl::Game& game, int count) {
  for (int i = 0; i < count; ++i) game.Frame(tl::Game::kHeadlessFrameSeconds);
}

tl::SavedValueRules RulesOf(tl::Game& game) {
  std::vector<std::string> tunings;
  for (const tl::Tuning* tuning :
       game.world().FindObjectOfType<tl::CarTuningService>(true)->allTunings)
    tunings.push_back(tuning->gameObject().name());
  return tl::SavedValueRules::For(
      game.world().FindObjectOfType<tl::LeagueControlService>(true)->allLeagues, tunings);
}

// The keys the game saves, learnt once from a game started on an empty save.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    fs::remove_all(Folder());
    tl::Game game(Options());
    Check(Boot(game));
    return RulesOf(game).Keys();
  }();
  return keys;
}

void WriteStore(const fs::path& file, std::string_view records) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA synchronous = OFF; BEGIN;"
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
               "PRAGMA user_version = 1;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &insert,
                     nullptr);
  constexpr std::array<std::int64_t, 8> kEdges = {INT_MIN, INT_MIN + 1, -1,      0,
                                                  1,       INT_MAX - 1, INT_MAX, 1'000'000};
  for (size_t at = 0; at + 10 <= records.size(); at += 10) {
    const std::string& key = Keys()[static_cast<unsigned char>(records[at]) % Keys().size()];
    const std::string_view value = records.substr(at + 2, 8);
    std::int64_t bits = 0;
    std::memcpy(&bits, value.data(), sizeof bits);
    double number = 0;
    std::memcpy(&number, value.data(), sizeof number);
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    switch (records[at + 1] % 4) {
      case 0:
        sqlite3_bind_int64(insert, 2, bits);
        break;
      case 1:
        sqlite3_bind_double(insert, 2, number);
        break;
      case 2:
        sqlite3_bind_int64(insert, 2, kEdges[static_cast<std::uint64_t>(bits) % kEdges.size()]);
        break;
      default:
        sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        break;
    }
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

float Money() { return engine::PlayerPrefs::GetFloat(tl::Money::kRealKey, 0); }

void CheckMoney() {
  Check(std::isfinite(Money()));
  Check(Money() >= 0);
}

// A purchase spends money or shows an advertisement; it never adds money.
template <class Buy>
void Purchase(Buy buy) {
  const float before = Money();
  buy();
  Check(Money() <= before);
  CheckMoney();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Keys();
  fs::remove_all(Folder());
  fs::create_directories(Options().dataDir);
  WriteStore(Options().dataDir / "prefs.sqlite",
             std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  const unsigned actions = data[0];

  tl::Game game(Options());
  Check(Boot(game));
  Check(RulesOf(game).Check(game.preferences()).empty());
  Frames(game, 2);
  CheckMoney();
  engine::World& world = game.world();
  if (actions & 1) Purchase([&] { world.FindObjectOfType<tl::PowerUpgrade>(true)->Upgrade(); });
  if (actions & 2) Purchase([&] { world.FindObjectOfType<tl::IncomeUpgrade>(true)->Upgrade(); });
  if (actions & 4) Purchase([&] { world.FindObjectOfType<tl::TireUpgrade>(true)->Upgrade(); });
  if (actions & 8) world.FindObjectOfType<tl::LevelPanelSwitcher>(true)->NextLevel();
  if (actions & 16) world.FindObjectOfType<tl::NitroHandler>(true)->IncreaseNitroCount();
  if (actions & 32) world.FindObjectOfType<tl::LeagueControlService>(true)->LoadNextLeague();
  if (actions & 64) world.FindObjectOfType<tl::LeagueControlService>(true)->LoadPreviousLeague();
  if (actions & 128) {
    for (tl::Tuning* tuning : world.FindObjectOfType<tl::CarTuningService>(true)->allTunings)
      Purchase([&] { tuning->TryToBuy(); });
  }
  Frames(game, 30);
  CheckMoney();
  game.Quit();
  return 0;
}
