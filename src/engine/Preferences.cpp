#include "engine/Preferences.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/Debug.h"
#include "engine/FloatText.h"
#include "engine/StorePageScan.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
// How often a store that fails to open is opened again before it is called damaged or
// unwritable, and the pause before the first retry (it grows with each).
constexpr int kOpenAttempts = 4;
constexpr std::chrono::milliseconds kOpenRetryPause{25};

// A problem found while opening. Unreadable problems belong to the file (it is moved aside);
// the others belong to the environment (the file is left alone).
class StoreError : public std::runtime_error {
 public:
  StoreError(const std::string& what, bool isUnreadable)
      : std::runtime_error(what), isUnreadable(isUnreadable) {}
  bool isUnreadable;
};

// A file whose header SQLite refuses ("unsupported file format", a plain SQLITE_ERROR) is as
// unreadable as one that is not a database at all: left in place, it would keep every later
// session from saving.
[[noreturn]] void ThrowSqlite(sqlite3* db, int code) {
  const int primary = code & 0xff;
  const std::string message = sqlite3_errmsg(db);
  throw StoreError(message, primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
                                (primary == SQLITE_ERROR && message == "unsupported file format"));
}

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) ThrowSqlite(db, rc);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }

  // True while there is a row to read.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    ThrowSqlite(db_, rc);
  }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string(text, sqlite3_column_bytes(stmt_, column)) : std::string();
  }
  sqlite3_stmt* Get() const { return stmt_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc);
}

long long QueryInt(sqlite3* db, const char* sql) {
  Statement statement(db, sql);
  return statement.Step() ? sqlite3_column_int64(statement.Get(), 0) : 0;
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc);
  return stmt;
}

// Checks that the file holds our table and nothing we do not understand; creates the table in
// an empty file.
void ValidateOrCreateSchema(sqlite3* db) {
  // Reading the header and checking the pages: a file that is not SQLite, or is damaged, fails
  // here rather than half-way through the game.
  Statement check(db, "PRAGMA quick_check");
  if (check.Step() && check.Text(0) != "ok") {
    const std::string problems = check.Text(0);
    throw StoreError("the database is damaged: " + problems.substr(0, problems.find('\n')), true);
  }
  const long long version = QueryInt(db, "PRAGMA user_version");
  const long long tables = QueryInt(db, "SELECT count(*) FROM sqlite_master");
  if (version == 0 && tables == 0) {
    Exec(db,
         "BEGIN;"
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
         "PRAGMA user_version = 1;"
         "COMMIT;");
    return;
  }
  if (version != kSchemaVersion) {
    throw StoreError(version == 0 ? "it holds tables but no preferences schema"
                                  : "unknown schema version " + std::to_string(version),
                     true);
  }
  Statement columns(db, "PRAGMA table_info(prefs)");
  std::string names;
  while (columns.Step()) names += (names.empty() ? "" : ", ") + columns.Text(1);
  if (names != "key, value") {
    throw StoreError(
        names.empty() ? "it has no prefs table" : "its prefs table has columns (" + names + ")",
        true);
  }
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The shortest decimal that reads back as the same float, so a dump shows 0.1 rather than
// 0.10000000149011612.
double ShortestDouble(float value) {
  return ParseDoubleText(ShortestFloatText(value)).value_or(value);
}

const char* kNoSave = "; progress is kept in memory only and will not be saved this session";

const char* TypeName(std::size_t index) {
  static constexpr const char* kNames[] = {"an int", "a float", "a text"};
  return kNames[index];
}

// A path as an SQLite URI file name: '%', '?' and '#' would otherwise end or escape it.
std::string UriFile(const fs::path& file) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri;
}

// A name beside `file` that no earlier copy or moved-aside store has taken.
fs::path UnusedName(const fs::path& file, const char* tag) {
  const std::string base = file.string() + tag + TimeStamp();
  fs::path name = base;
  for (int counter = 2; fs::exists(name) || fs::exists(name.string() + "-wal"); ++counter) {
    name = base + "-" + std::to_string(counter);
  }
  return name;
}

// Text the snapshots can carry: JSON needs valid UTF-8.
bool IsUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

struct Preferences::OpenResult {
  std::unique_ptr<Preferences> store;
  std::string problem;
  bool isUnreadable = false;
};

// A row that cannot be used as it stands: its key as SQLite holds it (to delete the row once a
// copy of the store is kept) and what is wrong with it.
struct Preferences::DamagedRow {
  std::unique_ptr<sqlite3_value, void (*)(sqlite3_value*)> key{nullptr, sqlite3_value_free};
  std::string problem;
};

