/*
 * Draws small scenes with a GlRenderer in an off-screen OpenGL ES context and checks pixels,
 * limits and log lines, mainly for what is too large or cannot be built. The fixture makes the
 * context first; a test then makes its renderer, adds a camera and a sprite, and calls DrawFrame,
 * whose pixels At looks up. The last test runs the whole program as a child process and judges it
 * by its exit status, output and screenshot.
 */
#include "platform/backend/gl/GlRenderer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "base/Errors.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/backend/gl/OffscreenContext.h"
#include "platform/backend/gl/detail/ProgramLibrary.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

// The renderer on its own, in an off-screen context, with a frame loop of its own.
class GlRendererTest : public EngineTest {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  // The context has to be current before a test calls MakeRenderer, whose constructor throws
  // without one. If it cannot be made, the assertion reports the reason Create gave.
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    context_ = Gl::OffscreenContext::Create(error);
    ASSERT_TRUE(context_) << error;
    Screen::SetResolution(kWidth, kHeight, false);
  }

  // The renderer goes before the context, because whatever it releases in GL needs a current
  // context.
  void TearDown() override {
    renderer_.reset();
    context_.reset();
    EngineTest::TearDown();
  }

  // Replaces an earlier renderer, so a reference from a previous call must not be used afterwards.
  // If the constructor throws, the assignment does not happen and renderer_ keeps what it held.
  Gl::GlRenderer& MakeRenderer(const Gl::GlRendererOptions& options = {}) {
    renderer_ = std::make_unique<Gl::GlRenderer>(kWidth, kHeight, options);
    return *renderer_;
  }

  // Steps the engine, then draws every camera and reads the frame.
  std::vector<Color32> DrawFrame() {
    Step();
    renderer_->BeginFrame(kWidth, kHeight);
    for (const Ref<Camera>& camera : Camera::AllCameras()) renderer_->DrawCamera(*camera);
    renderer_->DrawOverlay();
    renderer_->EndFrame();
    return renderer_->ReadFrame();
  }

  Ref<Camera> MakeCamera() {
    Ref<Camera> camera = CreateWith<Camera>("Camera");
    camera->SetOrthographic(true);
    // The orthographic size is half the view's height: 120 / 200 = 0.6 units, so 1.2 units fill
    // 120 pixels and a unit is 100 pixels, the same scale as MakeSprite uses.
    camera->SetOrthographicSize(kHeight / 200.0f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());
    camera->Transform()->SetPosition({0, 0, -10});
    return camera;
  }

  Ref<SpriteRenderer> MakeSprite(int pixels, Color fill) {
    Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(pixels, pixels);
    texture->SetName("Big");
    for (int y = 0; y < pixels; ++y)
      for (int x = 0; x < pixels; ++x) texture->SetPixel(x, y, fill);
    texture->Apply();
    Ref<SpriteRenderer> sprite = CreateWith<SpriteRenderer>("Sprite");
    // At 100 pixels a unit with a central pivot, the sprite covers as many screen pixels as its
    // texture has: one of 40 spans x 60..100 and y 40..80.
    sprite->SetSprite(
        Sprite::Create(texture, Rect(0, 0, static_cast<float>(pixels), static_cast<float>(pixels)),
                       {0.5f, 0.5f}, 100.0f, 0, SpriteMeshType::FullRect));
    return sprite;
  }

  static Color32 At(const std::vector<Color32>& frame, int x, int y) {
    // Rows follow one another, so the centre (80, 60) is entry 60 x 160 + 80 = 9680. Both
    // coordinates must lie inside the frame.
    return frame[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
  }

  std::unique_ptr<Gl::OffscreenContext> context_;
  std::unique_ptr<Gl::GlRenderer> renderer_;
};

TEST_F(GlRendererTest, DescribesTheContext) {
  Gl::GlRenderer& renderer = MakeRenderer();
  EXPECT_TRUE(renderer.Description().starts_with("OpenGL ES 3")) << renderer.Description();
  EXPECT_GE(renderer.MaxTextureSize(), 2048);
  // The option lowers the limit below the device's own, which lets the tests below exceed it with
  // small textures.
  EXPECT_EQ(MakeRenderer({.maxTextureSize = 64}).MaxTextureSize(), 64);
}

