/*
 * Checks the attributes that narrow what a binding may be attached to. One group is given a game
 * object and returns the targets found on it; the other is given a property and answers whether it
 * may be bound. The tests call the attributes directly, with hand-made objects and properties, so
 * no binding has to be set up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/reflection/Registry.h"
#include "base/reflection/TypeOf.h"
#include "framework/binding/AllowedBindingTargetAttribute.h"
#include "framework/binding/lists/ListProperty.h"
#include "platform/ui/controls/ControlTypes.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "tests/framework/binding/BindingTestTypes.h"

namespace UIBinding::Tests {
namespace {

using ::Base::Reflection::TypeOf;

// An enum made up for the test: enum properties must be recognised by their common base type, not
// by a list of known enums.
enum class Weather { Sun = 0, Rain = 1 };

class AttributesTest : public BindingTest {
 protected:
  // Registers the control types in addition to the base fixture's setup, as the target lookup
  // works on reflected types such as ScrollRect.
  void SetUp() override {
    BindingTest::SetUp();
    Platform::RegisterControlTypes(::Base::Reflection::Registry::Global());
  }
};

TEST_F(AttributesTest, TypeTargetsAreTheListedComponentsOrNone) {
  const Base::AllowedBindingTypeTargetAttribute targets(
      {TypeOf<Platform::LayoutGroup>(), TypeOf<Platform::ScrollRect>()});
  Platform::Ref<Platform::GameObject> scroll = CreateObject("Scroll", {}, true);
  Platform::Ref<Platform::ScrollRect> rect = scroll->AddComponent<Platform::ScrollRect>();
  const auto found = targets.GetTargets(scroll);
  ASSERT_TRUE(found.has_value());
  ASSERT_EQ(found->size(), 1u);
  EXPECT_EQ((*found)[0], Platform::Ref<Platform::Object>(rect));
  // An object with none of the listed components gives no value at all, rather than an empty list.
  EXPECT_EQ(targets.GetTargets(CreateObject("Bare")), std::nullopt);

  const Base::AllowedBindingSceneObjectTargetAttribute self;
  EXPECT_EQ(self.GetTargets(scroll)->front(), Platform::Ref<Platform::Object>(scroll));
}

TEST_F(AttributesTest, PropertyRestrictions) {
  // Naming the enum base type admits any enum property. An int is refused although enums are
  // stored as integers, and so is a list property.
  const Base::AllowedBindingPropertyTypesAttribute enums({::Base::Reflection::EnumBaseType()});
  EXPECT_TRUE(enums.IsPropertyValidForBinding(MakeProperty(Weather::Rain)));
  EXPECT_FALSE(enums.IsPropertyValidForBinding(MakeProperty(1)));
  EXPECT_FALSE(
      enums.IsPropertyValidForBinding(std::make_shared<Lists::ListProperty<NamedModel>>()));
  // An empty list of types admits nothing; it does not mean "no restriction".
  EXPECT_FALSE(Base::AllowedBindingPropertyTypesAttribute({}).IsPropertyValidForBinding(
      MakeProperty(Weather::Sun)));

  const Base::BindingPropertyListTypeAttribute lists;
  EXPECT_TRUE(lists.IsPropertyValidForBinding(std::make_shared<Lists::ListProperty<NamedModel>>()));
  EXPECT_FALSE(lists.IsPropertyValidForBinding(MakeProperty(1)));
  EXPECT_TRUE(Base::BindingPropertyTypesAllAttribute().IsPropertyValidForBinding(MakeProperty(1)));
}

}  // namespace
}  // namespace UIBinding::Tests
