// The material colour keeper: the renderer it finds, the first write, and writes only when the
// colour really changed (the engine's colour equality), by the authored property name.

#include <gtest/gtest.h>

#include "english/locations/videocall/MaterialColorChanger.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using VideoCall::MaterialColorChanger;

class MaterialColorChangerTest : public Platform::Testing::EngineTest {
 protected:
  Platform::Ref<Platform::Material> MaterialOf(const Platform::Ref<Platform::SpriteRenderer>& r) {
    auto material = Platform::Material::Create(Platform::Ref<Platform::Shader>());
    r->SetSharedMaterial(material);
    return material;
  }
  static constexpr Platform::Color Grey{0.5f, 0.5f, 0.5f, 1};
};

TEST_F(MaterialColorChangerTest, TheFirstUpdateWritesTheColourAndLaterOnlyRealChanges) {
  const auto renderer = CreateWith<Platform::SpriteRenderer>("Screen");
  const auto material = MaterialOf(renderer);
  const auto changer = renderer->GameObject()->AddComponent<MaterialColorChanger>();
  EXPECT_EQ(changer->Renderer(), renderer);  // the object's own, found at creation

  material->SetColor("_Tint", Grey);
  Step();
  EXPECT_EQ(material->GetColor("_Tint"), Platform::Color(1, 1, 1, 1));  // the default, white

  // Someone else changes the material: the same colour is not written again.
  material->SetColor("_Tint", Grey);
  Step();
  EXPECT_EQ(material->GetColor("_Tint"), Grey);

  // A change below the engine's colour equality is no change; a real one is written.
  changer->SetColor(Platform::Color(1, 1, 1, 1 - 1e-6f));
  Step();
  EXPECT_EQ(material->GetColor("_Tint"), Grey);
  changer->SetColor(Platform::Color(1, 0, 0, 0.5f));
  Step();
  EXPECT_EQ(material->GetColor("_Tint"), Platform::Color(1, 0, 0, 0.5f));
}

TEST_F(MaterialColorChangerTest, AnAuthoredRendererAndPropertyNameAreUsedAndNoneDoesNothing) {
  const auto other = CreateWith<Platform::SpriteRenderer>("Other");
  const auto material = MaterialOf(other);
  const auto holder = CreateObject("Holder");
  holder->SetActive(false);
  const auto changer = holder->AddComponent<MaterialColorChanger>();
  holder->AddComponent<Platform::SpriteRenderer>();
  changer->_renderer = other;
  changer->_materialColorName = "_Color";
  changer->SetColor(Grey);
  holder->SetActive(true);
  Step();
  EXPECT_EQ(changer->Renderer(), other);
  EXPECT_EQ(material->GetColor("_Color"), Grey);

  // No renderer anywhere: nothing to write, and nothing breaks.
  const auto lone = CreateObject("Lone")->AddComponent<MaterialColorChanger>();
  Step();
  EXPECT_FALSE(lone->Renderer());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
