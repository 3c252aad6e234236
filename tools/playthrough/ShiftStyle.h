// How a scripted player drives a drag race: where in the rev range it taps to shift, whether it
// revs into the green before the start, and whether it fires nitro. The shift point is read from
// the zones the car shows at that moment, so one style means the same thing in every gear.
#pragma once

#include <string>
#include <vector>

namespace playthrough {

struct ShiftStyle {
  enum class Point {
    Ideal,     // where the rev counter's marker points: 5300 in first gear, 6300 after
    Early,     // the first frame a shift is allowed at all
    NearEdge,  // the green's low edge
    FarEdge,   // the green's high edge
    Outside,   // outside both zones: above first gear's red band, below the later gears' one
    RedLow,    // the red band's low edge
    RedHigh,   // the red band's high edge, or as high as the engine goes
    AtRpm,     // a fixed engine speed in every gear, for sweeps
  };
  Point point = Point::Ideal;
  float rpm = 0;  // AtRpm only
  bool flyingStart = false;
  bool nitro = false;

  // The engine speed the style aims its shift at, given the zones shown in this gear; 0 for
  // Early.
  float TargetRpm(int gearIndex, float greenMin, float greenMax, float redMin, float redMax) const;
  std::string Describe() const;

  // The best play there is: marker, flying start in the green, nitro.
  static ShiftStyle Best();
  // Shifts always at the green's far edge, no flying start, nitro when it has some.
  static ShiftStyle Late();
  // Parses "ideal", "early", "near", "far", "outside", "redlow", "redhigh" or an engine speed, with
  // "+start" and
  // "+nitro" suffixes; throws std::invalid_argument on anything else.
  static ShiftStyle Parse(const std::string& text);
};

}  // namespace playthrough
