/*
 * Connects the engine to SDL: it opens a window or an off-screen surface, feeds input events in,
 * and draws the cameras and the overlay. Opening falls back in steps, from OpenGL ES to SDL's
 * renderer and from a window to off-screen, and from then on a non-null `gl` selects the GL path
 * throughout. Once attached, the engine drives the work: polling the input source runs Pump, and
 * the render phase runs DrawFrame or DrawTargets, which both go through DrawCamera. These
 * callbacks refer to the shared Impl, so its destructor detaches them before it releases what they
 * use.
 */
#include "platform/backend/sdl/Backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/Errors.h"
#include "platform/audio/Microphone.h"
#include "platform/backend/gl/GlRenderer.h"
#include "platform/backend/gl/OffscreenContext.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/detail/AudioOutput.h"
#include "platform/backend/sdl/detail/FrameRenderer.h"
#include "platform/backend/sdl/detail/InputTranslator.h"
#include "platform/backend/sdl/detail/PngWriter.h"
#include "platform/backend/sdl/detail/SdlMicrophoneSource.h"
#include "platform/backend/sdl/detail/TextureCache.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/events/Input.h"

namespace Platform::Sdl {

namespace {

constexpr int kMaxSize = 16384;

// A variable set to an empty string counts as not set.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

// Looks at the environment alone; whether a window really opens is found out in OpenWindow.
bool DisplayAvailable() { return Set("DISPLAY") || Set("WAYLAND_DISPLAY"); }

// The callbacks given to the engine hold a reference to this object, so it must stay at one
// address while attached. The raw SDL pointers are owned here and released by the destructor in
// dependency order.
struct Backend::Impl {
  bool offscreen = false;
  int width = 0;
  int height = 0;
  std::string description;
  SDL_Window* window = nullptr;
  // Off-screen without GL, the software renderer draws straight into this surface, which then is
  // the frame.
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* frameTarget = nullptr;  // the window's frame, kept for reading back
  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<FrameRenderer> frames;
  // Drawing with OpenGL ES: the window's context or an off-screen one, and the renderer.
  SDL_GLContext glContext = nullptr;
  std::unique_ptr<Gl::OffscreenContext> offscreenGl;
  std::unique_ptr<Gl::GlRenderer> gl;
  // Set when GL failed for the window, so that OpenOffscreen does not try it a second time.
  bool glFailed = false;
  std::shared_ptr<SdlInput> input;
  InputTranslator translator;
  std::unique_ptr<AudioOutput> audio;
  // The names this backend added itself, which are the ones its destructor removes.
  std::vector<std::string> microphones;
  Base::Subscription renderHook;
  // The last pause state reported to the application, so that repeated window events report a
  // change once.
  bool paused = false;
  bool drawOnDemand = false;
  int framesDrawn = 0;
  // Reset at the start of a frame and summed over its cameras and overlay.
  int lastItems = 0;

  ~Impl();
  bool OpenWindow(const BackendOptions& options);
  bool OpenGlWindow(const BackendOptions& options, Uint32 flags);
  void OpenOffscreen(const BackendOptions& options);
  // Starts the GL renderer in the current context; the reason when it cannot.
  std::string StartGl();
  void GlFallback(const std::string& why);
  void UpdateSize();
  void Pump();
  void OnWindowEvent(const SDL_WindowEvent& event);
  void EnsureFrameTarget();
  void DrawFrame();
  // The render phase with drawOnDemand: the cameras with a target texture only.
  void DrawTargets();
  void DrawCamera(Camera& camera);
  void AddMicrophones();
};

namespace {
// The attached backend's state (one at a time).
const void* gAttached = nullptr;
}  // namespace

// On false no window is left and the video subsystem is closed again, so OpenOffscreen can start
// SDL with another driver. A failed GL attempt has destroyed its window, and a plain one is made
// here for SDL's renderer.
bool Backend::Impl::OpenWindow(const BackendOptions& options) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Debug::LogWarning(std::string("Backend: no window (") + SDL_GetError() +
                      "); drawing off-screen.");
    return false;
  }
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.renderer == RendererKind::Gl && OpenGlWindow(options, flags)) return true;
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.width, options.height, flags);
  if (window != nullptr) {
    // Both attempts ask for target textures, because the window's frame and the cameras' render
    // textures are drawn into textures.
    renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr)
      renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (window == nullptr || renderer == nullptr) {
    Debug::LogWarning(std::string("Backend: no window (") + SDL_GetError() +
                      "); drawing off-screen.");
    if (window != nullptr) SDL_DestroyWindow(window);
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  description = std::string("window (") + (info.name != nullptr ? info.name : "?") + ")";
  // The size in pixels replaces the one asked for: on a display with scale 2, a 1280 x 720 window
  // gives 2560 x 1440.
  SDL_GetRendererOutputSize(renderer, &width, &height);
  return true;
}

