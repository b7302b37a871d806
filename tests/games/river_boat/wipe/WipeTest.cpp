// The stencil-mask wipe: the area and its emitters, the shaders it switches, stopping it midway,
// and what the GL renderer shows while it runs.

#include <gtest/gtest.h>

#include <cmath>

#include "base/reflection/Registry.h"
#include "games/river_boat/BambooGameTypes.h"
#include "games/river_boat/wipe/DissapearanceController.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/backend/gl/GlTest.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Bamboo {
namespace {

using Platform::Ref;
using Platform::Vector3;

// A sprite `width` x `height` units (100 pixels a unit) centred at `position`.
Ref<Platform::SpriteRenderer> AddSprite(const Ref<Platform::GameObject>& object, float width,
                                        float height, Platform::Color color) {
  // Rounding keeps a product that falls just under a whole number from losing a pixel. A 2 x 2
  // sprite gets 200 x 200 pixels.
  const int w = static_cast<int>(std::lround(width * 100)),
            h = static_cast<int>(std::lround(height * 100));
  Ref<Platform::Texture2D> texture = Platform::Object::CreateAsset<Platform::Texture2D>(w, h);
  // White pixels leave the renderer's colour unchanged, so a drawn pixel can be compared with pure
  // red or blue.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) texture->SetPixel(x, y, Platform::Color::White());
  // Applied after the last pixel is written, so the sprite is made from the finished texture.
  texture->Apply();
  Ref<Platform::SpriteRenderer> sprite = object->AddComponent<Platform::SpriteRenderer>();
  sprite->SetSprite(
      Platform::Sprite::Create(texture, Platform::Rect(0, 0, w, h), {0.5f, 0.5f}, 100.0f));
  sprite->SetColor(color);
  return sprite;
}

// The wipe's objects: a mask template writing the stencil and an emitter template.
template <class Fixture>
class WipeObjects : public Fixture {
 protected:
  // Makes a new mask and emitter template on each call and leaves the duration at its default.
  // Tests that depend on timing set their own duration on the result.
  DissaperanceInitArgs Args() {
    DissaperanceInitArgs args;
    Ref<Platform::GameObject> mask = this->CreateObject("Mask");
    // The mesh starts empty; the running wipe gives it its four vertices.
    mask->template AddComponent<Platform::MeshFilter>()->SetSharedMesh(Platform::Mesh::Create());
    Ref<Platform::Material> fill =
        Platform::Material::Create(Platform::Shader::Find("Stencil/Fill"));
    // This bit is the value the target picture is later expected to compare with, which ties the
    // mask to the target.
    fill->SetInt("_StencilMask", 1);
    Ref<Platform::MeshRenderer> renderer = mask->template AddComponent<Platform::MeshRenderer>();
    renderer->SetSharedMaterial(fill);
    // Sorted below the pictures at 0 and 1, so the stencil is written before either picture tests
    // it.
    renderer->SetSortingOrder(-10);
    mask->SetActive(false);  // a template, not drawn itself
    args.MaskPrefab = mask;
    Ref<Platform::GameObject> emitter = this->CreateObject("Emitter");
    emitter->template AddComponent<Platform::ParticleSystem>();
    emitter->SetActive(false);
    args.ParticleSystemTemplate = emitter;
    // The wipe has separate masked shaders for sprites and skeletons; the pictures here are
    // sprites, so the tests see the first one in use.
    args.SpriteMaskedShader = Platform::Shader::Find("Sprites/Masked");
    args.SkeletonMaskedShader = Platform::Shader::Find("Skeleton/Masked");
    return args;
  }
  // The height is fixed at 2, so a picture centred at the origin runs from y -1 to y 1. The
  // expected line positions below rest on that.
  Ref<Platform::GameObject> Picture(const std::string& name, float width, Platform::Color color,
                                    int order) {
    Ref<Platform::GameObject> object = this->CreateObject(name);
    AddSprite(object, width, 2.0f, color)->SetSortingOrder(order);
    return object;
  }
  static std::vector<Ref<Platform::ParticleSystem>> Emitters(
      const Ref<Platform::GameObject>& mask) {
    return mask->GetComponentsInChildren<Platform::ParticleSystem>(true);
  }
};

class WipeTest : public WipeObjects<Platform::Testing::EngineTest> {
 protected:
  static void SetUpTestSuite() { RegisterBambooGameTypes(Base::Reflection::Registry::Global()); }
};

// The name becomes the suffix of the test's name, the width is in units, and the last value is the
// expected number of emitters.
struct EmitterCase {
  const char* name;
  float width;
  int emitters;
};

class WipeEmitterTest : public WipeTest, public ::testing::WithParamInterface<EmitterCase> {};

// Emitters are spread evenly with one at each end. For width 3 and 15 emitters the step is 3 / 14,
// about 0.214, so the first is at -1.5, index 7 at 0 and the last at 1.5.
TEST_P(WipeEmitterTest, EmittersFillTheLineUpToFifty) {
  Ref<Platform::GameObject> source = Picture("Old", GetParam().width, Platform::Color::Blue(), 0);
  Ref<Platform::GameObject> target = Picture("New", GetParam().width, Platform::Color::Red(), 1);
  DissapearanceController wipe(source, target, Args());
  wipe.StartPlay();
  ASSERT_TRUE(wipe.Mask());
  const auto emitters = Emitters(wipe.Mask());
  // Fatal on purpose: the step below divides by the count minus one, and with an empty list that
  // unsigned subtraction would wrap round.
  ASSERT_EQ(static_cast<int>(emitters.size()), GetParam().emitters);
  const float width = GetParam().width;
  const float step = width / static_cast<float>(emitters.size() - 1);
  for (std::size_t i = 0; i < emitters.size(); ++i) {
    EXPECT_NEAR(emitters[i]->Transform()->Position().x, -width / 2 + static_cast<float>(i) * step,
                1e-4f);
    EXPECT_NEAR(emitters[i]->Transform()->Position().y, -1.0f, 1e-4f) << "on the bottom edge";
    EXPECT_TRUE(emitters[i]->IsPlaying());
  }
}

// At the density of the first case, width 20 would need 100 emitters, so the second case meets the
// limit.
INSTANTIATE_TEST_SUITE_P(Widths, WipeEmitterTest,
                         ::testing::Values(EmitterCase{"Three", 3.0f, 15},
                                           EmitterCase{"Twenty", 20.0f, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WipeTest, SpritesAreMaskedOtherRenderersKeepTheirMaterial) {
  Ref<Platform::GameObject> source = Picture("Old", 2.0f, Platform::Color::Blue(), 0);
  Ref<Platform::GameObject> target = Picture("New", 2.0f, Platform::Color::Red(), 1);
  Ref<Platform::Material> lineMaterial =
      Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
  // The rope hangs under the target, so it is among the objects the wipe can reach when it
  // switches shaders, yet it must be left as it was.
  Ref<Platform::LineRenderer> line =
      CreateObject("Rope", target->Transform())->AddComponent<Platform::LineRenderer>();
  line->SetSharedMaterial(lineMaterial);
  DissapearanceController wipe(source, target, Args());
  wipe.StartPlay();
  // Checks the masked shader as well as returning the stencil value, so each call below tests
  // both.
  const auto stencilOf = [](const Ref<Platform::GameObject>& object) {
    Ref<Platform::Material> material =
        object->GetComponent<Platform::SpriteRenderer>()->SharedMaterial();
    EXPECT_EQ(material->Shader(), Platform::Shader::Find("Sprites/Masked"));
    return material->GetInt("_Stencil");
  };
  // The source goes with stencil 0, where the mask has not drawn, and the target with 1, where it
  // has. One mask therefore hides one picture and uncovers the other.
  EXPECT_EQ(stencilOf(source), 0);
  EXPECT_EQ(stencilOf(target), 1);
  EXPECT_EQ(line->SharedMaterial(), lineMaterial);
  EXPECT_EQ(wipe.BoundSize(), (Vector3{2, 2, 0}));
  // The wipe starts at the middle of the bottom edge: centre (0, 0) less half the height of 2.
  EXPECT_EQ(wipe.StartPosition(), (Vector3{0, -1, 0}));
}

TEST_F(WipeTest, TheMaskGrowsToTheLineAndStopPlayShowsTheWholeTarget) {
  Ref<Platform::GameObject> source = Picture("Old", 2.0f, Platform::Color::Blue(), 0);
  Ref<Platform::GameObject> target = Picture("New", 2.0f, Platform::Color::Red(), 1);
  DissaperanceInitArgs args = Args();
  args.Duration = 1.0f;
  DissapearanceController wipe(source, target, args);
  wipe.StartPlay();
  // Ten frames of 0.05 s, half of the one-second duration.
  StepSeconds(0.5f, 0.05f);
  const Ref<Platform::GameObject> mask = wipe.Mask();
  ASSERT_TRUE(mask);
  // The mask object itself rides on the line, between y -1 and 1. The wide limits check that it is
  // on its way without fixing how it eases.
  const float line = mask->Transform()->Position().y;
  EXPECT_GT(line, -0.9f) << "risen from the bottom edge";
  EXPECT_LT(line, 0.9f) << "not yet at the top";
  const Ref<Platform::Mesh> mesh = mask->GetComponent<Platform::MeshFilter>()->Mesh();
  ASSERT_EQ(mesh->VertexCount(), 4);
  // Vertices are relative to the moving mask, so the lower edge must drop as the line rises: with
  // the line at 0, the vertex is at -1.
  EXPECT_NEAR(mesh->Vertices()[1].y, -(line + 1.0f), 1e-4f) << "down to the bottom edge";

  wipe.StopPlay();
  EXPECT_FALSE(mask->ActiveSelf());
  // With its stencil back at 0 the target no longer needs the mask and shows in full. This happens
  // in StopPlay itself, before the mask object is gone.
  EXPECT_EQ(target->GetComponent<Platform::SpriteRenderer>()->SharedMaterial()->GetInt("_Stencil"),
            0);
  // The logged path shows the mask as a child of the target. A count of one means the removal is
  // reported once.
  EXPECT_EQ(CountLog("Убираем маску /New/Mask"), 1);
  Step();
  // The reference was taken while the mask was alive, so its turning empty proves that the object
  // was destroyed, not just forgotten by the wipe.
  EXPECT_FALSE(mask) << "destroyed with its emitters";
  EXPECT_FALSE(wipe.Mask());
}

// Uses the same objects as the tests above, on the GL fixture, so real pixels can be read.
class WipeDrawingTest : public WipeObjects<Platform::Testing::GlTest> {
 protected:
  // This program's modules, in place of the backend fixture's whole app.
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }
};

TEST_F(WipeDrawingTest, TheTargetShowsBelowTheLineTheSourceAboveAndAllTheTargetAtTheEnd) {
  using Platform::Testing::kBlue;
  using Platform::Testing::kRed;
  MakeCamera();
  Ref<Platform::GameObject> source = Picture("Old", 2.0f, Platform::Color::Blue(), 0);
  Ref<Platform::GameObject> target = Picture("New", 2.0f, Platform::Color::Red(), 1);
  DissaperanceInitArgs args = Args();
  args.Duration = 1.0f;
  // Without an emitter template no particles can cover the sampled points, and the wipe must run
  // without one.
  args.ParticleSystemTemplate = {};
  DissapearanceController wipe(source, target, args);
  wipe.StartPlay();
  StepSeconds(0.5f, 0.05f);
  Draw();
  // The area spans y 20 … 220 on the screen; the line is near its middle (120).
  EXPECT_EQ(At(160, 60), kRed) << "the new picture below the line";
  EXPECT_EQ(At(160, 190), kBlue) << "the old one above it";
  wipe.StopPlay();
  // Drawn with no step in between: the picture must be right at once, while the mask object is
  // only switched off. The target's higher order then covers the source.
  Draw();
  EXPECT_EQ(At(160, 60), kRed);
  EXPECT_EQ(At(160, 190), kRed) << "the whole target once the mask is gone";
}

}  // namespace
}  // namespace Velmoor::App::Bamboo