Preferences::Preferences(fs::path file, sqlite3* db, bool isPersistent)
    : file_(std::move(file)), db_(db), isPersistent_(isPersistent) {}

Preferences::~Preferences() {
  if (db_ != nullptr && HasPendingWrites()) Commit();
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close_v2(db_);
}

// Reads every row into memory. A row whose key is not text or whose value is not an int, a
// finite float or UTF-8 text is left out of memory and listed as damaged.
void Preferences::LoadRows(std::vector<DamagedRow>& damaged) {
  Statement rows(db_, "SELECT key, value FROM prefs");
  while (rows.Step()) ReadRow(rows.Get(), values_, damaged);
}

void Preferences::ReadRow(sqlite3_stmt* row, KeyMap<Value>& values,
                          std::vector<DamagedRow>& damaged) {
  const auto text = [row](int column) {
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return chars ? std::string(chars, sqlite3_column_bytes(row, column)) : std::string();
  };
  std::string key = text(0);
  const auto damage = [&](const std::string& problem) {
    DamagedRow bad;
    bad.key.reset(sqlite3_value_dup(sqlite3_column_value(row, 0)));
    bad.problem = problem;
    damaged.push_back(std::move(bad));
  };
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT || !IsUtf8(key)) {
    damage("a key that is not text");
    return;
  }
  const std::string named = "key \"" + key + "\" holds ";
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(row, 1);
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        damage(named + std::to_string(value) + ", outside the int range");
      } else {
        values.emplace(std::move(key), static_cast<int>(value));
      }
      break;
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(row, 1);
      if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        damage(named + text(1) + ", which is not a finite float");
      } else {
        values.emplace(std::move(key), static_cast<float>(value));
      }
      break;
    }
    case SQLITE_TEXT: {
      std::string value = text(1);
      if (!IsUtf8(value)) {
        damage(named + "text that is not UTF-8");
      } else {
        values.emplace(std::move(key), std::move(value));
      }
      break;
    }
    default:
      damage(named + "a value that is neither int, float nor text");
  }
}

Preferences::OpenResult Preferences::TryOpen(const fs::path& file,
                                             std::vector<DamagedRow>& damaged) {
  const bool isPersistent = file != ":memory:";
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The store owns the handle from here on, even when opening failed.
  std::unique_ptr<Preferences> store(new Preferences(file, db, isPersistent));
  if (rc != SQLITE_OK) {
    return {nullptr, "cannot open it: " + std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)),
            false};
  }
  try {
    // A file SQLite could open only for reading cannot keep progress; say so rather than fail
    // at the first commit.
    if (sqlite3_db_readonly(db, "main") == 1) {
      throw StoreError("cannot write it: the file is read-only", false);
    }
    sqlite3_busy_timeout(db, 1000);
    ValidateOrCreateSchema(db);
    // Durability: in WAL mode a commit has written its frames to the -wal file with write()
    // before COMMIT returns; with synchronous=NORMAL it is not fsync'ed, so it sits in the
    // kernel's page cache, which survives the death of our process (SIGKILL included) and is
    // replayed at the next open. Only a power loss or kernel crash could drop the last commits,
    // and NORMAL never corrupts the database. FULL would add an fsync to every frame that writes.
    Exec(db, "PRAGMA journal_mode = WAL");
    Exec(db, "PRAGMA synchronous = NORMAL");
    store->LoadRows(damaged);
    store->upsert_ = Prepare(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    store->delete_ = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
  } catch (const StoreError& error) {
    damaged.clear();
    return {nullptr, error.what(), error.isUnreadable};
  }
  return {std::move(store), "", false};
}

Preferences::OpenResult Preferences::TryOpenAgain(const fs::path& file,
                                                  std::vector<DamagedRow>& damaged) {
  OpenResult result = TryOpen(file, damaged);
  for (int attempt = 1; !result.store && attempt < kOpenAttempts; ++attempt) {
    // A read that came back short or a write the disk refused once: the kernel's next answer
    // may be whole. Each attempt closes the file and opens it afresh, checking it again.
    std::this_thread::sleep_for(kOpenRetryPause * attempt);
    damaged.clear();
    result = TryOpen(file, damaged);
  }
  return result;
}

