/*
 * Makes and frees the GL objects of a drawing target as one unit. Make starts from an empty target
 * and ends either complete or, through Free, empty again, so callers see no half-made target. Both
 * need a current GL context.
 */
#include "platform/backend/gl/detail/RenderTarget.h"

namespace Platform::Gl {

bool RenderTarget::Make(int w, int h, std::string& error) {
  Free();
  // Drops errors left by earlier GL calls, so that the check below sees those of this target.
  TakeGlError();
  // Made in the middle of drawing (a render texture sampled for the first time): keep the
  // framebuffer being drawn into bound.
  GLint drawing = 0;
  // Read after Free: deleting the bound framebuffer resets the binding to 0, so a deleted name is
  // not bound again below.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenRenderbuffers(1, &stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  const std::string glError = TakeGlError();
  if (status != GL_FRAMEBUFFER_COMPLETE || !glError.empty()) {
    error = !glError.empty() ? glError : "incomplete framebuffer (" + std::to_string(status) + ")";
    Free();
    return false;
  }
  width = w;
  height = h;
  return true;
}

// Zeroing the names makes a second call harmless and lets Empty report true.
void RenderTarget::Free() {
  if (framebuffer != 0) glDeleteFramebuffers(1, &framebuffer);
  if (stencil != 0) glDeleteRenderbuffers(1, &stencil);
  if (texture != 0) glDeleteTextures(1, &texture);
  framebuffer = stencil = texture = 0;
  width = height = 0;
}

}  // namespace Platform::Gl
