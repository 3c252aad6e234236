/*
 * Builds a framebuffer from a colour and a depth renderbuffer, whose pixels can be read back but
 * not sampled as a texture. Create leaves the window's framebuffer bound whether it succeeds or
 * fails, so a caller has to Bind before drawing.
 */
#include "platform/OffscreenTarget.h"

namespace platform {

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height,
                                                         std::string* error) {
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<OffscreenTarget> target(new OffscreenTarget());
  target->width_ = width;
  target->height_ = height;
  glGenFramebuffers(1, &target->framebuffer_);
  glGenRenderbuffers(1, &target->color_);
  glGenRenderbuffers(1, &target->depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, target->color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, target->depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target->color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Unbinding comes before the check so that the failure path also ends on framebuffer 0; the
  // destructor then frees the names already generated.
  Unbind();
  if (!complete) {
    *error =
        "no offscreen framebuffer of " + std::to_string(width) + " x " + std::to_string(height);
    return nullptr;
  }
  return target;
}

OffscreenTarget::~OffscreenTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
}

void OffscreenTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void OffscreenTarget::Unbind() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace platform
