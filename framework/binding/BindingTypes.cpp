/*
 * Describes the binding framework to the reflection registry as the module "UIBinding", going from
 * identifiers and properties through sources, contexts and binding bases to comparers, authoring
 * attributes and concrete contexts. Within the module a base or interface is registered ahead of
 * the types that name it, so new entries belong below their bases. The lookup of PropertyID, the
 * first type added, makes a repeated call return early. List and component types are added at the
 * end through the same module builder.
 */
#include "framework/binding/BindingTypes.h"

#include <vector>

#include "base/reflection/Builder.h"
#include "framework/FrameworkTypes.h"
#include "framework/binding/AllowedBindingTargetAttribute.h"
#include "framework/binding/Binding.h"
#include "framework/binding/BindingBase.h"
#include "framework/binding/BindingEnumBase.h"
#include "framework/binding/BindingMode.h"
#include "framework/binding/BindingNumericBase.h"
#include "framework/binding/BindingStringBase.h"
#include "framework/binding/Bindit.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "framework/binding/BinditHandler.h"
#include "framework/binding/CompareBoolValues.h"
#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/CompareStringValues.h"
#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/binding/MultiBinding.h"
#include "framework/binding/Property.h"
#include "framework/binding/PropertyField.h"
#include "framework/binding/PropertyID.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/contexts/JoystickContext.h"
#include "framework/binding/contexts/UIView.h"
#include "framework/binding/contexts/UIWindowContext.h"
#include "framework/binding/contexts/UIWindowDynamicContext.h"
#include "framework/binding/lists/IListProperty.h"
#include "framework/binding/lists/ListProperty.h"
#include "framework/binding/lists/ListTypes.h"
#include "framework/binding/sources/SettingSource.h"
#include "framework/binding/sources/TextBindit.h"
#include "framework/core/logging/ILogMessenger.h"
#include "platform/engine/MonoBehaviour.h"

