#pragma once
// A framebuffer to draw into: an RGBA8 colour texture (sampled by later draws when it backs a
// render texture) and a stencil for masks, both of the target's size.

#include <string>

#include "platform/backend/gl/detail/Gles.h"

namespace Platform::Gl {

struct RenderTarget {
  GLuint framebuffer = 0;
  GLuint texture = 0;
  GLuint stencil = 0;  // depth and stencil renderbuffer
  int width = 0;
  int height = 0;

  // (Re)makes the target at this size; false, with the reason in `error`, when the driver
  // refuses (the target is then empty).
  bool Make(int width, int height, std::string& error);
  void Free();
  bool Empty() const { return framebuffer == 0; }
};

}  // namespace Platform::Gl
