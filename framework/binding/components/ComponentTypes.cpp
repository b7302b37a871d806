/*
 * Describes the binding components to the reflection module, so that a document can create them by
 * name and fill their fields. RegisterComponentTypes works from top to bottom: first the typed
 * binding bases, then the choice types, then the concrete components by area. BindingClass does
 * the part common to most concrete components and returns the builder, on which the caller chains
 * the fields. The strings are the outside names and often differ from the C++ members they point
 * to, so renaming a member leaves the outside name as it was, while editing a string changes it.
 */
#include "framework/binding/components/ComponentTypes.h"

#include <string>
#include <vector>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/binding/AllowedBindingTargetAttribute.h"
#include "framework/binding/BindingUtil.h"
#include "framework/binding/components/AnimatorParameterBoolBinding.h"
#include "framework/binding/components/AspectRatioBinding.h"
#include "framework/binding/components/BinditPropertyBinding.h"
#include "framework/binding/components/BoolActionBinding.h"
#include "framework/binding/components/BoxColliderBinding.h"
#include "framework/binding/components/ColorBinding.h"
#include "framework/binding/components/ColorChoiceNumericBinding.h"
#include "framework/binding/components/ComponentEnabledBinding.h"
#include "framework/binding/components/DropDownEnumBinding.h"
#include "framework/binding/components/EngineEventChoiceNumericBinding.h"
#include "framework/binding/components/FontStyleBoolBinding.h"
#include "framework/binding/components/GraphicVisibilityBoolBinding.h"
#include "framework/binding/components/HoverBoolBinding.h"
#include "framework/binding/components/IKeyParameterized.h"
#include "framework/binding/components/ImageSpriteBinding.h"
#include "framework/binding/components/ImageSpriteChoiceNumericBinding.h"
#include "framework/binding/components/InteractableBoolBinding.h"
#include "framework/binding/components/LocalizedTextKeyBinding.h"
#include "framework/binding/components/LocalizedTextKeyChoiceNumericBinding.h"
#include "framework/binding/components/NumberMultiBinding.h"
#include "framework/binding/components/Position2Binding.h"
#include "framework/binding/components/PropertySetterCallbacks.h"
#include "framework/binding/components/RectSizeBinding.h"
#include "framework/binding/components/RectTransformFromWorldPositionBinding.h"
#include "framework/binding/components/RectTransformSizeDeltaScalerBinding.h"
#include "framework/binding/components/RichTextBinding.h"
#include "framework/binding/components/RichTextInputFieldBinding.h"
#include "framework/binding/components/RotationZBinding.h"
#include "framework/binding/components/ScaleBinding.h"
#include "framework/binding/components/ScrollViewElementSnapIndexChoiceNumericBinding.h"
#include "framework/binding/components/SliderBinding.h"
#include "framework/binding/components/TextBinding.h"
#include "framework/binding/components/ToggleBinding.h"
#include "framework/binding/components/ToggleGroupIntBinding.h"
#include "framework/binding/components/VisibilityBoolBinding.h"

