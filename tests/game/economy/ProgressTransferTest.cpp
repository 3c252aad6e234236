/*
 * Moves a player's whole saved progress between devices as a code, using a real preferences file
 * in a temporary folder. Inspect decodes a code and checks its values without changing the store,
 * Replace keeps the old progress aside and writes the new values, and Undo brings the old ones
 * back once. Results are checked by closing the file and opening it again, so they show what was
 * truly saved.
 */
#include <gtest/gtest.h>

#include "economy/ProgressTransfer.h"
#include "support/TempDir.h"

namespace {

using engine::Preferences;
using tl::ProgressTransfer;

struct Transfer : testing::Test {
  testing_support::TempDir dir;
  std::vector<std::string> reports;
  // Members are built in this order: the folder has to exist before the store opens a file in it,
  // and the store before the transfer is given it.
  std::unique_ptr<Preferences> store = Preferences::Open(dir / "prefs.sqlite", reports);
  ProgressTransfer transfer{*store, dir.path(), {"Rookie", "Silver", "Gold"}};

  std::unique_ptr<Preferences> Reopened() {
    // Closes the first store before the file is opened again, so the values come from disk and not
    // from memory. The store member is empty afterwards.
    store.reset();
    return Preferences::Open(dir / "prefs.sqlite", reports);
  }
};

const Preferences::Values kOtherDevice = {{"money", 2500.f},
                                          {"CurrentLeague", 1},
                                          {"CurrentUiLevel", 9},
                                          {"isTutorial", 1},
                                          {"HoodBoughtRookie", 1}};

TEST_F(Transfer, ACodeSaysWhatItHoldsAndReplacesTheWholeStoreThenTheUndoPutsItBack) {
  store->SetFloat("money", 40.f);
  store->SetInt("OnlyHere", 3);
  ASSERT_TRUE(store->Commit());
  const Preferences::Values before = store->AllValues();
  EXPECT_FALSE(transfer.CanUndo());

  const auto inspected = transfer.Inspect(ProgressTransfer::Code().Encode(kOtherDevice));
  ASSERT_TRUE(inspected.values) << inspected.problem;
  // The saved index 1 is looked up in the list of league names and gives Silver. The money is
  // shortened as on the labels, 2500 to 2.5K.
  EXPECT_EQ(transfer.Describe(inspected.summary), "Silver league, level 9, money 2.5K");
  std::string problem;
  ASSERT_TRUE(transfer.Replace(*inspected.values, problem)) << problem;
  EXPECT_TRUE(transfer.CanUndo());
  // The whole set has to match, so OnlyHere, which the code does not hold, must be gone: the
  // values are replaced, not merged.
  EXPECT_EQ(Reopened()->AllValues(), kOtherDevice);

  store = Preferences::Open(dir / "prefs.sqlite", reports);
  // Reopened closed the store that the fixture's transfer was built on, so the undo runs through a
  // new transfer. It finds the kept copy in the folder, as it would after a restart.
  ProgressTransfer again(*store, dir.path(), {"Rookie", "Silver", "Gold"});
  ASSERT_TRUE(again.Undo(problem)) << problem;
  EXPECT_EQ(Reopened()->AllValues(), before);
  // Once only: the kept copy is gone.
  EXPECT_FALSE(again.CanUndo());
  EXPECT_FALSE(again.Undo(problem));
}

TEST_F(Transfer, ValuesOutOfRangeAreRefusedNamingTheKeyAndChangeNothing) {
  struct Case {
    Preferences::Values values;
    const char* problem;
  };
  // The league limit follows from the names given to the transfer: three names allow indexes 0 to
  // 2. Wrong types are refused too, such as text for money or 1.5 for a league.
  const std::vector<Case> cases = {
      {{{"money", -5.f}}, "out of range: \"money\" is -5, below 0"},
      {{{"CurrentLeague", 3}},
       "out of range: \"CurrentLeague\" is 3, but the game's leagues are 0 to 2"},
      {{{"CurrentLeague", -1}},
       "out of range: \"CurrentLeague\" is -1, but the game's leagues are 0 to 2"},
      {{{"CurrentUiLevel", 0}}, "out of range: \"CurrentUiLevel\" is 0, below 1"},
      {{{"money", std::string("lots")}}, "out of range: \"money\" is not a number"},
      {{{"CurrentLeague", 1.5f}}, "out of range: \"CurrentLeague\" is not a whole number"},
  };
  for (const Case& c : cases) {
    const auto inspected = transfer.Inspect(ProgressTransfer::Code().Encode(c.values));
    EXPECT_FALSE(inspected.values);
    EXPECT_EQ(inspected.problem, c.problem);
  }
  EXPECT_TRUE(store->AllValues().empty());
  EXPECT_FALSE(transfer.CanUndo());
}

TEST_F(Transfer, ALoadThatCannotKeepTheOldProgressAsideLeavesItAlone) {
  store->SetInt("OnlyHere", 3);
  ASSERT_TRUE(store->Commit());
  // A folder where the kept copy would go: it cannot be written.
  std::filesystem::create_directories(transfer.KeptAsidePath().string() + ".writing");
  std::string problem;
  // The old progress has to be kept aside before anything is overwritten. When that fails, Replace
  // gives up and the store still holds what it held before.
  EXPECT_FALSE(transfer.Replace(kOtherDevice, problem));
  EXPECT_NE(problem.find("could not be kept aside"), std::string::npos) << problem;
  EXPECT_EQ(Reopened()->AllValues(), (Preferences::Values{{"OnlyHere", 3}}));
}

}  // namespace
