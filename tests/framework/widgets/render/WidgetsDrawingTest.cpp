// Widgets drawn off-screen by the desktop backend (SDL's software renderer) and read back: the
// drawing canvas before and after a fill, and a sliced and a radially filled image.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/reflection/Registry.h"
#include "framework/FrameworkTypes.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/widgets/painting/FillPainter.h"
#include "framework/widgets/ui/SliceableImage.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/backend/sdl/Backend.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/PointerEventData.h"

namespace Quarn::WidgetsTests {
namespace {

using Platform::Color;
using Platform::Color32;
using Platform::Ref;
using Platform::Vector3;

const Color32 kWhite(255, 255, 255, 255);
const Color32 kBlack(0, 0, 0, 255);
const Color32 kRed(255, 0, 0, 255);
const Color32 kBlue(0, 0, 255, 255);

// Renders real frames into memory and compares single pixels. Draw steps the engine and copies the
// frame, At reads from that copy, so a change to the scene is visible to At only after another
// Draw.
class WidgetsDrawingTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;

  static void SetUpTestSuite() { RegisterFrameworkTypes(Base::Reflection::Registry::Global()); }
  void SetUp() override {
    EngineTest::SetUp();
    Platform::Sdl::BackendOptions options;
    options.offscreen = true;
    options.width = kWidth;
    options.height = kHeight;
    // Created once the engine is up and released before it is torn down, so the backend never
    // outlives what it draws.
    backend_ = std::make_unique<Platform::Sdl::Backend>(options);
  }
  void TearDown() override {
    backend_.reset();
    EngineTest::TearDown();
  }
  void Draw() {
    Step();
    frame_ = backend_->ReadFrame();
    // A failed ASSERT leaves only this function, not the test that called it. The expected size is
    // 320 × 240 = 76800 pixels.
    ASSERT_EQ(frame_.size(), static_cast<std::size_t>(kWidth * kHeight));
  }
  // From the bottom-left, as the engine counts.
  Color32 At(int x, int y) const {
    // The frame is stored row by row from the bottom, so (142, 120) is at 120 × 320 + 142 = 38542.
    // Draw must have filled it, and x and y must lie within the 320 × 240 screen.
    return frame_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
  }
  // One world unit a screen pixel, the origin at the screen's centre.
  Ref<Platform::Camera> MakeCamera() {
    Ref<Platform::Camera> camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    // The orthographic size is half the visible height: 120 units up and 120 down fill the 240
    // pixels.
    camera->SetOrthographicSize(kHeight / 2.0f);
    camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    // A white background lets clear pixels be told apart from black lines and red paint.
    camera->SetBackgroundColor(Color::White());
    camera->Transform()->SetPosition({0, 0, -10});
    return camera;
  }
  static Ref<Platform::Sprite> SpriteOver(const Ref<Platform::Texture2D>& texture, float ppu,
                                          Platform::Vector4 border = {}) {
    return Platform::Sprite::Create(texture,
                                    Platform::Rect(0, 0, static_cast<float>(texture->Width()),
                                                   static_cast<float>(texture->Height())),
                                    {0.5f, 0.5f}, ppu, 0, Platform::SpriteMeshType::FullRect,
                                    border);
  }

