/*
 * Checks what the reflection registry knows about the binding components, without attaching any of
 * them. One test walks the types of the UIBinding module and compares the execution order of each
 * concrete binding with the shared constant. The other looks components up by full name and checks
 * the attributes that limit which targets and property types may be chosen for them. A new or
 * renamed component has to agree with both its registration and these expectations.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "base/reflection/Module.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "base/reflection/TypeOf.h"
#include "framework/binding/AllowedBindingTargetAttribute.h"
#include "framework/binding/BindingBase.h"
#include "platform/engine/ExecutionOrder.h"
#include "tests/framework/binding/components/ComponentTestTypes.h"

namespace UIBinding::Tests {
namespace {

using ::Base::Reflection::Registry;
using ::Base::Reflection::Type;

class RegistrationTest : public ComponentTest {};

TEST_F(RegistrationTest, EveryConcreteBindingRunsAfterTheContexts) {
  const auto* module = Registry::Global().FindModule("UIBinding");
  ASSERT_NE(module, nullptr);
  const Type* binding = ::Base::Reflection::TypeOf<Base::BindingBase<>>();
  int concrete = 0;
  for (const Type* type : module->Types()) {
    // Abstract types, types outside the BindingBase hierarchy and entries without a C++ type are
    // skipped. The last matters because the order is looked up by type_index, which is built from
    // the dereferenced pointer.
    if (type->IsAbstract() || !type->IsSubclassOf(binding) || type->CppType() == nullptr) continue;
    ++concrete;
    // Execution order is registered per concrete type, so a binding that was left out shows up
    // here, and its full name is printed with the failure.
    EXPECT_EQ(Platform::ExecutionOrder::Get(std::type_index(*type->CppType())),
              Base::BindingBase<>::ExecutionOrder)
        << type->FullName();
  }
  // Guards against a loop that checks nothing: if registration failed or the filter grew too
  // strict, the expectations above would pass without running.
  EXPECT_GT(concrete, 60);
}

TEST_F(RegistrationTest, ComponentsCarryTheirAuthoringAttributes) {
  // This local enum hides the Kind enumeration that other tests use for the Choice property. Each
  // entry names one attribute class to look for.
  enum class Kind { SceneObject, TypeTargets, PropertyTypes, AllTypes, ListType };
  struct Case {
    const char* name;
    Kind kind;
  };
  for (const Case& c : {Case{"UIBinding.Components.BinditPropertyBinding", Kind::SceneObject},
                        Case{"UIBinding.Components.NumberMultiBinding", Kind::SceneObject},
                        Case{"UIBinding.Components.ToggleAllowSwitchOffBinding", Kind::SceneObject},
                        Case{"UIBinding.Components.VisibilityBoolBinding", Kind::SceneObject},
                        Case{"UIBinding.Components.VisibilityBoolMultiBinding", Kind::SceneObject},
                        Case{"UIBinding.Components.VisibilityIntBinding", Kind::SceneObject},
                        Case{"UIBinding.Components.VisibilityIntMultiBinding", Kind::SceneObject},
                        Case{"UIBinding.Lists.ListBinding", Kind::TypeTargets},
                        Case{"UIBinding.Components.DropDownEnumBinding", Kind::PropertyTypes},
                        Case{"UIBinding.Lists.DropDownListBinding", Kind::ListType},
                        Case{"UIBinding.Lists.ToggleGroupListBinding", Kind::ListType},
                        Case{"UIBinding.Components.LocalizedTextKeyBinding", Kind::AllTypes},
                        Case{"UIBinding.Components.TextBinding", Kind::AllTypes},
                        Case{"UIBinding.Components.RichTextBinding", Kind::AllTypes},
                        Case{"UIBinding.Components.RichTextCanvasBinding", Kind::AllTypes}}) {
    const Type* type = Registry::Global().FindType(c.name);
    // An unknown name ends the test here, because the switch below dereferences the type.
    ASSERT_NE(type, nullptr) << c.name;
    bool found = false;
    // Only the presence of the attribute is checked. Its contents are tested for the enumeration
    // drop-down alone, after the loop.
    switch (c.kind) {
      case Kind::SceneObject:
        found = type->GetAttribute<Base::AllowedBindingSceneObjectTargetAttribute>() != nullptr;
        break;
      case Kind::TypeTargets:
        found = type->GetAttribute<Base::AllowedBindingTypeTargetAttribute>() != nullptr;
        break;
      case Kind::PropertyTypes:
        found = type->GetAttribute<Base::AllowedBindingPropertyTypesAttribute>() != nullptr;
        break;
      case Kind::AllTypes:
        found = type->GetAttribute<Base::BindingPropertyTypesAllAttribute>() != nullptr;
        break;
      case Kind::ListType:
        found = type->GetAttribute<Base::BindingPropertyListTypeAttribute>() != nullptr;
        break;
    }
    EXPECT_TRUE(found) << c.name;
  }
  const auto* enums = Registry::Global()
                          .FindType("UIBinding.Components.DropDownEnumBinding")
                          ->GetAttribute<Base::AllowedBindingPropertyTypesAttribute>();
  // Choice holds an enumeration and is accepted, while Count, a plain int, is refused. The
  // attribute therefore judges the actual property and not just its name.
  EXPECT_TRUE(enums->IsPropertyValidForBinding(values->Choice));
  EXPECT_FALSE(enums->IsPropertyValidForBinding(values->Count));
}

}  // namespace
}  // namespace UIBinding::Tests