// Needs a current context and the final width and height. An empty string means success; on an
// exception `gl` stays null.
std::string Backend::Impl::StartGl() {
  try {
    gl = std::make_unique<Gl::GlRenderer>(width, height);
    return {};
  } catch (const Base::Exception& e) {
    return e.Message();
  }
}

void Backend::Impl::GlFallback(const std::string& why) {
  glFailed = true;
  Debug::LogWarning("Backend: OpenGL ES cannot start (" + why + "); drawing with SDL's renderer.");
}

bool Backend::Impl::OpenGlWindow(const BackendOptions& options, Uint32 flags) {
  // SDL reads these attributes when it creates the window and the context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            options.width, options.height, flags | SDL_WINDOW_OPENGL);
  std::string why;
  if (window == nullptr || (glContext = SDL_GL_CreateContext(window)) == nullptr) {
    why = SDL_GetError();
  } else {
    SDL_GL_MakeCurrent(window, glContext);
    SDL_GL_SetSwapInterval(0);  // the run loop paces the frames
    SDL_GL_GetDrawableSize(window, &width, &height);
    why = StartGl();
  }
  if (why.empty()) {
    description = "window (" + gl->Description() + ")";
    return true;
  }
  // Undoes everything, the context before its window, so that the caller can go on with SDL's
  // renderer. Resetting the attributes keeps the ES 3.0 request from reaching a context SDL may
  // create for that renderer.
  GlFallback(why);
  if (glContext != nullptr) SDL_GL_DeleteContext(glContext);
  if (window != nullptr) SDL_DestroyWindow(window);
  glContext = nullptr;
  window = nullptr;
  SDL_GL_ResetAttributes();
  return false;
}

void Backend::Impl::OpenOffscreen(const BackendOptions& options) {
  offscreen = true;
  // Events still work (a Ctrl-C arrives as a quit); drawing needs no video driver at all.
  bool video = false;
  for (const char* driver : {"offscreen", "dummy"}) {
    // The driver hint is read when the video subsystem starts, so it is set before each attempt.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
      video = true;
      break;
    }
  }
  if (!video) SDL_InitSubSystem(SDL_INIT_EVENTS);
  if (options.renderer == RendererKind::Gl && !glFailed) {
    std::string why;
    offscreenGl = Gl::OffscreenContext::Create(why);
    if (offscreenGl) why = StartGl();
    if (why.empty()) {
      description = "offscreen (" + gl->Description() + ")";
      return;
    }
    // The renderer's GL objects belong to the context, so the renderer goes first.
    gl.reset();
    offscreenGl.reset();
    GlFallback(why);
  }
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface != nullptr) renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    // The message is copied before the calls below can change it. The pointer is cleared because
    // the throw leaves Backend's constructor, which destroys Impl, and its destructor would free
    // the surface again.
    const std::string why = SDL_GetError();
    if (surface != nullptr) SDL_FreeSurface(surface);
    surface = nullptr;
    SDL_Quit();
    throw Base::InvalidOperationException("Backend: cannot draw off-screen: " + why);
  }
  description = "offscreen (software)";
}

// Detaches from the engine first, then frees in reverse order of dependence. It also runs when the
// constructor throws halfway, so members may still be null.
Backend::Impl::~Impl() {
  for (const std::string& name : microphones) Microphone::RemoveDevice(name);
  audio.reset();
  renderHook.Dispose();
  // The engine may already be gone. The input source is cleared only if it is still this
  // backend's, so a replacement set since then stays.
  if (Engine::CurrentOrNull() != nullptr) {
    Camera::SetRenderHandler(nullptr);
    if (Input::Source() == input) Input::SetSource(nullptr);
  }
  // The input object is shared and may outlive this one, while its pump refers to this one.
  if (input) input->SetPump(nullptr);
  // The frame renderer refers to the texture cache, and both use the SDL renderer destroyed below.
  // In the same way the GL renderer goes before its context, and the context before the window.
  frames.reset();
  textures.reset();
  gl.reset();
  offscreenGl.reset();
  if (glContext != nullptr) SDL_GL_DeleteContext(glContext);
  if (frameTarget != nullptr) SDL_DestroyTexture(frameTarget);
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (window != nullptr) SDL_DestroyWindow(window);
  SDL_Quit();
  if (gAttached == this) gAttached = nullptr;
}

