// platform/Viewport — the rectangle of the framebuffer a frame is drawn into, in pixels with the
// origin at the bottom left (as glViewport takes it). In a window wider than the portrait canvas
// the game is drawn into a centred portrait rectangle, with black bars either side.
#pragma once

namespace platform {

struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // The widest portrait rectangle that fits `width` x `height` (at most 9:16, as the canvas),
  // centred; a window narrower than that (a tall phone) is used whole.
  static Viewport Letterboxed(int width, int height) {
    const int widest = height * 9 / 16;
    if (width <= widest) return {0, 0, width, height};
    return {(width - widest) / 2, 0, widest, height};
  }
};

}  // namespace platform
