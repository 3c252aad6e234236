// The playthrough tool: plays the game headless as scripted players and prints what the
// content's balance comes to. See README "Balance".
//
//   playthrough run [--content DIR] [--max-minutes M]
//       the good shifter and the late shifter, each without and with rewarded advertisements,
//       from a fresh save to the last gate: minutes to each gate, money per minute, races won
//       and lost, advertisements shown, the longest drift before a won race
//   playthrough sweep --league N --rival N --power A[-B] --style S[,S...] [--torque T]
//       race times of single races on a save made for each
//   playthrough drift --league N --tires A[,B...] [--minutes M]
//       money per minute of holding the finger down at each tire level
//   playthrough check [--leagues N] [--max-power P] [--step S] [--margin SECONDS]
//       the shift and tire targets in every league; exits 1 when one fails
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Playthrough.h"

namespace {

using playthrough::Playthrough;
using playthrough::ShiftStyle;

struct Arguments {
  std::string command;
  std::map<std::string, std::string> options;

  std::string Get(const std::string& name, const std::string& fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? fallback : found->second;
  }
  int Int(const std::string& name, int fallback) const {
    return std::stoi(Get(name, std::to_string(fallback)));
  }
};

Arguments Parse(int argc, char** argv) {
  Arguments arguments;
  if (argc < 2) throw std::invalid_argument("a command is needed: run, sweep, drift or check");
  arguments.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
      throw std::invalid_argument("expected --option VALUE, got \"" + name + "\"");
    }
    arguments.options[name.substr(2)] = argv[++i];
  }
  return arguments;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

void PrintRecord(const playthrough::PlaythroughRecord& record) {
  std::printf("\n== %s (%s, %s) ==\n", record.player.name.c_str(),
              record.player.style.Describe().c_str(),
              record.player.watchesAds ? "watches rewarded ads" : "no rewarded ads");
  std::printf("%-8s %8s %8s %5s %5s %9s %8s %9s %6s %6s %4s %4s\n", "league", "entered", "gate",
              "won", "lost", "money/min", "drift", "max drift", "power", "gate@", "rw", "int");
  int won = 0;
  int lost = 0;
  int rewarded = 0;
  int interstitials = 0;
  for (const auto& league : record.leagues) {
    const double end = league.gateAtMinutes >= 0 ? league.gateAtMinutes : record.minutes;
    const double minutes = end - league.enteredAtMinutes;
    std::printf("%-8s %8.1f %8.1f %5d %5d %9.0f %8.1f %9.1f %6d %6d %4d %4d\n", league.name.c_str(),
                league.enteredAtMinutes, league.gateAtMinutes, league.won, league.lost,
                minutes > 0 ? league.moneyEarned / minutes : 0.0, league.driftMinutes,
                league.longestDriftBeforeWinMinutes, league.firstPowerLevel,
                league.powerLevelAtGate, league.rewardedAds, league.interstitials);
    won += league.won;
    lost += league.lost;
    rewarded += league.rewardedAds;
    interstitials += league.interstitials;
  }
  std::printf("total: %.1f minutes, %d won, %d lost, %d rewarded ads, %d interstitials, %s\n",
              record.minutes, won, lost, rewarded, interstitials,
              record.finished ? "last gate won" : ("stopped: " + record.problem).c_str());
  if (!record.leagues.empty() && !record.leagues.front().races.empty()) {
    const auto& first = record.leagues.front().races.front();
    std::printf("  first race's hints, seconds the needle stayed green after each closed:");
    for (std::size_t i = 0; i < first.hintGreenSeconds.size(); ++i) {
      std::printf(" %.2f%s", first.hintGreenSeconds[i], first.hintCameAgain[i] ? " (again)" : "");
    }
    std::printf("\n");
  }
  for (const auto& league : record.leagues) {
    std::printf("  %s races (rival:power label you/rival):", league.name.c_str());
    for (std::size_t i = 0; i < league.races.size(); ++i) {
      const auto& race = league.races[i];
      std::printf(" %d:%d %s %.2f/%.2f%s", league.rivals[i], race.powerLevel,
                  race.label.empty() ? "-" : race.label.substr(0, 1).c_str(), race.playerSeconds,
                  race.aiSeconds, race.won ? "W" : "L");
    }
    std::printf("\n");
  }
}

// The difficulty label tells the truth: "IMPOSSIBLE!" only where the best play would lose that
// race, "EASY!" only where the late shifter would win it, on the power and rival torque the
// player met.
void CheckLabels(const playthrough::PlaythroughRecord& record, const std::string& content) {
  int claims = 0;
  std::string wrong;
  for (std::size_t league = 0; league < record.leagues.size(); ++league) {
    const auto& races = record.leagues[league].races;
    for (std::size_t i = 0; i < races.size(); ++i) {
      const bool impossible = races[i].label == "IMPOSSIBLE!";
      if (!impossible && races[i].label != "EASY!") continue;
      ++claims;
      playthrough::RaceSetup setup;
      setup.league = static_cast<int>(league);
      setup.rival = record.leagues[league].rivals[i];
      setup.powerLevel = races[i].powerLevel;
      setup.rivalTorque = static_cast<int>(races[i].aiTorque);
      setup.style = impossible ? ShiftStyle::Best() : ShiftStyle::Late();
      if (Playthrough::Race(content, setup).won == impossible) {
        wrong += " " + record.leagues[league].name + " rival " + std::to_string(setup.rival) +
                 " at power " + std::to_string(setup.powerLevel) + " (" + races[i].label + ")";
      }
    }
  }
  std::printf("labels: %d claims checked, %s\n", claims,
              wrong.empty() ? "all true" : ("untrue:" + wrong).c_str());
}

