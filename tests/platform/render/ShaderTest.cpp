/*
 * Checks shader lookup by name, the tags and global textures kept beside the shaders, and the
 * defaults of the built-in ones. Definitions are registered first and then found by name, and
 * materials created from a shader start with its property defaults. The built-in shaders are
 * checked by one parameterised test that runs once for each row of a table.
 */
#include "platform/render/Shader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/Material.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

using ShaderTest = RenderTest;

TEST_F(ShaderTest, TagsComeWithTheDefinition) {
  Shader::Define({"Test/Tagged", {}, 3000, ShaderBlend::Alpha},
                 {{"Glowable", "True"}, {"RenderType", "Transparent"}});
  const Ref<Shader> tagged = Shader::Find("Test/Tagged");
  EXPECT_EQ(tagged->GetTag("Glowable"), "True");
  EXPECT_EQ(tagged->GetTag("RenderType"), "Transparent");
  // A missing tag reads as an empty string. The queue number 3000 given to Define is not turned
  // into a "Queue" tag.
  EXPECT_EQ(tagged->GetTag("Queue"), "");
  EXPECT_EQ(Shader::Find("Sprites/Default")->GetTag("Glowable"), "");
}

TEST_F(ShaderTest, GlobalTexturesAreSetPerEngineAndClearedWithNone) {
  Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(2, 2);
  EXPECT_FALSE(Shader::GetGlobalTexture("_GlowBlurredTex"));
  Shader::SetGlobalTexture("_GlowBlurredTex", texture);
  // The name and its property ID address the same slot, so a value set by one is read by the
  // other.
  EXPECT_EQ(Shader::GetGlobalTexture(Shader::PropertyToID("_GlowBlurredTex")),
            Ref<Texture>(texture));
  Shader::SetGlobalTexture("_GlowBlurredTex", {});
  EXPECT_FALSE(Shader::GetGlobalTexture("_GlowBlurredTex"));
  Shader::SetGlobalTexture("_GlowPrePassTex", texture);
  // DestroyImmediate acts at once, so no frame has to run before the global reads as none, and
  // nobody has to clear the slot.
  Object::DestroyImmediate(texture);
  EXPECT_FALSE(Shader::GetGlobalTexture("_GlowPrePassTex")) << "a destroyed texture is gone";
}

struct BuiltInCase {
  const char* shader;
  const char* property;  // one it declares
  ShaderBlend blend;
  int queue;
};

// Joins the engine fixture with the parameter interface, so every row runs with its own set-up and
// is reported separately.
class BuiltInShaderTest : public ShaderTest, public ::testing::WithParamInterface<BuiltInCase> {};

TEST_P(BuiltInShaderTest, IsKnownWithItsPropertyBlendAndQueue) {
  const Ref<Shader> shader = Shader::Find(GetParam().shader);
  EXPECT_TRUE(shader->IsSupported());
  // Property indexes start at 0 and a negative result means the shader does not declare the name,
  // hence the comparison with 0.
  EXPECT_GE(shader->FindPropertyIndex(GetParam().property), 0);
  EXPECT_EQ(shader->Blend(), GetParam().blend);
  EXPECT_EQ(shader->RenderQueue(), GetParam().queue);
}

INSTANTIATE_TEST_SUITE_P(
    Names, BuiltInShaderTest,
    ::testing::Values(BuiltInCase{"Unlit/Transparent Cutout", "_Cutoff", ShaderBlend::Opaque, 2450},
                      BuiltInCase{"Sprites/Masked", "_Stencil", ShaderBlend::Alpha, 3000},
                      BuiltInCase{"Skeleton/Masked", "_Stencil", ShaderBlend::Alpha, 3000},
                      BuiltInCase{"Stencil/Fill", "_StencilMask", ShaderBlend::Alpha, 3000},
                      BuiltInCase{"Stencil/Stroke", "_StencilMask", ShaderBlend::Alpha, 3000},
                      BuiltInCase{"Sprites/Silhouette", "_SilhouetteLerp", ShaderBlend::Alpha,
                                  3000},
                      BuiltInCase{"Hidden/GlowReplace", "_GlowColor", ShaderBlend::Alpha, 3000},
                      BuiltInCase{"Hidden/Blur", "_BlurSize", ShaderBlend::Opaque, 3000}));

// A material that sets nothing still carries the shader's default. The two stencil shaders share
// the property name but not its default: Fill starts at 255, Stroke at 0.
TEST_F(ShaderTest, StencilFillWrites255UnlessToldOtherwise) {
  const Ref<Material> fill = Material::Create(Shader::Find("Stencil/Fill"));
  EXPECT_EQ(fill->GetInt("_StencilMask"), 255);
  EXPECT_EQ(Material::Create(Shader::Find("Stencil/Stroke"))->GetInt("_StencilMask"), 0);
}

}  // namespace
}  // namespace Platform::Testing
