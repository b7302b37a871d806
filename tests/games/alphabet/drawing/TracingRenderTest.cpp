// A traced stroke drawn by the GPU renderer off-screen: the ink shows only inside the letter's
// path, through the layer's stencil fill and path mask.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/gl/GlRenderer.h"
#include "platform/backend/gl/OffscreenContext.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/testing/SetField.h"
#include "tests/games/alphabet/drawing/TracingFixture.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

using Platform::Color32;
using Platform::Vector2;

// Adds an off-screen GL context and renderer to the fixture, so tests can read back the pixels of
// the traced scene.
class TracingRenderTest : public TracingTest {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  void SetUp() override {
    TracingTest::SetUp();
    std::string error;
    context_ = Platform::Gl::OffscreenContext::Create(error);
    ASSERT_TRUE(context_) << error;
    // Matches the size of the rendered frame, so that screen positions from the camera can be used
    // directly as pixel indices in At().
    Platform::Screen::SetResolution(kWidth, kHeight, false);
    camera->SetOrthographicSize(3.0f);
    camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Platform::Color::Black());
    renderer_ = std::make_unique<Platform::Gl::GlRenderer>(kWidth, kHeight);
  }
  void TearDown() override {
    // The renderer's GL objects can only be released while their context exists, so it goes first.
    renderer_.reset();
    context_.reset();
    TracingTest::TearDown();
  }

  // Steps the engine before drawing, so the image includes whatever the latest input changed.
  std::vector<Color32> DrawFrame() {
    Step();
    renderer_->BeginFrame(kWidth, kHeight);
    renderer_->DrawCamera(*camera);
    renderer_->DrawOverlay();
    renderer_->EndFrame();
    return renderer_->ReadFrame();
  }
  // The frame is stored row by row, so the index is y * kWidth + x with both cut down to whole
  // pixels. The point must lie within the camera's view.
  Color32 At(const std::vector<Color32>& frame, const Vector2& world) const {
    const Vector2 pixel = Screen(world);
    return frame[static_cast<std::size_t>(pixel.y) * kWidth + static_cast<std::size_t>(pixel.x)];
  }

  std::unique_ptr<Platform::Gl::OffscreenContext> context_;
  std::unique_ptr<Platform::Gl::GlRenderer> renderer_;
};

TEST_F(TracingRenderTest, InkShowsOnlyInsideTheLettersPath) {
  // Stamps 1.0 wide over a path mask 0.6 wide: the stamps' edges fall outside the path.
  Build({Spec({{{-3, 0}, {3, 0}}}, {}, 2.0f)});
  // A single pencil makes the picked colour certain. Build() has already written the old list, so
  // it is set again, before Start() activates the layer and picks.
  pencils = {{1, 0, 0, 1}};
  Platform::Testing::SetField(informer, "_pencilColors", pencils);
  Platform::Testing::SetField(Layer(0), "_width", 1.0f);
  // Together with the width of 1.0 this gives the mask its 0.6: 0.5 * 1.0 + 0.1.
  Platform::Testing::SetField(Layer(0), "_areaOutlineWidth", 0.1f);
  auto outline = Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
  outline->SetColor(Platform::Color{0, 0, 1, 1});
  contourTemplate->SetSharedMaterial(outline);
  Start();
  // Stops one unit short of each end of the path. A stamp reaches at most about 0.71 from its
  // centre, its half diagonal, so x = 2.8 stays free of ink.
  Drag({{-2, 0}, {2, 0}});
  StepSeconds(1.1f);  // the outline has faded in
  ASSERT_EQ(Layer(0)->Lines().size(), 1u);
  const auto frame = DrawFrame();
  ASSERT_FALSE(frame.empty());
  const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
  // Measured from the centre line, the mask ends at 0.3, the outline at 0.5, and a stamp at 0.5,
  // or up to 0.71 when turned. So 0.1 shows ink, 0.42 shows the outline and 0.6 shows the
  // background.
  EXPECT_EQ(At(frame, {0, 0}), red) << "on the path";
  EXPECT_EQ(At(frame, {-1.5f, 0.1f}), red) << "on the path, off its centre line";
  // The outline (1 wide) is wider than the path mask (0.6): ink stops where the mask ends.
  EXPECT_EQ(At(frame, {0, 0.42f}), blue) << "under a stamp, on the outline, outside the path";
  EXPECT_EQ(At(frame, {0, -0.42f}), blue) << "under a stamp, on the outline, outside the path";
  EXPECT_EQ(At(frame, {0.1f, 0.6f}), black) << "under a turned stamp, outside the outline";
  EXPECT_EQ(At(frame, {2.8f, 0}), blue) << "on the path, not traced";
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