  std::unique_ptr<Platform::Sdl::Backend> backend_;
  std::vector<Color32> frame_;
};

// 100 × 60 lines: a box with walls at x 24 and 40, y 22 and 38.
Ref<Platform::Texture2D> BoxDrawing() {
  Ref<Platform::Texture2D> texture = Platform::Object::CreateAsset<Platform::Texture2D>(100, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) {
      // The first four tests bound the box and the last group keeps only its outline, so the
      // inside, x 25..39 and y 23..37, stays clear.
      const bool wall =
          x >= 24 && x <= 40 && y >= 22 && y <= 38 && (x == 24 || x == 40 || y == 22 || y == 38);
      texture->SetPixel(x, y, wall ? Color::Black() : Color(0, 0, 0, 0));
    }
  texture->Apply();
  return texture;
}

TEST_F(WidgetsDrawingTest, TheCanvasShowsTheFillUnderTheLines) {
  Ref<Platform::Camera> camera = MakeCamera();
  Ref<Platform::SpriteRenderer> borders = CreateWith<Platform::SpriteRenderer>("Borders");
  borders->SetSprite(SpriteOver(BoxDrawing(), 1.0f));
  Ref<Components::Events::PointerEventProxyComponent> area =
      CreateWith<Components::Events::PointerEventProxyComponent>("TouchArea");
  // A local object, so it is destroyed at the end of the test, before TearDown releases the
  // backend and the engine.
  Velmoor::Wordvale::Drawing::FillPainter painter(borders, area, nullptr, {}, camera);
  Velmoor::Wordvale::Drawing::DrawingPencil pencil;
  pencil.Color = Color::Red();
  painter.SetPencil(pencil);

  // Texture pixel (x, y) is screen pixel (110 + x, 90 + y).
  Draw();
  // The 100 × 60 picture is centred on the screen, so its corner is at ((320 - 100) / 2, (240 -
  // 60) / 2) = (110, 90). An unpainted pixel has a colour of its own but zero alpha, so the
  // camera's white shows through.
  EXPECT_EQ(At(110 + 32, 90 + 30), kWhite) << "unpainted: the layer is clear";
  EXPECT_EQ(At(110 + 24, 90 + 30), kBlack) << "the line";
  EXPECT_EQ(At(110 + 60, 90 + 30), kWhite);

  // The centre of pixel (32, 30) in world units, (-17.5, 0.5), which the camera maps to screen
  // (142.5, 120.5).
  const Vector3 screen = camera->WorldToScreenPoint({32 - 50 + 0.5f, 30 - 30 + 0.5f, 0});
  Platform::PointerEventData tap({});
  tap.SetPosition({screen.x, screen.y});
  area->OnPointerDown(tap);
  // Longer than the half second the fill takes to appear; a frame read earlier would show a mixed
  // colour.
  StepSeconds(0.6f);  // the fade-in
  Draw();
  EXPECT_EQ(At(110 + 32, 90 + 30), kRed);
  // One pixel in from the corner of the inside, which starts at (25, 23), so the fill has to reach
  // the whole zone and not just the surroundings of the tap.
  EXPECT_EQ(At(110 + 26, 90 + 24), kRed) << "the whole inside";
  EXPECT_EQ(At(110 + 24, 90 + 30), kBlack) << "the lines drawn over the fill";
  EXPECT_EQ(At(110 + 60, 90 + 30), kWhite) << "outside untouched";
  painter.Dispose();
}

// A 30 × 30 sprite: a 10-pixel red border round a blue centre.
Ref<Platform::Texture2D> Framed() {
  Ref<Platform::Texture2D> texture = Platform::Object::CreateAsset<Platform::Texture2D>(30, 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      // The outer ten pixels on each side are red, which leaves a blue square at 10..19. The two
      // colours meet exactly where the sprite's borders of 10 are set.
      const bool edge = x < 10 || y < 10 || x >= 20 || y >= 20;
      texture->SetPixel(x, y, edge ? Color::Red() : Color::Blue());
    }
  texture->Apply();
  return texture;
}

TEST_F(WidgetsDrawingTest, ASlicedImageKeepsItsBordersAndStretchesItsCentre) {
  // The canvas is used without a camera, and one of its units covers one screen pixel.
  Ref<Platform::Canvas> canvas = CreateObject("Canvas", {}, true)->AddComponent<Platform::Canvas>();
  Ref<Platform::RectTransform> rect =
      CreateObject("Image", canvas->Transform(), true)->Transform().As<Platform::RectTransform>();
  rect->SetSizeDelta({200, 100});
  Ref<Engine::UI::SliceableImage> image =
      rect->GameObject()->AddComponent<Engine::UI::SliceableImage>();
  // The borders stay 10 wide while the blue middle grows from 10 × 10 to 180 × 80, covering x
  // 70..250 and y 80..160. If the sprite were simply stretched, the right border would be about 67
  // wide and x 240 would be red.
  image->SetSprite(SpriteOver(Framed(), 100.0f, {10, 10, 10, 10}));
  image->SetType(Engine::UI::SliceableImage::Type::Sliced);
  Draw();
  // The rect spans x 60..260 and y 70..170 on the screen.
  EXPECT_EQ(At(160, 120), kBlue) << "the centre, stretched";
  EXPECT_EQ(At(240, 120), kBlue) << "stretched to 10 pixels of the edge";
  EXPECT_EQ(At(255, 120), kRed) << "the right border, 10 wide";
  EXPECT_EQ(At(65, 75), kRed) << "a corner";
  EXPECT_EQ(At(160, 165), kRed) << "the top border";
  EXPECT_EQ(At(55, 120), Color32(0, 0, 0, 255)) << "outside the rect: the clear screen";
}

TEST_F(WidgetsDrawingTest, ARadialFillOfHalfFromTheBottomShowsTheLeftHalf) {
  Ref<Platform::Canvas> canvas = CreateObject("Canvas", {}, true)->AddComponent<Platform::Canvas>();
  Ref<Platform::RectTransform> rect =
      CreateObject("Image", canvas->Transform(), true)->Transform().As<Platform::RectTransform>();
  rect->SetSizeDelta({100, 100});
  Ref<Engine::UI::SliceableImage> image =
      rect->GameObject()->AddComponent<Engine::UI::SliceableImage>();
  Ref<Platform::Texture2D> white = Platform::Object::CreateAsset<Platform::Texture2D>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) white->SetPixel(x, y, Color::White());
  white->Apply();
  image->SetSprite(SpriteOver(white, 100.0f));
  image->SetType(Engine::UI::SliceableImage::Type::Filled);
  image->SetFillMethod(Engine::UI::SliceableImage::FillMethod::Radial360);
  // From the bottom the fill turns clockwise: half a turn passes the left side and stops at the
  // top. The start and the direction are left at their defaults, so this test depends on them.
  image->SetFillAmount(0.5f);
  Draw();
  // The rect spans x 110..210, y 70..170.
  EXPECT_EQ(At(130, 90), kWhite);
  EXPECT_EQ(At(130, 150), kWhite);
  EXPECT_EQ(At(190, 90), kBlack) << "the right half is cut away";
  EXPECT_EQ(At(190, 150), kBlack);
}

}  // namespace
}  // namespace Quarn::WidgetsTests
