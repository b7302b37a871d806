/*
 * Checks the bindings that drive animators and skeletons, fire an action on true, or pass a nested
 * source on to other bindings. Each test changes a property of the shared values and looks at the
 * bound component. The nested fixture chains two steps: one binding follows the Child property and
 * serves as context for a label binding, which reads Score from whatever source is current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/binding/BindingUtil.h"
#include "framework/binding/components/AnimatorParameterBoolBinding.h"
#include "framework/binding/components/BinditPropertyBinding.h"
#include "framework/binding/components/BoolActionBinding.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonData.h"
#include "platform/animation/SkeletonGraphic.h"
#include "tests/framework/binding/components/ComponentTestTypes.h"
#include "tests/platform/animation/SkeletonFixture.h"

namespace UIBinding::Tests {
namespace {

using Base::BindingUtil;
using Platform::Ref;

class AnimationBindingTest : public ComponentTest {};

TEST_F(AnimationBindingTest, AnAnimatorBoolParameterFollowsTheValueXorInvert) {
  Ref<Platform::Animator> animator = Widget<Platform::Animator>();
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": [{"name": "Happy", "type": "Bool"}],
                               "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
      "Cat"));
  // The flag is true before the binding exists, so its first update gives true xor true, which is
  // false. Clearing the flag then gives true.
  values->Flag->SetValue(true);
  Bind<Components::AnimatorParameterBoolBinding>(
      "Flag",
      [](auto& b) {
        b.SetParameter("Happy");
        b.SetInvert(true);
      },
      animator->GameObject());
  EXPECT_FALSE(animator->GetBool("Happy"));
  values->Flag->SetValue(false);
  EXPECT_TRUE(animator->GetBool("Happy"));
}

TEST_F(AnimationBindingTest, SkeletonDataAndSkinFollowTheirProperties) {
  Ref<Platform::SkeletonGraphic> graphic = Widget<Platform::SkeletonGraphic>();
  values->Skeleton->SetValue(
      Platform::SkeletonDataAsset::Create(Platform::Testing::AnimationSupport::TestSkeletonData()));
  values->Caption->SetValue("blue");
  Bind<Components::SkeletonAnimationDataBinding>(
      "Skeleton",
      [](auto& b) {
        // This list replaces the single id that Bind has set, because the configure step runs
        // after it. The caption supplies the name of the skin.
        b.SetPropertiesIds({Base::PropertyID("Skeleton"), Base::PropertyID("Caption")});
      },
      graphic->GameObject());
  ASSERT_NE(graphic->Skeleton(), nullptr);
  ASSERT_NE(graphic->Skeleton()->Skin(), nullptr);
  EXPECT_EQ(graphic->Skeleton()->Skin()->Name(), "blue");
  // Neither name selects a skin, and the earlier one is cleared rather than kept.
  for (const char* name : {"purple", ""}) {
    values->Caption->SetValue(name);
    EXPECT_EQ(graphic->Skeleton()->Skin(), nullptr) << name;
  }
}

TEST_F(AnimationBindingTest, ABoolActionFiresOnEveryTrueUpdate) {
  values->Flag->SetValue(true);
  int fired = 0;
  auto binding = Bind<Components::BoolActionBinding>("Flag");
  binding->PropertyChanged().AddListener([&] { ++fired; });
  // The listener was added after the first update, so that one is not counted. This repeat on an
  // unchanged true fires once, the false does not fire, and the return to true makes 2.
  binding->UpdateValue();
  values->Flag->SetValue(false);
  values->Flag->SetValue(true);
  EXPECT_EQ(fired, 2);
}

class NestedContextTest : public AnimationBindingTest {
 protected:
  void SetUp() override {
    // The base must run first, since Bind needs the view, the context and the values it creates.
    AnimationBindingTest::SetUp();
    nested = Bind<Components::BinditPropertyBinding>("Child");
    Ref<Platform::GameObject> label = CreateObject("Score", nested->Transform(), true);
    inner = AddConfigured<LabelIntBinding>(label, [&](LabelIntBinding& b) {
      b.SetProperty(Base::PropertyID("Score"));
      // The label takes its source from the nested binding, not from the view's context, whose
      // values have no Score.
      b.SetContextComponent(nested);
    });
  }
  Ref<Components::BinditPropertyBinding> nested;
  Ref<LabelIntBinding> inner;
};

TEST_F(NestedContextTest, BindingsBelowFollowAReplacedSource) {
  EXPECT_EQ(inner->value, 5);
  auto replacement = Base::Bindit::Create<ScoreModel>();
  replacement->Score->SetValue(42);
  values->Child->SetValue(replacement);
  EXPECT_EQ(inner->value, 42);
  // A change inside the new source must arrive too, which shows that the label is attached to it
  // and did not just copy 42 once.
  replacement->Score->SetValue(43);
  EXPECT_EQ(inner->value, 43);
  // With no child there is no source, so the label loses its property as well.
  values->Child->SetValue(nullptr);
  EXPECT_EQ(inner->Property(), nullptr);
  EXPECT_EQ(nested->Target(), nullptr);
}

TEST_F(NestedContextTest, AResetMakesItTheContextOfTheBindingsBelow) {
  // This label starts with the outer context although its object lies below the nested binding.
  Ref<LabelIntBinding> below = AddBinding<LabelIntBinding>(
      CreateObject("Below", nested->Transform(), true), "Score", context);
  // Reset redirects the bindings below to the nested one, while its own context remains the outer
  // one. The label can then find Score and reads 5.
  nested->Reset();
  EXPECT_EQ(below->ContextComponent(), Ref<Platform::Component>(nested));
  EXPECT_EQ(nested->ContextComponent(), Ref<Platform::Component>(context));
  EXPECT_EQ(below->value, 5);
}

TEST_F(NestedContextTest, SettingTheTargetWritesTheProperty) {
  auto replacement = Base::Bindit::Create<ScoreModel>();
  // The target is not kept apart from the property: setting it writes Child, so other bindings of
  // that property see the new source.
  nested->SetTarget(replacement);
  EXPECT_EQ(values->Child->Value(), replacement);
  // A property holding an integer cannot supply a source and is refused.
  EXPECT_FALSE(nested->CanBindToProperty(values->Count, 0));
  EXPECT_EQ(BindingUtil::FindTypeOfDynamicBinding(nested.Get()),
            ::Base::Reflection::TypeOf<ScoreModel>());
}

}  // namespace
}  // namespace UIBinding::Tests
