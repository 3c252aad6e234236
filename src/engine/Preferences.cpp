#include "engine/Preferences.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/FloatText.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;

// A problem found while opening. Unreadable problems belong to the file (it is moved aside);
// the others belong to the environment (the file is left alone).
class StoreError : public std::runtime_error {
 public:
  StoreError(const std::string& what, bool isUnreadable)
      : std::runtime_error(what), isUnreadable(isUnreadable) {}
  bool isUnreadable;
};

[[noreturn]] void ThrowSqlite(sqlite3* db, int code) {
  const int primary = code & 0xff;
  throw StoreError(sqlite3_errmsg(db), primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT);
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

}  // namespace

struct Preferences::OpenResult {
  std::unique_ptr<Preferences> store;
  std::string problem;
  bool isUnreadable = false;
};

Preferences::Preferences(fs::path file, sqlite3* db, bool isPersistent)
    : file_(std::move(file)), db_(db), isPersistent_(isPersistent) {}

Preferences::~Preferences() {
  if (db_ != nullptr && HasPendingWrites()) Commit();
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  sqlite3_close_v2(db_);
}

Preferences::OpenResult Preferences::TryOpen(const fs::path& file) {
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
    sqlite3_busy_timeout(db, 1000);
    ValidateOrCreateSchema(db);
    // Durability: in WAL mode a commit has written its frames to the -wal file with write()
    // before COMMIT returns; with synchronous=NORMAL it is not fsync'ed, so it sits in the
    // kernel's page cache, which survives the death of our process (SIGKILL included) and is
    // replayed at the next open. Only a power loss or kernel crash could drop the last commits,
    // and NORMAL never corrupts the database. FULL would add an fsync to every frame that writes.
    Exec(db, "PRAGMA journal_mode = WAL");
    Exec(db, "PRAGMA synchronous = NORMAL");
    Statement rows(db, "SELECT key, value FROM prefs");
    while (rows.Step()) {
      sqlite3_stmt* row = rows.Get();
      if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        throw StoreError("it holds a key that is not text", true);
      }
      std::string key = rows.Text(0);
      switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
          const sqlite3_int64 value = sqlite3_column_int64(row, 1);
          if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            throw StoreError(
                "key \"" + key + "\" holds " + std::to_string(value) + ", outside the int range",
                true);
          }
          store->values_.emplace(std::move(key), static_cast<int>(value));
          break;
        }
        case SQLITE_FLOAT:
          store->values_.emplace(std::move(key), static_cast<float>(sqlite3_column_double(row, 1)));
          break;
        case SQLITE_TEXT:
          store->values_.emplace(std::move(key), rows.Text(1));
          break;
        default:
          throw StoreError("key \"" + key + "\" holds a value that is neither int, float nor text",
                           true);
      }
    }
    store->upsert_ = Prepare(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    store->delete_ = Prepare(db, "DELETE FROM prefs WHERE key = ?1");
  } catch (const StoreError& error) {
    return {nullptr, error.what(), error.isUnreadable};
  }
  return {std::move(store), "", false};
}

std::unique_ptr<Preferences> Preferences::OpenInMemory(const fs::path& file) {
  OpenResult result = TryOpen(":memory:");
  if (!result.store)
    throw std::runtime_error("SQLite cannot open a store in memory: " + result.problem);
  result.store->file_ = file;
  return std::move(result.store);
}

fs::path Preferences::MoveAside(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + TimeStamp();
  fs::path aside = base;
  for (int counter = 2; fs::exists(aside) || fs::exists(aside.string() + "-wal"); ++counter) {
    aside = base + "-" + std::to_string(counter);
  }
  fs::rename(file, aside);
  // SQLite's side files belong to the moved database and must keep its name.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const fs::path side = file.string() + suffix;
    if (fs::exists(side)) fs::rename(side, aside.string() + suffix);
  }
  return aside;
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
  OpenResult first = TryOpen(file);
  if (first.store) return std::move(first.store);
  if (!first.isUnreadable) {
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
  OpenResult fresh = TryOpen(file);
  if (!fresh.store) {
    reports.push_back(name + ": unreadable (" + first.problem + "); moved it to " + aside.string() +
                      ", but a fresh store cannot be started (" + fresh.problem + ")" + kNoSave);
    return OpenInMemory(file);
  }
  reports.push_back(name + ": unreadable (" + first.problem + "); moved it to " + aside.string() +
                    " and started a fresh store");
  return std::move(fresh.store);
}

template <class T>
T Preferences::Get(std::string_view key, T defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : defaultValue;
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

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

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
  if (!WritePending()) {
    lastError_ = file_.string() + ": preferences not saved: " + sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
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

}  // namespace engine
