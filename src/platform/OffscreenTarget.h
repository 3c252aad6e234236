// platform/OffscreenTarget — a framebuffer of any size that is not on screen.
// Supports:
//  [x] colour and depth at the requested size, independent of the window's size (frames larger
//      than the display, e.g. 1080 x 1920 under a 1280 x 1024 Xvfb screen)
//  [x] explicit Bind and Unbind, so a frame can be drawn into it and read back with Screenshot
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>

namespace platform {

class OffscreenTarget {
 public:
  // Null with `error` set when the driver refuses the size.
  static std::unique_ptr<OffscreenTarget> Create(int width, int height, std::string* error);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  void Bind() const;
  // Back to the window's framebuffer.
  static void Unbind();
  GLuint framebuffer() const { return framebuffer_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  OffscreenTarget() = default;

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
