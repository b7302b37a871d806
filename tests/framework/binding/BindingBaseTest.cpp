/*
 * Follows a binding through its life: it attaches to a property found by name in the context's
 * target, shows the value in a widget, detaches, and attaches again when the target or context
 * changes. The fixture supplies a score model, whose score starts at 5, behind a dynamic context
 * on a view object. The test bindings count how often they were given a value, so the tests can
 * tell a repeated update from none. Most tests change the model or the context and then read the
 * binding's value and that count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/binding/Binding.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/DynamicContextBehaviour.h"
#include "platform/engine/ExecutionOrder.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/text/Label.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using Base::BindingMode;
using Base::Bindit;
using Base::DynamicContextBehaviour;
using Base::PropertyID;
using Platform::GameObject;
using Platform::Ref;

// The context sits on the view and gets its target before a test adds bindings, so a binding can
// attach as soon as it is enabled.
class BindingBaseTest : public BindingTest {
 protected:
  void SetUp() override {
    BindingTest::SetUp();
    model = Bindit::Create<ScoreModel>();
    view = CreateObject("View");
    context = view->AddComponent<DynamicContextBehaviour>();
    context->SetTarget(model);
  }

  // A binding of `id` on a new child of the view (or on `object`), configured before it wakes.
  template <class B>
  Ref<B> AddBinding(const std::string& id, Ref<Platform::Component> contextComponent,
                    BindingMode mode = BindingMode::Default, Ref<GameObject> object = {}) {
    // Without an object of its own, a binding gets a fresh child of the view, so several bindings
    // in one test do not share a widget.
    if (!object) object = CreateObject("Widget", view->Transform());
    return BindingTest::AddBinding<B>(object, id, contextComponent, mode);
  }

  std::shared_ptr<ScoreModel> model;
  Ref<GameObject> view;
  Ref<DynamicContextBehaviour> context;
};

TEST_F(BindingBaseTest, AttachesOnEnableAndShowsEveryChangeInTheWidget) {
  Ref<GameObject> object = CreateObject("Label", view->Transform());
  Ref<Platform::Label> label = object->AddComponent<Platform::Label>();
  Ref<LabelIntBinding> binding =
      AddBinding<LabelIntBinding>("Score", context, BindingMode::Default, object);
  EXPECT_EQ(binding->Property(), model->Score.get());
  EXPECT_EQ(label->Text(), "5");
  model->Score->SetValue(6);
  model->Score->SetValue(6);
  EXPECT_EQ(label->Text(), "6");
  // One update comes from attaching and one from the change to 6. Setting 6 a second time is no
  // change and brings none.
  EXPECT_EQ(binding->updates, 2);
  EXPECT_TRUE(binding->IsInitialized());
  EXPECT_EQ(binding->Source(), Base::BinditRef(model));
}

// The change to 9 happens while the binding is detached, so the count stays at 1. Enabling then
// reads the current value, and a change missed in between is not lost.
TEST_F(BindingBaseTest, DisablingDetachesAndEnablingShowsTheCurrentValueAgain) {
  Ref<LabelIntBinding> binding = AddBinding<LabelIntBinding>("Score", context);
  binding->SetEnabled(false);
  EXPECT_FALSE(binding->IsInitialized());
  EXPECT_EQ(binding->Context(), nullptr);
  model->Score->SetValue(9);
  EXPECT_EQ(binding->updates, 1);
  binding->SetEnabled(true);
  EXPECT_EQ(binding->updates, 2);
  EXPECT_EQ(binding->value, 9);
}

TEST_F(BindingBaseTest, FollowsTheTargetOfASettableContext) {
  Ref<LabelIntBinding> binding = AddBinding<LabelIntBinding>("Score", context);
  int initialized = 0;
  // Subscribed after the first attachment, so the count covers only what the change of target
  // brings about.
  binding->Initialized.Subscribe([&](Base::BindingBase<>&) { ++initialized; });
  auto other = Bindit::Create<ScoreModel>();
  other->Score->SetValue(40);
  context->SetTarget(other);
  EXPECT_EQ(binding->value, 40);
  EXPECT_EQ(initialized, 1);
  // The old model must have been let go: a change to it no longer reaches the binding.
  model->Score->SetValue(1);
  EXPECT_EQ(binding->value, 40);
  other->Score->SetValue(41);
  EXPECT_EQ(binding->value, 41);
}

TEST_F(BindingBaseTest, ANewTargetWithoutThePropertyLeavesTheWidgetAsItWas) {
  Ref<LabelIntBinding> binding = AddBinding<LabelIntBinding>("Score", context);
  int initialized = 0;
  binding->Initialized.Subscribe([&](Base::BindingBase<>&) { ++initialized; });
  // NamedModel has no "Score". The binding still goes through its initialisation, so the event is
  // raised, but it ends up without a property and the widget keeps its 5.
  context->SetTarget(Bindit::Create<NamedModel>());
  EXPECT_EQ(binding->Property(), nullptr);
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(binding->value, 5);
  EXPECT_EQ(binding->updates, 1);
}

TEST_F(BindingBaseTest, ATargetChangeWhileDisabledIsSeenOnlyAtTheNextEnable) {
  Ref<LabelIntBinding> binding = AddBinding<LabelIntBinding>("Score", context);
  binding->SetEnabled(false);
  auto other = Bindit::Create<ScoreModel>();
  other->Score->SetValue(12);
  context->SetTarget(other);
  // A disabled binding does not listen to its context, so it still holds the old model's value.
  // Enabling looks the target up afresh.
  EXPECT_EQ(binding->value, 5);
  binding->SetEnabled(true);
  EXPECT_EQ(binding->value, 12);
}

TEST_F(BindingBaseTest, WritesTheWidgetBackWithoutShowingItsOwnChange) {
  auto amounts = Bindit::Create<NamedModel>();
  context->SetTarget(amounts);
  Ref<GameObject> object = CreateObject("Slider", view->Transform());
  Ref<Platform::Slider> slider = object->AddComponent<Platform::Slider>();
  Ref<SliderFloatBinding> binding =
      AddBinding<SliderFloatBinding>("Amount", context, BindingMode::TwoWay, object);
  EXPECT_EQ(binding->updates, 1);
  // The slider's change is written to the property, whose own change notice would normally update
  // the widget. The binding ignores it while it is applying a value, so the count stays at 1 and
  // no loop arises.
  slider->SetValue(0.25f);
  EXPECT_EQ(amounts->Amount->Value(), 0.25f);
  EXPECT_EQ(binding->updates, 1);
  EXPECT_FALSE(binding->IsApplyingValueToProperty());
  // A change from elsewhere does reach the widget, which shows that the suppression ended with the
  // write.
  amounts->Amount->SetValue(0.75f);
  EXPECT_EQ(slider->Value(), 0.75f);
  EXPECT_EQ(binding->updates, 2);
}

TEST_F(BindingBaseTest, ModesDecideWhatEnablingDoes) {
  // Widget to property only: the widget's value goes into the property and nothing comes back.
  Ref<GameObject> object = CreateObject("Widget", view->Transform());
  // Kept inactive so that the widget can be given its 30 before the binding attaches. Otherwise it
  // would write its initial value into the model.
  object->SetActive(false);
  Ref<LabelIntBinding> toSource =
      AddBinding<LabelIntBinding>("Score", context, BindingMode::ToSource, object);
  toSource->Shows(30);
  object->SetActive(true);
  EXPECT_EQ(model->Score->Value(), 30);
  EXPECT_EQ(toSource->updates, 0);

  // A two-way binding starts by reading: it takes over the 30 left in the model and does not
  // overwrite it with its own value.
  Ref<LabelIntBinding> twoWay = AddBinding<LabelIntBinding>("Score", context, BindingMode::TwoWay);
  EXPECT_EQ(twoWay->updates, 1);
  EXPECT_EQ(twoWay->value, 30);

  Ref<TwoWayLabelBinding> ownDefault = AddBinding<TwoWayLabelBinding>("Score", context);
  EXPECT_EQ(ownDefault->SelectedMode(), BindingMode::TwoWay);
  EXPECT_TRUE(ownDefault->IsToSourceAndNotOneTime());
  EXPECT_EQ(toSource->SelectedMode(), BindingMode::ToSource);
  // Default is resolved by the type of binding: this one falls back to FromSource, while
  // TwoWayLabelBinding above chooses TwoWay.
  EXPECT_EQ(AddBinding<LabelIntBinding>("Score", context)->SelectedMode(), BindingMode::FromSource);
}

TEST_F(BindingBaseTest, StaysSilentlyUnboundWithoutContextSourceOrProperty) {
  Ref<GameObject> plainObject = CreateObject("Plain");
  Ref<Plain> plain = plainObject->AddComponent<Plain>();
  Ref<DynamicContextBehaviour> empty = CreateWith<DynamicContextBehaviour>("Empty");
  // In order: no context component, a component that is not a context, a context without a target,
  // a name the model lacks, and a property of the wrong type.
  const Ref<LabelIntBinding> bindings[] = {
      AddBinding<LabelIntBinding>("Score", {}),
      AddBinding<LabelIntBinding>("Score", plain),
      AddBinding<LabelIntBinding>("Score", empty),
      AddBinding<LabelIntBinding>("Missing", context),
      AddBinding<LabelIntBinding>("Caption", context),  // a text property, not an int one
  };
  model->Score->SetValue(3);
  for (const Ref<LabelIntBinding>& binding : bindings) {
    EXPECT_EQ(binding->Property(), nullptr);
    EXPECT_EQ(binding->updates, 0);
    // Writing back without a property must do nothing, as the unchanged score below confirms.
    binding->ApplyValueToProperty();
  }
  EXPECT_EQ(model->Score->Value(), 3);
  EXPECT_EQ(bindings[1]->Context(), nullptr);
  EXPECT_TRUE(ExpectNoErrors());
  EXPECT_EQ(CountLog(""), 0);
}

TEST_F(BindingBaseTest, WritingNoContextReInitialisesAgainstTheStoredComponent) {
  Ref<LabelIntBinding> binding = AddBinding<LabelIntBinding>("Score", context);
  Ref<DynamicContextBehaviour> second = CreateWith<DynamicContextBehaviour>("Second");
  auto other = Bindit::Create<ScoreModel>();
  other->Score->SetValue(70);
  second->SetTarget(other);
  // Setting a context that is a component also replaces the stored component, and the binding
  // attaches to its target at once.
  binding->SetContext(Base::ContextRef(second));
  EXPECT_EQ(binding->ContextComponent(), Ref<Platform::Component>(second));
  EXPECT_EQ(binding->value, 70);
  binding->SetContextComponent(context);
  // Null does not unbind. The binding goes back to the stored component, which the line before has
  // pointed at the first context again.
  binding->SetContext(nullptr);
  EXPECT_EQ(binding->value, 5);
  EXPECT_EQ(binding->Context(), Base::ContextRef(context));
}

// This type attaches at Start rather than on enabling, so it has no value until the first frame.
// In return it keeps listening when its object is deactivated, where the ordinary binding would
// have detached.
TEST_F(BindingBaseTest, ABindingAttachedWhenDisabledFollowsItsPropertyWhileInactive) {
  Ref<AttachedLabelBinding> binding = AddBinding<AttachedLabelBinding>("Score", context);
  EXPECT_FALSE(binding->IsInitialized());
  Step();  // attaches at Start
  EXPECT_EQ(binding->value, 5);
  binding->GameObject()->SetActive(false);
  model->Score->SetValue(8);
  EXPECT_EQ(binding->value, 8);
}

TEST_F(BindingBaseTest, AContextBelowTheBindingCollectsBeforeTheBindingAttaches) {
  Ref<GameObject> root = CreateObject("Root");
  // Both components have to wake in the same activation, so the root stays inactive until they are
  // configured. Only then does their execution order decide which goes first.
  root->SetActive(false);
  Ref<LabelIntBinding> binding = root->AddComponent<LabelIntBinding>();
  Ref<PanelContext> panel = CreateObject("Panel", root->Transform())->AddComponent<PanelContext>();
  binding->SetProperty(PropertyID("Score"));
  binding->SetContextComponent(panel);
  root->SetActive(true);
  EXPECT_EQ(binding->value, 7);
  panel->Score->SetValue(8);
  EXPECT_EQ(binding->value, 8);
  // Lower numbers run first, so the panel at 0 has collected its properties by the time the
  // binding at 1 looks for "Score". This makes up for the parent object's being reached before its
  // child.
  EXPECT_EQ(Platform::ExecutionOrder::Get<LabelIntBinding>(), 1);
  EXPECT_EQ(Platform::ExecutionOrder::Get<PanelContext>(), 0);
}

TEST_F(BindingBaseTest, AnIntBindingRefusesAFloatProperty) {
  Ref<LabelIntBinding> binding = AddBinding<LabelIntBinding>("Score", context);
  EXPECT_FALSE(binding->CanBindToProperty(MakeProperty(1.0f), 0));
  EXPECT_TRUE(binding->CanBindToProperty(MakeProperty(1), 0));
  // The authoring slot keeps whatever it is given.
  EXPECT_TRUE(binding->SetPropertyInternal(MakeProperty(1.0f), 0));
  // The slot takes the float property without a type check, but the typed Property() does not
  // offer it as an int property and gives null.
  EXPECT_EQ(binding->GetPropertyInternal(0)->GetValue().Cast<float>(), 1.0f);
  EXPECT_EQ(binding->Property(), nullptr);
}

// The helper compares, stores the new value if it differs, and tells whether it did. An equal
// value leaves the variable untouched, and for a vector a difference of 0.0001 in one component is
// enough to count as a change.
TEST(Binding, CheckIsChangedStoresOnlyADifferentValue) {
  float current = 1.0f;
  EXPECT_FALSE(Base::Binding::CheckIsChanged(current, 1.0f));
  EXPECT_TRUE(Base::Binding::CheckIsChanged(current, 2.0f));
  EXPECT_EQ(current, 2.0f);
  Platform::Vector3 position(1, 2, 3);
  EXPECT_FALSE(Base::Binding::CheckIsChanged(position, Platform::Vector3(1, 2, 3)));
  EXPECT_TRUE(Base::Binding::CheckIsChanged(position, Platform::Vector3(1, 2, 3.0001f)));
}

}  // namespace
}  // namespace UIBinding::Tests
