/*
 * Checks the two halves of the glow effect: a camera component that renders into a pre-pass
 * texture and makes a blurred copy of it, and an object component that writes a glow colour into
 * its renderer's materials. The camera component makes its textures when enabled and drops them
 * when disabled; they are reached through static accessors and global shader textures.
 */
#include <gtest/gtest.h>

#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/widgets/glow/GlowObject.h"
#include "shell/app/widgets/glow/GlowPrePass.h"
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

namespace Velmoor::App::Testing {
namespace {

using Platform::Color;
using Platform::RenderTexture;

// A small screen keeps the CPU blits of the headless drawing quick.
class GlowTest : public SharedWidgetsTest {
 protected:
  void SetUp() override {
    SharedWidgetsTest::SetUp();
    Platform::Screen::SetResolution(320, 180, false);
  }
  Ref<GlowPrePass> MakeGlowCamera() {
    const auto camera = CreateWith<Platform::Camera>("GlowCamera");
    camera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Clear());
    return camera->GameObject()->AddComponent<GlowPrePass>();
  }
};

TEST_F(GlowTest, TheGlowCameraDrawsGlowablesIntoThePrePassAndPublishesBothTextures) {
  // Set before the camera is made, because the textures take the screen's size when the component
  // is enabled. The odd numbers show the rounding: 1281 / 2 gives 640 and 721 / 2 gives 360.
  Platform::Screen::SetResolution(1281, 721, false);
  const auto glow = MakeGlowCamera();
  const auto prePass = GlowPrePass::PrePass();
  const auto blurred = GlowPrePass::Blurred();
  ASSERT_TRUE(prePass && blurred);
  EXPECT_EQ(prePass->Width(), 1281);
  EXPECT_EQ(prePass->Height(), 721);
  EXPECT_EQ(prePass->Depth(), 24);
  EXPECT_EQ(blurred->Width(), 640);
  EXPECT_EQ(blurred->Height(), 360);
  EXPECT_EQ(blurred->Depth(), 0);

  const auto camera = glow->GetComponent<Platform::Camera>();
  EXPECT_EQ(camera->TargetTexture(), prePass);
  EXPECT_EQ(camera->ReplacementShader()->Name(), "Hidden/GlowReplace");
  EXPECT_EQ(camera->ReplacementTag(), "Glowable");
  EXPECT_EQ(Platform::Shader::GetGlobalTexture("_GlowPrePassTex"), prePass);
  EXPECT_EQ(Platform::Shader::GetGlobalTexture("_GlowBlurredTex"), blurred);
  const Platform::Vector4 size = glow->BlurMaterial()->GetVector("_BlurSize");
  // The blur offset is 1.5 texels of the half-size texture, not of the pre-pass.
  EXPECT_FLOAT_EQ(size.x, 1.5f / 640.0f);
  EXPECT_FLOAT_EQ(size.y, 1.5f / 360.0f);
}

TEST_F(GlowTest, DisablingReleasesTheTexturesAndEnablingMakesNewOnes) {
  const auto glow = MakeGlowCamera();
  const Ref<RenderTexture> prePass = GlowPrePass::PrePass();
  const Ref<RenderTexture> blurred = GlowPrePass::Blurred();
  // The accessor and the camera's target are cleared at once, but the textures are destroyed at
  // the end of the frame, hence the step before the kept references are tested.
  glow->SetEnabled(false);
  EXPECT_FALSE(GlowPrePass::PrePass());
  EXPECT_FALSE(glow->GetComponent<Platform::Camera>()->TargetTexture());
  Step();
  EXPECT_FALSE(prePass) << "released";
  EXPECT_FALSE(blurred);
  glow->SetEnabled(true);
  EXPECT_TRUE(GlowPrePass::PrePass());
  EXPECT_NE(GlowPrePass::PrePass(), prePass);
  EXPECT_EQ(GlowPrePass::PrePass()->Width(), 320);
}

TEST_F(GlowTest, AfterDrawingThePictureIsCopiedOnAndDownSampledIntoTheBlurredTexture) {
  const auto glow = MakeGlowCamera();
  const auto camera = glow->GetComponent<Platform::Camera>();
  // A plain background needs no glowing object: blurring and down-sampling leave one colour
  // unchanged, so both textures must hold it. Pixel (100, 50) corresponds to (50, 25) at half
  // size.
  camera->SetBackgroundColor(Color::Blue());
  camera->Render();
  EXPECT_EQ(GlowPrePass::PrePass()->GetPixel(100, 50), Platform::Color32(0, 0, 255, 255));
  EXPECT_EQ(GlowPrePass::Blurred()->GetPixel(50, 25), Platform::Color32(0, 0, 255, 255));
}

TEST_F(GlowTest, GlowObjectsWriteOpaqueBlueIntoTheirMaterialsEveryFrame) {
  const auto renderer = CreateWith<Platform::SpriteRenderer>("Glowing");
  const auto glow = renderer->GameObject()->AddComponent<GlowObject>();
  glow->GlowColor = Color::Red();
  // Switching the object off and on makes the component take up GlowColor as its target again.
  glow->GameObject()->SetActive(false);
  glow->GameObject()->SetActive(true);
  EXPECT_EQ(glow->CurrentColor(), Color::Black());
  EXPECT_EQ(glow->TargetColor(), Color::Red());
  Step();
  ASSERT_EQ(glow->Materials().size(), 1u);
  EXPECT_EQ(glow->Materials()[0], renderer->Material()) << "the renderer's own copy";
  // Blue is written whatever GlowColor says. A red target is therefore never reached and stays,
  // while the blue one set below is reached in the first frame and flips to black.
  EXPECT_EQ(glow->Materials()[0]->GetColor("_GlowColor"), Color::Blue());
  EXPECT_EQ(glow->TargetColor(), Color::Red());

  glow->GlowColor = Color::Blue();
  glow->GameObject()->SetActive(false);
  glow->GameObject()->SetActive(true);
  Step();
  EXPECT_EQ(glow->TargetColor(), Color::Black()) << "reached, the target flips to black";
  Step();
  EXPECT_EQ(glow->TargetColor(), Color::Black());
  EXPECT_EQ(glow->CurrentColor(), Color::Blue());
}

}  // namespace
}  // namespace Velmoor::App::Testing