TEST_F(GlRendererTest, TextureTooLargeForTheDeviceIsLoggedOnceAndDrawnWhite) {
  MakeRenderer({.maxTextureSize = 64});
  MakeCamera();
  MakeSprite(100, Color::Red());
  std::vector<Color32> frame;
  // Three frames meet the same texture, so a single error shows that it is not reported again on
  // each draw. The centre would be red with the real texture and black with no sprite.
  for (int i = 0; i < 3; ++i) frame = DrawFrame();
  EXPECT_EQ(At(frame, 80, 60), Color32(255, 255, 255, 255));
  EXPECT_EQ(CountLog("the texture 'Big' (100 x 100) is larger than the device's 64 pixels",
                     LogType::Error),
            1);
}

TEST_F(GlRendererTest, TargetTooLargeForTheDeviceSkipsItsCamera) {
  MakeRenderer({.maxTextureSize = 64});
  Ref<Camera> camera = MakeCamera();
  Ref<RenderTexture> target = RenderTexture::Create(128, 128);
  camera->SetTargetTexture(target);
  // At 40 pixels the sprite's texture stays under the limit of 64, so the one error counted below
  // comes from the 128-pixel target.
  MakeSprite(40, Color::Red());
  const std::vector<Color32> frame = DrawFrame();
  ASSERT_EQ(frame.size(), std::size_t{kWidth} * kHeight);
  EXPECT_EQ(At(frame, 80, 60), Color32(0, 0, 0, 255)) << "nothing reached the screen";
  EXPECT_EQ(target->GetPixel(64, 64), Color32(0, 0, 0, 0)) << "nor the texture";
  EXPECT_EQ(CountLog("is larger than the device's 64 pixels", LogType::Error), 1);
}

TEST_F(GlRendererTest, ProgramThatDoesNotBuildIsLoggedAndItsShadersDrawWithTheDefault) {
  // The argument replaces the source of one program; the others keep theirs. A failed program
  // borrows the sprite program's id, so the library still counts as ready.
  Gl::ProgramLibrary programs({{Gl::ProgramKind::Silhouette, "#version 300 es\nnot a shader"}});
  EXPECT_TRUE(programs.Ready());
  EXPECT_FALSE(programs.Built(Gl::ProgramKind::Silhouette));
  EXPECT_TRUE(programs.Built(Gl::ProgramKind::Blur));
  EXPECT_EQ(programs.Get(Gl::ProgramKind::Silhouette).id, programs.Get(Gl::ProgramKind::Sprite).id);
  EXPECT_EQ(CountLog("GL renderer: the silhouette program does not compile: ", LogType::Error), 1);
}

TEST_F(GlRendererTest, WithoutTheDefaultProgramOrAContextItCannotStart) {
  // The sprite program is what the others fall back on, so without it the library is not ready.
  Gl::ProgramLibrary broken({{Gl::ProgramKind::Sprite, "#version 300 es\nvoid main() { oops }"}});
  EXPECT_FALSE(broken.Ready());
  context_.reset();  // nothing current any more
  EXPECT_THROW(MakeRenderer(), Base::InvalidOperationException);
}

// The app with OpenGL's drivers out of reach: one line says so and SDL draws.
TEST(GlFallback, AppDrawsWithSdlWhenOpenGlCannotStart) {
  // The process id in the name keeps test runs at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("funvale-gl-fallback-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path log = folder / "output.txt", shot = folder / "shot.png";
  // Mesa looks for its drivers in the given path and finds none there. The single quotes keep
  // paths with spaces whole, and both output streams go to the log.
  const std::string command =
      "LIBGL_DRIVERS_PATH=/nonexistent SDL_AUDIODRIVER=dummy '" + std::string(FUNVALE_EXECUTABLE) +
      "' --headless --frames 2 --data-dir '" + (folder / "data").string() + "' --content-dir '" +
      FUNVALE_CONTENT_DIR + "' --screenshot '" + shot.string() + "' > '" + log.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  const std::string output{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  const std::string line = "Backend: OpenGL ES cannot start (";
  // If the line is missing, first + 1 wraps round to 0 and the second search finds nothing either,
  // so only the first check fails.
  const std::size_t first = output.find(line);
  EXPECT_NE(first, std::string::npos) << output;
  EXPECT_EQ(output.find(line, first + 1), std::string::npos) << "one line";
  EXPECT_NE(output.find("drawing with SDL's renderer."), std::string::npos) << output;
  EXPECT_NE(output.find("offscreen (software)"), std::string::npos) << output;
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Platform::Testing
