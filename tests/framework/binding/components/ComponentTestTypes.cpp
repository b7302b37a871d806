/*
 * Registers the test source with the reflection system and prepares the objects that the component
 * tests share. Registration has to come before a test binds to the source, because bindings find
 * properties by their registered names. The set-up then creates the values, a view object and a
 * context on it that shows them.
 */
#include "tests/framework/binding/components/ComponentTestTypes.h"

#include "base/reflection/Builder.h"
#include "framework/binding/PropertyField.h"
#include "platform/assets/Texture2D.h"

namespace UIBinding::Tests {

void RegisterComponentTests() {
  using namespace ::Base::Reflection;
  Register();
  Registry& registry = Registry::Global();
  // The registry is global while the set-up runs for each test, so later calls stop here and do
  // not add the module twice.
  if (registry.FindModule("UIBinding.ComponentTests") != nullptr) return;
  ModuleBuilder m =
      registry.AddModule({.fullName = "UIBinding.ComponentTests", .references = {"UIBinding"}});
  m.Enum<Kind>("UIBinding.ComponentTests.Kind")
      .Value(Kind::Zero, "Zero")
      .Value(Kind::One, "One")
      .Value(Kind::Two, "Two");
  m.Enum<Mask>("UIBinding.ComponentTests.Mask")
      .Flags()
      .Value(Mask::None, "None")
      .Value(Mask::A, "A")
      .Value(Mask::B, "B")
      .Value(Mask::C, "C");
  auto type = m.Class<Values>("UIBinding.ComponentTests.Values");
  type.Base<Base::Bindit>().DefaultConstructor();
  // These names are what tests pass as property ids, and they are matched by exact letters. A new
  // property in Values needs its own entry here to be found by name.
  Base::PropertyField(type, "Flag", &Values::Flag);
  Base::PropertyField(type, "Other", &Values::Other);
  Base::PropertyField(type, "Count", &Values::Count);
  Base::PropertyField(type, "Amount", &Values::Amount);
  Base::PropertyField(type, "Caption", &Values::Caption);
  Base::PropertyField(type, "Tint", &Values::Tint);
  Base::PropertyField(type, "Point", &Values::Point);
  Base::PropertyField(type, "Place", &Values::Place);
  Base::PropertyField(type, "Picture", &Values::Picture);
  Base::PropertyField(type, "Surface", &Values::Surface);
  Base::PropertyField(type, "Choice", &Values::Choice);
  Base::PropertyField(type, "Bits", &Values::Bits);
  Base::PropertyField(type, "Child", &Values::Child);
  Base::PropertyField(type, "Skeleton", &Values::Skeleton);
  Base::PropertyField(type, "Ratio", &Values::Ratio);
}

void ComponentTest::SetUp() {
  // The base set-up comes first, and the types are registered before the first Values object is
  // created.
  BindingTest::SetUp();
  RegisterComponentTests();
  values = Base::Bindit::Create<Values>();
  view = CreateObject("View", {}, true);
  context = view->AddComponent<Base::DynamicContextBehaviour>();
  context->SetTarget(values);
}

Platform::Ref<Platform::Sprite> ComponentTest::MakeSprite(const std::string& name) {
  Platform::Ref<Platform::Texture2D> texture =
      Platform::Object::CreateAsset<Platform::Texture2D>(4, 4);
  // The sprite covers the whole 4 by 4 texture and has its pivot in the middle.
  Platform::Ref<Platform::Sprite> sprite =
      Platform::Sprite::Create(texture, Platform::Rect(0, 0, 4, 4), {0.5f, 0.5f});
  sprite->SetName(name);
  return sprite;
}

}  // namespace UIBinding::Tests
