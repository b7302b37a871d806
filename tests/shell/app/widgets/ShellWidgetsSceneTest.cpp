// The "ShellWidgets" scene drawn off-screen by the GPU renderer (OpenGL ES on Mesa's software
// rasteriser), at the reference size of its layout: each widget's box must show something other
// than the background, and the moving ones must move.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Modules.h"
#include "app/ShellWidgetsShowcase.h"
#include "platform/assets/DocumentSceneSource.h"
#include "platform/assets/Resources.h"
#include "platform/backend/sdl/Backend.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/math/Rect.h"
#include "platform/render/RenderTexture.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/widgets/disk/DiskPanelController.h"
#include "shell/app/widgets/glow/GlowPrePass.h"
#include "shell/app/widgets/mentor/BubbleMentorController.h"

namespace Velmoor::App::Testing {
namespace {

using Platform::Color32;

// One layout unit is one pixel at this size, so the box coordinates in the tests hold for 1280 x
// 720 and no other size.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const Color32 kBackground{245, 240, 219, 255};

// Renders the scene and judges it by pixels. Draw must come first in each test: it fills the frame
// that At, Drawn and Box read.
class ShellWidgetsSceneTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite() { ::App::RegisterModules(); }

  void SetUp() override {
    EngineTest::SetUp();
    backend_ = std::make_unique<Platform::Sdl::Backend>(
        Platform::Sdl::BackendOptions{.offscreen = true, .width = kWidth, .height = kHeight});
    // A fatal failure here skips the rest of SetUp and the test body, so the pixel checks do not
    // run on another renderer. TearDown still runs.
    ASSERT_EQ(backend_->ActiveRenderer(), Platform::Sdl::RendererKind::Gl);
    const std::filesystem::path content = FUNVALE_CONTENT_DIR;
    Platform::Resources::SetRoot(content / "Resources");
    Platform::DocumentSceneSource::Install(content / "Scenes");
    Platform::SceneManager::LoadScene("ShellWidgets");
  }
  void TearDown() override {
    // The backend goes before the engine it was created on top of, the reverse of SetUp.
    backend_.reset();
    EngineTest::TearDown();
  }

  void Draw(int frames) {
    Step(frames);
    // Reads back just the last of the stepped frames and replaces the previous one, so a test
    // comparing two moments must copy its pixels before drawing again.
    frame_ = backend_->ReadFrame();
    ASSERT_EQ(frame_.size(), static_cast<std::size_t>(kWidth * kHeight));
  }
  Color32 At(int x, int y) const {
    // Rows are stored one after another with row 0 at the bottom, matching the layout's upward y.
    // There is no bounds check: x must be below 1280 and y below 720.
    return frame_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
  }
  static bool NearBackground(Color32 c) {
    // Each colour channel may differ by up to 5, so red from 240 to 250 still counts as
    // background. Alpha is ignored.
    return std::abs(c.r - kBackground.r) < 6 && std::abs(c.g - kBackground.g) < 6 &&
           std::abs(c.b - kBackground.b) < 6;
  }
  // Pixels in a box (centre in layout pixels from the screen's centre, y up) that are not the
  // background.
  int Drawn(int cx, int cy, int w, int h) const {
    // The far edges are excluded. The divided word's box, centred at (-390, 280) and 400 x 80,
    // covers columns 50 to 449 and rows 600 to 679.
    int count = 0;
    for (int y = cy - h / 2; y < cy + h / 2; ++y)
      for (int x = cx - w / 2; x < cx + w / 2; ++x)
        if (!NearBackground(At(x + kWidth / 2, y + kHeight / 2))) ++count;
    return count;
  }
  // Copies the same area that Drawn counts, row by row, so two copies of one box can be compared
  // pixel for pixel.
  std::vector<Color32> Box(int cx, int cy, int w, int h) const {
    std::vector<Color32> pixels;
    for (int y = cy - h / 2; y < cy + h / 2; ++y)
      for (int x = cx - w / 2; x < cx + w / 2; ++x)
        pixels.push_back(At(x + kWidth / 2, y + kHeight / 2));
    return pixels;
  }