// Takes over the window's current pixel size. An empty size is ignored, so width and height stay
// positive.
void Backend::Impl::UpdateSize() {
  if (offscreen) return;
  int w = 0, h = 0;
  if (glContext != nullptr) {
    SDL_GL_GetDrawableSize(window, &w, &h);
  } else if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
    return;
  }
  if (w <= 0 || h <= 0) return;
  if (w == width && h == height) return;
  width = w;
  height = h;
  Screen::SetResolution(width, height, false);
  // The old frame texture has the wrong size; EnsureFrameTarget makes a new one at the next
  // drawing.
  if (frameTarget != nullptr) SDL_DestroyTexture(frameTarget);
  frameTarget = nullptr;
}

// Mouse positions come in window units while the engine works in pixels. With a window 1280 units
// wide and 2560 pixels across, scaleX is 2. Off-screen both factors stay 1.
void Backend::Impl::Pump() {
  float scaleX = 1.0f, scaleY = 1.0f;
  if (window != nullptr) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w > 0 && h > 0) {
      scaleX = static_cast<float>(width) / static_cast<float>(w);
      scaleY = static_cast<float>(height) / static_cast<float>(h);
    }
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      // Several quit events may arrive; a request already pending is not repeated.
      if (!Application::QuitRequested()) Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      OnWindowEvent(event.window);
    } else if (auto translated = translator.Translate(event, scaleX, scaleY, width, height)) {
      input->Push(std::move(*translated));
    }
  }
}

void Backend::Impl::OnWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Application::SimulateFocus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Application::SimulateFocus(false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!paused) Application::SimulatePause(paused = true);
      break;
    // Both events can follow one minimize; the flag lets the first resume the application and the
    // second do nothing.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      if (paused) Application::SimulatePause(paused = false);
      break;
    default:
      break;
  }
}

// Off-screen the surface is the frame, so no texture is needed. If creation fails, frameTarget
// stays null, which SDL_SetRenderTarget takes as the window itself.
void Backend::Impl::EnsureFrameTarget() {
  if (offscreen || frameTarget != nullptr) return;
  frameTarget =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (frameTarget == nullptr)
    Debug::LogWarning(std::string("Backend: drawing straight to the window (") + SDL_GetError() +
                      "); screenshots may be empty.");
}

// Reached from the render phase and from the camera's render handler, possibly while another
// target is set. The SDL path therefore puts the previous target back at the end.
void Backend::Impl::DrawCamera(Camera& camera) {
  if (gl) {
    gl->DrawCamera(camera);
    lastItems += gl->DrawnItems();
    return;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  if (Ref<RenderTexture> target = camera.TargetTexture()) {
    const CameraClearFlags flags = camera.ClearFlags();
    const Rect pixels = camera.PixelRect();
    // A camera that fills its whole target makes the old pixels irrelevant, so their upload is
    // skipped. For a 256 x 256 target, a solid colour over the full rectangle skips it; a
    // rectangle 128 wide keeps the contents.
    const bool clearsAll =
        (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox) &&
        pixels.X() <= 0 && pixels.Y() <= 0 && pixels.Width() >= target->Width() &&
        pixels.Height() >= target->Height();
    SDL_Texture* texture = textures->Target(target, !clearsAll);
    if (texture == nullptr) return;
    SDL_SetRenderTarget(renderer, texture);
    frames->DrawCamera(camera, target->Width(), target->Height());
    lastItems += frames->DrawnItems();
    textures->ReadBack(target);
  } else {
    EnsureFrameTarget();
    SDL_SetRenderTarget(renderer, frameTarget);
    frames->DrawCamera(camera, width, height);
    lastItems += frames->DrawnItems();
  }
  SDL_SetRenderTarget(renderer, previous);
}

namespace {

// The cameras, those with a target texture first, each group by depth.
std::vector<Ref<Camera>> CamerasInDrawingOrder() {
  std::vector<Ref<Camera>> cameras = Camera::AllCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& a, const Ref<Camera>& b) {
    const bool aTarget = static_cast<bool>(a->TargetTexture());
    const bool bTarget = static_cast<bool>(b->TargetTexture());
    if (aTarget != bTarget) return aTarget;
    return a->Depth() < b->Depth();
  });
  return cameras;
}

}  // namespace

