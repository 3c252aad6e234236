#include "platform/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>

namespace platform {

std::vector<std::uint8_t> Screenshot::Read(int width, int height) {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < height; ++y) {
    std::memcpy(&topDown[static_cast<size_t>(y) * row],
                &bottomUp[static_cast<size_t>(height - 1 - y) * row], row);
  }
  // The alpha channel holds blending coverage, not meaning: a screenshot is opaque.
  for (size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
  return topDown;
}

bool Screenshot::SavePng(const std::string& path, int width, int height, std::string* error) {
  const auto pixels = Read(width, height);
  if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
    *error = path + ": cannot write the screenshot";
    return false;
  }
  return true;
}

}  // namespace platform
