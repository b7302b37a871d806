// Objects that go away under bindings: scenes destroyed under bound widgets, view models released
// while their properties live on, contexts destroyed before their bindings. Nothing may reach a
// destroyed object afterwards (the sanitized build checks the memory side).

#include <gtest/gtest.h>

#include <memory>

#include "framework/binding/BinditHandler.h"
#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/binding/contexts/UIWindowContext.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/text/Label.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::Bindit;
using Base::PropertyID;
using Platform::GameObject;
using Platform::Ref;

class LifetimeTest : public BindingTest {
 protected:
  void SetUp() override {
    BindingTest::SetUp();
    model = Bindit::Create<ScoreModel>();
  }

  // A label below `parent` bound to "Score" through `context`.
  Ref<LabelIntBinding> BoundLabel(Ref<Platform::Component> context,
                                  Ref<Platform::Transform> parent) {
    Ref<GameObject> object = CreateObject("Label", parent);
    object->AddComponent<Platform::Label>();
    return AddBinding<LabelIntBinding>(object, "Score", context);
  }

  std::shared_ptr<ScoreModel> model;
};

TEST_F(LifetimeTest, ASceneUnloadedUnderABoundWidgetLeavesThePropertyWithoutListeners) {
  std::shared_ptr<int> probe;
  Platform::SceneManager::RegisterScene("Scores", [&](Platform::Scene) {
    Ref<GameObject> view = GameObject::Create("View");
    Ref<Base::DynamicContextBehaviour> context =
        view->AddComponent<Base::DynamicContextBehaviour>();
    context->SetTarget(model);
    probe = BoundLabel(context, view->Transform())->probe;
  });
  Platform::SceneManager::RegisterScene("Empty", [](Platform::Scene) {});
  Platform::SceneManager::LoadScene("Scores");
  Step();
  ASSERT_EQ(*probe, 1);
  model->Score->SetValue(6);
  EXPECT_EQ(*probe, 2);

  Platform::SceneManager::LoadScene("Empty");
  Step();
  EXPECT_EQ(model->Score->OnValueChanged.SubscriberCount(), 0u);
  model->Score->SetValue(7);
  Step(3);
  EXPECT_EQ(*probe, 2);
}

TEST_F(LifetimeTest, ADestroyedWidgetIsNotCalledEvenFromANotificationUnderWay) {
  Ref<Base::DynamicContextBehaviour> context = CreateWith<Base::DynamicContextBehaviour>("View");
  context->SetTarget(model);
  Ref<LabelIntBinding> first = BoundLabel(context, context->Transform());
  Ref<LabelIntBinding> second = BoundLabel(context, context->Transform());
  std::shared_ptr<int> secondProbe = second->probe;
  // The first binding destroys the second while the property's listeners are being called.
  first->onUpdate = [second] { Platform::Object::DestroyImmediate(second->GameObject()); };
  model->Score->SetValue(8);
  EXPECT_FALSE(second);
  EXPECT_EQ(*secondProbe, 1);
  first->onUpdate = nullptr;
  model->Score->SetValue(9);
  Step(2);
  EXPECT_EQ(first->value, 9);
}

TEST_F(LifetimeTest, AReleasedViewModelLeavesItsPropertiesToTheBindingsHoldingThem) {
  Ref<Base::DynamicContextBehaviour> context = CreateWith<Base::DynamicContextBehaviour>("View");
  // A handler does not keep the model alive; the bound property does not keep its owner alive.
  context->SetTarget(std::make_shared<Base::BinditHandler>(Base::WeakObject(model)));
  Ref<LabelIntBinding> binding = BoundLabel(context, context->Transform());
  PropertyOf<int> score = model->Score;
  std::weak_ptr<ScoreModel> released = model;
  model.reset();
  EXPECT_TRUE(released.expired());
  EXPECT_FALSE(score->Owner().IsAlive());
  score->SetValue(11);
  Step(2);
  EXPECT_EQ(binding->value, 11);

  // Once the context lets go of its source the binding lets go of the property.
  context->SetTarget(nullptr);
  EXPECT_EQ(score->OnValueChanged.SubscriberCount(), 0u);
  score->SetValue(12);
  EXPECT_EQ(binding->value, 11);
}

TEST_F(LifetimeTest, AContextDestroyedBeforeItsBindingLeavesItUnboundOnItsNextAttach) {
  Ref<PanelContext> panel = CreateWith<PanelContext>("Panel");
  Ref<LabelIntBinding> binding = BoundLabel(panel, {});
  PropertyOf<int> score = panel->Score;
  Platform::Object::Destroy(panel->GameObject());
  Step();
  score->SetValue(20);  // the binding still holds the property
  EXPECT_EQ(binding->value, 20);
  EXPECT_EQ(binding->Source(), nullptr);
  binding->SetEnabled(false);
  binding->SetEnabled(true);
  EXPECT_EQ(binding->Property(), nullptr);
  score->SetValue(21);
  EXPECT_EQ(binding->value, 20);
}

TEST_F(LifetimeTest, ADestroyedWindowIgnoresItsFlag) {
  Ref<Contexts::UIWindowContext> window = CreateWith<Contexts::UIWindowContext>("Window");
  PropertyOf<bool> visible = window->IsVisible();
  Platform::Object::Destroy(window->GameObject());
  Step();
  visible->SetValue(true);
  Step();
  EXPECT_TRUE(visible->Value());
}

}  // namespace
}  // namespace UIBinding::Tests
