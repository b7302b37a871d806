#pragma once
// The desktop backend: SDL2 in place of a device. It attaches to the current engine and, every
// frame, in the render phase, draws the enabled cameras (those with a target texture first, each
// group by depth) and then the overlay canvases, and shows the frame in its window. It feeds the
// input queries from the window (mouse, touch, keys, typed text), keeps Screen's size with the
// window's, passes focus and minimising on as the application's focus and pause, and turns the
// window's close into Application::Quit. A window plays the audio mix on the sound card and adds
// the capture devices as microphones.
//
// Frames are drawn with OpenGL ES 3 (platform/backend/gl/GlRenderer.h: stencil masks, shader
// programs, render textures on the GPU): in a window through an SDL GL context, off-screen
// through EGL on Mesa's software rasteriser, so nothing needs a display or a GPU. When GL cannot
// start, or when asked, SDL's 2D renderer draws instead (one logged line for the fallback):
// off-screen into a memory surface of the asked size. Off-screen there is no sound output.
// Either way the last frame can be read back and saved as a PNG.
//
// SDL's 2D renderer has no stencil and no shaders: masks clip to rectangles (exact for
// rectangular ones; a round or shaped Mask or SpriteMask shows its content up to the shape's
// bounding rectangle), and a material's shader only picks how it blends. Details in
// detail/FrameRenderer.h. One backend at a time; destroy it before its engine.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"

namespace Platform::Sdl {

class SdlInput;

// What draws the frames.
enum class RendererKind { Gl, Sdl };

struct BackendOptions {
  bool offscreen = false;
  RendererKind renderer = RendererKind::Gl;
  // The window's (or the surface's) size in pixels.
  int width = 1280;
  int height = 720;
  std::string title = "Funvale";
  // Off-screen only: the render phase draws just the cameras with a target texture (what the app
  // may read back) and leaves the frame to DrawFrame(), as before a screenshot. Most of a
  // software-rendered frame's time is its drawing, which a run nobody watches can skip.
  bool drawOnDemand = false;
};

// Whether a window can be shown: DISPLAY or WAYLAND_DISPLAY is set.
bool DisplayAvailable();

class Backend {
 public:
  // Throws Base::InvalidOperationException without an engine, when another backend is attached,
  // or when SDL cannot draw at all; a window that cannot be opened falls back to off-screen with
  // a logged warning. Base::ArgumentOutOfRangeException for a size outside 1..16384.
  explicit Backend(const BackendOptions& options = {});
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  bool Offscreen() const noexcept;
  int Width() const noexcept;
  int Height() const noexcept;
  // "offscreen (...)" or "window (...)" with the renderer: the GL version and device, or SDL's
  // ("software", "opengl", ...).
  std::string Description() const;
  // The renderer drawing the frames (Sdl after a fallback).
  RendererKind ActiveRenderer() const noexcept;
  bool SoundPlaying() const noexcept;
  SdlInput& Input() noexcept;

  // Frames drawn (and shown) so far.
  int FramesDrawn() const noexcept;
  // Draws the whole frame now (with drawOnDemand, what the last render phase left out).
  void DrawFrame();
  // The last frame, Width() x Height(), rows bottom to top as in Texture2D, opaque.
  std::vector<Color32> ReadFrame();
  // Writes the last frame as a PNG (making missing folders); false, with a logged error, when
  // there is no frame yet or the file cannot be written.
  bool SaveScreenshot(const std::filesystem::path& file);

  // Items the last frame drew (cameras and overlay together).
  int LastFrameItems() const noexcept;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Sdl