namespace UIBinding {

// Takes the addresses of private fields such as Binding::propId_, which compiles because those
// classes name this function as a friend. Renaming it or moving it to another namespace means
// changing those friend declarations too.
void RegisterBindingTypes(::Base::Reflection::Registry& registry) {
  using namespace ::Base::Reflection;
  using namespace Base;
  if (registry.FindType("UIBinding.Base.PropertyID") != nullptr) return;
  // The framework's registration ends with this one: it may have run it just now.
  Quarn::RegisterFrameworkTypes(registry);
  // Traced from a first call made here: the framework's registration calls this function again,
  // that inner call passes the first check, finds the framework already registered and adds the
  // whole module. Back in the outer call PropertyID now exists, and without this second check the
  // module would be added twice.
  if (registry.FindType("UIBinding.Base.PropertyID") != nullptr) return;
  // The references name the modules whose types are used below, such as Platform::MonoBehaviour as
  // a base and Quarn::ILogMessenger as an interface.
  ModuleBuilder m =
      registry.AddModule({.fullName = "UIBinding", .references = {"Base", "Platform", "Quarn"}});

  // ---- identifiers, modes, markers ----
  m.Struct<PropertyID>("UIBinding.Base.PropertyID")
      .DefaultConstructor()
      .Field("_customID", &PropertyID::customID_)
      .Private()
      .Field("Name", &PropertyID::Name);
  // The named values combine by bits: TwoWay is 1 + 2 = 3, ReadOnly is 1 + 4 = 5 and All is 1 + 2
  // + 4 = 7. A combination may have no name here, as ToSource with OneTime gives 6.
  m.Enum<BindingMode>("UIBinding.Base.BindingMode")
      .Flags()
      .Value(BindingMode::Default, "Default")
      .Value(BindingMode::FromSource, "FromSource")
      .Value(BindingMode::ToSource, "ToSource")
      .Value(BindingMode::TwoWay, "TwoWay")
      .Value(BindingMode::OneTime, "OneTime")
      .Value(BindingMode::ReadOnly, "ReadOnly")
      .Value(BindingMode::All, "All");
  m.AttributeClass<PropertyFieldAttribute>("UIBinding.Base.PropertyFieldAttribute");

  // ---- properties ----
  m.Interface<IPropertyInternal>("UIBinding.Base.IPropertyInternal");
  m.Class<Property<>>("UIBinding.Base.Property")
      .Interface<Quarn::ILogMessenger>()
      .Interface<IPropertyInternal>()
      .Abstract();
  // After the untyped base: Property<void> is that base, not an instantiation.
  m.GenericInterface<IProperty>("UIBinding.Base.IProperty`1", {"T"});
  m.GenericClass<Property>("UIBinding.Base.Property`1", {"T"}).BaseType(TypeOf<Property<>>());
  m.Interface<Lists::IListProperty>("UIBinding.Lists.IListProperty");
  // The declared base is the untyped Property, not Property of T. IListProperty is the interface
  // BindingPropertyListTypeAttribute tests for, whatever the element type.
  m.GenericClass<Lists::ListProperty>("UIBinding.Lists.ListProperty`1", {"T"})
      .BaseType(TypeOf<Property<>>())
      .InterfaceType(TypeOf<Lists::IListProperty>());

  // ---- sources and contexts ----
  m.Interface<IBindit>("UIBinding.Base.IBindit");
  m.Interface<IBindingContext>("UIBinding.Base.IBindingContext");
  m.Interface<IBindingTargetOnItemClicked>("UIBinding.Base.IBindingTargetOnItemClicked");
  m.Class<Bindit>("UIBinding.Base.Bindit").Interface<IBindit>().Abstract();
  m.Class<BinditHandler>("UIBinding.Base.BinditHandler").Interface<IBindit>();
  {
    // PropertyField takes the class builder as its first argument, so the builder is kept in a
    // local instead of one long chain. The block keeps these names out of the rest of the
    // function.
    auto text = m.Class<Sources::TextBindit>("UIBinding.Sources.TextBindit");
    text.Base<Bindit>().Interface<IBindingTargetOnItemClicked>().DefaultConstructor();
    PropertyField(text, "Color", &Sources::TextBindit::Color);
    PropertyField(text, "Name", &Sources::TextBindit::Name);
    auto selectable = m.Class<Sources::SelectableBindit>("UIBinding.Sources.SelectableBindit");
    selectable.Base<Sources::TextBindit>().DefaultConstructor();
    PropertyField(selectable, "IsSelected", &Sources::SelectableBindit::IsSelected);
    auto sprite =
        m.Class<Sources::SpriteSelectableBindit>("UIBinding.Sources.SpriteSelectableBindit");
    // Derives from Bindit directly, so IsSelected and Name are declared again here;
    // SelectableBindit adds only IsSelected because Color and Name come with its base TextBindit.
    sprite.Base<Bindit>().DefaultConstructor();
    PropertyField(sprite, "IsSelected", &Sources::SpriteSelectableBindit::IsSelected);
    PropertyField(sprite, "Sprite", &Sources::SpriteSelectableBindit::Sprite);
    PropertyField(sprite, "Name", &Sources::SpriteSelectableBindit::Name);
    auto setting = m.Class<Sources::SettingSource<>>("UIBinding.Sources.SettingSource");
    setting.Base<Bindit>().Abstract();
    PropertyField(setting, "Name", &Sources::SettingSource<>::Name);
    PropertyField(setting, "TextValue", &Sources::SettingSource<>::TextValue);
    // The typed value of an instantiation is collected by the class itself.
    m.GenericClass<Sources::SettingSource>("UIBinding.Sources.SettingSource`1", {"T"})
        .BaseType(TypeOf<Sources::SettingSource<>>());
  }
  m.Class<BinditAndContextBehaviour<>>("UIBinding.Base.BinditAndContextBehaviour")
      .Base<Platform::MonoBehaviour>()
      .Interface<IBindingContext>()
      .Interface<IBindit>()
      .Abstract();
  m.GenericClass<BinditAndContextBehaviour>("UIBinding.Base.BinditAndContextBehaviour`1", {"T"})
      .BaseType(TypeOf<BinditAndContextBehaviour<>>())
      .Abstract();
  // Declared as a context only, where BinditAndContextBehaviour is declared as both context and
  // source.
  m.Class<DynamicContextBehaviour>("UIBinding.Base.DynamicContextBehaviour")
      .Base<Platform::MonoBehaviour>()
      .Interface<IBindingContext>()
      .DefaultConstructor();

  // ---- bindings ----
  m.Interface<IBindingInternal>("UIBinding.Base.IBindingInternal");
  // Private follows each field it applies to. Only the authored mode and context component are
  // declared; the runtime context, the initialised flag and the target subscription are working
  // state that attaching sets up again.
  m.Class<BindingBase<>>("UIBinding.Base.BindingBase")
      .Base<Platform::MonoBehaviour>()
      .Interface<IBindingInternal>()
      .Abstract()
      .Field("_mode", &BindingBase<>::mode_)
      .Private()
      .Field("_contextComponent", &BindingBase<>::contextComponent_)
      .Private();
  // The id is enough to describe a binding: the property pointer is left out because Init finds it
  // again from the id.
  m.Class<Binding>("UIBinding.Base.Binding")
      .Base<BindingBase<>>()
      .Abstract()
      .Field("_propId", &Binding::propId_)
      .Private();
  // The two BindingBase names sit at different levels. The chain runs from the generic BindingBase
  // to Binding, then to the untyped BindingBase, then to MonoBehaviour, so Binding has to be
  // registered between the two.
  m.GenericClass<BindingBase>("UIBinding.Base.BindingBase`1", {"T"})
      .BaseType(TypeOf<Binding>())
      .Abstract();
  m.Class<BindingEnumBase>("UIBinding.Base.BindingEnumBase").Base<Binding>().Abstract();
  m.Class<BindingNumericBase>("UIBinding.Base.BindingNumericBase").Base<Binding>().Abstract();
  // The nested ValueChoice is not declared here: the friend that can reach its private fields is
  // RegisterComponentTypes, which runs last.
  m.Class<BindingStringBase>("UIBinding.Base.BindingStringBase").Base<Binding>().Abstract();
  // Derives from the untyped BindingBase and not from Binding, so it has its own _propIds in place
  // of the single _propId.
  m.Class<MultiBinding>("UIBinding.Base.MultiBinding")
      .Base<BindingBase<>>()
      .Abstract()
      .Field("_propIds", &MultiBinding::propIds_)
      .Private();
  m.GenericClass<MultiBindingBase>("UIBinding.Base.MultiBindingBase`1", {"T"})
      .BaseType(TypeOf<MultiBinding>())
      .Abstract();
  m.GenericClass<MultiBindingFixedBase>("UIBinding.Base.MultiBindingFixedBase`1", {"T"})
      .BaseType(TypeOf<MultiBinding>())
      .Abstract();
  // The number after the backtick is the count of type parameters: 2 here for T1 and T2, 1 for the
  // templates with a single T.
  m.GenericClass<MultiBindingFixed2Base>("UIBinding.Base.MultiBindingFixed2Base`2", {"T1", "T2"})
      .BaseType(TypeOf<MultiBinding>())
      .Abstract();

  // ---- comparers ----
  m.Enum<NumericCheck>("UIBinding.Base.NumericCheck")
      .Value(NumericCheck::Equal, "Equal")
      .Value(NumericCheck::Greater, "Greater")
      .Value(NumericCheck::Less, "Less")
      .Value(NumericCheck::InRange, "InRange")
      .Value(NumericCheck::NotEqual, "NotEqual");
  m.Struct<CompareNumberValues>("UIBinding.Base.CompareNumberValues")
      .DefaultConstructor()
      .Field("_checkType", &CompareNumberValues::checkType_)
      .Private()
      .Field("_values", &CompareNumberValues::values_)
      .Private()
      .Field("_invert", &CompareNumberValues::invert_)
      .Private();
  m.Struct<CompareBoolValues>("UIBinding.Base.CompareBoolValues")
      .DefaultConstructor()
      .Field("_checkType", &CompareBoolValues::checkType_)
      .Private()
      .Field("_values", &CompareBoolValues::values_)
      .Private()
      .Field("_invert", &CompareBoolValues::invert_)
      .Private();
  // The plus sign in the name joins the outer type and the nested one, and NestedIn states the
  // same relation to the registry, so the two must agree if either type is renamed.
  m.Enum<CompareBoolValues::CheckType>("UIBinding.Base.CompareBoolValues+CheckType")
      .NestedIn<CompareBoolValues>()
      .Value(CompareBoolValues::CheckType::All, "All")
      .Value(CompareBoolValues::CheckType::Any, "Any")
      .Value(CompareBoolValues::CheckType::Exact, "Exact");
  m.Struct<CompareStringValues>("UIBinding.Base.CompareStringValues")
      .DefaultConstructor()
      .Field("_values", &CompareStringValues::values_)
      .Private()
      .Field("_invert", &CompareStringValues::invert_)
      .Private();

  // ---- binding attributes ----
  m.AttributeClass<AllowedBindingTargetAttribute>("UIBinding.Base.AllowedBindingTargetAttribute")
      .Abstract();
  // No default constructor is declared, since the C++ constructor needs the list of types; the
  // attributes without such a list do declare one.
  m.Class<AllowedBindingTypeTargetAttribute>("UIBinding.Base.AllowedBindingTypeTargetAttribute")
      .Base<AllowedBindingTargetAttribute>();
  m.Class<AllowedBindingSceneObjectTargetAttribute>(
       "UIBinding.Base.AllowedBindingSceneObjectTargetAttribute")
      .Base<AllowedBindingTargetAttribute>()
      .DefaultConstructor();
  // IsPropertyValidForBinding has a body in this class, so the C++ compiler does not make it
  // abstract; for type queries this declaration does.
  m.AttributeClass<AllowedBindingPropertyAttribute>(
       "UIBinding.Base.AllowedBindingPropertyAttribute")
      .Abstract();
  m.Class<AllowedBindingPropertyTypesAttribute>(
       "UIBinding.Base.AllowedBindingPropertyTypesAttribute")
      .Base<AllowedBindingPropertyAttribute>();
  m.Class<BindingPropertyTypesAllAttribute>("UIBinding.Base.BindingPropertyTypesAllAttribute")
      .Base<AllowedBindingPropertyAttribute>()
      .DefaultConstructor();
  m.Class<BindingPropertyListTypeAttribute>("UIBinding.Base.BindingPropertyListTypeAttribute")
      .Base<AllowedBindingPropertyAttribute>()
      .DefaultConstructor();

  // ---- window and joystick contexts ----
  m.Interface<Contexts::UIView>("UIBinding.Contexts.UIView");
  {
    auto window = m.Class<Contexts::UIWindowContext>("UIBinding.Contexts.UIWindowContext");
    window.Base<BinditAndContextBehaviour<>>().Interface<Contexts::UIView>().DefaultConstructor();
    PropertyField(window, "IsVisible", &Contexts::UIWindowContext::isVisible_);
    m.Class<Contexts::UIWindowDynamicContext>("UIBinding.Contexts.UIWindowDynamicContext")
        .Base<DynamicContextBehaviour>()
        .Interface<Contexts::UIView>()
        .DefaultConstructor();

    using Contexts::JoystickContext;
    auto joystick = m.Class<JoystickContext>("UIBinding.Contexts.JoystickContext");
    joystick.Base<BinditAndContextBehaviour<>>().Abstract();
    PropertyField(joystick, "handlePosition", &JoystickContext::handlePosition);
    PropertyField(joystick, "joystickSize", &JoystickContext::joystickSize);
    PropertyField(joystick, "handleSize", &JoystickContext::handleSize);
    // The three handlers are registered as ordinary fields, while the position and sizes above go
    // through PropertyField.
    joystick.Field("OnHandleDrag", &JoystickContext::OnHandleDrag)
        .Field("OnJoystickUp", &JoystickContext::OnJoystickUp)
        .Field("OnJoystickDown", &JoystickContext::OnJoystickDown);
    m.Class<Contexts::FixedJoystickContext>("UIBinding.Contexts.FixedJoystickContext")
        .Base<JoystickContext>()
        .DefaultConstructor();
    auto dynamic =
        m.Class<Contexts::DynamicJoystickContext>("UIBinding.Contexts.DynamicJoystickContext");
    dynamic.Base<JoystickContext>().DefaultConstructor();
    PropertyField(dynamic, "isActive", &Contexts::DynamicJoystickContext::isActive);
    PropertyField(dynamic, "centerPosition", &Contexts::DynamicJoystickContext::centerPosition);
  }

  // ---- list bindings and binding components ----
  Lists::RegisterListTypes(m);
  // Both calls receive the same builder, so their types join this module. They come last so that
  // the binding bases, comparers and attributes they may refer to are already registered.
  Components::RegisterComponentTypes(m);
}

}  // namespace UIBinding
