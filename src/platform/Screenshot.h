// platform/Screenshot — reads the bound framebuffer back and writes it as a PNG.
// Supports:
//  [x] RGBA readback of the last drawn (not yet presented) frame
//  [x] PNG output with stb_image_write, rows flipped to top-down
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Viewport.h"

namespace platform {

class Screenshot {
 public:
  // Top-down RGBA rows of `area` of the bound framebuffer.
  static std::vector<std::uint8_t> Read(const Viewport& area);
  // False (with a message in `error`) when the file cannot be written.
  static bool SavePng(const std::string& path, const Viewport& area, std::string* error);
};

}  // namespace platform
