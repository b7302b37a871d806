#pragma once
// The fixture of the rendering tests: the engine fixture with the platform, asset and rendering
// types registered (cloning needs them), and small builders for sprites and cameras.

#include <gtest/gtest.h>

#include "base/reflection/Registry.h"
#include "platform/PlatformTypes.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {

class RenderTest : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    auto& registry = Base::Reflection::Registry::Global();
    RegisterPlatformTypes(registry);
    RegisterAssetTypes(registry);
    RegisterRenderTypes(registry);
  }

  // A sprite over a whole `width` x `height` texture.
  static Ref<Sprite> MakeSprite(int width, int height, float pixelsPerUnit = 100.0f,
                                Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {}) {
    Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(width, height);
    return Sprite::Create(texture,
                          Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), pivot,
                          pixelsPerUnit, 0, SpriteMeshType::FullRect, border);
  }

  // An orthographic camera at (0, 0, -10) looking down +Z.
  Ref<Camera> MakeCamera(std::string name = "Camera", float size = 5.0f) {
    Ref<Camera> camera = CreateWith<Camera>(std::move(name));
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->Transform()->SetPosition({0, 0, -10});
    return camera;
  }
};

}  // namespace Platform::Testing
