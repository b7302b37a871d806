/*
 * Draws small scenes through the GL backend and reads pixels back to check what each shader,
 * material value, property block and global texture does to the picture. A test finds or defines a
 * shader, wraps it in a material, puts that on a sprite or quad, calls Draw and samples with At.
 * The screen's centre is (160, 120), a unit is 100 pixels and y grows upwards, so a sprite at x =
 * -0.5 is centred on pixel 110. Sorting orders set the drawing order, which the stencil tests
 * depend on. Log counts show whether a shader fell back to the default program.
 */
#include <gtest/gtest.h>

#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/RenderTexture.h"
#include "tests/platform/backend/gl/GlTest.h"

namespace Platform::Testing {
namespace {

using GlShaderTest = GlTest;

// One blend value and the colour it should give; the name becomes the test's suffix, so it may
// hold only letters, digits and underscores.
struct SilhouetteCase {
  const char* name;
  float lerp;
  Color32 expected;
};

class SilhouetteLerpTest : public GlShaderTest,
                           public ::testing::WithParamInterface<SilhouetteCase> {};

TEST_P(SilhouetteLerpTest, MaterialValueBlendsTheSilhouetteIntoThePicture) {
  MakeCamera();
  Ref<Material> material = MakeMaterial("Sprites/Silhouette");
  material->SetFloat("_SilhouetteLerp", GetParam().lerp);
  material->SetColor("_SilhouetteColor", Color::Blue());
  MakeSpriteAt({}, Color::White(), 40, MakeTexture(40, 40, Color::Red()))
      ->SetSharedMaterial(material);
  Draw();
  // The tolerance is passed explicitly because a default argument is lost when a function is
  // handed over as a predicate. Halfway, red and blue each give 0.5 x 255, about 128.
  EXPECT_PRED3(Near, At(160, 120), GetParam().expected, 3);
}

INSTANTIATE_TEST_SUITE_P(Lerps, SilhouetteLerpTest,
                         ::testing::Values(SilhouetteCase{"Silhouette", 0.0f, kBlue},
                                           SilhouetteCase{"Picture", 1.0f, kRed},
                                           SilhouetteCase{"Halfway", 0.5f,
                                                          Color32(128, 0, 128, 255)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlShaderTest, PropertyBlockOverridesTheMaterialPerRenderer) {
  MakeCamera();
  Ref<Material> shared = MakeMaterial("Sprites/Silhouette");
  // A blend of 1 shows the red picture, so the left sprite stays red as long as the block's values
  // do not leak into the shared material.
  shared->SetFloat("_SilhouetteLerp", 1.0f);
  Ref<Texture2D> red = MakeTexture(40, 40, Color::Red());
  MakeSpriteAt({-0.5f, 0, 0}, Color::White(), 40, red)->SetSharedMaterial(shared);
  Ref<SpriteRenderer> blocked = MakeSpriteAt({0.5f, 0, 0}, Color::White(), 40, red);
  blocked->SetSharedMaterial(shared);
  MaterialPropertyBlock block;
  block.SetFloat("_SilhouetteLerp", 0.0f);
  block.SetColor("_SilhouetteColor", Color::Blue());
  blocked->SetPropertyBlock(block);
  Draw();
  EXPECT_EQ(At(110, 120), kRed);
  EXPECT_EQ(At(210, 120), kBlue);
}

TEST_F(GlShaderTest, MaskedSpritesDrawWhereTheStencilHoldsTheirReference) {
  // The wipe: the old picture at reference 0, the new one at 1, and a mask writing 1 below the
  // line (the lower half).
  MakeCamera();
  Ref<Material> fill = MakeMaterial("Stencil/Fill");
  fill->SetInt("_StencilMask", 1);
  // The mask is 120 pixels high and centred on y = 60, so it spans y 0..120. Order -1 puts its
  // stencil value in place before either picture is tested against it.
  Ref<SpriteRenderer> mask = MakeSpriteWith(fill, -1, {0, -0.6f, 0}, Color::White(), 120);
  Ref<Material> old = MakeMaterial("Sprites/Masked");
  old->SetFloat("_Stencil", 0);
  MakeSpriteWith(old, 0, {}, Color::Blue(), 200);
  Ref<Material> fresh = MakeMaterial("Sprites/Masked");
  fresh->SetFloat("_Stencil", 1);
  MakeSpriteWith(fresh, 1, {}, Color::Red(), 200);
  Draw();
  EXPECT_EQ(At(160, 100), kRed) << "under the line";
  EXPECT_EQ(At(160, 140), kBlue) << "above it";
  EXPECT_EQ(CountNot(kBlack, 0, 0, 60, kHeight), 0) << "the mask draws no colour";
  // The wipe's end: the new picture at reference 0 shows everywhere once the mask is gone.
  mask->SetEnabled(false);
  // Both pictures now match reference 0, and the new one covers the old because it has the higher
  // order.
  fresh->SetFloat("_Stencil", 0);
  Draw();
  EXPECT_EQ(At(160, 140), kRed);
}

TEST_F(GlShaderTest, StencilFillAndStrokeKeepInkInsideThePath) {
  // The drawing area gets 255, a path across it 0 again, and ink (0) shows only on the path.
  MakeCamera();
  MakeSpriteWith(MakeMaterial("Stencil/Fill"), 1001, {}, Color::White(), 200);
  Ref<Material> pathMask = MakeMaterial("Stencil/Fill");
  pathMask->SetInt("_StencilMask", 0);
  // The size of 0 is unused, since a texture is given. The path is 40 pixels wide, so it spans x
  // 140..180.
  MakeSpriteWith(pathMask, 1002, {}, Color::White(), 0, MakeTexture(40, 200, Color::White()));
  Ref<Material> ink = MakeMaterial("Stencil/Stroke");
  ink->SetColor(Color::Red());
  // The ink spans x 80..240, well beyond the path, so at x = 120 only the stencil holds it back.
  // Its order must stay above both fills, or it would be tested before the path is cut.
  MakeSpriteWith(ink, 1003, {}, Color::White(), 160);
  Draw();
  EXPECT_EQ(At(160, 120), kRed) << "on the path";
  EXPECT_EQ(At(120, 120), kBlack) << "beside it, in the drawing area";
}

TEST_F(GlShaderTest, CutoutDropsWhatIsBelowItsCutoffAndDrawsTheRestOpaque) {
  MakeCamera(Color::Blue());
  // Left half alpha 0.3, right half alpha 0.7.
  Ref<Texture2D> picture = MakeTexture(40, 40, Color(1, 0, 0, 0.7f));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 20; ++x) picture->SetPixel(x, y, Color(1, 0, 0, 0.3f));
  picture->Apply();
  Ref<Material> cutout = MakeMaterial("Unlit/Transparent Cutout");
  cutout->SetFloat("_Cutoff", 0.5f);
  MakeSpriteAt({}, Color::White(), 40, picture)->SetSharedMaterial(cutout);
  Draw();
  // The picture spans x 140..180 with its halves meeting at 160. On the right, blending at 0.7
  // would leave about (179, 0, 77); pure red shows that the kept pixels are written opaque.
  EXPECT_EQ(At(150, 120), kBlue) << "dropped";
  EXPECT_EQ(At(170, 120), kRed) << "not blended";
}

TEST_F(GlShaderTest, AdditiveParticleShaderAddsTwiceItsTint) {
  MakeCamera(Color(0.2f, 0.2f, 0.2f, 1));
  Ref<Material> additive = MakeMaterial("Legacy Shaders/Particles/Additive");
  additive->SetColor("_TintColor", Color(0.25f, 0.0f, 0.5f, 1.0f));
  MakeSpriteAt({}, Color::White())->SetSharedMaterial(additive);
  Draw();
  // 0.2 + 2 x tint, on each channel.
  EXPECT_PRED3(Near, At(160, 120), Color32(179, 51, 255, 255), 2);
  EXPECT_PRED3(Near, At(100, 120), Color32(51, 51, 51, 255), 1);
}

TEST_F(GlShaderTest, ShaderWithoutAProgramDrawsWithTheDefaultOneAndWarnsOnce) {
  // The shader is defined with properties but no program source, so the renderer has to use the
  // default one. The sprites' own colours still apply.
  Shader::Define({"Test/Own",
                  {{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}}},
                  3000,
                  ShaderBlend::Alpha});
  MakeCamera();
  MakeSpriteAt({-0.5f, 0, 0}, Color::Red())->SetSharedMaterial(MakeMaterial("Test/Own"));
  MakeSpriteAt({0.5f, 0, 0}, Color::Blue())->SetSharedMaterial(MakeMaterial("No/Such Shader"));
  Draw(3);
  EXPECT_EQ(At(110, 120), kRed);
  EXPECT_EQ(At(210, 120), kBlue);
  EXPECT_EQ(CountLog("'Test/Own'", LogType::Warning), 1);
  // The name was never defined, and this count would be 2 if the renderer added a warning of its
  // own.
  EXPECT_EQ(CountLog("'No/Such Shader'", LogType::Warning), 1) << "the engine's own warning only";
}

TEST_F(GlShaderTest, TheMainTextureOffsetAndScaleMoveWhatMeshesAndSpritesDraw) {
  MakeCamera();
  // Left half red, right half blue; a quad (left) and a sprite (right) of 100 pixels each.
  Ref<Texture2D> picture = MakeTexture(100, 100, Color::Blue());
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 50; ++x) picture->SetPixel(x, y, Color::Red());
  picture->Apply();
  Ref<Material> surface = MakeMaterial("Unlit/Texture");
  surface->SetMainTexture(picture);
  MakeQuad({-1, 0, 0}, {1, 1}, surface);
  Ref<SpriteRenderer> belt = MakeSpriteAt({1, 0, 0}, Color::White(), 100, picture);
  Draw();
  // The quad spans x 10..110, so pixel 35 samples u = 0.25, in the red half. The sprite spans
  // 210..310, which puts pixel 235 at the same place.
  EXPECT_EQ(At(35, 120), kRed);
  EXPECT_EQ(At(235, 120), kRed);
  surface->SetMainTextureOffset({0.5f, 0});
  belt->Material()->SetMainTextureOffset({0.5f, 0});
  Draw();
  // With the offset, pixel 35 samples 0.25 + 0.5 = 0.75, which is blue, and pixel 85 samples 1.25,
  // which wraps to 0.25, red again.
  EXPECT_EQ(At(35, 120), kBlue) << "the quad's picture moved by half its width";
  EXPECT_EQ(At(85, 120), kRed) << "and wrapped around";
  EXPECT_EQ(At(235, 120), kBlue) << "the sprite's too";
  // The offset has to go back to 0 first, or it would add to the scaled coordinates and swap the
  // colours expected below.
  surface->SetMainTextureOffset({0, 0});
  surface->SetMainTextureScale({2, 1});
  Draw();
  // At scale 2, pixel 22 samples about 0.24, pixel 47 about 0.74, and pixel 72 about 1.24, which
  // wraps to 0.24.
  EXPECT_EQ(At(22, 120), kRed);
  EXPECT_EQ(At(47, 120), kBlue);
  EXPECT_EQ(At(72, 120), kRed) << "the picture twice across the quad";
}

TEST_F(GlShaderTest, AShaderWithAProgramOfItsOwnDrawsWithItFromItsMaterial) {
  // The source declares only its own uniform; _MainTex, v_uv, v_color and Emit have to be supplied
  // around it. With _Mix at 1 the channels come out as b, g, r, so red (1, 0, 0) becomes blue (0,
  // 0, 1).
  Shader::Define(
      {"Test/Swap",
       {{"_MainTex", ShaderPropertyType::Texture, {}}, {"_Mix", ShaderPropertyType::Float, {}}},
       3000,
       ShaderBlend::Alpha},
      {}, R"(
uniform float _Mix;
void main() {
  vec4 c = texture(_MainTex, v_uv) * v_color;
  Emit(vec4(mix(c.rgb, c.bgr, _Mix), c.a));
}
)");
  MakeCamera();
  Ref<Material> swapped = MakeMaterial("Test/Swap");
  swapped->SetFloat("_Mix", 1.0f);
  MakeSpriteAt({-0.5f, 0, 0}, Color::Red())->SetSharedMaterial(swapped);
  MakeSpriteAt({0.5f, 0, 0}, Color::Red())->SetSharedMaterial(MakeMaterial("Test/Swap"));
  Draw(2);
  EXPECT_EQ(At(110, 120), kBlue) << "red turned into blue by the program";
  EXPECT_EQ(At(210, 120), kRed) << "its material's own value";
  // No renderer message at all means the program was built and no fallback took place.
  EXPECT_EQ(CountLog("GL renderer"), 0);
}

TEST_F(GlShaderTest, AProgramOfItsOwnDrawsAfterTheSpriteProgramInTheSameView) {
  // The avatar's case: plain sprites draw first, then parts whose shader brings its program;
  // each program needs the view's matrix, however many the list used before it.
  Shader::Define({"Test/Tinted",
                  {{"_MainTex", ShaderPropertyType::Texture, {}},
                   {"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}}},
                  3000,
                  ShaderBlend::Alpha},
                 {}, R"(
uniform vec4 _Color;
void main() { Emit(texture(_MainTex, v_uv) * v_color * _Color); }
)");
  MakeCamera();
  MakeSpriteWith(MakeMaterial("Sprites/Default"), 0, {-0.8f, 0, 0}, Color::Green());
  Ref<Material> tinted = MakeMaterial("Test/Tinted");
  tinted->SetColor("_Color", Color::Blue());
  MakeSpriteWith(tinted, 1, {0, 0, 0}, Color::White());
  // Going back to the default shader here makes the sprite at order 3 a return to a program
  // already used in this view. In GL each program keeps its own uniform values, so both switches
  // must leave the right matrix in place.
  MakeSpriteWith(MakeMaterial("Sprites/Default"), 2, {0.8f, 0, 0}, Color::Red());
  MakeSpriteWith(tinted, 3, {0, 0.8f, 0}, Color::White());
  Draw();
  EXPECT_EQ(At(80, 120), kGreen);
  EXPECT_EQ(At(160, 120), kBlue) << "the first part of its own program";
  EXPECT_EQ(At(240, 120), kRed);
  EXPECT_EQ(At(160, 200), kBlue) << "the second one, after the sprite program again";
  EXPECT_EQ(CountLog("GL renderer"), 0);
}

TEST_F(GlShaderTest, AProgramThatDoesNotCompileIsLoggedOnceAndDrawsAsASprite) {
  Shader::Define({"Test/Broken", {}, 3000, ShaderBlend::Alpha}, {},
                 "void main() { Emit(vec4(undefined_thing)); }");
  MakeCamera();
  MakeSpriteAt({}, Color::Green())->SetSharedMaterial(MakeMaterial("Test/Broken"));
  Draw(3);
  EXPECT_EQ(At(160, 120), kGreen);
  // Two messages are expected over three frames: one error for the failed compilation and one
  // warning for the fallback that follows from it.
  EXPECT_EQ(CountLog("the program of the shader 'Test/Broken' does not compile", LogType::Error),
            1);
  EXPECT_EQ(CountLog("no program for the shader 'Test/Broken'", LogType::Warning), 1);
}

TEST_F(GlShaderTest, GlobalTextureIsSampledByNameWhenTheMaterialHasNone) {
  MakeCamera();
  Ref<Texture2D> glow = MakeTexture(8, 8, Color(0, 0.5f, 0, 1));
  // The second texture is fully transparent black, so only the glow texture contributes to the
  // result.
  Ref<Texture2D> none = MakeTexture(8, 8, Color(0, 0, 0, 0));
  Shader::SetGlobalTexture("_GlowBlurredTex", glow);
  Shader::SetGlobalTexture("_GlowPrePassTex", none);
  MakeScreenQuad(MakeMaterial("Hidden/GlowComposite"));
  Draw();
  EXPECT_PRED3(Near, At(20, 20), Color32(0, 128, 0, 255), 2);
  // The material's own texture wins over the global one.
  Ref<Material> own = MakeMaterial("Hidden/GlowComposite");
  own->SetTexture("_GlowBlurredTex", MakeTexture(8, 8, Color(0.5f, 0, 0, 1)));
  MakeScreenQuad(own)->SetSortingOrder(200);
  Draw();
  // The quads add up: the first still gives 128 green from the global texture, and the second,
  // drawn after it at order 200, adds 128 red from its own. Had it used the global one too, there
  // would be no red.
  EXPECT_PRED3(Near, At(20, 20), Color32(128, 128, 0, 255), 2);
}

}  // namespace
}  // namespace Platform::Testing