  std::unique_ptr<Platform::Sdl::Backend> backend_;
  std::vector<Color32> frame_;
};

TEST_F(ShellWidgetsSceneTest, EveryWidgetDrawsInItsPlace) {
  Draw(20);
  ASSERT_TRUE(ExpectNoErrors());
  const struct {
    const char* name;
    int x, y, w, h;
    int atLeast;
  } widgets[] = {
      {"divided word", -390, 280, 400, 80, 1500},    {"paged slider", 120, 280, 320, 110, 20000},
      {"slider indicators", 120, 210, 100, 20, 300}, {"switch", 500, 280, 96, 48, 2500},
      {"text-size sync", 490, 110, 240, 150, 1500},  {"carousel", 120, 90, 560, 120, 30000},
      {"bubble mentor", -540, 90, 96, 96, 5000},     {"mentor's bubble", -420, 160, 200, 70, 8000},
      {"disk", -430, -200, 260, 260, 5000},          {"tutorial arrow", -65, -170, 300, 30, 1500},
      {"spinners", 285, -240, 180, 90, 2000},        {"glowing sprite", 470, -240, 80, 80, 1500},
  };
  // The minimum is a floor well under the box's area: the paged slider needs 20000 of its 320 x
  // 110 = 35200 pixels. EXPECT lets one run report every widget that falls short.
  for (const auto& w : widgets) EXPECT_GE(Drawn(w.x, w.y, w.w, w.h), w.atLeast) << w.name;
}

TEST_F(ShellWidgetsSceneTest, TheGlowDrawsABlueHaloAroundTheGlowingSprite) {
  Draw(10);
  const auto prePass = GlowPrePass::PrePass();
  ASSERT_TRUE(prePass);
  // The pre-pass uses the same coordinates as the screen, so the sprite's centre is at (1110,
  // 120).
  EXPECT_EQ(prePass->GetPixel(kWidth / 2 + 470, kHeight / 2 - 240), Color32(0, 0, 255, 255))
      << "the glowing sprite in the pre-pass, in its glow colour";
  // This point lies in the spinners' box, which must leave the pre-pass transparent.
  EXPECT_EQ(prePass->GetPixel(kWidth / 2 + 285, kHeight / 2 - 240).a, 0) << "nothing else";
  // Just outside the sprite (radius 40), the halo adds blue to the background.
  const Color32 halo = At(kWidth / 2 + 470 + 46, kHeight / 2 - 240);
  // The point is 46 pixels from the centre, 6 beyond the sprite's edge. The background's blue is
  // 219, which leaves room for an increase.
  EXPECT_GT(halo.b, kBackground.b) << "a blue halo";
  EXPECT_TRUE(NearBackground(At(kWidth / 2 + 470 + 150, kHeight / 2 - 240))) << "far from it";
}

TEST_F(ShellWidgetsSceneTest, TheMovingWidgetsMove) {
  Draw(5);
  const auto disk = Box(-430, -200, 260, 260);
  const auto arrow = Box(-65, -170, 300, 30);
  const auto slider = Box(120, 280, 320, 110);
  const auto showcase = Platform::Object::FindObjectOfType<::App::ShellWidgetsShowcase>();
  ASSERT_TRUE(showcase && showcase->DiskController());
  // The disk is turned by this call, while the arrow and the slide show get no push from the test
  // and must move during the 150 frames.
  showcase->DiskController()->RotateChildrens(25.0f);
  Draw(150);
  EXPECT_NE(Box(-430, -200, 260, 260), disk) << "the disk turned";
  EXPECT_NE(Box(-65, -170, 300, 30), arrow) << "the hand slid";
  EXPECT_NE(Box(120, 280, 320, 110), slider) << "the slide show went on";
}

}  // namespace
}  // namespace Velmoor::App::Testing
