#pragma once
// The frame renderer on OpenGL ES 3.0 (GLSL ES 3.00). It draws the same draw lists as the SDL
// renderer (a camera's view into its target texture or the frame, then the overlay canvases)
// with what SDL's renderer lacks: masks through the stencil, shader programs for the shaders
// content names, render textures and blits on the GPU, texture wrap modes.
//
// It draws in the calling thread's current context (an SDL window's, or an OffscreenContext)
// into a frame of its own, so that the frame is read back the same way in a window and
// off-screen; Present copies it into the context's default framebuffer. While it exists it
// draws the current engine's Graphics::Blit calls (see detail/Blitter.h).
//
// What it draws, in detail: masks in detail/ListRenderer.h, shader names and programs in
// detail/ProgramLibrary.h, textures in detail/TextureCache.h. Items draw in the list's order
// without depth testing, like the SDL renderer; a camera's near and far planes clip.
//
// Failures: without an OpenGL ES 3 context, or when the default program does not build, the
// constructor throws Base::InvalidOperationException saying why (the backend then draws with SDL).
// A program that does not build, a texture or target too large for the device and a frame that
// cannot be made are logged errors; what they would draw is drawn with the default program,
// drawn white, or not drawn.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Platform {
class Camera;
}

namespace Platform::Gl {

struct GlRendererOptions {
  // The largest texture width or height to draw; 0 takes the device's limit, a smaller value
  // stands for a smaller device.
  int maxTextureSize = 0;
};

class GlRenderer {
 public:
  // A frame of `width` x `height` pixels.
  GlRenderer(int width, int height, const GlRendererOptions& options = {});
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // "OpenGL ES 3.2 Mesa 22.3.6, llvmpipe (...)": the context's version and renderer.
  const std::string& Description() const noexcept;
  int MaxTextureSize() const noexcept;

  // Starts a frame of this size, cleared to opaque black.
  void BeginFrame(int width, int height);
  // Draws `camera` into its target texture (then read back into its pixels) or into the frame.
  void DrawCamera(Camera& camera);
  // Draws the overlay canvases (and camera canvases without a camera) over the whole frame.
  void DrawOverlay();
  // Frees what the frame no longer needs; call once a frame, after drawing.
  void EndFrame();
  // Copies the frame into the default framebuffer (a window's back buffer).
  void Present();

  // Items the last DrawCamera or DrawOverlay drew.
  int DrawnItems() const noexcept;
  // The frame, width x height, rows bottom to top as in Texture2D, opaque; empty when it cannot
  // be read (logged).
  std::vector<Color32> ReadFrame();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Gl
