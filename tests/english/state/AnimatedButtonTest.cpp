// The sprite button's press animation on the headless engine.

#include <gtest/gtest.h>

#include <algorithm>

#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/services/AnimatedButtonComponent.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

class AnimatedButtonTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    auto object = CreateObject("Button");
    proxy = object->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
    root = CreateObject("Root", object->Transform())->Transform();
    icon = CreateObject("Icon", root)->AddComponent<Platform::SpriteRenderer>();
    icon->SetColor(Platform::Color(1, 0.5f, 0.25f, 0.5f));
    button = object->AddComponent<AnimatedButtonComponent>();
    button->_pointerEventProxy = proxy;
    button->_buttonRootTransform = root;
    button->_buttonIconSpriteRenderer = icon;
    Step();  // Start
  }
  void Raise(Quarn::Components::Events::PointerEventProxyComponent::PointerEvent& event) {
    Platform::PointerEventData data({});
    event.Raise(data);
  }

  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> proxy;
  Platform::Ref<Platform::Transform> root;
  Platform::Ref<Platform::SpriteRenderer> icon;
  Platform::Ref<AnimatedButtonComponent> button;
};

TEST_F(AnimatedButtonTest, PressShrinksAndDarkensReleaseSpringsBackWithAnOvershoot) {
  Raise(proxy->PointerDown);
  StepSeconds(0.15f, 0.01f);
  EXPECT_NEAR(root->LocalScale().x, 0.95f, 1e-4f);
  EXPECT_NEAR(icon->Color().r, 0.8f, 1e-4f);
  EXPECT_NEAR(icon->Color().b, 0.2f, 1e-4f);
  EXPECT_FLOAT_EQ(icon->Color().a, 0.5f) << "the alpha stays";

  Raise(proxy->PointerUp);
  float largest = 0;
  for (int i = 0; i < 30; ++i) {
    Step(1, 0.01f);
    largest = std::max(largest, root->LocalScale().x);
  }
  EXPECT_GT(largest, 1.0f) << "the out-back ease overshoots";
  EXPECT_NEAR(root->LocalScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(icon->Color().r, 1.0f, 1e-4f);
}

TEST_F(AnimatedButtonTest, AReleaseMidPressStartsTheReturnFromWhereThePressHadGot) {
  Raise(proxy->PointerDown);
  StepSeconds(0.05f, 0.01f);
  const float midway = root->LocalScale().x;
  ASSERT_LT(midway, 1.0f);
  ASSERT_GT(midway, 0.95f);
  Raise(proxy->PointerUp);
  Step(1, 0.001f);
  EXPECT_NEAR(root->LocalScale().x, midway, 0.01f);
  button->SetEnabled(false);
  StepSeconds(0.3f, 0.01f);
  EXPECT_NEAR(root->LocalScale().x, midway, 0.02f) << "disabling stops the animation";
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
