/*
 * Builds the reflection description of the controls in one function, in dependency order: shared
 * types, event types, enumerations, value records, then classes, with a base ahead of the classes
 * derived from it. Fields are bound by pointer to the member variable, often a private one, so a
 * control has to name RegisterControlTypes as a friend, as Button and Dropdown do. The text names
 * are given apart from the C++ names, so a variable can be renamed while data that uses the text
 * still matches.
 */
#include "platform/ui/controls/ControlTypes.h"

#include <string>

#include "base/reflection/Builder.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/DropdownBase.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/InputFieldBase.h"
#include "platform/ui/controls/RichTextDropdown.h"
#include "platform/ui/controls/RichTextInputField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/controls/ToggleGroup.h"
#include "platform/ui/events/EventTypes.h"

namespace Platform {

void RegisterControlTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // Looks for one type registered further down as the sign that an earlier call has done its work.
  // The string here and the one given to m.Class<Selectable> must stay the same; if they differed,
  // the test would miss and a second call would go on to register again.
  if (registry.FindType("Platform.Selectable") != nullptr) return;
  // The entries below name bases and interfaces that this function does not register, such as
  // UIBehaviour, MonoBehaviour and IPointerDownHandler, so the functions for the shared types run
  // before the module is built.
  RegisterUiTypes(registry);
  RegisterEventTypes(registry);
  // An inspector event type is known to the document loader once one has been made.
  (void)Button::ButtonClickedEvent();
  (void)Toggle::ToggleEvent();
  (void)Slider::SliderEvent();
  (void)Scrollbar::ScrollEvent();
  (void)ScrollRect::ScrollRectEvent();
  (void)InputFieldBase::SubmitEvent();
  (void)DropdownBase::DropdownEvent();
  // The declarations below go through this builder. A full name starts with the module's name, as
  // in Platform.Button, and a nested type adds its owner, as in Platform.Toggle.ToggleTransition.
  ModuleBuilder m = registry.AddModule({.fullName = "Platform", .references = {"Base"}});

  // ---- enumerations ----
  m.Enum<Selectable::Transition>("Platform.Selectable.Transition")
      .NestedIn<Selectable>()
      .Value(Selectable::Transition::None, "None")
      .Value(Selectable::Transition::ColorTint, "ColorTint")
      .Value(Selectable::Transition::SpriteSwap, "SpriteSwap")
      .Value(Selectable::Transition::Animation, "Animation");
  m.Enum<Toggle::ToggleTransition>("Platform.Toggle.ToggleTransition")
      .NestedIn<Toggle>()
      .Value(Toggle::ToggleTransition::None, "None")
      .Value(Toggle::ToggleTransition::Fade, "Fade");
  // Each line pairs a C++ enumerator with its text, so a new enumerator has no name in the
  // registry until a line is added for it here.
  m.Enum<Slider::Direction>("Platform.Slider.Direction")
      .NestedIn<Slider>()
      .Value(Slider::Direction::LeftToRight, "LeftToRight")
      .Value(Slider::Direction::RightToLeft, "RightToLeft")
      .Value(Slider::Direction::BottomToTop, "BottomToTop")
      .Value(Slider::Direction::TopToBottom, "TopToBottom");
  // Has the same four value names as Slider's Direction but is a separate C++ type, so it needs
  // its own entry; the owner in the full name keeps the two apart.
  m.Enum<Scrollbar::Direction>("Platform.Scrollbar.Direction")
      .NestedIn<Scrollbar>()
      .Value(Scrollbar::Direction::LeftToRight, "LeftToRight")
      .Value(Scrollbar::Direction::RightToLeft, "RightToLeft")
      .Value(Scrollbar::Direction::BottomToTop, "BottomToTop")
      .Value(Scrollbar::Direction::TopToBottom, "TopToBottom");
  m.Enum<ScrollRect::MovementType>("Platform.ScrollRect.MovementType")
      .NestedIn<ScrollRect>()
      .Value(ScrollRect::MovementType::Unrestricted, "Unrestricted")
      .Value(ScrollRect::MovementType::Elastic, "Elastic")
      .Value(ScrollRect::MovementType::Clamped, "Clamped");
  m.Enum<ScrollRect::ScrollbarVisibility>("Platform.ScrollRect.ScrollbarVisibility")
      .NestedIn<ScrollRect>()
      .Value(ScrollRect::ScrollbarVisibility::Permanent, "Permanent")
      .Value(ScrollRect::ScrollbarVisibility::AutoHide, "AutoHide")
      .Value(ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport,
             "AutoHideAndExpandViewport");
  // The input field's enumerations overlap in their names: Standard and Password are also in
  // InputType, and Alphanumeric, Name and EmailAddress in CharacterValidation. A value name is
  // therefore clear only together with its enumeration.
  m.Enum<InputFieldBase::ContentType>("Platform.InputFieldBase.ContentType")
      .NestedIn<InputFieldBase>()
      .Value(InputFieldBase::ContentType::Standard, "Standard")
      .Value(InputFieldBase::ContentType::Autocorrected, "Autocorrected")
      .Value(InputFieldBase::ContentType::IntegerNumber, "IntegerNumber")
      .Value(InputFieldBase::ContentType::DecimalNumber, "DecimalNumber")
      .Value(InputFieldBase::ContentType::Alphanumeric, "Alphanumeric")
      .Value(InputFieldBase::ContentType::Name, "Name")
      .Value(InputFieldBase::ContentType::EmailAddress, "EmailAddress")
      .Value(InputFieldBase::ContentType::Password, "Password")
      .Value(InputFieldBase::ContentType::Pin, "Pin")
      .Value(InputFieldBase::ContentType::Custom, "Custom");
  m.Enum<InputFieldBase::InputType>("Platform.InputFieldBase.InputType")
      .NestedIn<InputFieldBase>()
      .Value(InputFieldBase::InputType::Standard, "Standard")
      .Value(InputFieldBase::InputType::AutoCorrect, "AutoCorrect")
      .Value(InputFieldBase::InputType::Password, "Password");
  m.Enum<InputFieldBase::CharacterValidation>("Platform.InputFieldBase.CharacterValidation")
      .NestedIn<InputFieldBase>()
      .Value(InputFieldBase::CharacterValidation::None, "None")
      .Value(InputFieldBase::CharacterValidation::Integer, "Integer")
      .Value(InputFieldBase::CharacterValidation::Decimal, "Decimal")
      .Value(InputFieldBase::CharacterValidation::Alphanumeric, "Alphanumeric")
      .Value(InputFieldBase::CharacterValidation::Name, "Name")
      .Value(InputFieldBase::CharacterValidation::EmailAddress, "EmailAddress");
  m.Enum<InputFieldBase::LineType>("Platform.InputFieldBase.LineType")
      .NestedIn<InputFieldBase>()
      .Value(InputFieldBase::LineType::SingleLine, "SingleLine")
      .Value(InputFieldBase::LineType::MultiLineSubmit, "MultiLineSubmit")
      .Value(InputFieldBase::LineType::MultiLineNewline, "MultiLineNewline");

