/*
 * Checks the global skybox setting and how it decides the colour a camera clears with. Sky()
 * builds a skybox material whose tint is the colour expected back. The setting is static, and the
 * tests rely on it being empty when they start.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace Platform::Testing {
namespace {

class RenderSettingsTest : public RenderTest {
 protected:
  Ref<Material> Sky(const Color& tint) {
    Ref<Material> sky = Material::Create(Shader::Find("Skybox/Cubemap"));
    sky->SetColor("_Tint", tint);
    return sky;
  }
};

TEST_F(RenderSettingsTest, TheSkyboxIsSetReplacedAndForgottenWithItsMaterial) {
  EXPECT_FALSE(RenderSettings::Skybox());
  const Ref<Material> first = Sky(Color::Red());
  const Ref<Material> second = Sky(Color::Blue());
  RenderSettings::SetSkybox(first);
  EXPECT_EQ(RenderSettings::Skybox(), first);
  RenderSettings::SetSkybox(second);
  EXPECT_EQ(RenderSettings::Skybox(), second);
  // The setting does not outlast its material: once that is destroyed, it reads as empty and does
  // not fall back to the first sky.
  Object::DestroyImmediate(second);
  EXPECT_FALSE(RenderSettings::Skybox());
  RenderSettings::SetSkybox(first);
  RenderSettings::SetSkybox(nullptr);
  EXPECT_FALSE(RenderSettings::Skybox());
}

TEST_F(RenderSettingsTest, OnlySkyboxCamerasClearWithTheSkyWhenThereIsOne) {
  Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->SetBackgroundColor(Color::Green());
  camera->SetClearFlags(CameraClearFlags::Skybox);
  // With no sky set, a skybox camera falls back to its background colour.
  EXPECT_EQ(RenderSettings::ClearColor(*camera), Color::Green());
  RenderSettings::SetSkybox(Sky(Color::Red()));
  EXPECT_EQ(RenderSettings::ClearColor(*camera), Color::Red());
  // The red sky is still set here; the clear flags alone make the camera ignore it.
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  EXPECT_EQ(RenderSettings::ClearColor(*camera), Color::Green());

  // Headless, a camera with a target texture fills it with that colour.
  Ref<RenderTexture> target = RenderTexture::GetTemporary(4, 4);
  camera->SetTargetTexture(target);
  camera->SetClearFlags(CameraClearFlags::Skybox);
  camera->Render();
  EXPECT_EQ(target->GetPixel(1, 1), Color32(Color::Red()));
}

}  // namespace
}  // namespace Platform::Testing
