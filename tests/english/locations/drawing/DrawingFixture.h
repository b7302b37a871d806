#pragma once
// The drawing location's tests on the headless engine: line pictures made in code, a sprite
// renderer showing one at one world unit a pixel, a camera of one world unit a screen pixel and a
// press on a texture pixel through a pointer proxy.

#include <gtest/gtest.h>

#include <cstdint>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Wordvale::Testing {

// A clear picture with opaque line pixels where `line` says so.
template <class F>
Platform::Ref<Platform::Texture2D> LinePicture(int width, int height, F line) {
  auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture->SetPixel(x, y, Platform::Color32(0, 0, 0, line(x, y) ? 255 : 0));
  texture->Apply();
  return texture;
}

inline Platform::Ref<Platform::Texture2D> PlainTexture(int width, int height,
                                                       Platform::Color32 colour) {
  auto texture = Platform::Object::CreateAsset<Platform::Texture2D>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, colour);
  texture->Apply();
  return texture;
}

inline Platform::Ref<Platform::Sprite> WholeSprite(const Platform::Ref<Platform::Texture2D>& t) {
  return Platform::Sprite::Create(
      t, Platform::Rect(0, 0, static_cast<float>(t->Width()), static_cast<float>(t->Height())),
      {0.5f, 0.5f}, 1.0f, 0, Platform::SpriteMeshType::FullRect);
}

class DrawingFixture : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(540);
    camera->Transform()->SetPosition({0, 0, -10});
    area = CreateWith<Quarn::Components::Events::PointerEventProxyComponent>("TouchArea");
  }

  Platform::Ref<Platform::SpriteRenderer> Borders(const Platform::Ref<Platform::Texture2D>& t) {
    auto renderer = CreateWith<Platform::SpriteRenderer>("Borders");
    renderer->SetSprite(WholeSprite(t));
    pictureWidth = t->Width();
    pictureHeight = t->Height();
    return renderer;
  }

  // The screen position of texture pixel (x, y)'s centre.
  Platform::Vector2 ScreenOfPixel(float x, float y) const {
    const Platform::Vector3 world(x + 0.5f - pictureWidth / 2.0f, y + 0.5f - pictureHeight / 2.0f,
                                  0.0f);
    const Platform::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  void PressPixel(float x, float y) {
    Platform::PointerEventData data({});
    data.SetPosition(ScreenOfPixel(x, y));
    data.SetPressPosition(ScreenOfPixel(x, y));
    area->OnPointerDown(data);
  }

  Platform::Ref<Platform::Camera> camera;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> area;
  int pictureWidth = 0;
  int pictureHeight = 0;
};

}  // namespace Velmoor::App::Wordvale::Testing
