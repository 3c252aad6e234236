#pragma once
// The preferences store: int, float and string values by key, kept on disk in SQLite.
//
// Reads come from memory (the whole table is loaded at open). Writes change memory at once and
// are buffered until Commit, which writes every pending change in one transaction; the frame loop
// commits at the end of each frame that wrote, so killing the process never loses a finished
// frame's progress. A value has a type: an int read as a float, or a whole float read as an int,
// is converted; any other mismatch gives the default and is reported once for its key, and a
// copy of the store is kept before such a value is overwritten with another type. Keys and
// values only ever reach SQL as bound parameters.
//
// Open never fails. A file that fails to open is closed and opened again a few times before
// anything is decided, since one short read or one failed write is not damage. A file that still
// cannot be read (PRAGMA quick_check fails on every try) is moved aside under a new name and
// reported, and every row that can still be read from it goes into the fresh store. A store that
// can be read but not written is loaded into memory and played on, with a report that progress
// will not be saved; one that cannot be opened at all is replaced by an empty one in memory, also
// reported. A row that is damaged (a float that is not finite, an int outside the int range, a
// value or key of another SQLite type) is reported with its key, a copy of the store is kept
// beside it, and the key starts from its default. Status() tells the screens whether this
// session's progress reaches the disk.

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Preferences {
 public:
  enum class SaveStatus {
    Saving,
    // Another game holds the saved progress: this one reads it but never writes it.
    OpenElsewhere,
    // Writes do not reach the disk (or the copy the page keeps): a read-only or missing file,
    // failing commits.
    Failing,
  };
  using Value = std::variant<int, float, std::string>;
  // Every key and its value, in key order.
  using Values = std::map<std::string, Value, std::less<>>;

  // Opens (creating folder and file when missing) the store at `file`. Every problem found is
  // appended to `reports` as one line naming the file, what was wrong and what was done.
  static std::unique_ptr<Preferences> Open(const std::filesystem::path& file,
                                           std::vector<std::string>& reports);
  // The saved progress of `file` in memory, for a session that must not write it because another
  // game has it open; never touches the file. An unreadable file gives an empty store.
  static std::unique_ptr<Preferences> OpenWithoutSaving(const std::filesystem::path& file,
                                                        std::vector<std::string>& reports);

  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  // Commits what is still pending, so a quit between frames loses nothing.
  ~Preferences();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  // A value that is not finite is refused with a report; the key keeps what it had.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  bool HasPendingWrites() const { return deleteAllPending_ || !pending_.empty(); }
  // Writes every pending change in one transaction; nothing to do costs nothing. On failure the
  // transaction is rolled back, the changes stay pending for the next Commit, LastError() says
  // why and the result is false.
  bool Commit();
  const std::string& LastError() const { return lastError_; }
  // How many commits have written to the store since it was opened; the browser build copies the
  // file to the page's storage when this moves.
  unsigned long long CommitCount() const { return commitCount_; }

  // Every key and value: ints as integers, floats as the shortest decimal that reads back as the
  // same float, strings as strings.
  nlohmann::json Snapshot() const;
  // Every key and value as stored, for carrying the whole store elsewhere.
  Values AllValues() const;
  // Replaces every key with `values`, committed together by the next Commit: no mix of the two
  // stores ever reaches the disk. Non-finite floats are refused as by SetFloat.
  void ReplaceAll(const Values& values);

  // Before the game replaces values it read with repaired ones: a copy of the store as it is on
  // disk, beside it, made once a session (later calls give the same copy). Nothing, with
  // `problem` set, when it cannot be made.
  std::optional<std::filesystem::path> KeepCopyBeforeRepair(std::string& problem);

  const std::filesystem::path& File() const { return file_; }
  // False for the in-memory stand-in used when the file could not be opened.
  bool IsPersistent() const { return isPersistent_; }
  // False from a failed Commit to the next one that succeeds.
  bool IsCommitFailing() const { return commitFailing_; }
  // The browser build's copy of the file in the page's storage cannot be written.
  void SetMirrorFailing(bool failing) { mirrorFailing_ = failing; }
  SaveStatus Status() const;

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  template <class T>
  using KeyMap = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;
  struct OpenResult;
  struct DamagedRow;

  Preferences(std::filesystem::path file, sqlite3* db, bool isPersistent);
  static OpenResult TryOpen(const std::filesystem::path& file, std::vector<DamagedRow>& damaged);
  // TryOpen until it succeeds or has failed kOpenAttempts times.
  static OpenResult TryOpenAgain(const std::filesystem::path& file,
                                 std::vector<DamagedRow>& damaged);
  // Puts every row that can still be read from the damaged store `aside` into this one; how many.
  int Recover(const std::filesystem::path& aside);
  // The values of a store that can only be read, in a store in memory; null when unreadable.
  static std::unique_ptr<Preferences> ReadOnly(const std::filesystem::path& file,
                                               std::vector<DamagedRow>& damaged);
  static std::unique_ptr<Preferences> OpenInMemory(const std::filesystem::path& file);
  static std::filesystem::path MoveAside(const std::filesystem::path& file);
  void LoadRows(std::vector<DamagedRow>& damaged);
  // Reads one row of (key, value) into `values`, or lists it as damaged.
  static void ReadRow(sqlite3_stmt* row, KeyMap<Value>& values, std::vector<DamagedRow>& damaged);
  // A copy of the whole store beside it; nothing, with `problem` set, when it cannot be made.
  std::optional<std::filesystem::path> KeepCopy(std::string& problem);
  void PutDamagedRowsAside(std::vector<DamagedRow>& damaged, std::vector<std::string>& reports);

  template <class T>
  static std::optional<T> Converted(const Value& value);
  static std::string Describe(const Value& value);
  template <class T>
  T Get(std::string_view key, T defaultValue) const;
  void Set(std::string_view key, Value value);
  bool WritePending();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  bool isPersistent_ = true;
  bool openElsewhere_ = false;
  bool commitFailing_ = false;
  bool mirrorFailing_ = false;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  KeyMap<Value> values_;
  KeyMap<std::optional<Value>> pending_;  // nullopt: delete the key
  bool deleteAllPending_ = false;
  std::string lastError_;
  unsigned long long commitCount_ = 0;
  // Keys whose type mismatch has been reported (reads are const, and may come every frame).
  mutable std::set<std::string, std::less<>> mismatchReported_;
  // Keys whose pending write replaces a value of another type that it could not be read as.
  std::set<std::string, std::less<>> overwrittenKeys_;
  // A copy of the store as it was at open is kept beside it.
  bool copyKept_ = false;
  // The copy kept before a repair of values, once made.
  std::optional<std::filesystem::path> repairCopy_;
};

}  // namespace engine
