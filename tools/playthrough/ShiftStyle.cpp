/*
 * Turns a shift style into numbers and text. Parse builds a style from a command-line word and
 * Describe writes one back in the same vocabulary, so a new shift point needs a case in both as
 * well as in TargetRpm. RaceDriver calls TargetRpm on each frame where it may tap, passing the
 * zones the car shows then, so nothing is cached between gears.
 */
#include "ShiftStyle.h"

#include <algorithm>
#include <stdexcept>

namespace playthrough {

namespace {

// Where the rev counter's marker points before the first shift and after it.
constexpr float kFirstGearMarkerRpm = 5300;
// Outside both zones by this much: a clear miss, not a near one.
constexpr float kOutsideMarginRpm = 500;
// The rev limiter lets the needle flicker between 6975 and 7000 and no higher.
constexpr float kHighestReachedRpm = 6975;

}  // namespace

// gearIndex counts from zero: the driver passes the current gear minus one.
float ShiftStyle::TargetRpm(int gearIndex, float greenMin, float greenMax, float redMin,
                            float redMax) const {
  switch (point) {
    case Point::Ideal:
      return gearIndex == 0 ? kFirstGearMarkerRpm : (greenMin + greenMax) / 2;
    case Point::Early:
      return 0;
    case Point::NearEdge:
      return greenMin;
    case Point::FarEdge:
      return greenMax;
    case Point::Outside:
      // First gear's launch already ends inside the red band, so only above it is reachable.
      return gearIndex == 0 ? redMax + kOutsideMarginRpm : redMin - kOutsideMarginRpm;
    case Point::RedLow:
      return redMin;
    case Point::RedHigh:
      // The cap keeps the target within the needle's reach: a redMax of 7000 gives 6975, while
      // 6800 stays 6800.
      return std::min(redMax, kHighestReachedRpm);
    case Point::AtRpm:
      return rpm;
  }
  return 0;
}

std::string ShiftStyle::Describe() const {
  std::string text;
  switch (point) {
    case Point::Ideal:
      text = "ideal";
      break;
    case Point::Early:
      text = "early";
      break;
    case Point::NearEdge:
      text = "near";
      break;
    case Point::FarEdge:
      text = "far";
      break;
    case Point::Outside:
      text = "outside";
      break;
    case Point::RedLow:
      text = "redlow";
      break;
    case Point::RedHigh:
      text = "redhigh";
      break;
    case Point::AtRpm:
      // The cast drops any fraction, so 5300.7 prints as 5300 and parses back as 5300.
      text = std::to_string(static_cast<int>(rpm));
      break;
  }
  if (flyingStart) text += "+start";
  if (nitro) text += "+nitro";
  return text;
}

ShiftStyle ShiftStyle::Best() { return {Point::Ideal, 0, true, true}; }

ShiftStyle ShiftStyle::Late() { return {Point::FarEdge, 0, false, true}; }

ShiftStyle ShiftStyle::Parse(const std::string& text) {
  ShiftStyle style;
  std::string rest = text;
  // Removes the suffix wherever it stands, so "+nitro+start" works as well as "+start+nitro". Both
  // must be gone before the comparisons below, which match the whole remainder.
  const auto take = [&rest](const std::string& suffix) {
    const auto at = rest.find(suffix);
    if (at == std::string::npos) return false;
    rest.erase(at, suffix.size());
    return true;
  };
  style.flyingStart = take("+start");
  style.nitro = take("+nitro");
  if (rest == "ideal") {
    style.point = Point::Ideal;
  } else if (rest == "early") {
    style.point = Point::Early;
  } else if (rest == "near") {
    style.point = Point::NearEdge;
  } else if (rest == "far") {
    style.point = Point::FarEdge;
  } else if (rest == "outside") {
    style.point = Point::Outside;
  } else if (rest == "redlow") {
    style.point = Point::RedLow;
  } else if (rest == "redhigh") {
    style.point = Point::RedHigh;
  } else {
    std::size_t used = 0;
    float value = 0;
    try {
      value = std::stof(rest, &used);
    } catch (const std::exception&) {
      // stof throws when no number leads the text, as when "+nitro" stands alone; zero sends that
      // to the shared error below.
      used = 0;
    }
    // stof stops at the first character it can't use, so "6000rpm" gives used 4 against a size of
    // 7 and is refused. 900 and 7000 themselves pass.
    if (used == 0 || used != rest.size() || value < 900 || value > 7000) {
      throw std::invalid_argument(
          "shift style \"" + text +
          "\": expected ideal, early, near, far, outside, redlow, redhigh or an "
          "engine speed 900-7000, with +start and +nitro");
    }
    style.point = Point::AtRpm;
    style.rpm = value;
  }
  return style;
}

}  // namespace playthrough