int Run(const Arguments& arguments, const std::string& content) {
  const double maxMinutes = std::stod(arguments.Get("max-minutes", "300"));
  const std::vector<playthrough::PlayerProfile> players = {
      {"good shifter", ShiftStyle::Best(), false, {}},
      {"late shifter", ShiftStyle::Late(), false, {}},
      {"good shifter", ShiftStyle::Best(), true, {}},
      {"late shifter", ShiftStyle::Late(), true, {}},
  };
  const std::string only = arguments.Get("player", "");
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (!only.empty() && std::to_string(i) != only) continue;
    const auto record = Playthrough(content, players[i], maxMinutes).Run();
    PrintRecord(record);
    CheckLabels(record, content);
    std::fflush(stdout);
  }
  return 0;
}

int Sweep(const Arguments& arguments, const std::string& content) {
  const auto powers = Split(arguments.Get("power", "1"), '-');
  const int from = std::stoi(powers.at(0));
  const int to = powers.size() > 1 ? std::stoi(powers[1]) : from;
  std::printf("%-6s", "power");
  const auto styles = Split(arguments.Get("style", "ideal+start+nitro,early,far,outside"), ',');
  for (const auto& style : styles) std::printf(" %16s", style.c_str());
  std::printf(" %8s %s\n", "rival", "label");
  for (int power = from; power <= to; ++power) {
    std::printf("%-6d", power);
    playthrough::RaceResult last;
    for (const auto& style : styles) {
      playthrough::RaceSetup setup;
      setup.league = arguments.Int("league", 0);
      setup.rival = arguments.Int("rival", 0);
      setup.powerLevel = power;
      if (arguments.options.count("torque")) setup.rivalTorque = arguments.Int("torque", 0);
      setup.style = ShiftStyle::Parse(style);
      last = Playthrough::Race(content, setup);
      std::printf(" %15.2f%s", last.playerSeconds, last.won ? "W" : "L");
    }
    std::printf(" %8.2f %s\n", last.aiSeconds, last.label.c_str());
    std::fflush(stdout);
  }
  return 0;
}

// In every league, at power levels 1 to --max-power: the marked shift point beats the earliest
// shift and the green's far edge by --margin seconds, and a shift outside both zones is slower
// than the marked one; buying tires raises the drift's money a minute.
int Check(const Arguments& arguments, const std::string& content) {
  const int leagues = arguments.Int("leagues", 5);
  const int maxPower = arguments.Int("max-power", 28);
  const int step = arguments.Int("step", 3);
  const float margin = std::stof(arguments.Get("margin", "0.3"));
  bool ok = true;
  for (int league = 0; league < leagues; ++league) {
    float worstEarly = 99;
    float worstFar = 99;
    float worstOutside = 99;
    for (int power = 1; power <= maxPower; power += step) {
      const auto time = [&](const char* style) {
        playthrough::RaceSetup setup;
        setup.league = league;
        setup.powerLevel = power;
        setup.style = ShiftStyle::Parse(style);
        return Playthrough::Race(content, setup).playerSeconds;
      };
      const float ideal = time("ideal");
      worstEarly = std::min(worstEarly, time("early") - ideal);
      worstFar = std::min(worstFar, time("far") - ideal);
      worstOutside = std::min(worstOutside, time("outside") - ideal);
    }
    const bool shifts = worstEarly >= margin && worstFar >= margin && worstOutside > 0;
    std::vector<float> money;
    for (int tires : {1, 11, 51}) {
      money.push_back(Playthrough::DriftMoneyPerMinute(content, league, tires, 10));
    }
    const bool tiresPay = money[1] > money[0] && money[2] > money[1];
    ok = ok && shifts && tiresPay;
    std::printf(
        "league %d: the marked point beats early by %.2f s, the far edge by %.2f s, outside by "
        "%.2f s (least over power 1-%d) %s; drift money a minute at tires 1/11/51: %.1f %.1f "
        "%.1f %s\n",
        league, worstEarly, worstFar, worstOutside, maxPower, shifts ? "ok" : "FAILS", money[0],
        money[1], money[2], tiresPay ? "ok" : "FAILS");
    std::fflush(stdout);
  }
  return ok ? 0 : 1;
}

int Drift(const Arguments& arguments, const std::string& content) {
  const double minutes = std::stod(arguments.Get("minutes", "3"));
  for (const auto& tires : Split(arguments.Get("tires", "1,10,50,100"), ',')) {
    std::printf("tires %4s: %8.1f money a minute\n", tires.c_str(),
                Playthrough::DriftMoneyPerMinute(content, arguments.Int("league", 0),
                                                 std::stoi(tires), minutes));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Arguments arguments = Parse(argc, argv);
    const std::string content = arguments.Get("content", TORQUE_SOURCE_DIR "/content");
    if (arguments.command == "run") return Run(arguments, content);
    if (arguments.command == "sweep") return Sweep(arguments, content);
    if (arguments.command == "drift") return Drift(arguments, content);
    if (arguments.command == "check") return Check(arguments, content);
    throw std::invalid_argument("unknown command \"" + arguments.command + "\"");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playthrough: %s\n", error.what());
    return 2;
  }
}
