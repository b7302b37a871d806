// The number widgets and the rolling apple, with the fields their templates set. Run-time state
// (the current number, a plate half's current info, the mixed number's shown child) is not
// serialized: every widget starts with nothing shown.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomAppleRotator.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/DoubleNumber.h"
#include "classroom/numbers/DraggableTextNumberWithOutline.h"
#include "classroom/numbers/Hands.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/MaskInteractiveDoubleNumber.h"
#include "classroom/numbers/MaskInteractiveMixedNumber.h"
#include "classroom/numbers/MixedNumber.h"
#include "classroom/numbers/Number.h"
#include "classroom/numbers/NumberBase.h"
#include "classroom/numbers/Plate.h"
#include "classroom/numbers/PlatePart.h"
#include "classroom/numbers/SelectableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::detail {

namespace {

// Within this file each base is described before the classes derived from it: NumberBase, then
// Number, DoubleNumber, MaskInteractiveDoubleNumber and finally PlatePart. Keep that order when
// adding a class.
void RegisterPictureNumbers(Base::Reflection::ModuleBuilder& m) {
  // Implemented on two separate branches, by DoubleNumber under Number and by LightableTextNumber
  // under TextNumber, so code can handle both through the interface although they share only
  // NumberBase.
  m.Interface<INumberWithPosition>("Velmoor.App.Classroom.INumberWithPosition");
  // Has no fields of its own to register; it is the common root of the picture, text and count
  // widgets.
  m.Class<NumberBase>("Velmoor.App.Classroom.NumberBase")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  // The compiler checks the member pointer but not the string beside it. A renamed or mistyped
  // string still builds, yet the field is then registered under a different name from the one
  // stored data uses.
  m.Class<Number>("Velmoor.App.Classroom.Number")
      .Base<NumberBase>()
      .DefaultConstructor()
      .Field("_numbers", &Number::_numbers)
      .Field("_sprite", &Number::_sprite);
  // ButtonClickHandler is registered as a method so that it can be found by name, and its string
  // needs the same care as a field's.
  m.Class<DoubleNumber>("Velmoor.App.Classroom.DoubleNumber")
      .Base<Number>()
      .Interface<INumberWithPosition>()
      .DefaultConstructor()
      .Field("_ten", &DoubleNumber::_ten)
      .Field("_tenSprite", &DoubleNumber::_tenSprite)
      .Field("_unitSprite", &DoubleNumber::_unitSprite)
      .Field("_text", &DoubleNumber::_text)
      .Field("_textDefaultMaterial", &DoubleNumber::_textDefaultMaterial)
      .Field("_textHighlightedMaterial", &DoubleNumber::_textHighlightedMaterial)
      .Method("ButtonClickHandler", &DoubleNumber::ButtonClickHandler);
  // Lists only the field it adds. The fields, the interface and the click handler of DoubleNumber
  // belong to its base's description and are not repeated.
  m.Class<MaskInteractiveDoubleNumber>("Velmoor.App.Classroom.MaskInteractiveDoubleNumber")
      .Base<DoubleNumber>()
      .DefaultConstructor()
      .Field("_maskInteractiveSprites", &MaskInteractiveDoubleNumber::_maskInteractiveSprites);

  // NestedIn names PlatePart, which is described only further down, so the owner is referred to
  // here before its own entry exists. The enums of Dice and MixedNumber follow the same pattern.
  m.Enum<PlatePart::Side>("Velmoor.App.Classroom.PlatePart.Side")
      .NestedIn<PlatePart>()
      .Value(PlatePart::Side::Left, "Left")
      .Value(PlatePart::Side::Right, "Right");
  using Info = PlatePart::Info;
  // Registered without a base, as a plain value and not a component. Inside Info, Side and Number
  // are data members, so &Info::Side is not the enum above and &Info::Number is not the Number
  // widget.
  m.Class<Info>("Velmoor.App.Classroom.PlatePart.Info")
      .NestedIn<PlatePart>()
      .DefaultConstructor()
      .Field("Side", &Info::Side)
      .Field("Number", &Info::Number);
  // The longest chain in the file: with 2 fields from Number, 6 from DoubleNumber, 1 from
  // MaskInteractiveDoubleNumber and 6 of its own, a plate half has 15 registered fields.
  m.Class<PlatePart>("Velmoor.App.Classroom.PlatePart")
      .Base<MaskInteractiveDoubleNumber>()
      .DefaultConstructor()
      .Field("_platePart", &PlatePart::_platePart)
      .Field("_sprites", &PlatePart::_sprites)
      .Field("_part", &PlatePart::_part)
      .Field("_root", &PlatePart::_root)
      .Field("_defaultInfo", &PlatePart::_defaultInfo)
      .Field("_collider", &PlatePart::_collider);
  // Not a number widget itself, since it derives straight from MonoBehaviour; code that looks for
  // NumberBase will not find it.
  m.Class<Plate>("Velmoor.App.Classroom.Plate")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_plate", &Plate::_plate)
      .Field("_left", &Plate::_left)
      .Field("_right", &Plate::_right)
      .Field("_plus", &Plate::_plus);

  // Derives from Number, so it also has _numbers and _sprite, unlike TenFrame and Dice, which
  // start from NumberBase. Its _left and _right do not clash with Plate's, because fields are
  // registered per class.
  m.Class<Hands>("Velmoor.App.Classroom.Hands")
      .Base<Number>()
      .DefaultConstructor()
      .Field("_left", &Hands::_left)
      .Field("_right", &Hands::_right);
}

// Uses NumberBase as a base, which RegisterPictureNumbers describes, so it runs after that
// function.
void RegisterTextNumbers(Base::Reflection::ModuleBuilder& m) {
  m.Class<TextNumber>("Velmoor.App.Classroom.TextNumber")
      .Base<NumberBase>()
      .DefaultConstructor()
      .Field("_text", &TextNumber::_text);
  m.Class<TextNumberWithOutline>("Velmoor.App.Classroom.TextNumberWithOutline")
      .Base<TextNumber>()
      .DefaultConstructor()
      .Field("_outline", &TextNumberWithOutline::_outline);
  using Draggable = DraggableTextNumberWithOutline;
  // The alias only shortens the member pointers; the registered name is still spelled out in full.
  // Index and LastPointIndex have no leading underscore, and their strings follow the members
  // exactly.
  m.Class<Draggable>("Velmoor.App.Classroom.DraggableTextNumberWithOutline")
      .Base<TextNumberWithOutline>()
      .DefaultConstructor()
      .Field("_draggableObject", &Draggable::_draggableObject)
      .Field("_collider", &Draggable::_collider)
      .Field("Index", &Draggable::Index)
      .Field("LastPointIndex", &Draggable::LastPointIndex);
  m.Class<LightableTextNumber>("Velmoor.App.Classroom.LightableTextNumber")
      .Base<TextNumber>()
      .Interface<INumberWithPosition>()
      .DefaultConstructor()
      .Field("_textDefaultMaterial", &LightableTextNumber::_textDefaultMaterial)
      .Field("_textHighlightedMaterial", &LightableTextNumber::_textHighlightedMaterial)
      .Method("ButtonClickHandler", &LightableTextNumber::ButtonClickHandler);
  // Its _outline is a separate member from the one in TextNumberWithOutline, because this class
  // derives directly from TextNumber.
  m.Class<SelectableTextNumber>("Velmoor.App.Classroom.SelectableTextNumber")
      .Base<TextNumber>()
      .DefaultConstructor()
      .Field("_normalColor", &SelectableTextNumber::_normalColor)
      .Field("_selectedColor", &SelectableTextNumber::_selectedColor)
      .Field("_selected", &SelectableTextNumber::_selected)
      .Field("_outline", &SelectableTextNumber::_outline)
      .Method("ButtonClickHandler", &SelectableTextNumber::ButtonClickHandler);
  // Adds no fields, but still needs its entry so that it can be created by its registered name.
  m.Class<DropPointNumber>("Velmoor.App.Classroom.DropPointNumber")
      .Base<NumberBase>()
      .DefaultConstructor();
}

// The last of the three groups; its classes also build on NumberBase from the first one.
void RegisterCountNumbers(Base::Reflection::ModuleBuilder& m) {
  m.Class<TenFrame>("Velmoor.App.Classroom.TenFrame")
      .Base<NumberBase>()
      .DefaultConstructor()
      .Field("_items", &TenFrame::_items);

  // Each enumerator is paired explicitly with its text, so the order of these lines does not
  // matter. A new enumerator needs its own line here, or its name is unknown to reflection.
  m.Enum<Dice::Type>("Velmoor.App.Classroom.Dice.Type")
      .NestedIn<Dice>()
      .Value(Dice::Type::Horizontal, "Horizontal")
      .Value(Dice::Type::Vertical, "Vertical");
  m.Enum<Dice::Position>("Velmoor.App.Classroom.Dice.Position")
      .NestedIn<Dice>()
      .Value(Dice::Position::LeftUp, "LeftUp")
      .Value(Dice::Position::RightUp, "RightUp")
      .Value(Dice::Position::Center, "Center")
      .Value(Dice::Position::LeftDown, "LeftDown")
      .Value(Dice::Position::RightDown, "RightDown");
  // The dots are serialized so that a copy of a dice holds its own copies of them.
  m.Class<Dice>("Velmoor.App.Classroom.Dice")
      .Base<NumberBase>()
      .DefaultConstructor()
      .Field("_sizeX", &Dice::_sizeX)
      .Field("_sizeY", &Dice::_sizeY)
      .Field("_spacing", &Dice::_spacing)
      .Field("_type", &Dice::_type)
      .Field("_prefab", &Dice::_prefab)
      .Field("_items", &Dice::_items);

  // Four of the names repeat those of widget classes, but here they are only enumerator texts and
  // have no link to the class entries. Count is registered like the others, so code that reads a
  // loaded _type can meet it.
  m.Enum<MixedNumber::Type>("Velmoor.App.Classroom.MixedNumber.Type")
      .NestedIn<MixedNumber>()
      .Value(MixedNumber::Type::TenFrame, "TenFrame")
      .Value(MixedNumber::Type::Hands, "Hands")
      .Value(MixedNumber::Type::Dice, "Dice")
      .Value(MixedNumber::Type::Number, "Number")
      .Value(MixedNumber::Type::Count, "Count");
  // _simpleNumber and _number are two different fields with similar names; swapping their strings
  // would still compile if their types agree.
  m.Class<MixedNumber>("Velmoor.App.Classroom.MixedNumber")
      .Base<NumberBase>()
      .DefaultConstructor()
      .Field("_tenFrame", &MixedNumber::_tenFrame)
      .Field("_hands", &MixedNumber::_hands)
      .Field("_dice", &MixedNumber::_dice)
      .Field("_simpleNumber", &MixedNumber::_simpleNumber)
      .Field("_number", &MixedNumber::_number)
      .Field("_type", &MixedNumber::_type);
  using MaskMixed = MaskInteractiveMixedNumber;
  // Registers ButtonClickHandler itself because MixedNumber's entry has none to inherit, whereas
  // MaskInteractiveDoubleNumber gets its handler from DoubleNumber.
  m.Class<MaskMixed>("Velmoor.App.Classroom.MaskInteractiveMixedNumber")
      .Base<MixedNumber>()
      .DefaultConstructor()
      .Field("_maskInteractiveSprites", &MaskMixed::_maskInteractiveSprites)
      .Method("ButtonClickHandler", &MaskMixed::ButtonClickHandler);
}

}  // namespace

// The one function here visible to other translation units; the three helpers sit in an unnamed
// namespace. The picture group goes first because it describes NumberBase, which both other groups
// derive from.
void RegisterClassroomNumberTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterPictureNumbers(module);
  RegisterTextNumbers(module);
  RegisterCountNumbers(module);
  // Stands outside the three groups because it derives from MonoBehaviour and not from NumberBase,
  // so its place among these calls does not depend on theirs.
  module.Class<ClassroomAppleRotator>("Velmoor.App.Classroom.ClassroomAppleRotator")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_speedCoef", &ClassroomAppleRotator::_speedCoef);
}

}  // namespace Velmoor::App::Classroom::detail
