// Every material the content ships draws with a program of its shader's: each is loaded from its
// document (with the app's modules, which define their own shaders, registered) and drawn on a
// quad and on a sprite; the GL renderer reports no program that fails to build and no shader it
// has no program for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/Json.h"
#include "platform/render/Material.h"
#include "tests/platform/backend/gl/GlTest.h"

namespace Platform::Testing {
namespace {

namespace fs = std::filesystem;

using GlContentMaterialsTest = GlTest;

std::vector<fs::path> ShippedMaterials() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(FUNVALE_CONTENT_DIR))
    if (entry.is_regular_file() && entry.path().extension() == ".mat")
      found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

TEST_F(GlContentMaterialsTest, EveryShippedMaterialDrawsWithAProgramOfItsShader) {
  const std::vector<fs::path> files = ShippedMaterials();
  ASSERT_GT(files.size(), 100u) << FUNVALE_CONTENT_DIR;
  // What a material names is checked by the content's own tests; here a texture stands in.
  const Ref<Texture2D> picture = MakeTexture(8, 8, Color::White());
  const auto textures = [&picture](const nlohmann::json& reference, const std::string&) {
    EXPECT_TRUE(reference.is_object() && reference.contains("asset")) << reference.dump();
    return Ref<Texture>(picture);
  };
  MakeCamera();
  int drawn = 0;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Ref<Material> material;
    ASSERT_NO_THROW(material = Material::FromJson(Base::Json::Parse(text), file.stem().string(),
                                                  file.string(), textures));
    ASSERT_TRUE(material->Shader()->IsSupported()) << material->Shader()->Name();
    // A sky is filled with its material's tint; no program draws it.
    if (material->Shader()->Name().starts_with("Skybox/")) continue;
    MakeQuad({-1, 0, 0}, {1, 1}, material);
    MakeSpriteAt({1, 0, 0}, Color::White())->SetSharedMaterial(material);
    ++drawn;
  }
  Draw();
  EXPECT_GT(drawn, 100);
  for (const LogLine& line : LogLines())
    EXPECT_EQ(line.message.find("GL renderer"), std::string::npos) << line.message;
}

}  // namespace
}  // namespace Platform::Testing