namespace UIBinding::Components {

namespace {

using namespace ::Base::Reflection;
using Base::AllowedBindingPropertyTypesAttribute;
using Base::AllowedBindingSceneObjectTargetAttribute;
using Base::BindingPropertyTypesAllAttribute;
using Base::SetBindingExecutionOrder;

// A concrete binding component: registered with its base and its class attributes (which go on
// the element declared last, so before the constructor), and ordered after the contexts.
template <class T, class B, class... Attributes>
TypeBuilder<T> BindingClass(ModuleBuilder& m, const std::string& name) {
  // Classes that are registered directly with m.Class do not pass through here and have to set
  // their order themselves, as DropDownEnumBinding does below.
  SetBindingExecutionOrder<T>();
  TypeBuilder<T> type = m.Class<T>(name);
  type.template Base<B>();
  (type.template Attr<Attributes>(), ...);
  // The attribute line above expands to nothing when the pack is empty. Once the constructor is
  // declared it is the last element, so an attribute added after this point would land on it and
  // not on the class.
  type.DefaultConstructor();
  // The caller goes on with this builder: a Private() in the chain marks the field declared just
  // before it, so the two must stay together when fields are moved.
  return type;
}

// A typed binding's base, declared with its upcast to Binding: without it a binding component
// that a document makes cannot be cast to a component along its bases.
template <class X>
void TypedBindingBase(ModuleBuilder& m) {
  // No name is passed here. The type is abstract because a document makes the concrete components,
  // not this base.
  m.Class<Base::BindingBase<X>>().template Base<Base::Binding>().Abstract();
}

}  // namespace

// The component classes name this function as a friend, and that is what lets it take the
// addresses of their private and protected members. It therefore has to stay in this namespace,
// outside the unnamed one, with exactly this parameter type; a new component with non-public
// fields needs the same friend line.
void RegisterComponentTypes(ModuleBuilder& m) {
  using Platform::Color;
  using Platform::InspectorEvent;
  using Sprite = Platform::Ref<Platform::Sprite>;
  // Prefix for the names in this namespace: ns + "ColorBinding" gives
  // "UIBinding.Components.ColorBinding". Types that belong to another namespace write their full
  // name instead.
  const std::string ns = "UIBinding.Components.";
  // An inspector event type is known to the document loader once one has been made.
  (void)InspectorEvent<>();
  (void)InspectorEvent<bool>();
  (void)InspectorEvent<float>();

  // One call for each value type that a component below uses through BindingBase. A component over
  // a new value type needs its own call here, or the upcast to Binding is not declared for it.
  TypedBindingBase<bool>(m);
  TypedBindingBase<float>(m);
  TypedBindingBase<std::int32_t>(m);
  TypedBindingBase<Color>(m);
  TypedBindingBase<Sprite>(m);
  TypedBindingBase<Platform::Ref<Platform::Texture>>(m);
  TypedBindingBase<Platform::Vector2>(m);
  TypedBindingBase<Platform::Vector3>(m);
  // Used by AspectRatioBinding, whose bound property holds another property and not a plain float.
  // This is a different type from BindingBase<float>, so the float call above does not cover it.
  TypedBindingBase<std::shared_ptr<Base::Property<float>>>(m);

  // ---- choices ----
  m.GenericStruct<ValueChoice>(ns + "ValueChoice`1", {"T"});
  // A closed form of the generic struct declared above. It passes no name of its own. Each value
  // type used in a choice list needs such a block, because the fields are pointers to members of
  // one concrete instantiation; this one serves the lists of ColorChoiceNumericBinding.
  m.Struct<ValueChoice<Color>>()
      .DefaultConstructor()
      .Field("_choice", &ValueChoice<Color>::choice_)
      .Private()
      .Field("_value", &ValueChoice<Color>::value_)
      .Private();
  // The same two field names as in the other closed forms; only the type of _value changes, here
  // to a sprite reference.
  m.Struct<ValueChoice<Sprite>>()
      .DefaultConstructor()
      .Field("_choice", &ValueChoice<Sprite>::choice_)
      .Private()
      .Field("_value", &ValueChoice<Sprite>::value_)
      .Private();
  // Here the value of a choice is a piece of text, while the condition is still a number
  // condition.
  m.Struct<ValueChoice<std::string>>()
      .DefaultConstructor()
      .Field("_choice", &ValueChoice<std::string>::choice_)
      .Private()
      .Field("_value", &ValueChoice<std::string>::value_)
      .Private();
  // Here the value of a choice is itself an event without arguments, so choosing an entry means
  // choosing which event to use.
  m.Struct<ValueChoice<InspectorEvent<>>>()
      .DefaultConstructor()
      .Field("_choice", &ValueChoice<InspectorEvent<>>::choice_)
      .Private()
      .Field("_value", &ValueChoice<InspectorEvent<>>::value_)
      .Private();
  using StringChoice = Base::BindingStringBase::ValueChoice<Sprite>;
  // A separate type from the ValueChoice above: this one is nested in BindingStringBase and its
  // condition tests text, not a number. In the name, "+" separates the outer type from the nested
  // one and "`1" gives the number of type parameters.
  m.GenericStruct<Base::BindingStringBase::ValueChoice>(
       "UIBinding.Base.BindingStringBase+ValueChoice`1", {"T"})
      .NestedIn<Base::BindingStringBase>();
  // StringChoice is the form of the nested struct that holds a sprite. The alias also keeps this
  // block apart from ValueChoice<Sprite> above, which has the same field names and value type but
  // a number condition.
  m.Struct<StringChoice>()
      .DefaultConstructor()
      .Field("_choice", &StringChoice::choice_)
      .Private()
      .Field("_value", &StringChoice::value_)
      .Private();
  // The C++ template has a second parameter, the component type, which is left out here: only T is
  // declared, matching the "`1" in the name. The generic is abstract, since SetValue is pure
  // virtual and each concrete binding supplies it.
  m.GenericClass<ChoiceNumericBinding>(ns + "ChoiceNumericBinding`1", {"T"})
      .BaseType(TypeOf<Base::BindingNumericBase>())
      .Abstract();
  // The counterpart for text conditions, with BindingStringBase as its base; again only T is
  // declared.
  m.GenericClass<ChoiceStringBinding>(ns + "ChoiceStringBinding`1", {"T"})
      .BaseType(TypeOf<Base::BindingStringBase>())
      .Abstract();
  // The registered base is BindingNumericBase, so the reflected chain skips the generic choice
  // class and the component lookup layer that lie between in C++. The members are protected in a
  // base, so C++ demands that their addresses be taken through the derived class name. The order
  // of _valueChoices matters: if the first and the third choice both pass for 12, the first one's
  // colour is painted.
  BindingClass<ColorChoiceNumericBinding, Base::BindingNumericBase>(
      m, ns + "ColorChoiceNumericBinding")
      .Field("_defaultValue", &ColorChoiceNumericBinding::defaultValue_)
      .Field("_valueChoices", &ColorChoiceNumericBinding::valueChoices_);
  BindingClass<ImageSpriteChoiceNumericBinding, Base::BindingNumericBase>(
      m, ns + "ImageSpriteChoiceNumericBinding")
      .Field("_defaultValue", &ImageSpriteChoiceNumericBinding::defaultValue_)
      .Field("_valueChoices", &ImageSpriteChoiceNumericBinding::valueChoices_);
  // Chooses by text, so its base is BindingStringBase, unlike the numeric sprite choice just
  // above, although both use the same field names.
  BindingClass<ImageSpriteChoiceStringBinding, Base::BindingStringBase>(
      m, ns + "ImageSpriteChoiceStringBinding")
      .Field("_defaultValue", &ImageSpriteChoiceStringBinding::defaultValue_)
      .Field("_valueChoices", &ImageSpriteChoiceStringBinding::valueChoices_);
  // The two inherited fields stay without Private(), as in the other choice bindings; the two
  // flags that belong to this class are private.
  BindingClass<EngineEventChoiceNumericBinding, Base::BindingNumericBase>(
      m, ns + "EngineEventChoiceNumericBinding")
      .Field("_defaultValue", &EngineEventChoiceNumericBinding::defaultValue_)
      .Field("_valueChoices", &EngineEventChoiceNumericBinding::valueChoices_)
      .Field("_skipOnInit", &EngineEventChoiceNumericBinding::skipOnInit_)
      .Private()
      .Field("_onlyIfValueChanged", &EngineEventChoiceNumericBinding::onlyIfValueChanged_)
      .Private();

  // ---- display ----
  BindingClass<VisibilityBoolBinding, Base::BindingBase<bool>,
               AllowedBindingSceneObjectTargetAttribute>(m, ns + "VisibilityBoolBinding")
      .Field("_invert", &VisibilityBoolBinding::invert_)
      .Private();
  // The extra template argument is an attribute of the class; BindingClass puts it on before the
  // constructor.
  BindingClass<VisibilityIntBinding, Base::BindingNumericBase,
               AllowedBindingSceneObjectTargetAttribute>(m, ns + "VisibilityIntBinding")
      .Field("_compareValues", &VisibilityIntBinding::compareValues_)
      .Private();
  BindingClass<VisibilityBoolMultiBinding, Base::MultiBindingBase<bool>,
               AllowedBindingSceneObjectTargetAttribute>(m, ns + "VisibilityBoolMultiBinding")
      .Field("_compareValues", &VisibilityBoolMultiBinding::compareValues_)
      .Private();
  // Registered by hand and not through BindingClass because it is abstract: it gets neither a
  // default constructor nor an execution order. Its _compareValues field is declared here once, so
  // the components derived from it below do not list it again.
  m.Class<NumberMultiBinding>(ns + "NumberMultiBinding")
      .Base<Base::MultiBinding>()
      .Abstract()
      .Attr<AllowedBindingSceneObjectTargetAttribute>()
      .Field("_compareValues", &NumberMultiBinding::compareValues_)
      .Private();
  // Adds no field of its own; the condition is the one declared on NumberMultiBinding.
  BindingClass<VisibilityIntMultiBinding, NumberMultiBinding,
               AllowedBindingSceneObjectTargetAttribute>(m, ns + "VisibilityIntMultiBinding");
  // Field names do not follow one pattern: this class uses the m_ prefix, while the numeric
  // variant below uses a plain underscore for the same kind of member. They have to be kept
  // exactly as written, not made uniform.
  BindingClass<GraphicVisibilityBoolBinding, Base::BindingBase<bool>>(
      m, ns + "GraphicVisibilityBoolBinding")
      .Field("m_component", &GraphicVisibilityBoolBinding::component_)
      .Private()
      .Field("m_invert", &GraphicVisibilityBoolBinding::invert_)
      .Private();
  BindingClass<GraphicVisibilityIntBinding, Base::BindingNumericBase>(
      m, ns + "GraphicVisibilityIntBinding")
      .Field("_compareValues", &GraphicVisibilityIntBinding::compareValues_)
      .Private()
      .Field("_component", &GraphicVisibilityIntBinding::component_)
      .Private();
  BindingClass<ComponentEnabledBinding, Base::BindingBase<bool>>(m, ns + "ComponentEnabledBinding")
      .Field("_component", &ComponentEnabledBinding::component_)
      .Private()
      .Field("_invert", &ComponentEnabledBinding::invert_)
      .Private();
  BindingClass<ComponentIntBinding, Base::BindingNumericBase>(m, ns + "ComponentIntBinding")
      .Field("_component", &ComponentIntBinding::component_)
      .Private()
      .Field("_compareValues", &ComponentIntBinding::compareValues_)
      .Private();
  // Lists only the behaviour reference. The condition over the numbers comes from
  // NumberMultiBinding, which is why that class, and not MultiBinding, is named as the base.
  BindingClass<ComponentIntMultiBinding, NumberMultiBinding>(m, ns + "ComponentIntMultiBinding")
      .Field("_component", &ComponentIntMultiBinding::component_)
      .Private();
  // The outside name is _selectable although the C++ member is component_. The same happens below
  // with names such as _toggle, _text and m_transform, so look up a field by its string and not by
  // its member.
  BindingClass<InteractableBoolBinding, Base::BindingBase<bool>>(m, ns + "InteractableBoolBinding")
      .Field("_selectable", &InteractableBoolBinding::component_)
      .Private()
      .Field("_invert", &InteractableBoolBinding::invert_)
      .Private();
  BindingClass<CanvasGroupBoolBinding, Base::BindingBase<bool>>(m, ns + "CanvasGroupBoolBinding")
      .Field("m_invert", &CanvasGroupBoolBinding::invert_)
      .Private()
      .Field("m_component", &CanvasGroupBoolBinding::component_)
      .Private();
  // component_ is inherited from the layer that finds the graphic on the same object, and it is
  // registered on each concrete component because that layer itself is not registered here.
  BindingClass<ColorBinding, Base::BindingBase<Color>>(m, ns + "ColorBinding")
      .Field("m_component", &ColorBinding::component_)
      .Private();
  // A bound true paints _activeColor and false paints _normalColor. A document that sets neither
  // gets the member defaults, black for active and white for normal.
  BindingClass<ColorBoolBinding, Base::BindingBase<bool>>(m, ns + "ColorBoolBinding")
      .Field("m_component", &ColorBoolBinding::component_)
      .Private()
      .Field("_activeColor", &ColorBoolBinding::activeColor_)
      .Private()
      .Field("_normalColor", &ColorBoolBinding::normalColor_)
      .Private();
  // otherColor_ goes out as _activeColor, because this class uses ConditionColoring with
  // NormalWhenPassing false. For a passing number, passes == NormalWhenPassing is true == false,
  // so otherColor_ is painted, and that is the active colour.
  BindingClass<ColorIntBinding, Base::BindingNumericBase>(m, ns + "ColorIntBinding")
      .Field("_compareValues", &ColorIntBinding::compareValues_)
      .Private()
      .Field("_component", &ColorIntBinding::component_)
      .Private()
      .Field("_normalColor", &ColorIntBinding::normalColor_)
      .Private()
      .Field("_activeColor", &ColorIntBinding::otherColor_)
      .Private();
  // The same members as above with the opposite rule: NormalWhenPassing is true, so a passing
  // value gives true == true and paints normalColor_. otherColor_ is the colour for a failing
  // value and is therefore named _invertColor. Exchanging the two strings would swap the colours
  // in existing documents.
  BindingClass<ColorEnumBinding, Base::BindingEnumBase>(m, ns + "ColorEnumBinding")
      .Field("_compareValues", &ColorEnumBinding::compareValues_)
      .Private()
      .Field("_component", &ColorEnumBinding::component_)
      .Private()
      .Field("_normalColor", &ColorEnumBinding::normalColor_)
      .Private()
      .Field("_invertColor", &ColorEnumBinding::otherColor_)
      .Private();
  BindingClass<FontStyleBoolBinding, Base::BindingBase<bool>>(m, ns + "FontStyleBoolBinding")
      .Field("m_component", &FontStyleBoolBinding::component_)
      .Private()
      .Field("m_normalStyle", &FontStyleBoolBinding::normalStyle_)
      .Private()
      .Field("m_invertStyle", &FontStyleBoolBinding::invertStyle_)
      .Private();
  // Its base is the typed int binding, not BindingNumericBase as for ColorIntBinding, even though
  // both hold a _compareValues condition. The base given here has to be one the C++ class really
  // derives from.
  BindingClass<FontStyleIntBinding, Base::BindingBase<std::int32_t>>(m, ns + "FontStyleIntBinding")
      .Field("_compareValues", &FontStyleIntBinding::compareValues_)
      .Private()
      .Field("m_component", &FontStyleIntBinding::component_)
      .Private()
      .Field("_normalStyle", &FontStyleIntBinding::normalStyle_)
      .Private()
      .Field("_invertStyle", &FontStyleIntBinding::invertStyle_)
      .Private();
  BindingClass<ImageFillAmountBinding, Base::BindingBase<float>>(m, ns + "ImageFillAmountBinding")
      .Field("_invert", &ImageFillAmountBinding::invert_)
      .Private()
      .Field("_component", &ImageFillAmountBinding::component_)
      .Private();
  // Uses m_component, whereas the texture binding after it uses _component; the typed bases for
  // both value types are declared at the top of this function.
  BindingClass<ImageSpriteBinding, Base::BindingBase<Sprite>>(m, ns + "ImageSpriteBinding")
      .Field("m_component", &ImageSpriteBinding::component_)
      .Private();
  BindingClass<RawImageTextureBinding, Base::BindingBase<Platform::Ref<Platform::Texture>>>(
      m, ns + "RawImageTextureBinding")
      .Field("_component", &RawImageTextureBinding::component_)
      .Private();
  // Derives from Binding directly, so no typed base has to be declared for it.
  BindingClass<ImageStringBinding, Base::Binding>(m, ns + "ImageStringBinding")
      .Field("_path", &ImageStringBinding::path_)
      .Private()
      .Field("_defaultImage", &ImageStringBinding::defaultImage_)
      .Private()
      .Field("_component", &ImageStringBinding::component_)
      .Private();
  // The class attribute is passed through the pack, and the text component goes out under the name
  // _text.
  BindingClass<RichTextBinding, Base::Binding, BindingPropertyTypesAllAttribute>(
      m, ns + "RichTextBinding")
      .Field("_text", &RichTextBinding::component_)
      .Private()
      .Field("_typeFormatting", &RichTextBinding::typeFormatting_)
      .Private()
      .Field("_format", &RichTextBinding::format_)
      .Private();
  // Keeps the same three outside names as RichTextBinding, but each needs its own registration
  // because the member pointers belong to a different class.
  BindingClass<RichTextCanvasBinding, Base::Binding, BindingPropertyTypesAllAttribute>(
      m, ns + "RichTextCanvasBinding")
      .Field("_text", &RichTextCanvasBinding::component_)
      .Private()
      .Field("_typeFormatting", &RichTextCanvasBinding::typeFormatting_)
      .Private()
      .Field("_format", &RichTextCanvasBinding::format_)
      .Private();

  // ---- transforms and layout ----
  BindingClass<Position2Binding, Base::BindingBase<Platform::Vector2>>(m, ns + "Position2Binding")
      .Field("m_transform", &Position2Binding::component_)
      .Private()
      .Field("_isLocal", &Position2Binding::isLocal_)
      .Private();
  // Takes a Vector3, where Position2Binding takes a Vector2, and has no _isLocal field.
  BindingClass<PositionBinding, Base::BindingBase<Platform::Vector3>>(m, ns + "PositionBinding")
      .Field("m_transform", &PositionBinding::component_)
      .Private();
  BindingClass<ScaleBinding, Base::BindingBase<Platform::Vector3>>(m, ns + "ScaleBinding")
      .Field("m_transform", &ScaleBinding::component_)
      .Private()
      .Field("_isLocal", &ScaleBinding::isLocal_)
      .Private();
  // Has the same fields as ScaleBinding but takes a number, so its base is BindingNumericBase and
  // not the Vector3 binding.
  BindingClass<ScaleNumericBinding, Base::BindingNumericBase>(m, ns + "ScaleNumericBinding")
      .Field("m_transform", &ScaleNumericBinding::component_)
      .Private()
      .Field("_isLocal", &ScaleNumericBinding::isLocal_)
      .Private();
  // No field is chained here, so a document has nothing of this class itself to set.
  BindingClass<RotationZBinding, Base::BindingBase<float>>(m, ns + "RotationZBinding");
  // The field holds the collider found on the same object. An update replaces x and y only: a
  // bound (2, 3) on a collider of size (1, 1, 5) gives (2, 3, 5).
  BindingClass<BoxColliderBinding, Base::BindingBase<Platform::Vector2>>(m,
                                                                         ns + "BoxColliderBinding")
      .Field("m_collider", &BoxColliderBinding::component_)
      .Private();
  // useX and useY are registered without Private() and without a prefix, unlike the rect reference
  // after them.
  BindingClass<RectSizeBinding, Base::BindingBase<Platform::Vector2>>(m, ns + "RectSizeBinding")
      .Field("useX", &RectSizeBinding::useX_)
      .Field("useY", &RectSizeBinding::useY_)
      .Field("m_rectTransform", &RectSizeBinding::rect_)
      .Private();
  BindingClass<RectTransformAnchorMaxBinding, Base::BindingBase<Platform::Vector2>>(
      m, ns + "RectTransformAnchorMaxBinding")
      .Field("_transform", &RectTransformAnchorMaxBinding::rect_)
      .Private();
  BindingClass<RectTransformNormalPositionBinding, Base::BindingBase<Platform::Vector2>>(
      m, ns + "RectTransformNormalPositionBinding")
      .Field("_transform", &RectTransformNormalPositionBinding::rect_)
      .Private();
  // The member rect_ is called m_transform here, _transform in the two classes above and
  // m_rectTransform in RectSizeBinding; each name belongs to its own class.
  BindingClass<RectTransformPositionBinding, Base::BindingBase<Platform::Vector2>>(
      m, ns + "RectTransformPositionBinding")
      .Field("anchored", &RectTransformPositionBinding::anchored_)
      .Field("m_transform", &RectTransformPositionBinding::rect_)
      .Private();
  BindingClass<RectTransformFromWorldPositionBinding, Base::BindingBase<Platform::Vector3>>(
      m, ns + "RectTransformFromWorldPositionBinding")
      .Field("_rectTransform", &RectTransformFromWorldPositionBinding::rectTransform_)
      .Private();
  // The base has to repeat the full property type, shared_ptr included, to match the typed base
  // declared at the top. When the bound property holds no inner property, the fitter receives 0.
  BindingClass<AspectRatioBinding, Base::BindingBase<std::shared_ptr<Base::Property<float>>>>(
      m, ns + "AspectRatioBinding")
      .Field("m_component", &AspectRatioBinding::component_)
      .Private();
  {
    using namespace Quarn::Engine::UI;
    using Scaler = RectTransformSizeDeltaScalerBinding;
    // The block keeps the using directive for this other namespace local. The names are written
    // out in full because ns would put the types under UIBinding.Components.
    BindingClass<RectSizeDeltaXBinding, Base::BindingBase<float>>(
        m, "Quarn.Engine.UI.RectSizeDeltaXBinding")
        .Field("_rectTransform", &RectSizeDeltaXBinding::rectTransform_)
        .Private();
    BindingClass<Scaler, Base::BindingBase<float>>(
        m, "Quarn.Engine.UI.RectTransformSizeDeltaScalerBinding")
        .Field("_axis", &Scaler::axis_)
        .Private()
        .Field("_scaleMode", &Scaler::scaleMode_)
        .Private()
        .Field("_rectTransform", &Scaler::rectTransform_)
        .Private();
    // Marked as flags, so a value may combine Horizontal and Vertical. The "+" in the name and
    // NestedIn both tie the enumeration to the scaler class.
    m.Enum<Scaler::Axis>("Quarn.Engine.UI.RectTransformSizeDeltaScalerBinding+Axis")
        .NestedIn<Scaler>()
        .Flags()
        .Value(Scaler::Axis::Horizontal, "Horizontal")
        .Value(Scaler::Axis::Vertical, "Vertical");
    // Not marked as flags: a scaler has one mode at a time, in contrast to the axis above.
    m.Enum<Scaler::ScaleMode>("Quarn.Engine.UI.RectTransformSizeDeltaScalerBinding+ScaleMode")
        .NestedIn<Scaler>()
        .Value(Scaler::ScaleMode::ScaleInitial, "ScaleInitial")
        .Value(Scaler::ScaleMode::ScaleFromParentRect, "ScaleFromParentRect");
  }

  // ---- input ----
  BindingClass<ToggleBinding, Base::BindingBase<bool>>(m, ns + "ToggleBinding")
      .Field("_toggle", &ToggleBinding::component_)
      .Private()
      .Field("_onToggleChanged", &ToggleBinding::onToggleChanged_)
      .Private();
  // Declared as a generic with Binding as its base. ToggleIntBinding below names the typed int
  // binding as its base instead of this generic.
  m.GenericClass<ToggleValueBinding>(ns + "ToggleValueBinding`1", {"T"})
      .BaseType(TypeOf<Base::Binding>());
  BindingClass<ToggleIntBinding, Base::BindingBase<std::int32_t>>(m, ns + "ToggleIntBinding")
      .Field("_value", &ToggleIntBinding::value_)
      .Private()
      .Field("_toggle", &ToggleIntBinding::component_)
      .Private()
      .Field("_onToggleChanged", &ToggleIntBinding::onToggleChanged_)
      .Private();
  // Works on a toggle group and not on a single toggle, so it has no _value field as
  // ToggleIntBinding has.
  BindingClass<ToggleGroupIntBinding, Base::BindingBase<std::int32_t>>(m,
                                                                       ns + "ToggleGroupIntBinding")
      .Field("_toggleGroup", &ToggleGroupIntBinding::toggleGroup_)
      .Private()
      .Field("_onToggleChanged", &ToggleGroupIntBinding::onToggleChanged_)
      .Private();
  BindingClass<ToggleAllowSwitchOffBinding, Base::BindingNumericBase,
               AllowedBindingSceneObjectTargetAttribute>(m, ns + "ToggleAllowSwitchOffBinding")
      .Field("_compareValues", &ToggleAllowSwitchOffBinding::compareValues_)
      .Private()
      .Field("_toggleGroup", &ToggleAllowSwitchOffBinding::toggleGroup_)
      .Private();
  BindingClass<SliderBinding, Base::BindingBase<float>>(m, ns + "SliderBinding")
      .Field("m_slider", &SliderBinding::component_)
      .Private()
      .Field("m_onSliderChanged", &SliderBinding::onSliderChanged_)
      .Private();
  // Two possible targets, a text and an input field, each have their own reference.
  BindingClass<TextBinding, Base::Binding, BindingPropertyTypesAllAttribute>(m, ns + "TextBinding")
      .Field("_text", &TextBinding::text_)
      .Private()
      .Field("_inputField", &TextBinding::inputField_)
      .Private()
      .Field("_format", &TextBinding::format_)
      .Private();
  BindingClass<RichTextInputFieldBinding, Base::Binding>(m, ns + "RichTextInputFieldBinding")
      .Field("_inputField", &RichTextInputFieldBinding::component_)
      .Private();
  BindingClass<RichTextInputFieldCharacterLimitBinding, Base::BindingBase<std::int32_t>>(
      m, ns + "RichTextInputFieldCharacterLimitBinding")
      .Field("_inputField", &RichTextInputFieldCharacterLimitBinding::inputField_)
      .Private();
  BindingClass<RichTextInputFieldReadonlyBinding, Base::BindingBase<bool>>(
      m, ns + "RichTextInputFieldReadonlyBinding")
      .Field("_invert", &RichTextInputFieldReadonlyBinding::invert_)
      .Private()
      .Field("_inputField", &RichTextInputFieldReadonlyBinding::inputField_)
      .Private();
  // Abstract, so it is registered directly and takes no constructor and no execution order.
  m.Class<EnumBinding>(ns + "EnumBinding").Base<Base::Binding>().Abstract();
  // Needed because the next class does not go through BindingClass, which would otherwise make
  // this call.
  SetBindingExecutionOrder<DropDownEnumBinding>();
  // Spelled out by hand because its attribute takes an argument, the list of allowed types, while
  // BindingClass creates attributes without arguments. The order is the same as in BindingClass:
  // base, attribute, constructor, then fields, so that the attribute lands on the class. The list
  // holds the common base type of enumerations.
  m.Class<DropDownEnumBinding>(ns + "DropDownEnumBinding")
      .Base<EnumBinding>()
      .Attr<AllowedBindingPropertyTypesAttribute>(std::vector<const Type*>{EnumBaseType()})
      .DefaultConstructor()
      .Field("_canSetFlags", &DropDownEnumBinding::canSetFlags_)
      .Private()
      .Field("_component", &DropDownEnumBinding::component_)
      .Private();
  BindingClass<HoverBoolBinding, Base::BindingBase<bool>>(m, ns + "HoverBoolBinding")
      .Field("_invert", &HoverBoolBinding::invert_)
      .Private()
      .Field("_cameraName", &HoverBoolBinding::cameraName_)
      .Private();
  BindingClass<ScrollViewElementSnapIndexChoiceNumericBinding, Base::BindingNumericBase>(
      m, ns + "ScrollViewElementSnapIndexChoiceNumericBinding")
      .Field("_isImmediate", &ScrollViewElementSnapIndexChoiceNumericBinding::isImmediate_)
      .Private()
      .Field("_scrollViewElementSnapper",
             &ScrollViewElementSnapIndexChoiceNumericBinding::scrollViewElementSnapper_)
      .Private()
      .Field("_availableMods", &ScrollViewElementSnapIndexChoiceNumericBinding::availableMods_)
      .Private();
  // Not a binding: its base is MonoBehaviour, so it gets no execution order. The cast fixes the
  // signature, which selects the overload taking a string and an int and makes the registered
  // method unambiguous.
  m.Class<PropertySetterCallbacks>(ns + "PropertySetterCallbacks")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Method("SetPropertyInt",
              static_cast<void (PropertySetterCallbacks::*)(const std::string&, std::int32_t)>(
                  &PropertySetterCallbacks::SetPropertyInt));

  // ---- localised text keys ----
  m.Interface<IKeyParameterized>(ns + "IKeyParameterized");
  // The interface is registered just before the classes that declare it. It is chained after the
  // constructor here, since it describes the class and is not an attribute.
  BindingClass<LocalizedTextKeyBinding, Base::Binding, BindingPropertyTypesAllAttribute>(
      m, ns + "LocalizedTextKeyBinding")
      .Interface<IKeyParameterized>()
      .Field("_template", &LocalizedTextKeyBinding::template_)
      .Private();
  // The variant over several properties has MultiBinding as its base but declares the same
  // interface and the same _template name.
  BindingClass<LocalizedTextKeyMultiBinding, Base::MultiBinding>(
      m, ns + "LocalizedTextKeyMultiBinding")
      .Interface<IKeyParameterized>()
      .Field("_template", &LocalizedTextKeyMultiBinding::template_)
      .Private();
  // Combines both patterns: the inherited choice fields, left without Private(), and private
  // fields of its own, together with the interface.
  BindingClass<LocalizedTextKeyChoiceNumericBinding, Base::BindingNumericBase>(
      m, ns + "LocalizedTextKeyChoiceNumericBinding")
      .Interface<IKeyParameterized>()
      .Field("_defaultValue", &LocalizedTextKeyChoiceNumericBinding::defaultValue_)
      .Field("_valueChoices", &LocalizedTextKeyChoiceNumericBinding::valueChoices_)
      .Field("_valuesAsTemplate", &LocalizedTextKeyChoiceNumericBinding::valuesAsTemplate_)
      .Private()
      .Field("_passParameterValueInTemplate",
             &LocalizedTextKeyChoiceNumericBinding::passParameterValueInTemplate_)
      .Private()
      .Field("_template", &LocalizedTextKeyChoiceNumericBinding::template_)
      .Private();
  // Declares no IKeyParameterized, unlike the three classes above, although it also has a
  // _template field.
  BindingClass<LocalizedTextParameterBinding, Base::Binding>(m,
                                                             ns + "LocalizedTextParameterBinding")
      .Field("_parameter", &LocalizedTextParameterBinding::parameter_)
      .Private()
      .Field("_template", &LocalizedTextParameterBinding::template_)
      .Private();
  BindingClass<KeyParameterizedBinding, Base::Binding>(m, ns + "KeyParameterizedBinding")
      .Field("_key", &KeyParameterizedBinding::key_)
      .Private();
  // A choice binding again, so it repeats the two choice fields and adds _key, the name also used
  // by KeyParameterizedBinding.
  BindingClass<KeyParameterizedChoiceNumericBinding, Base::BindingNumericBase>(
      m, ns + "KeyParameterizedChoiceNumericBinding")
      .Field("_defaultValue", &KeyParameterizedChoiceNumericBinding::defaultValue_)
      .Field("_valueChoices", &KeyParameterizedChoiceNumericBinding::valueChoices_)
      .Field("_key", &KeyParameterizedChoiceNumericBinding::key_)
      .Private();

  // ---- animation, events and nested contexts ----
  BindingClass<AnimatorParameterBoolBinding, Base::BindingBase<bool>>(
      m, ns + "AnimatorParameterBoolBinding")
      .Field("_property", &AnimatorParameterBoolBinding::property_)
      .Private()
      .Field("_invert", &AnimatorParameterBoolBinding::invert_)
      .Private()
      .Field("_animator", &AnimatorParameterBoolBinding::component_)
      .Private();
  BindingClass<SkeletonAnimationDataBinding, Base::MultiBinding>(
      m, ns + "SkeletonAnimationDataBinding")
      .Field("_animator", &SkeletonAnimationDataBinding::component_)
      .Private();
  // The event fires on updates where the value differs from _invert: with _invert set, a bound
  // false gives false != true and invokes it, while a bound true does not.
  BindingClass<BoolActionBinding, Base::BindingBase<bool>>(m, ns + "BoolActionBinding")
      .Field("_propertyChanged", &BoolActionBinding::propertyChanged_)
      .Private()
      .Field("_invert", &BoolActionBinding::invert_)
      .Private();
  // Only the generic definition is declared here; a component made from one value type needs a
  // registration of its own.
  m.GenericClass<EngineEventBindingBase>(ns + "EngineEventBindingBase`1", {"T"})
      .BaseType(TypeOf<Base::Binding>())
      .Abstract();
  // Declaring IBindingContext lets reflection see this component as a context for other bindings.
  // It has no fields to register: the subscriber list of targetChanged_ exists only at run time.
  BindingClass<BinditPropertyBinding, Base::Binding, AllowedBindingSceneObjectTargetAttribute>(
      m, ns + "BinditPropertyBinding")
      .Interface<Base::IBindingContext>();
  // Belongs to BindingUtil in UIBinding.Base, so the name is written in full and does not use ns.
  m.Enum<Base::BindingUtil::DynamicBindingTypeCause>(
       "UIBinding.Base.BindingUtil+DynamicBindingTypeCause")
      .Value(Base::BindingUtil::DynamicBindingTypeCause::None, "None")
      .Value(Base::BindingUtil::DynamicBindingTypeCause::ParentListBindingType,
             "ParentListBindingType")
      .Value(Base::BindingUtil::DynamicBindingTypeCause::ParentListBindingTypeWithItemGenerator,
             "ParentListBindingTypeWithItemGenerator");
}

}  // namespace UIBinding::Components
