/*
 * Compares whole frames of one scene across backends: GL in a window against GL off screen, which
 * must match exactly, and GL against the SDL renderer, which must match within limits. The fixture
 * owns one backend at a time; Attach swaps it while the scene stays in the engine, so the same
 * objects are drawn again by the next backend. A frame is made by one engine step and then read
 * from the attached backend.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "platform/assets/DocumentSceneSource.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/backend/sdl/Backend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "tests/support/FileBytes.h"

namespace Platform::Testing {
namespace {

// Sets an environment variable for its life.
class ScopedEnvironment {
 public:
  // Keeps the name as a bare pointer, so the string must outlive the object; the callers pass
  // literals.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer getenv returned. A
    // variable that was not set leaves old_ empty, and the destructor then removes it instead of
    // setting it to an empty string.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class GlFrameTest : public EngineTest {
 protected:
  static void SetUpTestSuite() { App::RegisterModules(); }

  void TearDown() override {
    // The backend goes before the engine's own teardown runs.
    backend_.reset();
    EngineTest::TearDown();
  }

  // Replaces the attached backend.
  Sdl::Backend& Attach(Sdl::RendererKind renderer, bool window = false, int width = 320,
                       int height = 240) {
    // Without this reset the new backend would be built while the old one still lived, since the
    // assignment below drops the old one last. A reference returned by an earlier call dangles
    // from here on.
    backend_.reset();
    Sdl::BackendOptions options;
    options.offscreen = !window;
    options.width = width;
    options.height = height;
    options.renderer = renderer;
    backend_ = std::make_unique<Sdl::Backend>(options);
    return *backend_;
  }

  std::vector<Color32> DrawAndRead() {
    Step();
    return backend_->ReadFrame();
  }

  // A little of everything: a sprite, a round mask over another, a panel.
  void MakeScene() {
    Ref<Camera> camera = CreateWith<Camera>("Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.2f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.2f, 0.3f, 0.4f, 1));
    camera->Transform()->SetPosition({0, 0, -10});
    Ref<Texture2D> white = Object::CreateAsset<Texture2D>(50, 50);
    // Pixels on every seventh diagonal are half transparent, so the frames compare blending as
    // well as solid colour.
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x)
        white->SetPixel(x, y, Color(1, 1, 1, (x + y) % 7 == 0 ? 0.5f : 1));
    white->Apply();
    auto sprite = [&](Vector3 at, Color color) {
      Ref<SpriteRenderer> renderer = CreateWith<SpriteRenderer>("Sprite");
      renderer->SetSprite(Sprite::Create(white, Rect(0, 0, 50, 50), {0.5f, 0.5f}, 50.0f, 0,
                                         SpriteMeshType::FullRect));
      renderer->SetColor(color);
      renderer->Transform()->SetPosition(at);
      return renderer;
    };
    sprite({-0.7f, 0.3f, 0}, Color::Red());
    sprite({0.6f, -0.2f, 0}, Color::Green())
        ->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    Ref<SpriteMask> mask = CreateWith<SpriteMask>("Mask");
    // 25 x 50 pixels at 50 per unit make 0.5 x 1 units, centred on the green sprite of 1 x 1, so
    // the mask covers its middle half.
    mask->SetSprite(Sprite::Create(white, Rect(0, 0, 25, 50), {0.5f, 0.5f}, 50.0f));
    mask->Transform()->SetPosition({0.6f, -0.2f, 0});
  }

  std::unique_ptr<Sdl::Backend> backend_;
};

TEST_F(GlFrameTest, WindowAndOffscreenFramesReadBackTheSame) {
  MakeScene();
  Attach(Sdl::RendererKind::Gl);
  const std::vector<Color32> offscreen = DrawAndRead();
  ASSERT_TRUE(backend_->SaveScreenshot(TempFolder() / "offscreen.png"));
  {
    // SDL's off-screen video driver gives a window with an EGL context, no display needed.
    ScopedEnvironment video("SDL_VIDEODRIVER", "offscreen");
    // Both variables must be set before Attach, as SDL picks its drivers when it is initialised.
    ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    Sdl::Backend& window = Attach(Sdl::RendererKind::Gl, true);
    ASSERT_FALSE(window.Offscreen());
    ASSERT_EQ(window.ActiveRenderer(), Sdl::RendererKind::Gl) << window.Description();
    EXPECT_TRUE(window.Description().starts_with("window (OpenGL ES 3")) << window.Description();
    const std::vector<Color32> shown = DrawAndRead();
    ASSERT_EQ(shown.size(), offscreen.size());
    EXPECT_TRUE(shown == offscreen);
    ASSERT_TRUE(window.SaveScreenshot(TempFolder() / "window.png"));
    // The window's backend is destroyed while the two variables are still set; they are restored
    // at the closing brace.
    backend_.reset();
  }
  EXPECT_EQ(FileBytes(TempFolder() / "window.png"), FileBytes(TempFolder() / "offscreen.png"));
}

TEST_F(GlFrameTest, SamplerWithoutMasksMatchesTheSdlRenderer) {
  const std::filesystem::path content = FUNVALE_CONTENT_DIR;
  Resources::SetRoot(content / "Resources");
  DocumentSceneSource::Install(content / "Scenes");
  Attach(Sdl::RendererKind::Gl, false, 1280, 720);
  SceneManager::LoadScene("Sampler");
  // The steps come before the lookup, which needs the loaded scene's objects.
  Step(2);
  for (const char* masked : {"Masked", "Shaped Masks"}) {
    Ref<GameObject> object = GameObject::Find(masked);
    ASSERT_TRUE(object) << masked;
    object->SetActive(false);
  }
  ASSERT_TRUE(ExpectNoErrors());
  const std::vector<Color32> gl = DrawAndRead();
  Attach(Sdl::RendererKind::Sdl, false, 1280, 720);
  // Each read takes a step, so this frame is one step later than the GL one, and anything that
  // moved in between counts as a difference.
  const std::vector<Color32> sdl = DrawAndRead();
  ASSERT_EQ(gl.size(), sdl.size());
  ASSERT_EQ(gl.size(), std::size_t{1280} * 720);

  // Edges may land a pixel apart and filtering differs there (GL filters, SDL's software
  // renderer picks texels): a pixel counts as different when no pixel around it in the other
  // frame is within the tolerance.
  constexpr int kTolerance = 48;
  // The largest difference of the three colour channels, alpha left out: (200, 10, 0) and (190,
  // 60, 0) are 50 apart, just over the tolerance.
  auto distance = [](Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  };
  double total = 0;
  int different = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      const Color32 g = gl[static_cast<std::size_t>(y) * 1280 + x];
      // The mean uses the pixel at the same place, with no search around it, so shifted edges do
      // add to it.
      total += distance(g, sdl[static_cast<std::size_t>(y) * 1280 + x]);
      int nearest = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          // Clamping keeps the 3 x 3 search inside the frame; at a border it looks at the edge
          // pixels more than once.
          const int nx = std::clamp(x + dx, 0, 1279), ny = std::clamp(y + dy, 0, 719);
          nearest = std::min(nearest, distance(g, sdl[static_cast<std::size_t>(ny) * 1280 + nx]));
        }
      if (nearest > kTolerance) ++different;
    }
  }
  EXPECT_LT(total / (1280.0 * 720.0), 2.0) << "mean difference per pixel";
  // Integer division gives 921600 / 500 = 1843, so up to 1842 pixels, about 0.2 percent, may
  // differ.
  EXPECT_LT(different, 1280 * 720 / 500) << "pixels unlike anything near them";
}

}  // namespace
}  // namespace Platform::Testing