int Preferences::Recover(const fs::path& aside) {
  KeyMap<Value> found;
  std::vector<DamagedRow> unusable;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((UriFile(aside) + "?mode=ro").c_str(), &db,
                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    // A damaged page ends a scan: reading from both ends reaches the rows on either side of it.
    for (const char* sql : {"SELECT key, value FROM prefs ORDER BY key",
                            "SELECT key, value FROM prefs ORDER BY key DESC"}) {
      sqlite3_stmt* rows = nullptr;
      if (sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) ReadRow(rows, found, unusable);
      }
      sqlite3_finalize(rows);
    }
  }
  sqlite3_close_v2(db);
  // Where SQLite cannot go on (a truncated file, a damaged page above the rows), the rows are
  // read from the pages themselves, and checked as any row is by passing through a table.
  const std::vector<StorePageScan::Row> scanned = StorePageScan::Rows(aside);
  sqlite3* scratch = nullptr;
  if (!scanned.empty() && sqlite3_open(":memory:", &scratch) == SQLITE_OK &&
      sqlite3_exec(scratch, "CREATE TABLE rows (key, value)", nullptr, nullptr, nullptr) ==
          SQLITE_OK) {
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(scratch, "INSERT INTO rows VALUES (?1, ?2)", -1, &insert, nullptr);
    for (const StorePageScan::Row& row : scanned) {
      int column = 1;
      for (const StorePageScan::Column* part : {&row.key, &row.value}) {
        std::visit(
            [&](const auto& value) {
              using T = std::decay_t<decltype(value)>;
              if constexpr (std::is_same_v<T, std::int64_t>) {
                sqlite3_bind_int64(insert, column, value);
              } else if constexpr (std::is_same_v<T, double>) {
                sqlite3_bind_double(insert, column, value);
              } else if constexpr (std::is_same_v<T, std::string>) {
                sqlite3_bind_text(insert, column, value.data(), static_cast<int>(value.size()),
                                  SQLITE_TRANSIENT);
              } else {
                sqlite3_bind_null(insert, column);
              }
            },
            *part);
        ++column;
      }
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    KeyMap<Value> fromPages;
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(scratch, "SELECT key, value FROM rows", -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) ReadRow(rows, fromPages, unusable);
    sqlite3_finalize(rows);
    // What SQLite read holds the store's last word on a key; a page may be an older copy.
    for (auto& [key, value] : fromPages) found.emplace(key, std::move(value));
  }
  sqlite3_close(scratch);
  for (auto& [key, value] : found) Set(key, std::move(value));
  return static_cast<int>(found.size());
}

std::unique_ptr<Preferences> Preferences::ReadOnly(const fs::path& file,
                                                   std::vector<DamagedRow>& damaged) {
  // A store in WAL mode in a folder we cannot write needs its shared-memory file; opened as
  // immutable it is read as the file stands.
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2((UriFile(file) + query).c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<Preferences> reader(new Preferences(file, db, false));
    if (rc != SQLITE_OK) continue;
    try {
      ValidateOrCreateSchema(db);
      reader->LoadRows(damaged);
    } catch (const StoreError&) {
      damaged.clear();
      continue;
    }
    std::unique_ptr<Preferences> store = OpenInMemory(file);
    store->values_ = std::move(reader->values_);
    return store;
  }
  return nullptr;
}

std::unique_ptr<Preferences> Preferences::OpenInMemory(const fs::path& file) {
  std::vector<DamagedRow> none;
  OpenResult result = TryOpen(":memory:", none);
  if (!result.store)
    throw std::runtime_error("SQLite cannot open a store in memory: " + result.problem);
  result.store->file_ = file;
  return std::move(result.store);
}

fs::path Preferences::MoveAside(const fs::path& file) {
  const fs::path aside = UnusedName(file, ".corrupt-");
  fs::rename(file, aside);
  // SQLite's side files belong to the moved database and must keep its name.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const fs::path side = file.string() + suffix;
    if (fs::exists(side)) fs::rename(side, aside.string() + suffix);
  }
  return aside;
}

std::optional<fs::path> Preferences::KeepCopy(std::string& problem) {
  const fs::path copy = UnusedName(file_, ".kept-");
  sqlite3* target = nullptr;
  int rc =
      sqlite3_open_v2(copy.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
    if (backup) {
      sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
    }
    rc = sqlite3_errcode(target);
  }
  if (rc != SQLITE_OK) problem = target ? sqlite3_errmsg(target) : sqlite3_errstr(rc);
  sqlite3_close_v2(target);
  if (rc != SQLITE_OK) {
    std::error_code ignored;
    fs::remove(copy, ignored);
    return std::nullopt;
  }
  return copy;
}

std::optional<fs::path> Preferences::KeepCopyBeforeRepair(std::string& problem) {
  if (!repairCopy_) repairCopy_ = KeepCopy(problem);
  return repairCopy_;
}

