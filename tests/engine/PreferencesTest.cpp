/*
 * Drives the SQLite-backed Preferences store through real files: values and types, commits,
 * damaged files, failing disks and the PlayerPrefs front. A typical test fills a store, destroys
 * it so that pending writes are committed, alters the file with raw SQL or bytes, then opens it
 * again and checks values and reports. Problems found at open arrive as texts in a vector the
 * caller passes in, while later ones show in the warning log, LastError or Status. The damage
 * tests share one rule: the old data is moved or copied aside and the problem is reported once.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/FaultyVfs.h"
#include "engine/PlayerPrefs.h"
#include "engine/Preferences.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Collects the engine's warnings while it lives.
struct LogCapture {
  // The sink keeps a pointer to this object, so a capture must stay where it was built for as long
  // as the sink is installed.
  LogCapture() {
    Debug::SetSink([this](LogLevel level, const std::string& message) {
      if (level == LogLevel::Warning) warnings.push_back(message);
    });
  }
  // Installs an empty sink, so that messages logged later do not reach the destroyed vector.
  ~LogCapture() { Debug::SetSink({}); }
  std::vector<std::string> warnings;
};

// Gives each test its own folder, a way to open stores on one file in it, and helpers that look
// for the files a store leaves beside itself.
class PreferencesTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests that run in parallel out of each other's files.
    // Leftovers under the same name are deleted first.
    _dir = fs::path(testing::TempDir()) /
           ("prefs-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(_dir);
    // The `saves` folder is not created here, so the first open has to make it.
    _file = _dir / "saves" / "prefs.sqlite";
  }
  void TearDown() override { fs::remove_all(_dir); }

  // Each call opens a separate store on the same file and adds to the same _reports. Used as a
  // temporary, the store is destroyed at the end of the statement, which also commits what it
  // still holds.
  std::unique_ptr<Preferences> OpenStore() { return Preferences::Open(_file, _reports); }

  // Runs raw SQL on the file, as another program (or damage) would.
  void RawSql(const char* sql) {
    // SQLite creates a missing file but not its folder, and some tests call this before any store
    // has been opened.
    fs::create_directories(_file.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(_file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message is copied and the connection closed before the assertion, because a failing
    // ASSERT returns from this helper at once.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
  }

  std::vector<fs::path> FilesStarting(const std::string& prefix) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(_file.parent_path())) {
      const std::string name = entry.path().filename().string();
      // SQLite's -wal and -shm side files share the prefix of their database and would otherwise
      // be counted as extra copies.
      if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) {
        found.push_back(entry.path());
      }
    }
    return found;
  }
  // A `corrupt-` file is the old store itself, moved away and replaced by a new one. A `kept-`
  // file is a copy, made while the store stays in use.
  std::vector<fs::path> AsideFiles() const { return FilesStarting("prefs.sqlite.corrupt-"); }
  std::vector<fs::path> Copies() const { return FilesStarting("prefs.sqlite.kept-"); }

  // One report naming the file, what was wrong and where it went; a working fresh store.
  void ExpectMovedAsideAndFresh(const std::string& problem) {
    auto store = OpenStore();
    // Expects no report from before this call, so a test that opened a store earlier must have had
    // a clean open.
    ASSERT_EQ(_reports.size(), 1u);
    const std::string& report = _reports[0];
    EXPECT_NE(report.find(_file.string()), std::string::npos) << report;
    EXPECT_NE(report.find(problem), std::string::npos) << report;
    const auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(report.find("moved it to " + aside[0].string()), std::string::npos) << report;
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("money"));
    store->SetInt("money", 5);
    ASSERT_TRUE(store->Commit());
    // Closes the replacement before opening it again. The report count must then still be 1, which
    // shows that the new file is sound and the old problem is not reported twice.
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("money"), 5);
    EXPECT_EQ(_reports.size(), 1u);
  }

  fs::path _dir;
  fs::path _file;
  // Grows over all the opens of one test, so tests that loop over cases clear it between them.
  std::vector<std::string> _reports;
};

TEST_F(PreferencesTest, CreatesFolderAndFileWhenMissing) {
  auto store = OpenStore();
  EXPECT_TRUE(_reports.empty());
  EXPECT_TRUE(fs::exists(_file));
  EXPECT_TRUE(store->IsPersistent());
}

TEST_F(PreferencesTest, MissingKeysGiveTheDefaults) {
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("money"), 0);
  EXPECT_EQ(store->GetInt("money", 7), 7);
  EXPECT_FLOAT_EQ(store->GetFloat("torque"), 0.f);
  EXPECT_FLOAT_EQ(store->GetFloat("torque", 1.5f), 1.5f);
  EXPECT_EQ(store->GetString("name"), "");
  EXPECT_EQ(store->GetString("name", "Rookie"), "Rookie");
  EXPECT_FALSE(store->HasKey("money"));
}

TEST_F(PreferencesTest, EachTypeRoundTripsThroughTheFile) {
  {
    auto store = OpenStore();
    // Written as a subtraction because 2147483648 does not fit an int, so the negated literal
    // would have a wider type.
    store->SetInt("money", -2147483647 - 1);
    store->SetInt("NitroCount", 2147483647);
    store->SetFloat("LastPlayerTorqueValue", 0.1f);
    store->SetFloat("tiny", 1.17549435e-38f);
    // Quotes, a semicolon and a comment mark would break or change a statement that had the text
    // pasted into it, so the value must come back exactly as it went in.
    store->SetString("CurrentLeague", "Street \"League\" ' ; DROP TABLE prefs; --");
    EXPECT_EQ(store->GetInt("money"), -2147483647 - 1);  // visible in memory at once
    ASSERT_TRUE(store->Commit());
  }
  auto reopened = OpenStore();
  EXPECT_TRUE(_reports.empty());
  EXPECT_EQ(reopened->GetInt("money"), -2147483647 - 1);
  EXPECT_EQ(reopened->GetInt("NitroCount"), 2147483647);
  // Compared exactly, not approximately: SQLite stores an 8-byte real, which holds any finite
  // float without loss, so the same float must return.
  EXPECT_EQ(reopened->GetFloat("LastPlayerTorqueValue"), 0.1f);
  EXPECT_EQ(reopened->GetFloat("tiny"), 1.17549435e-38f);
  EXPECT_EQ(reopened->GetString("CurrentLeague"), "Street \"League\" ' ; DROP TABLE prefs; --");
}

TEST_F(PreferencesTest, ATypeMismatchConvertsWhatIsLosslessAndReportsTheRestOnce) {
  const LogCapture log;
  auto store = OpenStore();
  store->SetFloat("speed", 2.5f);
  store->SetFloat("whole", 3.0f);
  store->SetInt("level", 3);
  // Floats have 24 significant bits, so beyond 16777216 they step by 2 and 16777217 falls between
  // two of them.
  store->SetInt("huge", 16777217);  // no float holds it
  store->SetString("name", "lots");
  EXPECT_EQ(store->GetInt("whole", -1), 3);
  EXPECT_EQ(store->GetFloat("level", -1.f), 3.f);
  EXPECT_EQ(store->GetInt("speed", -1), -1);
  EXPECT_EQ(store->GetInt("speed", -1), -1);
  EXPECT_EQ(store->GetFloat("huge", -1.f), -1.f);
  EXPECT_EQ(store->GetFloat("name", -1.f), -1.f);
  EXPECT_EQ(store->GetString("level", "d"), "d");
  EXPECT_TRUE(store->HasKey("speed"));
  // The five mismatched reads give four warnings, in the order speed, huge, name, level: the
  // second read of `speed` adds none. That puts `name` at index 2.
  ASSERT_EQ(log.warnings.size(), 4u);
  EXPECT_NE(log.warnings[0].find("key \"speed\" holds a float (2.5) where an int is read"),
            std::string::npos)
      << log.warnings[0];
  EXPECT_NE(log.warnings[2].find("key \"name\" holds a text (\"lots\")"), std::string::npos)
      << log.warnings[2];
}

// The text 'lots' where the money is read: the player's value is kept in a copy before the
// game's first write replaces it.
TEST_F(PreferencesTest, OverwritingAValueOfAnotherTypeKeepsACopyFirst) {
  // Creates the file with its table and closes it, so that the raw INSERT has a table to write to.
  OpenStore().reset();
  RawSql("INSERT INTO prefs VALUES ('money', 'lots'), ('level', 4);");
  const LogCapture log;
  {
    auto store = OpenStore();
    EXPECT_EQ(store->GetFloat("money", 0), 0);
    store->SetFloat("money", 10);
    store->SetFloat("level", 5);  // an int read as a float loses nothing: no copy for it
    ASSERT_TRUE(store->Commit());
    // Changes the type again, from float to int. The single copy expected below shows that this
    // change makes no further one.
    store->SetInt("money", 11);
    ASSERT_TRUE(store->Commit());
  }
  const auto copies = Copies();
  ASSERT_EQ(copies.size(), 1u);
  // Reading the text as a float has already logged a mismatch, so the message about the copy is
  // looked for at the end of the log.
  EXPECT_NE(log.warnings.back().find(copies[0].string()), std::string::npos) << log.warnings.back();
  EXPECT_NE(log.warnings.back().find("key \"money\" overwritten with a value of another type"),
            std::string::npos)
      << log.warnings.back();
  std::vector<std::string> reports;
  // The copy is a complete store that opens by itself. It gets its own report vector to keep
  // _reports for the main file.
  EXPECT_EQ(Preferences::Open(copies[0], reports)->GetString("money"), "lots");
  EXPECT_EQ(OpenStore()->GetInt("money"), 11);
}

TEST_F(PreferencesTest, ASetReplacesTheTypeToo) {
  auto store = OpenStore();
  store->SetString("value", "text");
  // Both writes come before the commit, so the last one has to decide the type as well as the
  // value.
  store->SetInt("value", 4);
  ASSERT_TRUE(store->Commit());
  store.reset();
  auto reopened = OpenStore();
  EXPECT_EQ(reopened->GetInt("value"), 4);
  EXPECT_EQ(reopened->GetString("value", "d"), "d");
}

// Infinite money or a NaN would come back at every start; SQLite would even refuse the NaN
// and every later commit with it.
TEST_F(PreferencesTest, AFloatThatIsNotFiniteIsNotWritten) {
  const LogCapture log;
  auto store = OpenStore();
  store->SetFloat("money", 324);
  store->SetFloat("money", std::numeric_limits<float>::infinity());
  store->SetFloat("money", std::numeric_limits<float>::quiet_NaN());
  // A refused write leaves the earlier value in place: 324 survives both attempts, and each
  // attempt logs one warning.
  EXPECT_EQ(store->GetFloat("money"), 324);
  ASSERT_TRUE(store->Commit());
  EXPECT_EQ(log.warnings.size(), 2u);
  EXPECT_NE(log.warnings[0].find("key \"money\" not saved"), std::string::npos) << log.warnings[0];
}

TEST_F(PreferencesTest, NothingReachesTheFileBeforeCommit) {
  auto writer = OpenStore();
  writer->SetInt("money", 100);
  EXPECT_TRUE(writer->HasPendingWrites());
  // A second store on the same file sees what is committed, while the writer's own memory already
  // holds 100.
  EXPECT_FALSE(OpenStore()->HasKey("money"));
  ASSERT_TRUE(writer->Commit());
  EXPECT_FALSE(writer->HasPendingWrites());
  EXPECT_EQ(OpenStore()->GetInt("money"), 100);
}

TEST_F(PreferencesTest, CommitWithoutWritesDoesNothing) {
  auto store = OpenStore();
  EXPECT_FALSE(store->HasPendingWrites());
  // A commit with nothing to write counts as success, so false always points to a real failure
  // here.
  EXPECT_TRUE(store->Commit());
}

TEST_F(PreferencesTest, WritingTheValueAKeyHoldsLeavesNothingToCommit) {
  auto store = OpenStore();
  store->SetInt("money", 5);
  ASSERT_TRUE(store->Commit());
  store->SetInt("money", 5);
  EXPECT_FALSE(store->HasPendingWrites());
  // The same number in another type is a change: int 5 and float 5 are stored differently, so this
  // write is pending.
  store->SetFloat("money", 5.f);
  EXPECT_TRUE(store->HasPendingWrites());
}

TEST_F(PreferencesTest, ManyWritesCommitTogether) {
  auto store = OpenStore();
  for (int i = 0; i < 1000; ++i) store->SetInt("key" + std::to_string(i), i);
  ASSERT_TRUE(store->Commit());
  auto reopened = OpenStore();
  // The value of key0 is 0, which is also the usual default, so -1 is passed to tell a stored zero
  // from a missing key.
  EXPECT_EQ(reopened->GetInt("key0", -1), 0);
  EXPECT_EQ(reopened->GetInt("key999", -1), 999);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllReachTheFileOnCommit) {
  {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetInt("c", 3);
    ASSERT_TRUE(store->Commit());
    store->DeleteKey("a");
    EXPECT_FALSE(store->HasKey("a"));
    ASSERT_TRUE(store->Commit());
  }
  {
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("b"), 2);
    store->DeleteAll();
    // Set after DeleteAll but before the commit, so the commit must clear the old rows first and
    // write `d` afterwards. The other order would lose it.
    store->SetInt("d", 4);
    EXPECT_FALSE(store->HasKey("b"));
    ASSERT_TRUE(store->Commit());
  }
  auto store = OpenStore();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_F(PreferencesTest, DestroyingTheStoreCommitsWhatIsPending) {
  // The temporary store dies at the semicolon, and its destructor is what commits the 9.
  OpenStore()->SetInt("money", 9);
  EXPECT_EQ(OpenStore()->GetInt("money"), 9);
}

TEST_F(PreferencesTest, ACommittedFrameSurvivesTheProcessBeingKilled) {
  // Creates the file and closes the store before the fork, because an SQLite connection must not
  // be carried into a child process.
  OpenStore().reset();
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::vector<std::string> reports;
    auto store = Preferences::Open(_file, reports);
    store->SetInt("money", 250);
    store->Commit();
    store->SetInt("money", 999);  // the unfinished frame
    // SIGKILL cannot be caught and runs no destructors, so the store gets no chance to commit the
    // pending 999. The file must still hold the 250 of the finished commit.
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(OpenStore()->GetInt("money"), 250);
  EXPECT_TRUE(_reports.empty());
}

TEST_F(PreferencesTest, AFailedCommitKeepsTheWritesForTheNextOne) {
  auto store = OpenStore();
  store->SetInt("money", 1);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(_file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, so the store's commit is refused until the
  // rollback below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(store->Commit());
  EXPECT_NE(store->LastError().find(_file.string()), std::string::npos) << store->LastError();
  EXPECT_TRUE(store->HasPendingWrites());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again before this commit, so the 1 that reaches the file comes from the writes
  // kept after the failure. Success also clears LastError.
  EXPECT_TRUE(store->Commit());
  EXPECT_TRUE(store->LastError().empty());
  EXPECT_EQ(OpenStore()->GetInt("money"), 1);
}

TEST_F(PreferencesTest, SnapshotHoldsEveryKeyWithItsType) {
  auto store = OpenStore();
  store->SetInt("money", 12);
  store->SetFloat("torque", 0.1f);
  store->SetString("league", "Street");
  const nlohmann::json snapshot = store->Snapshot();
  // The parsed 0.1 is a double, while 0.1f widened to a double is about 0.10000000149. The
  // comparison holds only if the snapshot carries the short decimal value of the float.
  EXPECT_EQ(snapshot, nlohmann::json::parse(R"({"money": 12, "torque": 0.1, "league": "Street"})"));
  // The JSON library compares integers and floats by value, so 12 would equal 12.0. The types
  // therefore need checks of their own.
  EXPECT_TRUE(snapshot["money"].is_number_integer());
  EXPECT_TRUE(snapshot["torque"].is_number_float());
}

TEST_F(PreferencesTest, AFileThatIsNotADatabaseIsMovedAsideAndReported) {
  fs::create_directories(_file.parent_path());
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the store opens it.
  std::ofstream(_file) << "these are not the saves you are looking for\n" << std::string(4096, 'x');
  ExpectMovedAsideAndFresh("not a database");
  std::ifstream moved(AsideFiles()[0]);
  std::string firstLine;
  std::getline(moved, firstLine);
  // The moved file still begins with the original text, so the old content was kept and not
  // rewritten.
  EXPECT_EQ(firstLine, "these are not the saves you are looking for");
}

TEST_F(PreferencesTest, AnotherProgramsDatabaseIsMovedAside) {
  // A healthy SQLite file with someone else's table: the header alone does not make it a
  // preferences store.
  RawSql("CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
  ExpectMovedAsideAndFresh("no preferences schema");
}

TEST_F(PreferencesTest, AStoreWithAnUnknownSchemaVersionIsMovedAside) {
  OpenStore().reset();
  // The table stays as the store made it, so the version number alone must cause the refusal.
  RawSql("PRAGMA user_version = 7;");
  ExpectMovedAsideAndFresh("unknown schema version 7");
}

TEST_F(PreferencesTest, AStoreWithWrongColumnsIsMovedAside) {
  // With version 1 the check gets as far as the columns, so the report names those and not the
  // version.
  RawSql("CREATE TABLE prefs (name TEXT, data BLOB); PRAGMA user_version = 1;");
  ExpectMovedAsideAndFresh("columns (name, data)");
}

// A damaged value costs that key only: the rest of the progress loads, the store as it was is
// kept, and the next start is clean.
TEST_F(PreferencesTest, ADamagedValueIsReportedWithItsKeyAndTheRestLoads) {
  struct Case {
    const char* value;
    const char* problem;
  };
  // SQLite reads 9e999 as infinity. 1e40 is a finite double but lies above the largest float,
  // about 3.4e38, and 1099511627776 is above the int maximum of 2147483647. The last two are a
  // blob and a text made of the byte ff, which does not occur in UTF-8.
  const Case cases[] = {
      {"9e999", "key \"money\" holds Inf, which is not a finite float"},
      {"-9e999", "key \"money\" holds -Inf, which is not a finite float"},
      {"1e40", "key \"money\" holds 1.0e+40, which is not a finite float"},
      {"1099511627776", "key \"money\" holds 1099511627776, outside the int range"},
      {"x'0102'", "key \"money\" holds a value that is neither int, float nor text"},
      {"CAST(x'ff' AS TEXT)", "key \"money\" holds text that is not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Starts each case in an empty folder, since a copy left by the case before would be counted
    // again.
    fs::remove_all(_dir);
    _reports.clear();
    OpenStore().reset();
    // The value is pasted in as SQL and not quoted, so that SQLite itself evaluates forms such as
    // 9e999 and CAST.
    RawSql((std::string("INSERT INTO prefs VALUES ('level', 12), ('money', ") + c.value + ");")
               .c_str());
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("level"), 12);
    EXPECT_FALSE(store->HasKey("money"));
    EXPECT_EQ(store->GetFloat("money", 7), 7);
    ASSERT_EQ(_reports.size(), 1u);
    EXPECT_NE(_reports[0].find(_file.string() + ": " + c.problem), std::string::npos)
        << _reports[0];
    const auto copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(_reports[0].find("kept at " + copies[0].string()), std::string::npos) << _reports[0];
    // One bad value leads to a copy, not a move: the store stays in place and keeps its other
    // keys.
    EXPECT_TRUE(AsideFiles().empty());
    store.reset();
    _reports.clear();
    // The second open reports nothing, so the damaged row must be gone from the file and not just
    // skipped in memory.
    EXPECT_EQ(OpenStore()->GetInt("level"), 12);
    EXPECT_TRUE(_reports.empty()) << _reports[0];
  }
}

// Found by fuzzing: a header SQLite refuses is not a reason to stop saving for good.
TEST_F(PreferencesTest, AStoreOfAnUnsupportedFormatIsMovedAside) {
  OpenStore().reset();
  {
    std::fstream file(_file, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(44);  // the schema format number, big-endian: 1 to 4 are known
    // The length is given because the text begins with zero bytes, which would end an ordinary C
    // string at once. The four bytes read as 9, outside the known range.
    file.write("\0\0\0\x09", 4);
  }
  ExpectMovedAsideAndFresh("unsupported file format");
}

TEST_F(PreferencesTest, ADamagedDatabaseIsMovedAside) {
  {
    auto store = OpenStore();
    // There is no explicit commit: the destructor at the end of this block writes the 2000 rows.
    for (int i = 0; i < 2000; ++i)
      store->SetString("key" + std::to_string(i), std::string(50, 'v'));
  }
  const auto size = fs::file_size(_file);
  // Makes sure the file is larger than four blocks of 4096 bytes, so the garbage covers far more
  // than a single page.
  ASSERT_GT(size, 16384u);
  {
    // Garbage over the pages after the first: the header still says SQLite.
    std::fstream file(_file, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096);
    const std::string garbage(size - 4096, '\xA5');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  ExpectMovedAsideAndFresh("damaged");
}

TEST_F(PreferencesTest, MoveAsideNeverOverwritesAnEarlierCopy) {
  fs::create_directories(_file.parent_path());
  std::ofstream(_file) << "garbage one";
  OpenStore().reset();
  // The first open left a fresh store at this path. It is removed so that a second bad file can
  // take its place, and the two moved files must then get different names.
  fs::remove(_file);
  std::ofstream(_file) << "garbage two";
  OpenStore().reset();
  EXPECT_EQ(AsideFiles().size(), 2u);
  EXPECT_EQ(_reports.size(), 2u);
}

TEST_F(PreferencesTest, AnUncreatableFolderFallsBackToMemoryAndIsReported) {
  fs::create_directories(_dir);
  // A plain file already has the name of the folder, so creating the folder must fail.
  std::ofstream(_dir / "saves") << "a file where the folder should be";
  auto store = OpenStore();
  ASSERT_EQ(_reports.size(), 1u);
  EXPECT_NE(_reports[0].find(_file.string()), std::string::npos) << _reports[0];
  EXPECT_NE(_reports[0].find("will not be saved"), std::string::npos) << _reports[0];
  EXPECT_FALSE(store->IsPersistent());
  store->SetInt("money", 3);
  // A store that lives in memory reports a successful commit though nothing reaches a disk.
  // IsPersistent is what tells the two apart.
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(store->GetInt("money"), 3);
}

// A save in a folder the game may not write (root may write anywhere, so the store is opened by
// a child running as nobody): the progress loads and plays on, and the report says it is not
// saved.
TEST_F(PreferencesTest, AStoreThatCannotBeWrittenIsPlayedOnAndReported) {
  {
    auto store = OpenStore();
    store->SetFloat("money", 324);
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The permissions are changed while the child still has its first identity, because a process
    // running as nobody could not change files it does not own.
    fs::permissions(_file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(_file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
    // The user id is dropped last, since without root rights the process could no longer change
    // its groups. Exit code 2 marks a failed switch, apart from the 1 of a failed check.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(2);
    std::vector<std::string> reports;
    auto store = Preferences::Open(_file, reports);
    const bool loaded = store->GetFloat("money") == 324 && !store->IsPersistent();
    const bool reported = reports.size() == 1 &&
                          reports[0].find(_file.string()) != std::string::npos &&
                          reports[0].find("will not be saved") != std::string::npos;
    store->SetFloat("money", 400);
    // The condition is the whole chain before the question mark, so 0 means that each check
    // passed. _exit ends the child without running destructors or the fixture's TearDown, which
    // would delete the folder the parent still needs.
    _exit(loaded && reported && store->Commit() && store->GetFloat("money") == 400 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Done before the assertion, which may return early: an owner without root rights needs write
  // access to the folder again before TearDown can delete what is in it.
  fs::permissions(_file.parent_path(), fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(OpenStore()->GetFloat("money"), 324);
  EXPECT_TRUE(_reports.empty());
}

TEST_F(PreferencesTest, PlayerPrefsForwardsToTheStoreInUse) {
  auto store = OpenStore();
  // PlayerPrefs gets a plain pointer while the unique_ptr here keeps ownership, so the store must
  // outlive its use.
  PlayerPrefs::Use(store.get());
  PlayerPrefs::SetInt("money", 10);
  PlayerPrefs::SetFloat("torque", 1.25f);
  PlayerPrefs::SetString("league", "Street");
  EXPECT_EQ(PlayerPrefs::GetInt("money", 0), 10);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("torque"), 1.25f);
  EXPECT_EQ(PlayerPrefs::GetString("league"), "Street");
  EXPECT_TRUE(PlayerPrefs::HasKey("money"));
  PlayerPrefs::DeleteKey("league");
  EXPECT_FALSE(PlayerPrefs::HasKey("league"));
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_FALSE(store->HasPendingWrites());
  EXPECT_EQ(OpenStore()->GetInt("money"), 10);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("money"));
  // Detaches the store before it is destroyed at the end of the test; otherwise PlayerPrefs would
  // be left with a dangling pointer.
  PlayerPrefs::Use(nullptr);
}

TEST_F(PreferencesTest, PlayerPrefsWithoutAStoreIsABrokenInvariant) {
  // Set explicitly, so the result does not depend on which tests ran before in this process.
  PlayerPrefs::Use(nullptr);
  EXPECT_THROW(PlayerPrefs::GetInt("money"), std::logic_error);
}

// The reads and writes a flaky disk fails once: none of them costs the player anything.
class FlakyDiskTest : public PreferencesTest {
 protected:
  void SaveProgress() {
    auto store = OpenStore();
    store->SetFloat("money", 5000);
    // Together with `money` this makes 301 rows, which gives the open enough to read for the
    // faults planted later.
    for (int i = 0; i < 300; ++i) store->SetInt("level" + std::to_string(i), i);
    ASSERT_TRUE(store->Commit());
  }
};

TEST_F(FlakyDiskTest, AReadThatComesBackEmptyAtOpenIsReadAgainNotCalledDamage) {
  SaveProgress();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    // Must be declared before the store: the file has to be opened through this VFS, and the
    // store, destroyed first, still closes its file through it.
    testing_vfs::FaultyVfs disk(_dir.string());
    disk.FailRead(n);
    auto store = OpenStore();
    // Also proves that the open makes at least n reads; with fewer, the planted fault would not
    // fire and the test would check nothing.
    EXPECT_EQ(disk.failedReads(), 1);
    EXPECT_TRUE(_reports.empty()) << _reports[0];
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_EQ(store->GetFloat("money"), 5000);
    EXPECT_EQ(store->GetInt("level299"), 299);
    EXPECT_EQ(store->Status(), Preferences::SaveStatus::Saving);
  }
}

TEST_F(FlakyDiskTest, WriteErrorsAtOpenAreRetriedBeforeTheSessionStopsSaving) {
  for (const int code : {SQLITE_IOERR_WRITE, SQLITE_FULL}) {
    SCOPED_TRACE(code);
    fs::remove_all(_dir);
    _reports.clear();
    testing_vfs::FaultyVfs disk(_dir.string());
    // A new player's first writes make the table.
    disk.FailWrites(2, code);
    auto store = OpenStore();
    // Both planted failures were used up during the open, so it went on to try again until a write
    // got through.
    EXPECT_EQ(disk.failedWrites(), 2);
    EXPECT_TRUE(_reports.empty()) << _reports[0];
    EXPECT_TRUE(store->IsPersistent());
    store->SetInt("money", 7);
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->Status(), Preferences::SaveStatus::Saving);
    // A disk that keeps refusing is given up at last, and said so.
    store.reset();
    // Deleting the folder forces the next open to create the table again, so it has to write and
    // meet the faults.
    fs::remove_all(_dir);
    // A thousand failures outlast the retries, so the open gives up where two failures did not
    // stop it.
    disk.FailWrites(1000, code);
    store = OpenStore();
    ASSERT_EQ(_reports.size(), 1u);
    EXPECT_NE(_reports[0].find("will not be saved"), std::string::npos) << _reports[0];
    EXPECT_EQ(store->Status(), Preferences::SaveStatus::Failing);
    // Clears the failures that are left before the store is closed and the next code is tried.
    disk.FailWrites(0, code);
  }
}

TEST_F(FlakyDiskTest, AFailingCommitShowsUntilACommitGetsThrough) {
  testing_vfs::FaultyVfs disk(_dir.string());
  auto store = OpenStore();
  // Planted after the open, so the store starts out healthy and the commit is the first to meet
  // the full disk.
  disk.FailWrites(1000, SQLITE_FULL);
  store->SetInt("money", 9);
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(store->Status(), Preferences::SaveStatus::Failing);
  disk.FailWrites(0, SQLITE_FULL);
  // The value is not set again: the failed commit kept it pending, and one success turns the
  // status back to Saving.
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(store->Status(), Preferences::SaveStatus::Saving);
  store.reset();
  EXPECT_EQ(OpenStore()->GetInt("money"), 9);
}

// A store that is damaged for good is moved aside, and what can still be read of it goes on.
TEST_F(PreferencesTest, ADamagedStoreKeepsEveryRowThatCanStillBeRead) {
  const auto damage = [](const fs::path& file, std::uintmax_t size) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // Rounds half the size down to a 4096-byte boundary so that one whole block is hit. A file of
    // 200000 bytes gives 100000 / 4096 = 24, and so offset 98304.
    out.seekp(static_cast<std::streamoff>(size / 2 / 4096 * 4096));
    const std::string garbage(4096, '\xA5');
    out.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  };
  const auto truncate = [](const fs::path& file, std::uintmax_t size) {
    // Cuts the file at the same rounded offset, losing the whole second half instead of one block.
    fs::resize_file(file, size / 2 / 4096 * 4096);
  };
  // The two lambdas have different types, so both are wrapped in the same std::function type to
  // fit in one list.
  for (const auto& hurt : {std::function<void(const fs::path&, std::uintmax_t)>(damage),
                           std::function<void(const fs::path&, std::uintmax_t)>(truncate)}) {
    fs::remove_all(_dir);
    _reports.clear();
    {
      auto store = OpenStore();
      for (int i = 0; i < 2000; ++i) {
        // Starting at 1000 gives the keys the same length, key1000 to key2999, so the rows are of
        // equal size and spread evenly over the file.
        store->SetString("key" + std::to_string(1000 + i), std::string(50, 'v'));
      }
      ASSERT_TRUE(store->Commit());
      store->SetFloat("money", 1234.5f);
    }
    // Everything in the database file itself, nothing left in its log.
    RawSql("PRAGMA wal_checkpoint(TRUNCATE);");
    // Applied after the store is closed, so no open connection can write good pages over the
    // damage.
    hurt(_file, fs::file_size(_file));
    auto store = OpenStore();
    ASSERT_EQ(_reports.size(), 1u);
    EXPECT_EQ(AsideFiles().size(), 1u);
    EXPECT_NE(_reports[0].find("keys that could still be read"), std::string::npos) << _reports[0];
    int kept = 0;
    for (int i = 0; i < 2000; ++i) kept += store->HasKey("key" + std::to_string(1000 + i));
    // Half the file gone takes half the rows with it; one page, some seventy.
    EXPECT_GT(kept, 900) << _reports[0];
    // Fewer than 2000 shows that the damage really hit rows and that the test was not run on an
    // intact store.
    EXPECT_LT(kept, 2000);
    // The report counts all the rescued keys, so `money` adds 1 if it survived and 0 if not.
    EXPECT_NE(_reports[0].find(std::to_string(kept + store->HasKey("money")) + " keys"),
              std::string::npos)
        << _reports[0];
    store.reset();
    _reports.clear();
    auto reopened = OpenStore();
    EXPECT_TRUE(_reports.empty());
    int saved = 0;
    for (int i = 0; i < 2000; ++i) saved += reopened->HasKey("key" + std::to_string(1000 + i));
    // Equal counts show that the rescued rows were written to the new file and not just held in
    // memory.
    EXPECT_EQ(saved, kept);
  }
}

TEST_F(PreferencesTest, AStoreOpenElsewhereIsReadButNeverWritten) {
  {
    auto store = OpenStore();
    store->SetFloat("money", 324);
  }
  // Taken after the first store is closed, because its destructor still writes to the file.
  const auto before = fs::last_write_time(_file);
  auto store = Preferences::OpenWithoutSaving(_file, _reports);
  EXPECT_EQ(store->GetFloat("money"), 324);
  EXPECT_EQ(store->Status(), Preferences::SaveStatus::OpenElsewhere);
  ASSERT_EQ(_reports.size(), 1u);
  EXPECT_NE(_reports[0].find("another game has this saved progress open"), std::string::npos);
  store->SetFloat("money", 1);
  // Returns true although nothing is written, so the game can go on committing as usual in such a
  // session.
  EXPECT_TRUE(store->Commit());
  store.reset();
  // Compared after the store is destroyed, to include anything its destructor might write, and
  // before the normal open below, which is allowed to write.
  EXPECT_EQ(fs::last_write_time(_file), before);
  EXPECT_EQ(OpenStore()->GetFloat("money"), 324);
}

}  // namespace
}  // namespace engine
