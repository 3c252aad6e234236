// Feeds damaged saved stores to the preferences store. The first byte picks the attack:
//   even: the rest is the file's bytes (seeded with real stores: damaged pages and headers);
//   odd:  the rest describes rows written into a well-formed store, with any SQLite type,
//         non-finite and huge numbers, bad text, in records of
//         [key length][key][type][value length][value] (lengths one byte each).
// Whatever the file held, opening it must succeed, every read must give a usable value (no
// float that is not finite), a write must reach the disk, and the next open must be clean and
// see that write.
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Debug.h"
#include "engine/Preferences.h"

namespace {

namespace fs = std::filesystem;

// In memory-backed /dev/shm where there is one: the store syncs its files, and disks are slow.
// The store's reports are expected here; they are not printed, which would slow every run.
fs::path Folder() {
  static const fs::path folder = [] {
    engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
    return (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
           ("store-fuzz-" + std::to_string(getpid()));
  }();
  return folder;
}

void WriteRows(const fs::path& file, std::string_view input) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // One transaction, unsynced: thousands of rows stay a fraction of a second.
  sqlite3_exec(db,
               "PRAGMA synchronous = OFF; BEGIN;"
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
               "PRAGMA user_version = 1;",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &insert,
                     nullptr);
  size_t at = 0;
  const auto take = [&](size_t count) {
    const std::string_view part = input.substr(std::min(at, input.size()), count);
    at += count;
    return part;
  };
  while (at < input.size()) {
    const std::string_view key = take(static_cast<unsigned char>(take(1)[0]));
    const std::string_view type = take(1);
    const std::string_view length = take(1);
    const std::string_view value = take(length.empty() ? 0 : static_cast<unsigned char>(length[0]));
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    const int kind = type.empty() ? 0 : type[0] % 5;
    std::uint64_t bits = 0;
    std::memcpy(&bits, value.data(), std::min(value.size(), sizeof bits));
    double number = 0;
    std::memcpy(&number, &bits, sizeof number);
    switch (kind) {
      case 0:
        sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(bits));
        break;
      case 1:
        sqlite3_bind_double(insert, 2, number);
        break;
      case 2:
        sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        break;
      case 3:
        sqlite3_bind_blob(insert, 2, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
        break;
      default:
        sqlite3_bind_null(insert, 2);
        break;
    }
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const fs::path folder = Folder();
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "prefs.sqlite";
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] % 2 == 0) {
    std::ofstream(file, std::ios::binary)
        .write(rest.data(), static_cast<std::streamsize>(rest.size()));
  } else {
    WriteRows(file, rest);
  }
  {
    std::vector<std::string> reports;
    const auto store = engine::Preferences::Open(file, reports);
    Check(store->IsPersistent());
    const nlohmann::json snapshot = store->Snapshot();
    for (const auto& [key, value] : snapshot.items()) {
      Check(std::isfinite(store->GetFloat(key, 0.5f)));
      store->GetInt(key, 7);
      store->GetString(key, "default");
      Check(value.is_number() ? std::isfinite(value.get<double>()) : true);
    }
    store->SetInt("fuzz.written", 1);
    Check(store->Commit());
  }
  std::vector<std::string> reports;
  const auto reopened = engine::Preferences::Open(file, reports);
  Check(reports.empty());
  Check(reopened->GetInt("fuzz.written", 0) == 1);
  return 0;
}
