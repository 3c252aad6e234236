// One gear of a car's gearbox.
#pragma once

namespace tl {

struct Gear {
  int maxTransferSpeed = 0;  // top speed of this gear, in displayed km/h
};

}  // namespace tl
