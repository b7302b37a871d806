/*
 * Gets a current OpenGL ES 3 context from EGL without a window by trying displays in turn until
 * one works. Create drives the attempts: Impl::Start takes a display through initialisation,
 * configuration, context and surface and ends with the context current, and a failed attempt is
 * wiped by Impl::Reset before the next. The reasons for the failures are joined into one message
 * for the caller. The Impl that worked owns the EGL handles from then on, and its destructor gives
 * them back.
 */
#include "platform/backend/gl/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/backend/gl/detail/Gles.h"

namespace Platform::Gl {

namespace {

// Compares whole words between spaces, so a name that is only the beginning of a longer extension
// name does not match. A null list counts as empty, since eglQueryString returns null when it
// fails.
bool HasExtension(const char* list, std::string_view name) {
  if (list == nullptr) return false;
  for (std::string_view rest(list); !rest.empty();) {
    const std::size_t space = rest.find(' ');
    if (rest.substr(0, space) == name) return true;
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return false;
}

// eglGetError also resets the stored code, so this must run straight after the failing call and
// once per failure.
std::string EglError(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed (EGL error " + code + ")";
}

}  // namespace

// The handles start at EGL's "none" values and Start fills them in one by one, so the destructor
// can tell how far a failed start came and releases only what exists.
struct OffscreenContext::Impl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  std::string kind;

  ~Impl() {
    if (display == EGL_NO_DISPLAY) return;
    // EGL puts off destroying a context or surface that is still current, so both are released
    // from the thread first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
    eglTerminate(display);
    eglReleaseThread();
  }

  // Initialises `candidate` and makes an OpenGL ES 3 context current on it.
  bool Start(EGLDisplay candidate, const char* name, std::string& error) {
    EGLint major = 0, minor = 0;
    if (candidate == EGL_NO_DISPLAY || eglInitialize(candidate, &major, &minor) != EGL_TRUE) {
      error = std::string(name) + ": " + EglError("eglInitialize");
      return false;
    }
    // From here on the destructor terminates the display; until eglInitialize succeeds there is
    // nothing to undo.
    display = candidate;
    kind = name;
    // Done this early because each failure below ends in Reset, and so in eglTerminate.
    KeepDriversLoaded();
    if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
      error = kind + ": " + EglError("eglBindAPI");
      return false;
    }
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    const bool surfaceless = HasExtension(extensions, "EGL_KHR_surfaceless_context");
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES3_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig also succeeds when nothing matches and then reports a count of 0, hence the
    // second test.
    if (eglChooseConfig(display, configAttributes, &config, 1, &count) != EGL_TRUE || count < 1) {
      // Without a configuration no pbuffer can be made, so going on needs both a context that is
      // current without a surface and one created without a configuration.
      if (!surfaceless || !HasExtension(extensions, "EGL_KHR_no_config_context")) {
        error = kind + ": no OpenGL ES 3 configuration";
        return false;
      }
      config = nullptr;  // EGL_NO_CONFIG_KHR
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                        EGL_NONE};
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
      error = kind + ": " + EglError("eglCreateContext");
      return false;
    }
    // Where surfaceless contexts work, `surface` stays EGL_NO_SURFACE and eglMakeCurrent below
    // takes it as it is.
    if (!surfaceless) {
      const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      surface =
          config != nullptr ? eglCreatePbufferSurface(display, config, pbuffer) : EGL_NO_SURFACE;
      if (surface == EGL_NO_SURFACE) {
        error = kind + ": " + EglError("eglCreatePbufferSurface");
        return false;
      }
    }
    if (eglMakeCurrent(display, surface, surface, context) != EGL_TRUE) {
      error = kind + ": " + EglError("eglMakeCurrent");
      return false;
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Compares the first 11 characters: "OpenGL ES 3.2 Mesa" passes, "OpenGL ES 2.0" does not.
    if (version == nullptr || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
      error = kind + ": the context is not OpenGL ES 3 (" +
              (version != nullptr ? version : "no version") + ")";
      return false;
    }
    return true;
  }

  // Back to nothing, so that the next way can be tried.
  void Reset() {
    // The swaps hand the old handles to `empty`, whose destructor releases them on return, and
    // leave this Impl with the "none" values. `kind` stays until the next Start overwrites it.
    Impl empty;
    std::swap(display, empty.display);
    std::swap(context, empty.context);
    std::swap(surface, empty.surface);
  }
};

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string& error) {
  // Asked of EGL_NO_DISPLAY, this lists the client extensions, which are known before any display
  // exists.
  const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  auto impl = std::make_unique<Impl>();
  std::string reasons;
  // On success the context is current and held by `impl`. On failure `impl` is empty again and the
  // reason is appended, so two failures read "EGL surfaceless: ...; EGL pbuffer: ...".
  auto attempt = [&](EGLDisplay display, const char* name) {
    std::string why;
    if (impl->Start(display, name, why)) return true;
    impl->Reset();
    reasons += (reasons.empty() ? "" : "; ") + why;
    return false;
  };
  auto started = [&] {
    if (getPlatformDisplay != nullptr && HasExtension(client, "EGL_EXT_device_enumeration") &&
        HasExtension(client, "EGL_EXT_platform_device")) {
      auto queryDevices =
          reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
      auto queryString = reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(
          eglGetProcAddress("eglQueryDeviceStringEXT"));
      EGLDeviceEXT devices[16];
      EGLint count = 0;
      if (queryDevices != nullptr && queryString != nullptr &&
          queryDevices(16, devices, &count) == EGL_TRUE) {
        for (EGLint i = 0; i < count; ++i) {
          // Devices that are not software rasterisers are passed over without leaving a reason.
          if (!HasExtension(queryString(devices[i], EGL_EXTENSIONS), "EGL_MESA_device_software"))
            continue;
          if (attempt(getPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr),
                      "EGL software device"))
            return true;
        }
      }
    }
    if (getPlatformDisplay != nullptr && HasExtension(client, "EGL_MESA_platform_surfaceless") &&
        attempt(getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr),
                "EGL surfaceless"))
      return true;
    return attempt(eglGetDisplay(EGL_DEFAULT_DISPLAY), "EGL pbuffer");
  };
  if (!started()) {
    error = reasons.empty() ? "no EGL display" : reasons;
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot call it.
  return std::unique_ptr<OffscreenContext>(new OffscreenContext(std::move(impl)));
}

OffscreenContext::OffscreenContext(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OffscreenContext::~OffscreenContext() = default;

bool OffscreenContext::MakeCurrent() {
  return eglMakeCurrent(impl_->display, impl_->surface, impl_->surface, impl_->context) == EGL_TRUE;
}

const std::string& OffscreenContext::Kind() const noexcept { return impl_->kind; }

}  // namespace Platform::Gl
