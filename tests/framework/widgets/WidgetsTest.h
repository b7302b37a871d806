#pragma once
// The widget tests' fixture: the headless engine with the widgets' types registered, a 1920 x
// 1080 screen, editor fields set through the registry (as a document sets them), and makers of
// UI objects. Without a canvas a rect's world units are its own units.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/Any.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/SetField.h"

namespace Quarn::WidgetsTests {

class WidgetsTest : public Platform::Testing::EngineTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;

  // Sets a registered field of the object's type (or of a base) by name.
  static void SetField(Platform::Object& object, std::string_view name, const Base::Any& value) {
    Platform::Testing::SetField(object, name, value);
  }
  template <class V>
  static void Set(Platform::Object& object, std::string_view name, V value) {
    SetField(object, name, Base::Any::From(std::move(value)));
  }
  template <class V>
  static V Get(const Platform::Object& object, std::string_view name) {
    return GetField(object, name).template Cast<V>();
  }
  static Base::Any GetField(const Platform::Object& object, std::string_view name);

  // A rect of `size` at `position` (anchored position) under `parent`.
  Platform::Ref<Platform::RectTransform> MakeRect(std::string name,
                                                  const Platform::Ref<Platform::Transform>& parent,
                                                  Platform::Vector2 size,
                                                  Platform::Vector2 position = {});
  template <class T>
  Platform::Ref<T> MakeWith(std::string name, const Platform::Ref<Platform::Transform>& parent,
                            Platform::Vector2 size, Platform::Vector2 position = {}) {
    return MakeRect(std::move(name), parent, size, position)
        ->GameObject()
        ->template AddComponent<T>();
  }
  // A texture of one colour (opaque white by default) and a sprite over all of it.
  static Platform::Ref<Platform::Texture2D> MakeTexture(
      int width, int height, Platform::Color color = Platform::Color::White());
  static Platform::Ref<Platform::Sprite> MakeSprite(int width, int height,
                                                    Platform::Vector4 border = {},
                                                    float pixelsPerUnit = 100.0f);
  static Platform::Ref<Platform::Sprite> SpriteOver(
      const Platform::Ref<Platform::Texture2D>& texture, Platform::Vector4 border = {},
      float pixelsPerUnit = 100.0f);
};

}  // namespace Quarn::WidgetsTests
