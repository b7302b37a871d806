/*
 * Builds small scenes, draws them through the backend and compares pixels of the finished frame
 * with the colours that the geometry predicts. A test sets up its camera or canvas and its objects
 * first, then draws, then reads the frame through At() or CountNot(), so a change made after one
 * draw shows only after the next. Pixel positions count from the bottom left. With the camera as
 * MakeCamera() leaves it, one world unit is 100 pixels and the world's origin falls on (160, 120).
 * Probes near an edge keep a few pixels' distance from it, so that rounding at the edge does not
 * decide a test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextWorld.h"
#include "platform/ui/text/SpriteAsset.h"
#include "tests/platform/backend/BackendTest.h"

namespace Platform::Testing {
namespace {

// Pixels are compared exactly, alpha included, so these are the opaque forms of the colours. Black
// doubles as the colour of a frame that nothing was drawn on.
const Color32 kBlack(0, 0, 0, 255);
const Color32 kRed(255, 0, 0, 255);
const Color32 kBlue(0, 0, 255, 255);
const Color32 kWhite(255, 255, 255, 255);

// Adds a sprite helper to the backend fixture. The default texture is plain white, so the tint
// alone decides the colour on screen; a test that passes its own texture tints it white to see the
// texture's colours unchanged.
class FrameDrawingTest : public BackendTest {
 protected:
  // A 40 x 40 pixel sprite (0.4 units) at `position`.
  Ref<SpriteRenderer> MakeSpriteAt(Vector3 position, Color color, Ref<Texture2D> texture = {}) {
    Ref<SpriteRenderer> renderer = CreateWith<SpriteRenderer>("Sprite");
    renderer->SetSprite(MakeSprite(texture ? texture : MakeTexture(40, 40, Color::White())));
    renderer->SetColor(color);
    renderer->Transform()->SetPosition(position);
    return renderer;
  }
};

// The 40 pixel sprite is centred on (260, 170) and so spans x 240..280, y 150..190. The red probes
// lie two or three pixels inside opposite corners, the black ones four pixels outside an edge,
// which pins down both place and size.
TEST_F(FrameDrawingTest, SpriteLandsWhereTheCameraPutsIt) {
  MakeCamera();
  MakeSpriteAt({1.0f, 0.5f, 0.0f}, Color::Red());
  Draw();
  // The screen's centre (160, 120) plus 100 pixels a unit.
  EXPECT_EQ(At(260, 170), kRed);
  EXPECT_EQ(At(242, 152), kRed);
  EXPECT_EQ(At(277, 187), kRed);
  EXPECT_EQ(At(236, 170), kBlack);
  EXPECT_EQ(At(284, 170), kBlack);
  EXPECT_EQ(At(260, 146), kBlack);
  // A sprite drawn without its position would land here, at the world's origin.
  EXPECT_EQ(At(160, 120), kBlack);
}

// The expected pixel comes from the camera's own WorldToScreenPoint, so the test ties drawing and
// point mapping together: if one of them changes its projection without the other, the probe
// misses the sprite.
TEST_F(FrameDrawingTest, PerspectiveCameraDrawsWhereItMapsPointsAndSkipsWhatIsBehindIt) {
  Ref<Camera> camera = MakeCamera();
  camera->SetOrthographic(false);
  camera->SetFieldOfView(60.0f);
  camera->Transform()->SetPosition({0, 0, -3});
  MakeSpriteAt({1.0f, 0.5f, 0.0f}, Color::Red());
  MakeSpriteAt({0.0f, 0.0f, -5.0f}, Color::Blue());  // behind the camera
  Draw();
  const Vector3 centre = camera->WorldToScreenPoint({1.0f, 0.5f, 0.0f});
  EXPECT_EQ(At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kRed);
  // CountNot counts the pixels that differ from the colour, so a result equal to the whole
  // screen's area means that not one pixel is blue.
  EXPECT_EQ(CountNot(kBlue, 0, 0, kWidth, kHeight), kWidth * kHeight) << "nothing of the blue one";
}

// The region is 0.4 units square, so the skeleton covers the same pixels as a 40 pixel sprite at
// that position, x 240..280. The loader lambda returns the red page for whatever name the atlas
// asks for, so no image file is needed.
TEST_F(FrameDrawingTest, SkeletonDrawsItsAtlasPageOrTheOverrideInItsPlace) {
  MakeCamera();
  const Ref<Texture2D> page = MakeTexture(4, 4, Color::Red());
  const Ref<SkeletonDataAsset> asset =
      SkeletonDataAsset::FromJson(nlohmann::json::parse(R"({"bones": [{"name": "root"}],
        "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
        "skins": [{"name": "default", "attachments": {
          "body": {"body": {"region": "body", "width": 0.4, "height": 0.4}}}}],
        "atlas": [{"texture": "Page.png"}]})"),
                                  "Square", {}, [&page](std::string_view) { return page; });
  Ref<SkeletonAnimation> skeleton = CreateWith<SkeletonAnimation>("Square");
  skeleton->SetSkeletonDataAsset(asset);
  skeleton->Initialize(true);
  skeleton->Transform()->SetPosition({1.0f, 0.5f, 0.0f});
  Draw();
  EXPECT_EQ(At(260, 170), kRed);
  EXPECT_EQ(At(284, 170), kBlack);

  Ref<Material> replacement = Material::Create(Shader::Find("Sprites/Default"));
  replacement->SetMainTexture(MakeTexture(4, 4, Color::Blue()));
  // The override is keyed by the atlas page's own material, and removing it takes the same key.
  // The red after the removal shows that the override replaced nothing in the asset itself.
  skeleton->SetMaterialOverride(asset->AtlasMaterials()[0], replacement);
  Draw();
  EXPECT_EQ(At(260, 170), kBlue);
  skeleton->RemoveMaterialOverride(asset->AtlasMaterials()[0]);
  Draw();
  EXPECT_EQ(At(260, 170), kRed);
}

// The line runs over x 60..260, and its width of 0.2 units makes it 20 pixels thick, y 110..130.
// The probe at y 128 would miss a line of half that width, and the one at x 265 shows that the
// ends are not extended by half the width, which would reach 270.
TEST_F(FrameDrawingTest, LineDrawsAsABandOfItsWidth) {
  MakeCamera();
  Ref<LineRenderer> line = CreateWith<LineRenderer>("Line");
  const Vector3 points[] = {{-1, 0, 0}, {1, 0, 0}};
  line->SetPositionCount(2);
  line->SetPositions(points);
  line->SetStartWidth(0.2f);
  line->SetEndWidth(0.2f);
  Draw();
  EXPECT_EQ(At(160, 120), kWhite);
  EXPECT_EQ(At(70, 128), kWhite);
  EXPECT_EQ(At(160, 134), kBlack);
  EXPECT_EQ(At(160, 106), kBlack);
  EXPECT_EQ(At(265, 120), kBlack);
}

// Step() runs a whole frame first, and the target must still hold transparent black after it.
// Without that check, the red after Render() could have come from the frame and not from the call.
TEST_F(FrameDrawingTest, CameraRenderDrawsAtOnceIntoItsTarget) {
  Ref<Camera> camera = MakeCamera(Color::Blue());
  camera->SetEnabled(false);  // not drawn by the frame, only on demand
  Ref<RenderTexture> target = RenderTexture::Create(64, 48);
  camera->SetTargetTexture(target);
  MakeSpriteAt({}, Color::Red());
  Step();
  EXPECT_EQ(target->GetPixel(32, 24), Color32(0, 0, 0, 0));
  camera->Render();
  EXPECT_EQ(target->GetPixel(32, 24), kRed);
  EXPECT_EQ(target->GetPixel(2, 2), kBlue);
}

// The sprite sits exactly where the camera looks, so it must appear at the centre of the camera's
// rect, x 240, and not at the screen's centre. It spans x 220..260, which leaves x 200 to the
// camera's background.
TEST_F(FrameDrawingTest, MovedCameraAndViewportShiftTheView) {
  Ref<Camera> camera = MakeCamera(Color::Blue());
  camera->Transform()->SetPosition({-1.0f, 0.0f, -10.0f});
  camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});  // the right half, 160 x 240, same scale
  MakeSpriteAt({-1.0f, 0.0f, 0.0f}, Color::Red());
  Draw();
  EXPECT_EQ(At(240, 120), kRed);   // the right half's centre
  EXPECT_EQ(At(80, 120), kBlack);  // outside the camera's rect: the frame's own clear
  EXPECT_EQ(At(200, 120), kBlue);
}

// The draws build on one another: the first leaves blue behind, so that the later ones can show
// that neither a camera that clears depth alone nor a disabled camera lets the old picture
// through.
TEST_F(FrameDrawingTest, AFrameIsBlackWhereNoCameraFillsIt) {
  Ref<Camera> camera = MakeCamera(Color::Blue());
  Draw();
  EXPECT_EQ(At(80, 120), kBlue);  // the camera's background covers the frame
  camera->SetClearFlags(CameraClearFlags::Depth);
  Draw();
  EXPECT_EQ(At(80, 120), kBlack);  // not the last frame's blue
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetEnabled(false);
  Draw();
  EXPECT_EQ(At(80, 120), kBlack);
}

// Red spans x 140..180 and blue x 160..200, so they overlap at the centre. Red is both farther
// away and created earlier, which leaves its higher sorting order as the reason for it to win
// there.
TEST_F(FrameDrawingTest, SortingOrderDecidesWhatIsOnTop) {
  MakeCamera();
  Ref<SpriteRenderer> front = MakeSpriteAt({0, 0, 1}, Color::Red());  // farther, created first
  front->SetSortingOrder(2);
  MakeSpriteAt({0.2f, 0, 0}, Color::Blue());
  Draw();
  EXPECT_EQ(At(160, 120), kRed);
  EXPECT_EQ(At(195, 120), kBlue);
}

// The first draw matters: it puts the white pixels into use, so the second can show that SetPixel
// alone leaves the drawn texture as it was until Apply().
TEST_F(FrameDrawingTest, ChangedTexturePixelsAreUploadedAgain) {
  MakeCamera();
  Ref<Texture2D> texture = MakeTexture(40, 40, Color::White());
  MakeSpriteAt({}, Color::White(), texture);
  Draw();
  EXPECT_EQ(At(160, 120), kWhite);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) texture->SetPixel(x, y, Color::Blue());
  Draw();
  EXPECT_EQ(At(160, 120), kWhite) << "not applied yet";
  texture->Apply();
  Draw();
  EXPECT_EQ(At(160, 120), kBlue);
}

// Both sprites share one texture, and the flip is set on one renderer. The left sprite spans x
// 40..80 and the right one x 240..280, so each pair of probes falls in the middle of the two
// halves.
TEST_F(FrameDrawingTest, FlipMirrorsTheTexture) {
  MakeCamera();
  // Left half red, right half blue.
  Ref<Texture2D> texture = MakeTexture(40, 40, Color::Red());
  for (int y = 0; y < 40; ++y)
    for (int x = 20; x < 40; ++x) texture->SetPixel(x, y, Color::Blue());
  texture->Apply();
  MakeSpriteAt({-1.0f, 0.0f, 0.0f}, Color::White(), texture);
  Ref<SpriteRenderer> flipped = MakeSpriteAt({1.0f, 0.0f, 0.0f}, Color::White(), texture);
  flipped->SetFlipX(true);
  Draw();
  EXPECT_EQ(At(50, 120), kRed);
  EXPECT_EQ(At(70, 120), kBlue);
  EXPECT_EQ(At(250, 120), kBlue);
  EXPECT_EQ(At(270, 120), kRed);
}

TEST_F(FrameDrawingTest, WorldTextDrawsAnInlineSpriteTheRightWayUp) {
  MakeCamera();
  // Red on the left, blue on the right, and the top left quarter green: any mirroring or turning
  // moves the green.
  Ref<Texture2D> texture = MakeTexture(40, 40, Color::Red());
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (x >= 20) texture->SetPixel(x, y, Color::Blue());
      else if (y >= 20) texture->SetPixel(x, y, Color::Green());
  texture->Apply();
  Ref<SpriteAsset> sprites = Object::CreateAsset<SpriteAsset>();
  sprites->Add(MakeSprite(texture), "quarters");
  Ref<RichTextWorld> label = CreateWith<RichTextWorld>("Label");
  label->SetSpriteAsset(sprites);
  label->SetFontSize(10);  // one unit: 100 pixels
  label->SetAlignment(TextAlignmentOptions::Center);
  label->SetText("<sprite=0>");
  Draw();
  // The size of the inline sprite on screen depends on the text layout, so the test measures the
  // box of non-black pixels. The start values are inverted: if nothing is drawn, right - left is
  // -1 - 320 = -321 and the assertion below stops the test.
  int left = kWidth, right = -1, bottom = kHeight, top = -1;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (At(x, y) != kBlack) {
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
      }
  ASSERT_GT(right - left, 20);
  ASSERT_GT(top - bottom, 20);
  // A quarter of the box in from each side is the middle of a quadrant. For a box of x 110..209
  // the step is 99 / 4 = 24, giving probes at x 134 and 185, well away from the colour borders.
  const int quarterX = (right - left) / 4, quarterY = (top - bottom) / 4;
  EXPECT_EQ(At(left + quarterX, top - quarterY), Color32(0, 255, 0, 255)) << "top left";
  EXPECT_EQ(At(left + quarterX, bottom + quarterY), kRed) << "bottom left";
  EXPECT_EQ(At(right - quarterX, top - quarterY), kBlue) << "top right";
  EXPECT_EQ(At(right - quarterX, bottom + quarterY), kBlue) << "bottom right";
}

// The width of 200 pixels holds 6.25 tiles of 32, so the loop checks the six whole ones and leaves
// out the cut one at the right. Offsets 8 and 24 are the middles of a tile's blue and red halves;
// tile 5 starts at x 220 and is probed at 228 and 244.
TEST_F(FrameDrawingTest, TiledSpriteRepeatsItsPictureOverItsSize) {
  MakeCamera();
  // 32 pixels: red with a blue left half, repeated over 2 x 0.3 units.
  Ref<Texture2D> texture = MakeTexture(32, 32, Color::Red());
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x) texture->SetPixel(x, y, Color::Blue());
  texture->Apply();
  Ref<SpriteRenderer> floor = MakeSpriteAt({}, Color::White(), texture);
  floor->SetDrawMode(SpriteDrawMode::Tiled);
  floor->SetSize({2.0f, 0.3f});
  Draw();
  // x 60..260, tiles of 32 pixels from the left; y 105..135.
  for (int tile = 0; tile < 6; ++tile) {
    EXPECT_EQ(At(60 + 32 * tile + 8, 120), kBlue) << tile;
    EXPECT_EQ(At(60 + 32 * tile + 24, 120), kRed) << tile;
  }
  EXPECT_EQ(At(160, 138), kBlack);
  EXPECT_EQ(At(57, 120), kBlack);
}

TEST_F(FrameDrawingTest, CameraWithTargetTextureFillsItsCpuPixels) {
  Ref<Camera> camera = MakeCamera(Color::Blue());
  Ref<RenderTexture> target = RenderTexture::Create(64, 48);
  camera->SetTargetTexture(target);
  MakeSpriteAt({}, Color::Red());
  Draw();
  EXPECT_EQ(target->GetPixel(32, 24), kRed);
  EXPECT_EQ(target->GetPixel(2, 2), kBlue);
  // The screen shows nothing of it.
  EXPECT_EQ(At(160, 120), kBlack);
  Ref<Texture2D> copy = Object::CreateAsset<Texture2D>(64, 48);
  // ReadPixels names no source and takes the active target, which is set through a static call. It
  // is cleared afterwards so that the setting does not carry over into later tests.
  RenderTexture::SetActive(target);
  RenderTexture::ReadPixels(*copy, Rect(0, 0, 64, 48), 0, 0);
  RenderTexture::SetActive({});
  EXPECT_EQ(Color32(copy->GetPixel(32, 24)), kRed);
}

// Deriving from the drawing fixture brings in its sprite helper but does not run its tests again,
// as those are registered under the other fixture's name.
class DrawOnDemandTest : public FrameDrawingTest {
 protected:
  bool DrawOnDemand() const override { return true; }
};

// Two cameras see the same sprite, one on the screen and one on a texture. The texture must follow
// the colour change after a plain Step(), while the count of drawn frames stays at 0 until
// DrawFrame() is called.
TEST_F(DrawOnDemandTest, TheFrameWaitsForDrawFrameWhileTargetTexturesDrawEveryFrame) {
  MakeCamera(Color::Blue())->SetDepth(1);
  Ref<Camera> camera = MakeCamera(Color::Blue());
  Ref<RenderTexture> target = RenderTexture::Create(64, 48);
  camera->SetTargetTexture(target);
  Ref<SpriteRenderer> sprite = MakeSpriteAt({}, Color::Red());
  Step(2);
  EXPECT_EQ(Backend().FramesDrawn(), 0);
  EXPECT_EQ(target->GetPixel(32, 24), kRed);
  sprite->SetColor(Color::White());
  Step();
  EXPECT_EQ(target->GetPixel(32, 24), kWhite);  // drawn again in the render phase
  EXPECT_EQ(Backend().FramesDrawn(), 0);
  Backend().DrawFrame();
  EXPECT_EQ(Backend().FramesDrawn(), 1);
  KeepLastFrame();
  EXPECT_EQ(At(160, 120), kWhite);
  EXPECT_EQ(At(2, 2), kBlue);
}

// The mask covers x 130..190, y 90..150, and both sprites cover x 60..260, y 20..220. Red is
// nearer, so blue can show at (200, 120) only if red is cut away there. The mask's own white
// picture must not appear either.
TEST_F(FrameDrawingTest, SpriteMaskShowsSpritesOnlyInsideItsRectangle) {
  MakeCamera();
  Ref<SpriteRenderer> inside =
      MakeSpriteAt({}, Color::Red(), MakeTexture(200, 200, Color::White()));
  inside->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  Ref<SpriteRenderer> outside =
      MakeSpriteAt({0, 0, 1}, Color::Blue(), MakeTexture(200, 200, Color::White()));
  outside->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  Ref<SpriteMask> mask = CreateWith<SpriteMask>("Mask");
  mask->SetSprite(MakeSprite(MakeTexture(60, 60, Color::White())));
  Draw();
  EXPECT_EQ(At(160, 120), kRed);  // the masked sprite, in front
  EXPECT_EQ(At(185, 145), kRed);
  EXPECT_EQ(At(200, 120), kBlue);  // only the outside sprite out there
  EXPECT_EQ(At(160, 160), kBlue);
  EXPECT_EQ(At(300, 120), kBlack);
}

// The border takes 16 pixels from each side, so the white centre is stretched from 16 x 16 to 168
// x 68 and spans x 76..244, y 86..154. If the picture were scaled as a whole, the border would be
// about 67 by 33 pixels thick and (80, 90) would be blue.
TEST_F(FrameDrawingTest, SlicedImageKeepsItsBorderAndStretchesTheCentre) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<Image> image =
      MakeRect("Panel", canvas->Transform(), {200, 100})->GameObject()->AddComponent<Image>();
  image->SetSprite(
      MakeSprite(MakeTexture(48, 48, Color::White(), 16, Color::Blue()), {16, 16, 16, 16}));
  image->SetType(Image::Type::Sliced);
  Draw();
  // The image spans x 60..260, y 70..170; its border stays 16 pixels wide.
  for (auto [x, y] : {std::pair{63, 73}, {256, 166}, {63, 166}, {256, 73}, {70, 120}, {160, 75}})
    EXPECT_EQ(At(x, y), kBlue) << x << ", " << y;
  for (auto [x, y] : {std::pair{160, 120}, {80, 90}, {240, 150}})
    EXPECT_EQ(At(x, y), kWhite) << x << ", " << y;
  EXPECT_EQ(At(55, 120), kBlack);
  EXPECT_EQ(At(265, 120), kBlack);
}

// Glyph shapes and smoothed edges depend on the font, so the test counts lit pixels instead of
// naming colours. The five pixels left unchecked above and below the rect leave room for edges
// that spill over a little.
TEST_F(FrameDrawingTest, LabelDrawsInsideItsRect) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<Label> label =
      MakeRect("Label", canvas->Transform(), {240, 60})->GameObject()->AddComponent<Label>();
  label->SetText("Hello");
  label->SetFontSize(40);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetColor(Color::White());
  Draw();
  // The rect spans x 40..280, y 90..150.
  EXPECT_GT(CountNot(kBlack, 40, 90, 280, 150), 200);
  EXPECT_EQ(CountNot(kBlack, 0, 0, kWidth, 85), 0);
  EXPECT_EQ(CountNot(kBlack, 0, 155, kWidth, kHeight), 0);
}

struct MaskCase {
  const char* name;
  bool stencil;  // Mask, else RectMask2D
};

// Runs one test body for both kinds of mask, which must cut at the same rectangle.
class MaskedChildTest : public FrameDrawingTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(MaskedChildTest, ChildIsCutAtTheMask) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<RectTransform> frame = MakeRect("Frame", canvas->Transform(), {100, 80});
  // Mask takes its shape from a graphic on the same object, so it needs an Image; RectMask2D cuts
  // at the rect and needs none. The graphic is blue and hidden, so it would show up in the black
  // counts below if it were drawn outside the child.
  if (GetParam().stencil) {
    Ref<Image> shape = frame->GameObject()->AddComponent<Image>();
    shape->SetColor(Color::Blue());
    frame->GameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  } else {
    frame->GameObject()->AddComponent<RectMask2D>();
  }
  // The child spans x 30..330, y 30..230 and so reaches past the mask on all four sides. Each edge
  // found below is therefore the mask's, not the child's.
  Ref<Image> child =
      MakeRect("Child", frame, {300, 200}, {20, 10})->GameObject()->AddComponent<Image>();
  child->SetColor(Color::Red());
  Draw();
  // The mask spans x 110..210, y 80..160.
  EXPECT_EQ(At(160, 120), kRed);
  EXPECT_EQ(At(113, 83), kRed);
  EXPECT_EQ(At(206, 156), kRed);
  EXPECT_EQ(CountNot(kBlack, 0, 0, kWidth, 77), 0);
  EXPECT_EQ(CountNot(kBlack, 0, 163, kWidth, kHeight), 0);
  EXPECT_EQ(CountNot(kBlack, 0, 0, 107, kHeight), 0);
  EXPECT_EQ(CountNot(kBlack, 213, 0, kWidth, kHeight), 0);
}

// The names become part of the test names, where gtest accepts letters, digits and underscores and
// wants no duplicates.
INSTANTIATE_TEST_SUITE_P(Masks, MaskedChildTest,
                         ::testing::Values(MaskCase{"RectMask2D", false}, MaskCase{"Mask", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameDrawingTest, CanvasGroupAlphaBlendsOverWhatIsBehind) {
  Ref<Canvas> canvas = MakeCanvas();
  Ref<RectTransform> panel = MakeRect("Panel", canvas->Transform(), {40, 40});
  panel->GameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  panel->GameObject()->AddComponent<Image>()->SetColor(Color::Red());
  Draw();
  const Color32 blended = At(160, 120);
  EXPECT_NEAR(blended.r, 128, 2);
  EXPECT_EQ(blended.g, 0);
  EXPECT_EQ(At(100, 120), kBlack);
}

// Three layers of shrinking size are probed where each is on top: the image spans x 150..170, the
// sprite x 140..180, and the background fills the rest.
TEST_F(FrameDrawingTest, OverlayCanvasDrawsOverTheCamera) {
  MakeCamera(Color::Blue());
  MakeSpriteAt({}, Color::White());
  Ref<Canvas> canvas = MakeCanvas();
  Ref<Image> image =
      MakeRect("Cover", canvas->Transform(), {20, 20})->GameObject()->AddComponent<Image>();
  image->SetColor(Color::Red());
  Draw();
  EXPECT_EQ(At(160, 120), kRed);
  EXPECT_EQ(At(175, 120), kWhite);
  EXPECT_EQ(At(10, 10), kBlue);
}

}  // namespace
}  // namespace Platform::Testing
