#include "platform/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

std::vector<std::uint8_t> Screenshot::Read(const Viewport& area) {
  const int width = area.width;
  const int height = area.height;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<size_t>(height));
  // Rows must be exactly width * 4 bytes: under an alignment of 8, a width of 3 would pad 12 bytes
  // to 16 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(area.x, area.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < height; ++y) {
    // GL returns the bottom row first: with a height of 3, output row 0 comes from input row 2.
    std::memcpy(&topDown[static_cast<size_t>(y) * row],
                &bottomUp[static_cast<size_t>(height - 1 - y) * row], row);
  }
  // The alpha channel holds blending coverage, not meaning: a screenshot is opaque.
  for (size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
  return topDown;
}

bool Screenshot::SavePng(const std::string& path, const Viewport& area, std::string* error) {
  const auto pixels = Read(area);
  // Encoded in memory and written here: stb's own file writer ignores a failing write or close,
  // so a full disk would pass for a saved picture.
  std::string png;
  const auto append = [](void* target, void* data, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data),
                                              static_cast<size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, area.width, area.height, 4, pixels.data(),
                              area.width * 4)) {
    *error = path + ": cannot encode the screenshot";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool written = file != nullptr && std::fwrite(png.data(), 1, png.size(), file) == png.size();
  if (file != nullptr && std::fclose(file) != 0) written = false;
  if (!written) {
    *error = path + ": cannot write the screenshot (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

}  // namespace platform
