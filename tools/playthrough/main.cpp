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
  if (argc < 2) throw std::invalid_argument("a command is needed: run, sweep or drift");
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

int Run(const Arguments& arguments, const std::string& content) {
  const double maxMinutes = std::stod(arguments.Get("max-minutes", "300"));
  const std::vector<playthrough::PlayerProfile> players = {
      {"good shifter", ShiftStyle::Best(), false},
      {"late shifter", ShiftStyle::Late(), false},
      {"good shifter", ShiftStyle::Best(), true},
      {"late shifter", ShiftStyle::Late(), true},
  };
  const std::string only = arguments.Get("player", "");
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (!only.empty() && std::to_string(i) != only) continue;
    PrintRecord(Playthrough(content, players[i], maxMinutes).Run());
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
    throw std::invalid_argument("unknown command \"" + arguments.command + "\"");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "playthrough: %s\n", error.what());
    return 2;
  }
}
