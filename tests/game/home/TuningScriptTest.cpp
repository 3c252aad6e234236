#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "shared/FloatToUiExtension.h"
#include "support/ScriptedGame.h"

namespace {

namespace fs = std::filesystem;
using Dumps = std::map<std::string, nlohmann::json>;

// The shop's items in their order on the bar.
const char* const kItems[] = {"BaseColor", "Bumpers", "Hood", "Tires",  "Window",
                              "Spoiler",   "AirVent", "Neon", "Sponsor"};

nlohmann::json League(const std::string& file) {
  return nlohmann::json::parse(std::ifstream(fs::path(TORQUE_SOURCE_DIR) / "content" / file));
}

// What the drift probe of a script measured: the limiter's step per frame while filling (held)
// and draining (released), the circling speed in the drift and after it.
struct DriftNumbers {
  double fill, drain, drifting, calm;
};
DriftNumbers Probe(const Dumps& d, const std::string& tag) {
  auto limiter = [&](const std::string& label) {
    return d.at(tag + label)["game"]["limiter"]["value"].get<double>();
  };
  auto speed = [&](const std::string& label) {
    return d.at(tag + label)["game"]["circle"]["speed"].get<double>();
  };
  return {limiter(".fill.b") - limiter(".fill.a"), limiter(".drain.a") - limiter(".drain.b"),
          speed(".drifting"), speed(".calm")};
}

double ContentX(const Dumps& d, const std::string& label) {
  return d.at(label)["ui"]["tuningBarContent"]["anchoredPosition"][0].get<double>();
}

// Every tuned number against the untuned one: hood fills 5 % slower, the air vent drains 5 %
// faster, bumpers circle 5 % faster, and a drift second earns window x sponsor x (base + neon).
void ExpectTuned(const DriftNumbers& plain, const DriftNumbers& tuned, double plainIncome,
                 const nlohmann::json& game) {
  EXPECT_NEAR(tuned.fill, 0.95 * plain.fill, 1e-6);
  EXPECT_NEAR(tuned.drain, 1.05 * plain.drain, 1e-6);
  EXPECT_NEAR(tuned.drifting, 1.05 * plain.drifting, 1e-5);
  EXPECT_NEAR(tuned.calm, 1.05 * plain.calm, 1e-5);
  EXPECT_DOUBLE_EQ(game["earnings"]["income"].get<double>(), 2 * 3 * (plainIncome + 10));
}

// A new player with the money for the whole shop opens it, scrolls it, buys the nine parts in
// their order and races; then the game restarts with everything still on the car, and the next
// league's shop starts afresh.
TEST(TuningScript, TheWholeShopBoughtChangesEveryNumberSurvivesARestartAndStaysInItsLeague) {
  const nlohmann::json rookie = League("leagues/rookie.json");
  double total = 0;
  for (const auto& price : rookie["allTuningPrice"]) total += price.get<double>();
  testing_support::ScriptedGame game;
  testing_support::SaveFinishedTutorial(game.dataDir());
  game.Seed([&](engine::Preferences& save) { save.SetFloat("money", static_cast<float>(total)); });
  const Dumps d = game.Play("tuning_shop.jsonl");
  ASSERT_TRUE(d.contains("race")) << "the script did not run to its end";

  const nlohmann::json& home = d.at("home")["game"];
  const double plainIncome = home["earnings"]["income"];
  for (const char* item : kItems) {
    EXPECT_EQ(home["tuning"][item]["bought"], false) << item;
    EXPECT_EQ(home["tuning"][item]["open"], item == std::string("BaseColor")) << item;
  }
  EXPECT_EQ(home["drag"]["player"]["tuningGain"], 1);

  // The strip follows the finger (300 units for a 300-unit fling), glides on once let go, slows
  // down and stays inside its bounds; dragged past its start it is held there.
  EXPECT_EQ(ContentX(d, "shop"), 1600);
  EXPECT_EQ(ContentX(d, "dragged"), 1300);
  EXPECT_LT(ContentX(d, "flung"), ContentX(d, "dragged"));
  EXPECT_LT(ContentX(d, "gliding"), ContentX(d, "flung"));
  EXPECT_LT(ContentX(d, "glided"), ContentX(d, "gliding"));
  EXPECT_GE(ContentX(d, "glided"), -700);
  EXPECT_EQ(ContentX(d, "back"), 1600);
  EXPECT_EQ(ContentX(d, "middle"), 1600 - 1102.5);
  EXPECT_EQ(ContentX(d, "end"), -700);

  // The first purchase takes its price and shows the badge; the next item opens a frame later.
  const nlohmann::json& first = d.at("bought.first");
  EXPECT_EQ(first["game"]["tuning"]["BaseColor"]["bought"], true);
  // (The drift probe before the shop has earned a little on top of the seeded money.)
  const double wallet = d.at("back")["game"]["money"]["real"];
  EXPECT_EQ(first["game"]["money"]["real"].get<double>(),
            wallet - rookie["allTuningPrice"][0].get<double>());
  EXPECT_EQ(first["ui"]["BaseColor.alreadyBuy"]["active"], true);
  EXPECT_EQ(first["ui"]["BaseColor.buyButton"]["active"], false);
  EXPECT_EQ(first["prefs"]["BaseColorRookie"], 1);
  const nlohmann::json& next = d.at("next.open");
  EXPECT_EQ(next["game"]["tuning"]["Bumpers"]["open"], true);
  EXPECT_EQ(next["ui"]["Bumpers.lockPanel"]["active"], false);
  EXPECT_EQ(next["game"]["tuning"]["Hood"]["open"], false);
  EXPECT_EQ(next["prefs"]["BumpersRookieIsOpen"], 1);

  // Income changes at once with each income part.
  EXPECT_DOUBLE_EQ(d.at("window")["game"]["earnings"]["income"].get<double>(), 2 * plainIncome);
  EXPECT_DOUBLE_EQ(d.at("neon")["game"]["earnings"]["income"].get<double>(),
                   2 * (plainIncome + 10));
  const nlohmann::json& all = d.at("all")["game"];
  for (const char* item : kItems) EXPECT_EQ(all["tuning"][item]["bought"], true) << item;
  EXPECT_EQ(all["money"]["real"].get<double>(), wallet - total);
  // The drag car's parts wait for the next race.
  EXPECT_EQ(all["drag"]["player"]["tuningGain"], 1);

  const DriftNumbers plain = Probe(d, "plain");
  ExpectTuned(plain, Probe(d, "tuned"), plainIncome, d.at("tuned.calm")["game"]);
  const double gain = 1.05f * 1.05f * 1.05f;
  EXPECT_NEAR(d.at("race")["game"]["drag"]["player"]["tuningGain"].get<double>(), gain, 1e-6);

  // A restart: everything bought is back on both cars.
  const Dumps r = game.Play("tuning_restart.jsonl");
  ASSERT_TRUE(r.contains("race"));
  for (const char* item : kItems) {
    EXPECT_EQ(r.at("home")["game"]["tuning"][item]["bought"], true) << item;
    EXPECT_EQ(r.at("shop")["ui"][std::string(item) + ".alreadyBuy"]["active"], true) << item;
  }
  ExpectTuned(plain, Probe(r, "tuned"), plainIncome, r.at("tuned.calm")["game"]);
  EXPECT_NEAR(r.at("race")["game"]["drag"]["player"]["tuningGain"].get<double>(), gain, 1e-6);

  // Up to Silver: its shop starts afresh at its own prices, and no Rookie part is on its car.
  game.Seed([](engine::Preferences& save) { save.SetInt("IsNextLeagueOpenRookie", 1); });
  const Dumps l = game.Play("tuning_league.jsonl");
  ASSERT_TRUE(l.contains("race"));
  const nlohmann::json silver = League("leagues/silver.json");
  const nlohmann::json& change = l.at("league")["game"];
  ASSERT_EQ(change["league"]["name"], "Silver");
  for (size_t i = 0; i < std::size(kItems); ++i) {
    const nlohmann::json& item = change["tuning"][kItems[i]];
    EXPECT_EQ(item["bought"], false) << kItems[i];
    EXPECT_EQ(item["open"], i == 0) << kItems[i];
    EXPECT_EQ(item["cost"], silver["allTuningPrice"][i]) << kItems[i];
    EXPECT_EQ(l.at("league")["prefs"][std::string(kItems[i]) + "Rookie"], 1) << kItems[i];
  }
  EXPECT_EQ(change["earnings"]["income"], silver["incomeBaseValue"]);
  // Prices in the wallet's format ("11K").
  for (size_t i = 0; i < std::size(kItems); ++i) {
    EXPECT_EQ(l.at("shop")["ui"][std::string(kItems[i]) + ".costText"]["text"],
              tl::FloatToUiExtension::ToUiFormat(silver["allTuningPrice"][i].get<float>()))
        << kItems[i];
  }
  EXPECT_EQ(l.at("race")["game"]["drag"]["player"]["tuningGain"], 1);
}

}  // namespace
