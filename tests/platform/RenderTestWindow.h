// One hidden-free real window with the renderer, shared by the render tests of a run (opening a
// GL context per test would dominate their time), and pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "platform/Screenshot.h"
#include "platform/WindowFrontEnd.h"

namespace demo {

class RenderTestWindow {
 public:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  // The shared front end, or null (the test then skips) when no display is available.
  static platform::WindowFrontEnd* Get() {
    static std::unique_ptr<platform::WindowFrontEnd> frontEnd = [] {
      platform::WindowFrontEnd::Options options;
      options.window.width = kWidth;
      options.window.height = kHeight;
      options.paths = platform::Renderer::Paths::ForContent(TORQUE_CONTENT_DIR);
      options.audio = false;
      std::string error;
      auto created = platform::WindowFrontEnd::Create(options, &error);
      if (!created) ADD_FAILURE() << error;
      return created;
    }();
    return frontEnd.get();
  }
};

// The top-down RGBA pixels of a drawn frame.
class Frame {
 public:
  Frame(std::vector<std::uint8_t> pixels, int width, int height)
      : pixels_(std::move(pixels)), width_(width), height_(height) {}

  static Frame Draw(platform::WindowFrontEnd& frontEnd, engine::World& world) {
    frontEnd.PumpEvents(world);
    frontEnd.Draw(world);
    const platform::Viewport area = frontEnd.window().playArea();
    Frame frame(platform::Screenshot::Read(area), area.width, area.height);
    frontEnd.Present();
    return frame;
  }

  int width() const { return width_; }
  int height() const { return height_; }
  // x, y from the top left, as fractions of the frame.
  glm::vec3 At(float fx, float fy) const {
    const int x = std::clamp(static_cast<int>(fx * static_cast<float>(width_)), 0, width_ - 1);
    const int y = std::clamp(static_cast<int>(fy * static_cast<float>(height_)), 0, height_ - 1);
    const std::uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
  }
  // How many pixels of the region (fractions, top left) differ by more than `threshold`.
  int CountDifferent(const Frame& other, float x0, float y0, float x1, float y1,
                     float threshold = 0.04f) const {
    int count = 0;
    for (int y = static_cast<int>(y0 * height_); y < static_cast<int>(y1 * height_); ++y) {
      for (int x = static_cast<int>(x0 * width_); x < static_cast<int>(x1 * width_); ++x) {
        const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
        for (int c = 0; c < 3; ++c) {
          if (std::abs(pixels_[i + c] - other.pixels_[i + c]) > threshold * 255) {
            ++count;
            break;
          }
        }
      }
    }
    return count;
  }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  std::vector<std::uint8_t> pixels_;
  int width_;
  int height_;
};

}  // namespace demo