// Keeps a copy of the store as it is, then takes the damaged rows out of the live one, so that
// the next start is clean and nothing the player had is lost.
void Preferences::PutDamagedRowsAside(std::vector<DamagedRow>& damaged,
                                      std::vector<std::string>& reports) {
  std::string problem;
  const std::optional<fs::path> copy = KeepCopy(problem);
  const std::string outcome =
      copy ? "; the key starts from its default, and the store as it was is kept at " +
                 copy->string()
           : "; the key starts from its default, and the value is left in the file (no copy "
             "could be kept: " +
                 problem + ")";
  for (DamagedRow& row : damaged) {
    reports.push_back(file_.string() + ": " + row.problem + outcome);
    if (!copy) continue;
    sqlite3_bind_value(delete_, 1, row.key.get());
    sqlite3_step(delete_);
    sqlite3_reset(delete_);
    sqlite3_clear_bindings(delete_);
  }
  copyKept_ = copy.has_value();
}

std::unique_ptr<Preferences> Preferences::Open(const fs::path& file,
                                               std::vector<std::string>& reports) {
  const std::string name = file.string();
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (error) {
    reports.push_back(name + ": cannot create its folder (" + error.message() + ")" + kNoSave);
    return OpenInMemory(file);
  }
  std::vector<DamagedRow> damaged;
  OpenResult first = TryOpenAgain(file, damaged);
  if (first.store) {
    if (!damaged.empty()) first.store->PutDamagedRowsAside(damaged, reports);
    return std::move(first.store);
  }
  if (!first.isUnreadable) {
    // Progress that can be read but not written is still the player's: play on it.
    if (std::unique_ptr<Preferences> store = ReadOnly(file, damaged)) {
      reports.push_back(name + ": " + first.problem +
                        "; playing on the saved progress, but this session's progress will not "
                        "be saved");
      for (const DamagedRow& row : damaged) {
        reports.push_back(name + ": " + row.problem + "; the key starts from its default");
      }
      return store;
    }
    reports.push_back(name + ": " + first.problem + kNoSave);
    return OpenInMemory(file);
  }
  fs::path aside;
  try {
    aside = MoveAside(file);
  } catch (const fs::filesystem_error& moveError) {
    reports.push_back(name + ": unreadable (" + first.problem + ") and could not be moved aside (" +
                      moveError.code().message() + "); the file is left as it is" + kNoSave);
    return OpenInMemory(file);
  }
  OpenResult fresh = TryOpen(file, damaged);
  if (!fresh.store) {
    reports.push_back(name + ": unreadable (" + first.problem + "); moved it to " + aside.string() +
                      ", but a fresh store cannot be started (" + fresh.problem + ")" + kNoSave);
    return OpenInMemory(file);
  }
  const int recovered = fresh.store->Recover(aside);
  const bool saved = fresh.store->Commit();
  reports.push_back(name + ": unreadable (" + first.problem + "); moved it to " + aside.string() +
                    " and started a fresh store with the " + std::to_string(recovered) +
                    " keys that could still be read" +
                    (saved ? "" : " (not yet saved: " + fresh.store->LastError() + ")"));
  return std::move(fresh.store);
}

std::unique_ptr<Preferences> Preferences::OpenWithoutSaving(const fs::path& file,
                                                            std::vector<std::string>& reports) {
  std::vector<DamagedRow> damaged;
  std::unique_ptr<Preferences> store = ReadOnly(file, damaged);
  const bool read = store != nullptr;
  if (!read) store = OpenInMemory(file);
  store->openElsewhere_ = true;
  reports.push_back(file.string() + ": another game has this saved progress open; " +
                    (read ? "playing on it" : "it cannot be read now, so playing a new game") +
                    ", and this session's progress will not be saved");
  return store;
}

Preferences::SaveStatus Preferences::Status() const {
  if (openElsewhere_) return SaveStatus::OpenElsewhere;
  if (!isPersistent_ || commitFailing_ || mirrorFailing_) return SaveStatus::Failing;
  return SaveStatus::Saving;
}

// An int read as a float, or a whole float read as an int, is the same number and is converted;
// anything else is not the value asked for.
template <class T>
std::optional<T> Preferences::Converted(const Value& value) {
  if (const T* same = std::get_if<T>(&value)) return *same;
  if constexpr (std::is_same_v<T, float>) {
    if (const int* i = std::get_if<int>(&value)) {
      const float f = static_cast<float>(*i);
      if (static_cast<double>(f) == static_cast<double>(*i)) return f;
    }
  } else if constexpr (std::is_same_v<T, int>) {
    if (const float* f = std::get_if<float>(&value)) {
      const double d = *f;
      if (d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
          d <= std::numeric_limits<int>::max()) {
        return static_cast<int>(d);
      }
    }
  }
  return std::nullopt;
}

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  if (const std::optional<T> value = Converted<T>(found->second)) return *value;
  // Said once a key: the game may ask every frame.
  if (mismatchReported_.emplace(found->first).second) {
    Debug::LogWarning(file_.string() + ": key \"" + found->first + "\" holds " +
                      TypeName(found->second.index()) + " (" + Describe(found->second) +
                      ") where " + TypeName(Value(defaultValue).index()) +
                      " is read; the default is used, and a copy of the store is kept before the "
                      "key is overwritten");
  }
  return defaultValue;
}

