/*
 * Covers materials and the shaders behind them: property ids, value lookup, keywords, queues,
 * copying, blending and loading from JSON. A material reads a property from its own stored values
 * first, then from its shader's declared defaults, and falls back to zero. Values get in through
 * setters, through the reflected field that loading fills, or through Material::FromJson, which
 * the ".mat" loader and Resources::Load lead to as well. Broken documents throw a FormatException
 * from FromJson, while Resources::Load turns a missing texture into an empty result and a logged
 * error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Type.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class MaterialTest : public RenderTest {};

TEST_F(MaterialTest, PropertyIdsAreStableAndNamed) {
  const int color = Shader::PropertyToID("_Color");
  EXPECT_EQ(Shader::PropertyToID("_Color"), color);
  EXPECT_NE(Shader::PropertyToID("_MainTex"), color);
  EXPECT_EQ(Shader::IDToPropertyName(color), "_Color");
  // An id that names no property gives an empty name instead of failing.
  EXPECT_EQ(Shader::IDToPropertyName(-5), "");
}

TEST_F(MaterialTest, ValuesComeFromWhatWasSetThenTheShaderThenZero) {
  Ref<Material> material = Material::Create(Shader::Find("UI/Default"));
  EXPECT_TRUE(material->HasProperty("_Stencil"));
  EXPECT_FALSE(material->HasProperty("_DetailColor"));
  // Shader defaults.
  EXPECT_EQ(material->Color(), Color::White());
  EXPECT_EQ(material->GetFloat("_StencilComp"), 8.0f);
  EXPECT_EQ(material->GetVector("_ClipRect"), Vector4(-32767, -32767, 32767, 32767));
  EXPECT_FALSE(material->MainTexture());
  // Set values, by name and by id; names the shader does not declare are kept too.
  material->SetInt("_Stencil", 2);
  material->SetColor(Shader::PropertyToID("_Color"), Color::Blue());
  material->SetColor("_DetailColor", Color::Red());
  // The stencil value was set by name and is read by id, the colour the other way round: both
  // routes lead to the same entry.
  EXPECT_EQ(material->GetInt(Shader::PropertyToID("_Stencil")), 2);
  EXPECT_EQ(material->Color(), Color::Blue());
  EXPECT_EQ(material->GetColor("_DetailColor"), Color::Red());
  // Neither set on the material nor declared by its shader, so the last fallback answers: 0 for a
  // number, clear for a colour.
  EXPECT_EQ(material->GetFloat("_Nothing"), 0.0f);
  EXPECT_EQ(material->GetColor("_Nothing"), Color::Clear());

  Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(2, 2);
  material->SetMainTexture(texture);
  material->SetMainTextureOffset({0.25f, 0.5f});
  // The offset went in through the main texture call and the scale through the property name. They
  // must meet in one entry, or the reads below would miss one of them.
  material->SetTextureScale("_MainTex", {2, 1});
  EXPECT_EQ(material->MainTexture(), texture);
  EXPECT_EQ(material->MainTextureOffset(), Vector2(0.25f, 0.5f));
  EXPECT_EQ(material->MainTextureScale(), Vector2(2, 1));
  // An unset scale is one rather than zero.
  EXPECT_EQ(material->GetTextureScale("_Other"), Vector2(1, 1));
}

TEST_F(MaterialTest, KeywordsAndRenderQueue) {
  Ref<Material> material = Material::Create(Shader::Find("Standard"));
  material->EnableKeyword("GLOW");
  // Enabling a keyword twice keeps one entry, as the list read below shows.
  material->EnableKeyword("GLOW");
  material->EnableKeyword("OUTLINE");
  EXPECT_TRUE(material->IsKeywordEnabled("GLOW"));
  EXPECT_EQ(material->ShaderKeywords(), (std::vector<std::string>{"GLOW", "OUTLINE"}));
  material->DisableKeyword("GLOW");
  EXPECT_FALSE(material->IsKeywordEnabled("GLOW"));

  EXPECT_EQ(material->RenderQueue(), 2000);
  material->SetRenderQueue(3000);
  EXPECT_EQ(material->RenderQueue(), 3000);
  // -1 removes the material's own queue, so the shader's 2000 shows through again.
  material->SetRenderQueue(-1);
  EXPECT_EQ(material->RenderQueue(), 2000);
  EXPECT_EQ(Material::Create(Shader::Find("Sprites/Default"))->RenderQueue(), 3000);
}

TEST_F(MaterialTest, CopiesCopyPropertiesAndLerp) {
  Ref<Material> a = Material::Create(Shader::Find("Sprites/Default"));
  a->SetName("A");
  a->SetColor(Color::Black());
  a->SetFloat("PixelSnap", 0);
  a->EnableKeyword("K");
  Ref<Material> b = Material::Create(Shader::Find("Sprites/Default"));
  b->SetColor(Color::White());
  b->SetFloat("PixelSnap", 1);

  Ref<Material> copy = Material::Create(a);
  EXPECT_EQ(copy->Name(), "A");
  EXPECT_EQ(copy->Shader(), a->Shader());
  EXPECT_EQ(copy->Color(), Color::Black());
  EXPECT_TRUE(copy->IsKeywordEnabled("K"));
  a->SetColor(Color::Red());
  EXPECT_EQ(copy->Color(), Color::Black());  // a copy, not a view

  Ref<Material> other = Material::Create(Shader::Find("Unlit/Color"));
  // Only the properties move across; the target keeps the shader it was created with.
  other->CopyPropertiesFromMaterial(b);
  EXPECT_EQ(other->Shader(), Shader::Find("Unlit/Color"));
  EXPECT_EQ(other->GetFloat("PixelSnap"), 1.0f);

  Ref<Material> mix = Material::Create(Shader::Find("Sprites/Default"));
  // A quarter of the way from black to white is 0 + (1 - 0) * 0.25 = 0.25 per channel, and alpha
  // is 1 on both sides. The float blends the same way. Keyword K is on the first material only and
  // still ends up in the mix.
  mix->Lerp(copy, b, 0.25f);
  EXPECT_EQ(mix->Color(), Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_FLOAT_EQ(mix->GetFloat("PixelSnap"), 0.25f);
  EXPECT_TRUE(mix->IsKeywordEnabled("K"));

  // Cloning an asset copies its registered fields.
  Ref<Material> clone = Object::Instantiate(copy);
  EXPECT_EQ(clone->Color(), Color::Black());
  EXPECT_EQ(clone->Shader(), copy->Shader());
}

TEST_F(MaterialTest, LoadedValuesAreFoundByNameAndById) {
  Ref<Material> material = Material::Create(Shader::Find("UI/Default"));
  MaterialProperty stencil;  // as a document gives it: a name, no id
  stencil.name = "_Stencil";
  stencil.value = {3, 0, 0, 0};
  MaterialProperty tint;
  tint.name = "_Color";
  tint.type = ShaderPropertyType::Color;
  tint.value = Color::Green();
  const Base::Reflection::Type* type =
      Base::Reflection::Registry::Global().FindType("Platform.Material");
  ASSERT_NE(type, nullptr);
  // The field is looked up by its registered name and is not public, hence the filter. Renaming
  // the type or the field in the registration makes these lookups give null.
  const Base::Reflection::FieldInfo* field =
      type->GetField("properties", Base::Reflection::MemberFilter::Instance |
                                       Base::Reflection::MemberFilter::NonPublic);
  ASSERT_NE(field, nullptr);
  // Writing the field directly goes around the setters, so nothing has filled in the ids of these
  // entries when the first lookup comes.
  field->SetValue(Base::Reflection::ObjectRef::Of(material.Get()),
                  Base::Any::From(std::vector<MaterialProperty>{stencil, tint}));
  // The second pass repeats the reads to show that the first lookups leave the loaded entries
  // intact and still reachable by name and by id.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(material->GetFloat("_Stencil"), 3.0f) << pass;
    EXPECT_EQ(material->GetFloat(Shader::PropertyToID("_Stencil")), 3.0f) << pass;
    EXPECT_EQ(material->Color(), Color::Green()) << pass;
    EXPECT_EQ(material->GetFloat("_StencilComp"), 8.0f) << pass;  // still the shader's default
  }
  material->SetFloat("_Stencil", 5);
  EXPECT_EQ(material->GetFloat("_Stencil"), 5.0f);
  // SetFloat found the loaded entry and changed it. A count of 3 would mean it had added a second
  // "_Stencil".
  EXPECT_EQ(material->StoredProperties().size(), 2u);
}

TEST_F(MaterialTest, DocumentsGiveMaterialsByTheShadersDeclaredKinds) {
  const nlohmann::json document = nlohmann::json::parse(R"({
      "shader": "Stencil/Stroke",
      "properties": {"_Color": [1, 0, 0, 1], "_StencilMask": 2.6, "_Extra": [1, 2, 3, 4]},
      "keywords": ["GLOW"], "renderQueue": 3100})");
  Ref<Material> material = Material::FromJson(document, "Stroke");
  EXPECT_EQ(material->Name(), "Stroke");
  EXPECT_EQ(material->Shader(), Shader::Find("Stencil/Stroke"));
  EXPECT_EQ(material->Color(), Color::Red());
  // 2.6 is rounded to the nearest whole number; cutting off the fraction would give 2.
  EXPECT_EQ(material->GetInt("_StencilMask"), 3);  // the shader declares an int
  EXPECT_EQ(material->GetColor("_Extra"), Color(1, 2, 3, 4));
  EXPECT_TRUE(material->IsKeywordEnabled("GLOW"));
  EXPECT_EQ(material->RenderQueue(), 3100);

  // The loader of ".mat" files reads the same documents.
  const auto loaders = AssetLoaders::Find(".mat", Base::Reflection::TypeOf<Material>());
  // Exactly one loader must answer for this extension and type, since the test calls the first one
  // directly.
  ASSERT_EQ(loaders.size(), 1u);
  const std::string text = R"({"shader": "Stencil/Fill", "properties": {"_StencilMask": 255}})";
  AssetSource source;
  source.name = "Mask";
  source.kind = ".mat";
  source.location = "Materials/Mask.mat";
  // The source takes a pointer and a length into the string, so the string has to stay alive and
  // unchanged until the loader has run.
  source.bytes = {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
  const auto loaded = loaders.front().loader(source);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded.front().As<Material>()->GetInt("_StencilMask"), 255);

  // One rule is broken at a time: the root is not an object, the shader is missing or empty, a key
  // is unknown, a number is text, a colour has too few parts, the properties are not an object, or
  // the queue is not whole.
  for (const char* bad :
       {R"([])", R"({"properties": {}})", R"({"shader": ""})", R"({"shader": "X", "colour": 1})",
        R"({"shader": "Stencil/Fill", "properties": {"_StencilMask": "a"}})",
        R"({"shader": "Stencil/Fill", "properties": {"_Color": [1, 2]}})",
        R"({"shader": "Stencil/Fill", "properties": []})",
        R"({"shader": "Stencil/Fill", "renderQueue": 1.5})"}) {
    EXPECT_THROW(Material::FromJson(nlohmann::json::parse(bad), "Bad", "Bad.mat"),
                 Base::FormatException)
        << bad;
  }
}

TEST_F(MaterialTest, DocumentTexturesComeWithTheirOffsetScaleAndAsset) {
  const Ref<Texture2D> picture = Object::CreateAsset<Texture2D>(2, 2);
  std::vector<std::string> asked;
  // Stands in for the asset system: it notes where in the document a texture was asked for and
  // under which asset name, then hands back the one picture. The captures are by reference, so the
  // callback must not outlive this test.
  const auto textures = [&](const nlohmann::json& reference, const std::string& where) {
    asked.push_back(where + " " + reference.at("asset").get<std::string>());
    return Ref<Texture>(picture);
  };
  // Three forms of a texture value: a full one, one with an explicit null texture, and one with no
  // texture key at all.
  const auto document = nlohmann::json::parse(R"({"shader": "Standard", "properties": {
      "_MainTex": {"texture": {"asset": "Pictures/Water"}, "offset": [0.5, 0], "scale": [2, 20]},
      "_BumpMap": {"texture": null, "scale": [3, 3]},
      "_MaskTex": {"offset": [0.25, 0.75]}}})");
  Ref<Material> material = Material::FromJson(document, "Water", "Water.mat", textures);
  // A single entry shows that the null and the absent texture never reach the callback.
  EXPECT_EQ(asked, std::vector<std::string>{"properties/_MainTex Pictures/Water"});
  EXPECT_EQ(material->MainTexture(), picture);
  EXPECT_EQ(material->MainTextureOffset(), Vector2(0.5f, 0));
  EXPECT_EQ(material->MainTextureScale(), Vector2(2, 20));
  EXPECT_FALSE(material->GetTexture("_BumpMap"));
  EXPECT_EQ(material->GetTextureScale("_BumpMap"), Vector2(3, 3));
  EXPECT_EQ(material->GetTextureOffset("_MaskTex"), Vector2(0.25f, 0.75f));
  // Parts the document leaves out keep their defaults, here a scale of one beside a given offset.
  EXPECT_EQ(material->GetTextureScale("_MaskTex"), Vector2::One());

  // Refused in turn: a texture given to a colour property, an unknown key, a scale with one
  // number, and an offset holding text.
  for (const char* bad :
       {R"({"shader": "Standard", "properties": {"_Color": {"texture": null}}})",
        R"({"shader": "Standard", "properties": {"_MainTex": {"tiling": [1, 1]}}})",
        R"({"shader": "Standard", "properties": {"_MainTex": {"scale": [1]}}})",
        R"({"shader": "Standard", "properties": {"_MainTex": {"offset": [1, "a"]}}})"}) {
    EXPECT_THROW(Material::FromJson(nlohmann::json::parse(bad), "Bad", "Bad.mat", textures),
                 Base::FormatException)
        << bad;
  }
  // The same document loaded above; the only difference is that no texture callback is passed.
  EXPECT_THROW(Material::FromJson(document, "Water", "Water.mat"), Base::FormatException)
      << "a texture needs a way to load it";
}

TEST_F(MaterialTest, AMaterialFileNamesItsTexturesAsADocumentsFieldsNameAssets) {
  const std::filesystem::path root = TempFolder() / "Resources";
  std::filesystem::create_directories(root / "Materials");
  // The stream is a temporary, so the file is written out and closed at the end of the statement,
  // before Resources reads it. The two raw strings join into one JSON document.
  std::ofstream(root / "Materials" / "Panel.mat")
      << R"({"shader": "Unlit/Texture", "properties": {"_MainTex": {"texture": {"asset": )"
         R"("Sampler/Panel"}, "scale": [4, 1]}}})";
  std::ofstream(root / "Materials" / "Lost.mat")
      << R"({"shader": "Unlit/Texture", "properties": {"_MainTex": {"texture": {"asset": )"
         R"("Sampler/NoSuchPicture"}}}})";
  // The materials lie in the temporary root, while the picture they name is not written there and
  // has to come from the second root. SetRoot and AddRoot therefore both have to run before the
  // first load.
  Resources::SetRoot(root);
  Resources::AddRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
  Ref<Material> panel = Resources::Load<Material>("Materials/Panel");
  ASSERT_TRUE(panel);
  // Loading the texture by its own path gives the very object the material holds, so the two share
  // one texture.
  EXPECT_EQ(panel->MainTexture(), Resources::Load<Texture2D>("Sampler/Panel"));
  EXPECT_EQ(panel->MainTextureScale(), Vector2(4, 1));
  // One missing texture fails the whole material. The result is empty, and the error names both
  // the property and the asset.
  EXPECT_FALSE(Resources::Load<Material>("Materials/Lost"));
  EXPECT_TRUE(ExpectLog("properties/_MainTex: asset 'Sampler/NoSuchPicture'", LogType::Error));
}

TEST_F(MaterialTest, UnknownShadersGiveAStandInWithOneWarning) {
  Ref<Shader> missing = Shader::Find("Custom/DoesNotExist");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->IsSupported());
  EXPECT_EQ(missing->Name(), "Custom/DoesNotExist");
  EXPECT_EQ(Shader::Find("Custom/DoesNotExist"), missing);
  EXPECT_EQ(CountLog("Custom/DoesNotExist", LogType::Warning), 1);
  Ref<Material> material = Material::Create(missing);
  EXPECT_FALSE(material->HasProperty("_Color"));
  material->SetColor("_Color", Color::Green());
  EXPECT_EQ(material->Color(), Color::Green());

  EXPECT_TRUE(Shader::Find("Sprites/Default")->IsSupported());
  EXPECT_EQ(Shader::Find("Sprites/Default"), Shader::Find("Sprites/Default"));
}

TEST_F(MaterialTest, ContentDefinesItsOwnShaders) {
  // A definition holds a name, the properties with their defaults, a queue and a blend. Defaults
  // have four components whatever the kind; an int reads the first, so {4, 0, 0, 0} comes out as
  // 4.
  Shader::Define({"Test/Stencil",
                  {{"_StencilRef", ShaderPropertyType::Int, {4, 0, 0, 0}},
                   {"_Tint", ShaderPropertyType::Color, {1, 0, 0, 1}}},
                  3100,
                  ShaderBlend::Alpha});
  Ref<Shader> shader = Shader::Find("Test/Stencil");
  EXPECT_TRUE(shader->IsSupported());
  EXPECT_EQ(shader->RenderQueue(), 3100);
  EXPECT_EQ(shader->GetPropertyCount(), 2);
  EXPECT_EQ(shader->GetProperty(1).name, "_Tint");
  // With two properties the valid indices are 0 and 1. Unlike the lookups by name, a bad index
  // throws.
  EXPECT_THROW(shader->GetProperty(2), Base::IndexOutOfRangeException);
  Ref<Material> material = Material::Create(shader);
  EXPECT_EQ(material->GetInt("_StencilRef"), 4);
  EXPECT_EQ(material->GetColor("_Tint"), Color::Red());
  EXPECT_TRUE(material->HasProperty(Shader::PropertyToID("_Tint")));
  EXPECT_FALSE(material->HasProperty(Shader::PropertyToID("_Color")));

  // Definitions are checked up front: an empty shader name is refused, and so is the same property
  // declared twice.
  EXPECT_THROW(Shader::Define({"", {}, 2000, ShaderBlend::Opaque}), Base::ArgumentException);
  EXPECT_THROW(Shader::Define(
                   {"Test/Twice",
                    {{"_A", ShaderPropertyType::Float, {}}, {"_A", ShaderPropertyType::Float, {}}},
                    2000,
                    ShaderBlend::Opaque}),
               Base::ArgumentException);
}

}  // namespace
}  // namespace Platform::Testing
