/*
 * Checks render textures as camera targets, as sources for later draws and as both ends of a blit,
 * then the wrap and filter modes of sampled textures. Layer kHidden splits a scene in two: the
 * texture's camera sees that layer alone and the main camera sees the rest, so an object reaches
 * the screen only through the texture. The glow test joins these parts into one chain, from a
 * replacement-shader pass through blur blits to a composite in the main view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "tests/platform/backend/gl/GlTest.h"

namespace Platform::Testing {
namespace {

constexpr int kHidden = 8;  // the layer only the texture's camera sees

class GlRenderTextureTest : public GlTest {
 protected:
  // A camera drawing layer kHidden into `target`, before the main camera.
  Ref<Camera> MakeTextureCamera(const Ref<RenderTexture>& target, Color background) {
    Ref<Camera> camera = MakeCamera(background);
    camera->SetTargetTexture(target);
    // One bit per layer: 1 << 8 selects layer 8 alone, and the main camera's mask is its exact
    // complement.
    camera->SetCullingMask(1 << kHidden);
    return camera;
  }

  Ref<Camera> MakeMainCamera(Color background = Color::Black()) {
    Ref<Camera> camera = MakeCamera(background);
    camera->SetCullingMask(~(1 << kHidden));
    return camera;
  }

  Ref<Material> Textured(const Ref<Texture>& texture) {
    Ref<Material> material = MakeMaterial("Unlit/Texture");
    material->SetMainTexture(texture);
    return material;
  }
};

TEST_F(GlRenderTextureTest, CameraTargetIsSampledByALaterDraw) {
  // 64 x 48 has the shape of the 320 x 240 screen at a fifth of its size, so the 100 pixel sprite
  // fills x 22..42 and y 14..34 of the texture.
  Ref<RenderTexture> target = RenderTexture::Create(64, 48);
  MakeTextureCamera(target, Color::Blue());
  MakeSpriteAt({}, Color::Red(), 100)->GameObject()->SetLayer(kHidden);
  MakeMainCamera();
  // The texture's 64 x 48 pixels over 1.6 x 1.2 units.
  MakeQuad({}, {1.6f, 1.2f}, Textured(target));
  Draw();
  EXPECT_EQ(target->GetPixel(32, 24), kRed);
  EXPECT_EQ(target->GetPixel(2, 2), kBlue);
  EXPECT_EQ(At(160, 120), kRed);
  // The quad covers x 80..240 and y 60..180, so this pixel shows texel (2, 2), the one read
  // directly above.
  EXPECT_EQ(At(85, 65), kBlue) << "the texture's corner";
  EXPECT_EQ(At(60, 120), kBlack) << "beside the quad";
}

TEST_F(GlRenderTextureTest, PixelsChangedOnTheCpuReachTheNextDraw) {
  Ref<RenderTexture> target = RenderTexture::Create(16, 16);
  Ref<Camera> camera = MakeTextureCamera(target, Color::Blue());
  MakeMainCamera();
  MakeQuad({}, {1.6f, 1.2f}, Textured(target));
  Draw();
  EXPECT_EQ(At(160, 120), kBlue);
  // Left on, the camera would clear the target back to blue before the quad samples it.
  camera->SetEnabled(false);
  target->Fill(Color::Green());
  Draw();
  EXPECT_EQ(At(160, 120), kGreen);
}

TEST_F(GlRenderTextureTest, GlowPassDrawsTaggedObjectsBlursThemAndTheSceneAddsTheHalo) {
  // The replacement pass below picks objects by the "Glowable" tag, which this shader carries.
  Shader::Define({"Test/Glowing",
                  {{"_MainTex", ShaderPropertyType::Texture, {}},
                   {"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}},
                   {"_GlowColor", ShaderPropertyType::Color, {}}},
                  3000,
                  ShaderBlend::Alpha},
                 {{"Glowable", "True"}});
  Ref<RenderTexture> prePass = RenderTexture::Create(kWidth, kHeight, 24);
  Ref<RenderTexture> blurred = RenderTexture::Create(kWidth / 2, kHeight / 2);
  Ref<Camera> glowCamera = MakeCamera(Color(0, 0, 0, 0));
  glowCamera->SetTargetTexture(prePass);
  glowCamera->SetReplacementShader(Shader::Find("Hidden/GlowReplace"), "Glowable");
  Ref<Material> blur = MakeMaterial("Hidden/Blur");
  blur->SetVector("_BlurSize", {1.5f / blurred->Width(), 1.5f / blurred->Height(), 0, 0});
  // The callback runs after each camera, so it leaves at once for the main one. It captures the
  // locals by reference; declared after them, the subscription is destroyed first.
  Base::Subscription afterGlow = Camera::OnPostRender().Subscribe([&](Camera& camera) {
    if (&camera != glowCamera.Get()) return;
    RenderTexture::SetActive(blurred);
    GL::Clear(false, true, Color(0, 0, 0, 0));
    // The clear acts on the active texture, so the target is set just for it and then released
    // again.
    RenderTexture::SetActive({});
    Graphics::Blit(prePass, blurred);
    // Each round blurs along x into the temporary and along y back, so the result always ends in
    // `blurred`. The temporary is handed back every round.
    for (int i = 0; i < 4; ++i) {
      Ref<RenderTexture> temporary =
          RenderTexture::GetTemporary(blurred->Width(), blurred->Height());
      Graphics::Blit(blurred, temporary, blur, 0);
      Graphics::Blit(temporary, blurred, blur, 1);
      RenderTexture::ReleaseTemporary(temporary);
    }
  });
  // Set globally, the textures reach the composite material by name, without being set on it.
  Shader::SetGlobalTexture("_GlowPrePassTex", prePass);
  Shader::SetGlobalTexture("_GlowBlurredTex", blurred);

  Ref<Material> glowing = MakeMaterial("Test/Glowing");
  glowing->SetColor("_GlowColor", Color::Blue());
  MakeSpriteAt({-0.8f, 0, 0}, Color::White())->SetSharedMaterial(glowing);  // x 60..100
  MakeSpriteAt({0.8f, 0, 0}, Color::White());                               // x 220..260
  Ref<Camera> main = MakeCamera();
  // The higher depth draws this camera after the glow camera, so both textures are filled when the
  // composite quad samples them.
  main->SetDepth(1);
  MakeScreenQuad(MakeMaterial("Hidden/GlowComposite"));
  Draw();

  EXPECT_EQ(prePass->GetPixel(80, 120), kBlue) << "the tagged sprite in its glow colour";
  EXPECT_EQ(prePass->GetPixel(240, 120), Color32(0, 0, 0, 0)) << "nothing of the other one";
  EXPECT_EQ(At(80, 120), Color32(255, 255, 255, 255)) << "the sprite itself";
  // 4 pixels beyond the tagged sprite's edge at x 100. The sample at x 264 lies equally far beyond
  // the other sprite's edge at 260, which makes the two comparable.
  const Color32 halo = At(104, 120);
  EXPECT_GT(halo.b, 25) << "a blue halo just outside it";
  EXPECT_LT(halo.r, 5);
  EXPECT_EQ(At(264, 120), kBlack) << "no halo around the untagged sprite";
  EXPECT_EQ(At(160, 120), kBlack) << "nor far away";
}

TEST_F(GlRenderTextureTest, BlitRunsTheMaterialsPassOnTheGpu) {
  // A white column at x 16 of 32, blurred along x only (pass 0) or along y only (pass 1).
  Ref<Texture2D> column = MakeTexture(32, 8, Color(0, 0, 0, 1));
  for (int y = 0; y < 8; ++y) column->SetPixel(16, y, Color::White());
  column->Apply();
  Ref<Material> blur = MakeMaterial("Hidden/Blur");
  // One texel of the 32 x 8 column in each direction.
  blur->SetVector("_BlurSize", {1.0f / 32, 1.0f / 8, 0, 0});
  Ref<RenderTexture> along = RenderTexture::Create(32, 8);
  Ref<RenderTexture> across = RenderTexture::Create(32, 8);
  Graphics::Blit(column, along, blur, 0);
  Graphics::Blit(column, across, blur, 1);
  // The weights fall off evenly to both sides and add up to about one: 58 + 2 * (50 + 31 + 14 + 4)
  // = 256, so the blur spreads the white without losing any.
  const std::vector<std::pair<int, int>> weights = {{16, 58}, {17, 50}, {18, 31}, {19, 14},
                                                    {20, 4},  {21, 0},  {15, 50}};
  for (auto [x, expected] : weights) EXPECT_NEAR(along->GetPixel(x, 4).r, expected, 2) << x;
  EXPECT_EQ(across->GetPixel(16, 4).r, 255) << "a column blurred along itself stays";
  // Neighbours along y are equal, so pass 1 must leave the column sharp and its neighbour black.
  EXPECT_EQ(across->GetPixel(17, 4).r, 0);
}

struct WrapCase {
  const char* name;
  TextureWrapMode mode;
  Color32 quarters[4];  // across a quad showing the texture twice
};

class WrapModeTest : public GlRenderTextureTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapModeTest, TextureRepeatedOverAQuad) {
  // Two texels, red then blue, shown twice across 200 pixels (x 60..260).
  Ref<Texture2D> texture = MakeTexture(2, 1, Color::Red());
  texture->SetPixel(1, 0, Color::Blue());
  texture->Apply();
  // Point sampling keeps each texel one flat colour, so the samples can be compared exactly.
  texture->SetFilterMode(FilterMode::Point);
  texture->SetWrapMode(GetParam().mode);
  MakeMainCamera();
  Ref<Material> material = Textured(texture);
  // The texture coordinate now runs 0..2 across the quad, and its second half falls outside the
  // texture, where the wrap mode decides: Clamp holds the last texel, blue, and Mirror runs back
  // from blue to red.
  material->SetMainTextureScale({2, 1});
  MakeQuad({}, {2.0f, 0.5f}, material);
  Draw();
  // Samples the middle of each 50 pixel quarter: x 85, 135, 185 and 235.
  for (int q = 0; q < 4; ++q) EXPECT_EQ(At(60 + 25 + 50 * q, 120), GetParam().quarters[q]) << q;
}

// The names become part of the test names, so each must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Modes, WrapModeTest,
    ::testing::Values(WrapCase{"Repeat", TextureWrapMode::Repeat, {kRed, kBlue, kRed, kBlue}},
                      WrapCase{"Clamp", TextureWrapMode::Clamp, {kRed, kBlue, kBlue, kBlue}},
                      WrapCase{"Mirror", TextureWrapMode::Mirror, {kRed, kBlue, kBlue, kRed}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlRenderTextureTest, PointFilterKeepsTexelsAndBilinearBlendsThem) {
  Ref<Texture2D> texture = MakeTexture(2, 1, Color::Red());
  texture->SetPixel(1, 0, Color::Blue());
  texture->Apply();
  texture->SetWrapMode(TextureWrapMode::Clamp);
  MakeMainCamera();
  // Each texel covers 100 pixels, so the colours meet at x 160 and the texel centres lie at x 110
  // and 210.
  MakeQuad({}, {2.0f, 0.5f}, Textured(texture));  // x 60..260
  texture->SetFilterMode(FilterMode::Point);
  Draw();
  EXPECT_EQ(At(155, 120), kRed);
  EXPECT_EQ(At(165, 120), kBlue);
  texture->SetFilterMode(FilterMode::Bilinear);
  Draw();
  // Midway between the two texel centres, so each colour gives half of its 255.
  EXPECT_PRED3(Near, At(160, 120), Color32(128, 0, 128, 255), 4);
  // Left of the first texel's centre the filter reaches past the texture; clamping gives it red
  // again, where repeating would mix in blue.
  EXPECT_EQ(At(70, 120), kRed) << "clamped at the edge";
}

}  // namespace
}  // namespace Platform::Testing