std::string Preferences::Describe(const Value& value) {
  if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) return nlohmann::json(ShortestDouble(*f)).dump();
  return nlohmann::json(std::get<std::string>(value)).dump();
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
  return Get<int>(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
  return Get<float>(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
  return Get<std::string>(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  // SQLite keeps NaN as NULL, which the table refuses: one such write would stop every later
  // commit. A value that is not finite is not progress; the key keeps what it had.
  if (!std::isfinite(value)) {
    Debug::LogWarning(file_.string() + ": key \"" + std::string(key) +
                      "\" not saved: " + nlohmann::json(static_cast<double>(value)).dump() +
                      " is not a finite float; the key keeps its value");
    return;
  }
  Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

// Invariant: the file plus the pending changes equal memory. Writing the value a key already
// holds therefore leaves nothing to commit.
void Preferences::Set(std::string_view key, Value value) {
  auto found = values_.find(key);
  if (found == values_.end()) {
    found = values_.emplace(std::string(key), value).first;
  } else if (found->second == value) {
    return;
  } else {
    // A value of another type that could not be read as the new one is lost by this write
    // unless a copy of the store is kept first.
    const bool converts = std::visit(
        [&](const auto& newValue) {
          return Converted<std::decay_t<decltype(newValue)>>(found->second).has_value();
        },
        value);
    if (!converts) overwrittenKeys_.emplace(key);
    found->second = value;
  }
  auto pending = pending_.find(key);
  if (pending == pending_.end()) {
    pending_.emplace(std::string(key), std::move(value));
  } else {
    pending->second = std::move(value);
  }
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  auto pending = pending_.find(key);
  if (pending == pending_.end()) {
    pending_.emplace(std::string(key), std::nullopt);
  } else {
    pending->second = std::nullopt;
  }
}

void Preferences::DeleteAll() {
  values_.clear();
  pending_.clear();
  deleteAllPending_ = true;
}

bool Preferences::Commit() {
  if (!HasPendingWrites()) return true;
  if (!overwrittenKeys_.empty() && !copyKept_ && isPersistent_) {
    std::string keys;
    for (const std::string& key : overwrittenKeys_) {
      keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    }
    std::string problem;
    const std::optional<fs::path> copy = KeepCopy(problem);
    Debug::LogWarning(file_.string() + ": " + (overwrittenKeys_.size() == 1 ? "key " : "keys ") +
                      keys + " overwritten with a value of another type; " +
                      (copy ? "the store as it was is kept at " + copy->string()
                            : "no copy of the store could be kept (" + problem + ")"));
    copyKept_ = copy.has_value();
  }
  overwrittenKeys_.clear();
  if (!WritePending()) {
    lastError_ = file_.string() + ": preferences not saved: " + sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    commitFailing_ = true;
    return false;
  }
  commitFailing_ = false;
  pending_.clear();
  deleteAllPending_ = false;
  lastError_.clear();
  ++commitCount_;
  return true;
}

bool Preferences::WritePending() {
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  if (deleteAllPending_ &&
      sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return false;
  }
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* statement = value ? upsert_ : delete_;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const int* i = std::get_if<int>(&*value)) {
        sqlite3_bind_int(statement, 2, *i);
      } else if (const float* f = std::get_if<float>(&*value)) {
        sqlite3_bind_double(statement, 2, *f);
      } else {
        const std::string& s = std::get<std::string>(*value);
        sqlite3_bind_text(statement, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
      }
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE) return false;
  }
  return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

nlohmann::json Preferences::Snapshot() const {
  nlohmann::json snapshot = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      snapshot[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      snapshot[key] = ShortestDouble(*f);
    } else {
      snapshot[key] = std::get<std::string>(value);
    }
  }
  return snapshot;
}

Preferences::Values Preferences::AllValues() const {
  return Values(values_.begin(), values_.end());
}

void Preferences::ReplaceAll(const Values& values) {
  DeleteAll();
  for (const auto& [key, value] : values) {
    if (const float* f = std::get_if<float>(&value)) {
      SetFloat(key, *f);
    } else {
      Set(key, value);
    }
  }
}

}  // namespace engine