// Draws neither screen cameras nor the overlay and does not count as a drawn frame, so
// SaveScreenshot still refuses until DrawFrame has run.
void Backend::Impl::DrawTargets() {
  lastItems = 0;
  for (const Ref<Camera>& camera : CamerasInDrawingOrder()) {
    if (!camera || !camera->IsActiveAndEnabled() || !camera->TargetTexture()) continue;
    camera->NotifyPreRender();
    // The callbacks run before and after drawing may destroy the camera, hence a new check at each
    // step.
    if (camera) DrawCamera(*camera);
    if (camera) camera->NotifyPostRender();
  }
  if (gl) {
    gl->EndFrame();
  } else {
    textures->EndFrame();
  }
}

// Draws one full frame: target cameras, screen cameras, then the overlay on top, and shows it when
// there is a window.
void Backend::Impl::DrawFrame() {
  if (gl) {
    gl->BeginFrame(width, height);
  } else {
    EnsureFrameTarget();
    SDL_SetRenderTarget(renderer, frameTarget);
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  lastItems = 0;
  // The frame is cleared to black before the first drawing into it, unless that drawing is a
  // camera that fills the whole frame with its background anyway (a full-frame fill is the
  // most expensive step of a software-rendered frame).
  bool frameCleared = gl != nullptr;  // the GL frame is cleared in BeginFrame
  // Acts on its first call only. In an 800 x 600 frame, a solid colour camera covering all of it
  // skips the black fill; one covering the left half does not, or the right half would keep the
  // previous frame.
  auto clearFrame = [&](const Camera* first) {
    if (frameCleared) return;
    frameCleared = true;
    if (first != nullptr && !first->TargetTexture()) {
      const CameraClearFlags flags = first->ClearFlags();
      const Rect pixels = first->PixelRect();
      if ((flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox) &&
          pixels.X() <= 0 && pixels.Y() <= 0 && pixels.XMax() >= width && pixels.YMax() >= height)
        return;
    }
    SDL_SetRenderTarget(renderer, frameTarget);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  };
  for (const Ref<Camera>& camera : CamerasInDrawingOrder()) {
    if (!camera || !camera->IsActiveAndEnabled()) continue;  // a script may switch one off
    camera->NotifyPreRender();
    // Asked after the pre-render callback, which may have changed the camera's settings. Cameras
    // with a target texture do not touch the frame and so do not count as first.
    if (camera && !camera->TargetTexture()) clearFrame(camera.Get());
    if (camera) DrawCamera(*camera);
    if (camera) camera->NotifyPostRender();
  }
  // With no screen camera the frame is still uncleared, and the overlay would be drawn over the
  // previous picture.
  clearFrame(nullptr);
  if (gl) {
    gl->DrawOverlay();
    lastItems += gl->DrawnItems();
    gl->EndFrame();
    if (!offscreen) {
      gl->Present();
      SDL_GL_SwapWindow(window);
    }
    ++framesDrawn;
    return;
  }
  SDL_SetRenderTarget(renderer, frameTarget);
  frames->DrawOverlay(width, height);
  lastItems += frames->DrawnItems();
  textures->EndFrame();
  if (!offscreen) {
    if (frameTarget != nullptr) {
      SDL_SetRenderTarget(renderer, nullptr);
      SDL_RenderSetClipRect(renderer, nullptr);
      // Copies the frame as it is; blending would let its alpha darken or mix the result.
      SDL_SetTextureBlendMode(frameTarget, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer, frameTarget, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
  }
  ++framesDrawn;
}

void Backend::Impl::AddMicrophones() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
  // The argument 1 asks for recording devices. SDL may return -1 when it cannot list them, and the
  // loop then does not run.
  const int count = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 1);
    if (name == nullptr || name[0] == '\0') continue;
    // Read again on every turn, so two devices with one name are added once. A name registered by
    // someone else is skipped and not remembered, so the destructor leaves it in place.
    const auto known = Microphone::Devices();
    if (std::find(known.begin(), known.end(), name) != known.end()) continue;
    Microphone::AddDevice(name, std::make_shared<SdlMicrophoneSource>(name));
    microphones.emplace_back(name);
  }
}

