/*
 * Renders cameras and the overlay through OpenGL ES 3 into an off-screen frame, which Present
 * copies to the default framebuffer and ReadFrame returns as pixels. BeginFrame sets the size and
 * clears; DrawCamera and DrawOverlay then each gather the shared render list and pass it to the
 * list renderer, and a camera with a target texture draws into that instead of the frame. Drawing
 * calls bind the framebuffer they need, so they do not rely on what the last one left bound. The
 * GL context must be current for all of this.
 */
#include "platform/backend/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Errors.h"
#include "platform/backend/gl/detail/Blitter.h"
#include "platform/backend/gl/detail/Gles.h"
#include "platform/backend/gl/detail/ListRenderer.h"
#include "platform/backend/gl/detail/ProgramLibrary.h"
#include "platform/backend/gl/detail/RenderTarget.h"
#include "platform/backend/gl/detail/TextureCache.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"

namespace Platform::Gl {

namespace {

std::string GlString(GLenum name) {
  // Null when no context is current; the empty string then fails the constructor's version test.
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text != nullptr ? text : "";
}

// Rounds to the nearest pixel rather than down, so a boundary at 500.5 becomes 501 for the box on
// either side of it.
int Whole(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

struct GlRenderer::Impl {
  std::string description;
  int maxTextureSize = 0;
  // The list renderer and the blitter are built from the programs and textures, so they are
  // declared after them and destroyed before them.
  std::unique_ptr<ProgramLibrary> programs;
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<ListRenderer> lists;
  std::unique_ptr<Blitter> blitter;
  RenderTarget frame;
  int width = 0;
  int height = 0;
  // Set after a failure has been logged, so that a frame that cannot be made is reported once and
  // not on every bind; a success resets it.
  bool frameFailed = false;
  RenderList list;
  int drawn = 0;
  // The engine that was current when the blit handler was installed; null when there was none and
  // no handler was set.
  const Engine* blitEngine = nullptr;

  // Binds the frame, (re)making it at the current size; false when it cannot be made.
  bool BindFrame();
  void Clear(const PixelBox& box, GLbitfield buffers, const Color& color);
};

bool GlRenderer::Impl::BindFrame() {
  // The frame is remade only when it is missing or the size has changed; otherwise binding keeps
  // its contents, which lets several cameras draw over one another.
  if (frame.Empty() || frame.width != width || frame.height != height) {
    std::string error;
    if (!frame.Make(width, height, error)) {
      if (!frameFailed)
        Debug::LogError("GL renderer: cannot make a " + std::to_string(width) + " x " +
                        std::to_string(height) + " frame: " + error);
      frameFailed = true;
      return false;
    }
    frameFailed = false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
  return true;
}

void GlRenderer::Impl::Clear(const PixelBox& box, GLbitfield buffers, const Color& color) {
  // glClear ignores the viewport and obeys only the scissor, so the box has to be set as one.
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  // The write masks also apply to glClear: if an earlier draw had left depth writes off, the old
  // depth would survive the clear.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClearStencil(0);
  glClearDepthf(1.0f);
  glClear(buffers);
  glDisable(GL_SCISSOR_TEST);
}

GlRenderer::GlRenderer(int width, int height, const GlRendererOptions& options)
    : impl_(std::make_unique<Impl>()) {
  Impl& impl = *impl_;
  const std::string version = GlString(GL_VERSION);
  // Takes any 3.x version. Desktop OpenGL reports a string that starts with its number, so it is
  // refused here.
  if (!version.starts_with("OpenGL ES 3"))
    throw Base::InvalidOperationException("GL renderer: no OpenGL ES 3 context is current" +
                                          (version.empty() ? std::string() : " (" + version + ")") +
                                          ".");
  impl.description = version + ", " + GlString(GL_RENDERER);
  KeepDriversLoaded();
  GLint textureLimit = 0, renderbufferLimit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureLimit);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbufferLimit);
  // Limits of 8192 and 16384 give 8192. The option can only lower that: 4096 is taken, 16384
  // changes nothing. The floor of 1 covers queries that leave the zeros in place.
  impl.maxTextureSize = std::max(1, std::min(textureLimit, renderbufferLimit));
  if (options.maxTextureSize > 0)
    impl.maxTextureSize = std::min(impl.maxTextureSize, options.maxTextureSize);
  impl.programs = std::make_unique<ProgramLibrary>();
  if (!impl.programs->Ready())
    throw Base::InvalidOperationException("GL renderer: the default program does not build.");
  impl.textures = std::make_unique<TextureCache>(impl.maxTextureSize);
  impl.lists = std::make_unique<ListRenderer>(*impl.programs, *impl.textures);
  impl.blitter = std::make_unique<Blitter>(*impl.programs, *impl.textures);
  impl.width = width;
  impl.height = height;
  if (Engine* engine = Engine::CurrentOrNull()) {
    impl.blitEngine = engine;
    // The handler refers to the Impl, which stays at one heap address for the renderer's life; the
    // destructor has to take the handler away before that address dies.
    Graphics::SetBlitHandler(
        [&impl](const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                const Material* material,
                int pass) { return impl.blitter->Blit(source, destination, material, pass); });
  }
}

GlRenderer::~GlRenderer() {
  Impl& impl = *impl_;
  // When another engine is current by now, its handler is not this renderer's to remove.
  if (impl.blitEngine != nullptr && Engine::CurrentOrNull() == impl.blitEngine)
    Graphics::SetBlitHandler(nullptr);
  impl.frame.Free();
}

const std::string& GlRenderer::Description() const noexcept { return impl_->description; }
int GlRenderer::MaxTextureSize() const noexcept { return impl_->maxTextureSize; }
int GlRenderer::DrawnItems() const noexcept { return impl_->drawn; }

void GlRenderer::BeginFrame(int width, int height) {
  Impl& impl = *impl_;
  impl.width = width;
  impl.height = height;
  if (!impl.BindFrame()) return;
  glViewport(0, 0, width, height);
  // Opaque black everywhere, so areas that no camera covers do not show the previous frame.
  impl.Clear({0, 0, width, height},
             GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, Color(0, 0, 0, 1));
}

void GlRenderer::DrawCamera(Camera& camera) {
  Impl& impl = *impl_;
  // Reset before the early returns, so that a camera that could not be drawn reports 0 items and
  // not the count of the one before.
  impl.drawn = 0;
  const Ref<RenderTexture> target = camera.TargetTexture();
  int targetWidth = impl.width, targetHeight = impl.height;
  const CameraClearFlags flags = camera.ClearFlags();
  const bool clearsColor =
      flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox;
  const Rect pixels = camera.PixelRect();
  if (target) {
    targetWidth = target->Width();
    targetHeight = target->Height();
    // True only when the colour clear will replace each pixel of the target. A solid-colour camera
    // over a whole 256 x 256 target passes false below; one that covers half of it, or does not
    // clear colour, passes true because old pixels remain visible.
    const bool clearsAll = clearsColor && pixels.X() <= 0 && pixels.Y() <= 0 &&
                           pixels.Width() >= targetWidth && pixels.Height() >= targetHeight;
    RenderTarget* into = impl.textures->Target(target, !clearsAll);
    if (into == nullptr) return;
    glBindFramebuffer(GL_FRAMEBUFFER, into->framebuffer);
  } else if (!impl.BindFrame()) {
    return;
  }
  const PixelBox whole{0, 0, targetWidth, targetHeight};
  const PixelBox viewport = whole.Intersect(
      {Whole(pixels.X()), Whole(pixels.Y()), Whole(pixels.XMax()), Whole(pixels.YMax())});
  if (!viewport.Empty()) {
    // The GL viewport takes the unclipped rectangle so the picture keeps its scale when it hangs
    // over an edge: x -100 and width 400 go in as they are, while the clipped box used for
    // clearing runs from 0 to 300.
    glViewport(Whole(pixels.X()), Whole(pixels.Y()), Whole(pixels.Width()), Whole(pixels.Height()));
    // Stencil is cleared for every camera, even one that clears nothing else, so marks left by one
    // camera do not mask the next. Depth goes too unless the flags are Nothing, and colour only
    // for the two flags that fill the background.
    GLbitfield buffers = GL_STENCIL_BUFFER_BIT;
    if (flags != CameraClearFlags::Nothing) buffers |= GL_DEPTH_BUFFER_BIT;
    if (clearsColor) buffers |= GL_COLOR_BUFFER_BIT;
    impl.Clear(viewport, buffers, RenderSettings::ClearColor(camera));
    impl.list.Gather(camera);
    ListView view;
    view.worldToClip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    view.viewport = viewport;
    // A perspective camera looks at a scene in depth; an orthographic one at layered 2-D
    // pictures whose order is the list's.
    view.depthTest = !camera.Orthographic();
    impl.lists->Draw(impl.list, view, camera.ReplacementShader().Get());
    impl.drawn = impl.lists->DrawnItems();
  }
  if (target) impl.textures->ReadBack(target);
}

void GlRenderer::DrawOverlay() {
  Impl& impl = *impl_;
  impl.drawn = 0;
  if (!impl.BindFrame()) return;
  glViewport(0, 0, impl.width, impl.height);
  impl.list.GatherOverlay();
  ListView view;
  // Screen pixels from the bottom-left; depth plays no part.
  view.worldToClip = Matrix4x4::Ortho(0, static_cast<float>(impl.width), 0,
                                      static_cast<float>(impl.height), -1, 1);
  // Zeroing the depth row puts every vertex at clip depth 0. With the -1 to 1 range of the matrix
  // alone, an item at z 5 would fall outside the clip volume and vanish.
  view.worldToClip.m22 = 0.0f;
  view.worldToClip.m23 = 0.0f;
  view.viewport = {0, 0, impl.width, impl.height};
  impl.lists->Draw(impl.list, view, nullptr);
  impl.drawn = impl.lists->DrawnItems();
}

void GlRenderer::EndFrame() { impl_->textures->EndFrame(); }

void GlRenderer::Present() {
  Impl& impl = *impl_;
  if (impl.frame.Empty()) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, impl.frame.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A scissor left on would also cut the copy to its box.
  glDisable(GL_SCISSOR_TEST);
  // Both rectangles have the frame's own size, so pixels are copied one to one without scaling.
  glBlitFramebuffer(0, 0, impl.frame.width, impl.frame.height, 0, 0, impl.frame.width,
                    impl.frame.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Binds reading and drawing together again, so later GL calls work on the frame and not on the
  // default framebuffer.
  glBindFramebuffer(GL_FRAMEBUFFER, impl.frame.framebuffer);
}

std::vector<Color32> GlRenderer::ReadFrame() {
  Impl& impl = *impl_;
  if (impl.frame.Empty()) {
    Debug::LogError("GL renderer: there is no frame to read.");
    return {};
  }
  std::vector<Color32> pixels(static_cast<std::size_t>(impl.frame.width) *
                              static_cast<std::size_t>(impl.frame.height));
  // Takes away errors left by earlier calls, so that the check after the read speaks only of the
  // read.
  TakeGlError();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, impl.frame.framebuffer);
  // Four-byte pixels always fill whole groups of 4, so rows arrive without padding and match the
  // vector: a width of 3 gives 12 bytes a row.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, impl.frame.width, impl.frame.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (const std::string error = TakeGlError(); !error.empty()) {
    Debug::LogError("GL renderer: cannot read the frame: " + error);
    return {};
  }
  // Both count rows from the bottom; the screen has no alpha.
  for (Color32& pixel : pixels) pixel.a = 255;
  return pixels;
}

}  // namespace Platform::Gl
