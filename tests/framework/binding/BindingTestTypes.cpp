/*
 * Implements the display steps of the test bindings and describes the test types to the reflection
 * registry. On display, a binding copies its property's value to the widget side; the slider also
 * sends its own changes back through ApplyValueToProperty. Register works in a fixed order: the
 * binding layer, the storage types, then this module's enumeration, sources, contexts and
 * components, and last the execution order of the bindings.
 */
#include "tests/framework/binding/BindingTestTypes.h"

#include "base/reflection/Builder.h"
#include "framework/binding/BindingTypes.h"
#include "framework/binding/PropertyField.h"
#include "framework/storage/StorageTypes.h"

namespace UIBinding::Tests {

void LabelIntBinding::OnUpdateValue() {
  ++updates;
  ++*probe;
  value = Property()->Value();
  // The hook runs after value is stored but before the label is written, so it sees the new value
  // next to the old text.
  if (onUpdate) onUpdate();
  // The label is optional: without one the binding still counts the step and stores value, which
  // is what the context tests read.
  if (Platform::Ref<Platform::Label> label = GetComponent<Platform::Label>()) {
    label->SetText(std::to_string(value));
  }
}

void SliderFloatBinding::Awake() {
  BindingBase<float>::Awake();
  // OnUpdateValue and GetValueToApply use slider_ without a check, so the object needs a Slider
  // before this component wakes.
  slider_ = GetComponent<Platform::Slider>();
  slider_->OnValueChanged().AddListener([this](float) { ApplyValueToProperty(); });
}

void SliderFloatBinding::OnUpdateValue() {
  ++updates;
  // A notifying setter would fire the listener added in Awake and write the value just read
  // straight back into the property.
  slider_->SetValueWithoutNotify(Property()->Value());
}

void Register() {
  using namespace ::Base::Reflection;
  Registry& registry = Registry::Global();
  RegisterBindingTypes(registry);
  // Stored settings resolve their type handles when first made: their definition comes first.
  Quarn::RegisterStorageTypes(registry);
  // The fixture calls Register before each test, but the module may be added only once. Later
  // calls end here, after the two registrations above have run again.
  if (registry.FindModule("UIBinding.Tests") != nullptr) return;
  ModuleBuilder m =
      registry.AddModule({.fullName = "UIBinding.Tests", .references = {"UIBinding"}});

  m.Enum<Size>("UIBinding.Tests.Size")
      .Value(Size::Small, "Small")
      .Value(Size::Large, "Large")
      .Value(Size::Medium, "Medium");

  auto score = m.Class<ScoreModel>("UIBinding.Tests.ScoreModel");
  score.Base<Base::Bindit>()
      .DefaultConstructor()
      .Property("Level", &ScoreModel::Level)
      .Property("Ratio", &ScoreModel::Ratio)
      .Property("Items", &ScoreModel::Items);
  Base::PropertyField(score, "Score", &ScoreModel::Score);
  Base::PropertyField(score, "Title", &ScoreModel::Title);
  Base::PropertyField(score, "Unset", &ScoreModel::Unset);

  auto base = m.Class<BaseModel>("UIBinding.Tests.BaseModel");
  base.Base<Base::Bindit>().DefaultConstructor();
  Base::PropertyField(base, "Value", &BaseModel::Value);
  Base::PropertyField(base, "Flag", &BaseModel::Flag);
  auto derived = m.Class<DerivedModel>("UIBinding.Tests.DerivedModel");
  derived.Base<BaseModel>().DefaultConstructor();
  // Value is registered on this class and on its base: two separate properties, starting at 2 and
  // 1.
  Base::PropertyField(derived, "Value", &DerivedModel::Value);

  auto named = m.Class<NamedModel>("UIBinding.Tests.NamedModel");
  named.Base<Base::Bindit>().DefaultConstructor();
  Base::PropertyField(named, "Name", &NamedModel::Name);
  Base::PropertyField(named, "Amount", &NamedModel::Amount);

  auto empty = m.Class<EmptyModel>("UIBinding.Tests.EmptyModel");
  empty.Base<Base::Bindit>().DefaultConstructor();
  Base::PropertyField(empty, "Missing", &EmptyModel::Missing);

  auto panel = m.Class<PanelContext>("UIBinding.Tests.PanelContext");
  panel.Base<Base::BinditAndContextBehaviour<>>().DefaultConstructor();
  Base::PropertyField(panel, "Score", &PanelContext::Score);
  Base::PropertyField(panel, "Caption", &PanelContext::Caption);
  m.Class<CountingWindow>("UIBinding.Tests.CountingWindow")
      .Base<Contexts::UIWindowContext>()
      .DefaultConstructor();
  // The instantiation is registered so that the class derived from it reads as one.
  m.Class<Base::BinditAndContextBehaviour<ScoreModel>>().Base<Base::BinditAndContextBehaviour<>>();
  m.Class<LevelPanel>("UIBinding.Tests.LevelPanel")
      .Base<Base::BinditAndContextBehaviour<ScoreModel>>()
      .DefaultConstructor();
  m.Class<LabelIntBinding>("UIBinding.Tests.LabelIntBinding")
      .Base<Base::BindingBase<int>>()
      .DefaultConstructor();
  m.Class<Plain>("UIBinding.Tests.Plain").Base<Platform::MonoBehaviour>().DefaultConstructor();

  Base::SetBindingExecutionOrder<LabelIntBinding>();
  Base::SetBindingExecutionOrder<TwoWayLabelBinding>();
  Base::SetBindingExecutionOrder<AttachedLabelBinding>();
  Base::SetBindingExecutionOrder<SliderFloatBinding>();
  Base::SetBindingExecutionOrder<CountingMultiBinding>();
  Base::SetBindingExecutionOrder<PairBinding>();
}

}  // namespace UIBinding::Tests