// All checks come before the first change, so a refused call leaves nothing attached. If opening
// fails later, destroying impl_ clears gAttached and another backend can be made.
Backend::Backend(const BackendOptions& options) {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) throw Base::InvalidOperationException("Backend: no engine to attach to.");
  if (gAttached != nullptr)
    throw Base::InvalidOperationException("Backend: another backend is attached.");
  if (options.width < 1 || options.width > kMaxSize || options.height < 1 ||
      options.height > kMaxSize)
    throw Base::ArgumentOutOfRangeException("options", "The size must be 1..16384 pixels.");
  impl_ = std::make_unique<Impl>();
  Impl& impl = *impl_;
  gAttached = &impl;
  impl.width = options.width;
  impl.height = options.height;
  if (options.offscreen || !impl.OpenWindow(options)) impl.OpenOffscreen(options);

  if (!impl.gl) {
    impl.textures = std::make_unique<TextureCache>(impl.renderer);
    // Keeps a reference to the cache, which must therefore exist first.
    impl.frames = std::make_unique<FrameRenderer>(impl.renderer, *impl.textures);
  }
  // Uses the size actually opened, which can differ from the options.
  Screen::SetResolution(impl.width, impl.height, false);
  if (!impl.offscreen) {
    float dpi = 0.0f;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(impl.window), &dpi, nullptr, nullptr) == 0 &&
        dpi > 0.0f)
      Screen::SetDpi(dpi);
  }

  // The window's events are pumped once per frame, when the engine's input extension polls this
  // source at the start of Phase::Input.
  impl.input = std::make_shared<SdlInput>(true, !impl.offscreen && SDL_GetNumTouchDevices() > 0);
  impl.input->SetPump([&impl] { impl.Pump(); });
  Input::SetSource(impl.input);

  Camera::SetRenderHandler([&impl](Camera& camera) { impl.DrawCamera(camera); });
  // Drawing on demand applies off-screen only; a window is redrawn every render phase.
  impl.drawOnDemand = options.drawOnDemand && impl.offscreen;
  impl.renderHook = engine->AddPhaseHook(Phase::Render, "SdlBackend", [&impl] {
    if (impl.drawOnDemand) {
      impl.DrawTargets();
    } else {
      impl.DrawFrame();
    }
  });

  if (!impl.offscreen) {
    impl.audio = std::make_unique<AudioOutput>();
    impl.AddMicrophones();
  }
}

Backend::~Backend() = default;

bool Backend::Offscreen() const noexcept { return impl_->offscreen; }
int Backend::Width() const noexcept { return impl_->width; }
int Backend::Height() const noexcept { return impl_->height; }
std::string Backend::Description() const { return impl_->description; }
// Tells what is really in use, which after a fallback is not what the options asked for.
RendererKind Backend::ActiveRenderer() const noexcept {
  return impl_->gl ? RendererKind::Gl : RendererKind::Sdl;
}
bool Backend::SoundPlaying() const noexcept { return impl_->audio && impl_->audio->Playing(); }
SdlInput& Backend::Input() noexcept { return *impl_->input; }
int Backend::FramesDrawn() const noexcept { return impl_->framesDrawn; }
// With drawOnDemand the render phase leaves the full frame out, so this call is what produces one.
void Backend::DrawFrame() { impl_->DrawFrame(); }
int Backend::LastFrameItems() const noexcept { return impl_->lastItems; }

// Returns the pixels with the bottom row first, or an empty vector when SDL cannot read them. The
// render target is restored in either case.
std::vector<Color32> Backend::ReadFrame() {
  Impl& impl = *impl_;
  if (impl.gl) return impl.gl->ReadFrame();
  const int width = impl.width, height = impl.height;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bytes(row * static_cast<std::size_t>(height));
  SDL_Texture* previous = SDL_GetRenderTarget(impl.renderer);
  // In a window the frame is kept in frameTarget, so that is what must be read; off-screen the
  // renderer's own surface holds it.
  if (!impl.offscreen) SDL_SetRenderTarget(impl.renderer, impl.frameTarget);
  const int rc = SDL_RenderReadPixels(impl.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(),
                                      static_cast<int>(row));
  SDL_SetRenderTarget(impl.renderer, previous);
  if (rc != 0) {
    Debug::LogError(std::string("Backend: cannot read the frame: ") + SDL_GetError());
    return {};
  }
  std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // With a height of 3, SDL's row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
  for (int y = 0; y < height; ++y) {
    // SDL's first row is the top; the engine's is the bottom. The screen has no alpha.
    Color32* to = pixels.data() + static_cast<std::size_t>(height - 1 - y) * width;
    std::memcpy(to, bytes.data() + static_cast<std::size_t>(y) * row, row);
    for (int x = 0; x < width; ++x) to[x].a = 255;
  }
  return pixels;
}

bool Backend::SaveScreenshot(const std::filesystem::path& file) {
  if (impl_->framesDrawn == 0) {
    Debug::LogError("Backend: no frame to save in " + file.string() + " yet.");
    return false;
  }
  const std::vector<Color32> pixels = ReadFrame();
  std::string error;
  if (!WritePng(file, impl_->width, impl_->height, pixels, error)) {
    Debug::LogError("Backend: cannot write the screenshot " + file.string() + ": " + error);
    return false;
  }
  return true;
}

}  // namespace Platform::Sdl
