#pragma once
// The fixture of the UI tests: the engine fixture with the UI types registered, a 1920 x 1080
// screen, and builders for canvases, rects and sprites.

#include <gtest/gtest.h>

#include <string>

#include "base/reflection/Registry.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/UiTypes.h"

namespace Platform::Testing {

class UiTest : public EngineTest {
 protected:
  static void SetUpTestSuite() { RegisterUiTypes(Base::Reflection::Registry::Global()); }

  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(1920, 1080, false);
  }

  // A root overlay canvas covering the screen.
  Ref<Canvas> MakeCanvas(std::string name = "Canvas") {
    Ref<GameObject> object = CreateObject(std::move(name), {}, true);
    return object->AddComponent<Canvas>();
  }

  // A rect of `size` under `parent`, anchored and pivoted at the centre.
  Ref<RectTransform> MakeRect(std::string name, const Ref<Transform>& parent,
                              Vector2 size = {100.0f, 100.0f}) {
    Ref<GameObject> object = CreateObject(std::move(name), parent, true);
    Ref<RectTransform> rect = object->Transform().As<RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }

  template <class T>
  Ref<T> MakeWith(std::string name, const Ref<Transform>& parent, Vector2 size = {100.0f, 100.0f}) {
    return MakeRect(std::move(name), parent, size)->GameObject()->template AddComponent<T>();
  }

  // A sprite over a whole `width` x `height` texture of opaque white.
  static Ref<Sprite> MakeSprite(int width, int height, Vector4 border = {},
                                float pixelsPerUnit = 100.0f) {
    Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(width, height);
    return Sprite::Create(texture,
                          Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                          {0.5f, 0.5f}, pixelsPerUnit, 0, SpriteMeshType::FullRect, border);
  }
};

}  // namespace Platform::Testing