  // ---- value records ----
  m.Struct<ColorBlock>("Platform.ColorBlock")
      .DefaultConstructor()
      .Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("selectedColor", &ColorBlock::selectedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
  // Lists four states where ColorBlock and AnimationTriggers list five: there is no sprite entry
  // for the normal state. The default constructor lets a record be made first and its fields
  // filled afterwards.
  m.Struct<SpriteState>("Platform.SpriteState")
      .DefaultConstructor()
      .Field("highlightedSprite", &SpriteState::highlightedSprite)
      .Field("pressedSprite", &SpriteState::pressedSprite)
      .Field("selectedSprite", &SpriteState::selectedSprite)
      .Field("disabledSprite", &SpriteState::disabledSprite);
  m.Struct<AnimationTriggers>("Platform.AnimationTriggers")
      .DefaultConstructor()
      .Field("normalTrigger", &AnimationTriggers::normalTrigger)
      .Field("highlightedTrigger", &AnimationTriggers::highlightedTrigger)
      .Field("pressedTrigger", &AnimationTriggers::pressedTrigger)
      .Field("selectedTrigger", &AnimationTriggers::selectedTrigger)
      .Field("disabledTrigger", &AnimationTriggers::disabledTrigger);
  // One entry of a drop-down's options. Either field may be left unset: DropdownBase::AddOptions
  // builds entries from a text alone or from a sprite alone, and Show disables an item's image
  // when its option has no sprite.
  m.Struct<OptionData>("Platform.OptionData")
      .DefaultConstructor()
      .Field("text", &OptionData::text)
      .Field("image", &OptionData::image);

  // ---- controls ----
  m.Class<Selectable>("Platform.Selectable")
      .Base<UIBehaviour>()
      .Interface<IPointerDownHandler>()
      .Interface<IPointerUpHandler>()
      .Interface<IPointerEnterHandler>()
      .Interface<IPointerExitHandler>()
      .Interface<ISelectHandler>()
      .Interface<IDeselectHandler>()
      .DefaultConstructor()
      .Field("transition", &Selectable::transition_)
      .Field("colors", &Selectable::colors_)
      .Field("spriteState", &Selectable::spriteState_)
      .Field("animationTriggers", &Selectable::triggers_)
      .Field("interactable", &Selectable::interactable_)
      .Field("targetGraphic", &Selectable::targetGraphic_)
      .Method("Select", &Selectable::Select)
      .Method("SetInteractable", &Selectable::SetInteractable)
      .Method("IsInteractable", &Selectable::IsInteractable);
  // Only the click event is listed, because the transition, colours and interactable flag come
  // from Selectable's entry through Base. The two interfaces likewise add to the six declared
  // there.
  m.Class<Button>("Platform.Button")
      .Base<Selectable>()
      .Interface<IPointerClickHandler>()
      .Interface<ISubmitHandler>()
      .DefaultConstructor()
      .Field("onClick", &Button::onClick_);
  // The isOn field is bound to the variable itself, so a value written through it passes through
  // neither setter. The two methods are the way to change the toggle with its own logic, one of
  // them without notifying listeners.
  m.Class<Toggle>("Platform.Toggle")
      .Base<Selectable>()
      .Interface<IPointerClickHandler>()
      .Interface<ISubmitHandler>()
      .DefaultConstructor()
      .Field("toggleTransition", &Toggle::toggleTransition_)
      .Field("graphic", &Toggle::graphic_)
      .Field("group", &Toggle::group_)
      .Field("onValueChanged", &Toggle::onValueChanged_)
      .Field("isOn", &Toggle::isOn_)
      .Method("SetIsOn", &Toggle::SetIsOn)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
  // A pointer to a member function carries no default arguments and cannot choose among overloads
  // by itself; the lambda settles both by calling SetAllTogglesOff with no arguments.
  m.Class<ToggleGroup>("Platform.ToggleGroup")
      .Base<UIBehaviour>()
      .DefaultConstructor()
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_)
      .Method("SetAllowSwitchOff", &ToggleGroup::SetAllowSwitchOff)
      .Method("SetAllTogglesOff", [](ToggleGroup& group) { group.SetAllTogglesOff(); });
  // The limits, wholeNumbers and the value are bound as independent variables, so writing one by
  // field does not adjust the others. The two methods are for changes that should run the slider's
  // code.
  m.Class<Slider>("Platform.Slider")
      .Base<Selectable>()
      .Interface<IDragHandler>()
      .Interface<IInitializePotentialDragHandler>()
      .DefaultConstructor()
      .Field("fillRect", &Slider::fillRect_)
      .Field("handleRect", &Slider::handleRect_)
      .Field("direction", &Slider::direction_)
      .Field("minValue", &Slider::minValue_)
      .Field("maxValue", &Slider::maxValue_)
      .Field("wholeNumbers", &Slider::wholeNumbers_)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged_)
      .Method("SetValue", &Slider::SetValue)
      .Method("SetNormalizedValue", &Slider::SetNormalizedValue);
  // Declares IBeginDragHandler, which Slider does not. A handler interface added to the C++ class
  // needs its own line here to show up in the class's entry.
  m.Class<Scrollbar>("Platform.Scrollbar")
      .Base<Selectable>()
      .Interface<IBeginDragHandler>()
      .Interface<IDragHandler>()
      .Interface<IInitializePotentialDragHandler>()
      .DefaultConstructor()
      .Field("handleRect", &Scrollbar::handleRect_)
      .Field("direction", &Scrollbar::direction_)
      .Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size_)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps_)
      .Field("onValueChanged", &Scrollbar::onValueChanged_)
      .Method("SetValue", &Scrollbar::SetValue);
  // Derives from UIBehaviour rather than Selectable, so it has no interactable flag or colours.
  // Four text names are longer than their variables: hVisibility_, vVisibility_, hSpacing_ and
  // vSpacing_ are written out, as in horizontalScrollbarVisibility, and that is the form data has
  // to use.
  m.Class<ScrollRect>("Platform.ScrollRect")
      .Base<UIBehaviour>()
      .Interface<IInitializePotentialDragHandler>()
      .Interface<IBeginDragHandler>()
      .Interface<IEndDragHandler>()
      .Interface<IDragHandler>()
      .Interface<IScrollHandler>()
      .DefaultConstructor()
      .Field("content", &ScrollRect::content_)
      .Field("horizontal", &ScrollRect::horizontal_)
      .Field("vertical", &ScrollRect::vertical_)
      .Field("movementType", &ScrollRect::movementType_)
      .Field("elasticity", &ScrollRect::elasticity_)
      .Field("inertia", &ScrollRect::inertia_)
      .Field("decelerationRate", &ScrollRect::decelerationRate_)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity_)
      .Field("viewport", &ScrollRect::viewport_)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar_)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar_)
      .Field("horizontalScrollbarVisibility", &ScrollRect::hVisibility_)
      .Field("verticalScrollbarVisibility", &ScrollRect::vVisibility_)
      .Field("horizontalScrollbarSpacing", &ScrollRect::hSpacing_)
      .Field("verticalScrollbarSpacing", &ScrollRect::vSpacing_)
      .Field("onValueChanged", &ScrollRect::onValueChanged_)
      .Method("StopMovement", &ScrollRect::StopMovement)
      .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
      .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);

  // Abstract, with no DefaultConstructor: the classes below that derive from it are the ones to
  // create. The lambda gives SetText a plain std::string parameter, whereas writing the text field
  // sets text_ directly.
  m.Class<InputFieldBase>("Platform.InputFieldBase")
      .Base<Selectable>()
      .Interface<IUpdateSelectedHandler>()
      .Interface<IPointerClickHandler>()
      .Interface<ISubmitHandler>()
      .Abstract()
      .Field("placeholder", &InputFieldBase::placeholder_)
      .Field("contentType", &InputFieldBase::contentType_)
      .Field("inputType", &InputFieldBase::inputType_)
      .Field("asteriskChar", &InputFieldBase::asteriskChar_)
      .Field("lineType", &InputFieldBase::lineType_)
      .Field("characterValidation", &InputFieldBase::characterValidation_)
      .Field("characterLimit", &InputFieldBase::characterLimit_)
      .Field("onEndEdit", &InputFieldBase::onEndEdit_)
      .Field("onSubmit", &InputFieldBase::onSubmit_)
      .Field("onValueChanged", &InputFieldBase::onValueChanged_)
      .Field("text", &InputFieldBase::text_)
      .Field("readOnly", &InputFieldBase::readOnly_)
      .Method("SetText", [](InputFieldBase& field, std::string text) { field.SetText(text); })
      .Method("ActivateInputField", &InputFieldBase::ActivateInputField)
      .Method("DeactivateInputField", &InputFieldBase::DeactivateInputField);
  // Each concrete field binds a text component member of its own, under the same text name as the
  // other.
  m.Class<InputField>("Platform.InputField")
      .Base<InputFieldBase>()
      .DefaultConstructor()
      .Field("textComponent", &InputField::textComponent_);
  m.Class<RichTextInputField>("Platform.RichTextInputField")
      .Base<InputFieldBase>()
      .DefaultConstructor()
      .Field("textComponent", &RichTextInputField::textComponent_);

  // Based on MonoBehaviour, not Selectable: the selectable part of an item is its Toggle.
  // DropdownBase::SetupTemplate fills these four references on the template's item, and Show reads
  // them from each copy.
  m.Class<DropdownItem>("Platform.DropdownItem")
      .Base<MonoBehaviour>()
      .Interface<IPointerEnterHandler>()
      .Interface<ICancelHandler>()
      .DefaultConstructor()
      .Field("text", &DropdownItem::text)
      .Field("image", &DropdownItem::image)
      .Field("rectTransform", &DropdownItem::rectTransform)
      .Field("toggle", &DropdownItem::toggle);
  // The text name "template" is a C++ keyword, hence the variable template_. The value is bound
  // without a range check: 7 loaded with three options stays 7 in value_, and Normalize turns it
  // into 2, the last index, when the caption is shown.
  m.Class<DropdownBase>("Platform.DropdownBase")
      .Base<Selectable>()
      .Interface<IPointerClickHandler>()
      .Interface<ISubmitHandler>()
      .Interface<ICancelHandler>()
      .Abstract()
      .Field("template", &DropdownBase::template_)
      .Field("captionImage", &DropdownBase::captionImage_)
      .Field("itemImage", &DropdownBase::itemImage_)
      .Field("value", &DropdownBase::value_)
      .Field("options", &DropdownBase::options_)
      .Field("onValueChanged", &DropdownBase::onValueChanged_)
      .Field("alphaFadeSpeed", &DropdownBase::alphaFadeSpeed_)
      .Method("Show", &DropdownBase::Show)
      .Method("Hide", &DropdownBase::Hide)
      .Method("SetValue", &DropdownBase::SetValue)
      .Method("RefreshShownValue", &DropdownBase::RefreshShownValue);
  m.Class<Dropdown>("Platform.Dropdown")
      .Base<DropdownBase>()
      .DefaultConstructor()
      .Field("captionText", &Dropdown::captionText_)
      .Field("itemText", &Dropdown::itemText_);
  // Uses Dropdown's two text names for its own members and adds multiSelect, which neither the
  // base nor the plain drop-down declares.
  m.Class<RichTextDropdown>("Platform.RichTextDropdown")
      .Base<DropdownBase>()
      .DefaultConstructor()
      .Field("captionText", &RichTextDropdown::captionText_)
      .Field("itemText", &RichTextDropdown::itemText_)
      .Field("multiSelect", &RichTextDropdown::multiSelect_);
}

}  // namespace Platform
