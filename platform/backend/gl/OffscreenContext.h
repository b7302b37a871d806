#pragma once
// An OpenGL ES 3 context without a window or a display: EGL on Mesa's software rasteriser, so
// that drawing needs no X server and no GPU. Tried in order: EGL's software device
// (EGL_MESA_device_software), the surfaceless platform, the default display with a 1 x 1 pbuffer.
// The context has no framebuffer worth drawing into; GlRenderer draws into its own.
//
// Create makes the context current on the calling thread; the destructor releases it.

#include <memory>
#include <string>

namespace Platform::Gl {

class OffscreenContext {
 public:
  // Null, with the reason in `error`, when no OpenGL ES 3 context can be made.
  static std::unique_ptr<OffscreenContext> Create(std::string& error);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool MakeCurrent();
  // Which of the ways above worked: "EGL software device", "EGL surfaceless" or "EGL pbuffer".
  const std::string& Kind() const noexcept;

 private:
  struct Impl;
  explicit OffscreenContext(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace Platform::Gl
