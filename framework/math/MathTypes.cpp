/*
 * Registers the math value types with a reflection module in one pass. Enumerations come first,
 * each pairing its values with names, followed by structs whose named fields are bound through
 * member pointers. The function keeps no state of its own; everything goes into the builder it is
 * given. The quoted names are independent of the C++ identifiers, so renaming a member here does
 * not rename it for documents.
 */
#include "framework/math/MathTypes.h"

#include "base/reflection/Builder.h"
#include "framework/math/FInt.h"
#include "framework/math/FloatElapsed.h"
#include "framework/math/Integer2.h"
#include "framework/math/ModifiablePropertySingle.h"
#include "framework/math/RangeFloat.h"
#include "framework/math/Scalar2.h"
#include "framework/math/Scalar3.h"
#include "framework/math/Side.h"
#include "framework/math/geometry/Vector2Util.h"

namespace Quarn {

void RegisterMathTypes(Base::Reflection::ModuleBuilder& m) {
  // A new Side value needs its own line here, since nothing derives the list from the enum.
  m.Enum<Side>("Quarn.Side")
      .Value(Side::None, "None")
      .Value(Side::Top, "Top")
      .Value(Side::Right, "Right")
      .Value(Side::Bottom, "Bottom")
      .Value(Side::Left, "Left");
  // Marked as flags because values combine. The corner pairs and All are listed beside the single
  // sides, so those combinations have names of their own.
  m.Enum<SideFlags>("Quarn.SideFlags")
      .Flags()
      .Value(SideFlags::None, "None")
      .Value(SideFlags::Top, "Top")
      .Value(SideFlags::Right, "Right")
      .Value(SideFlags::Bottom, "Bottom")
      .Value(SideFlags::Left, "Left")
      .Value(SideFlags::TopRight, "TopRight")
      .Value(SideFlags::BottomRight, "BottomRight")
      .Value(SideFlags::BottomLeft, "BottomLeft")
      .Value(SideFlags::TopLeft, "TopLeft")
      .Value(SideFlags::All, "All");
  // Unlike SideFlags, this list has no name for an empty set.
  m.Enum<SideFlags8>("Quarn.SideFlags8")
      .Flags()
      .Value(SideFlags8::Top, "Top")
      .Value(SideFlags8::TopRight, "TopRight")
      .Value(SideFlags8::Right, "Right")
      .Value(SideFlags8::BottomRight, "BottomRight")
      .Value(SideFlags8::Bottom, "Bottom")
      .Value(SideFlags8::BottomLeft, "BottomLeft")
      .Value(SideFlags8::Left, "Left")
      .Value(SideFlags8::TopLeft, "TopLeft")
      .Value(SideFlags8::Orthogonal, "Orthogonal")
      .Value(SideFlags8::Diagonal, "Diagonal")
      .Value(SideFlags8::Auto, "Auto");
  // The two mode enums are registered without Flags, so their values stand as alternatives and not
  // as combinable bits.
  m.Enum<ModifyMode>("Quarn.ModifyMode")
      .Value(ModifyMode::OneBasedCoef, "OneBasedCoef")
      .Value(ModifyMode::ZeroBasedCoef, "ZeroBasedCoef")
      .Value(ModifyMode::Value, "Value");
  m.Enum<ReplaceMode>("Quarn.ReplaceMode")
      .Value(ReplaceMode::Auto, "Auto")
      .Value(ReplaceMode::Higher, "Higher")
      .Value(ReplaceMode::Lower, "Lower")
      .Value(ReplaceMode::HigherAndLower, "HigherAndLower");
  m.Enum<LineSides>("Quarn.LineSides")
      .Flags()
      .Value(LineSides::Left, "Left")
      .Value(LineSides::Right, "Right")
      .Value(LineSides::Beyond, "Beyond")
      .Value(LineSides::Behind, "Behind")
      .Value(LineSides::Between, "Between")
      .Value(LineSides::Origin, "Origin")
      .Value(LineSides::Destination, "Destination");

  // The registered field is the raw fixed-point integer, so a document that sets it supplies the
  // scaled representation and not the plain number.
  m.Struct<FInt>("Quarn.FInt").Field("RawValue", &FInt::RawValue);
  m.Struct<Integer2>("Quarn.Integer2").Field("X", &Integer2::X).Field("Y", &Integer2::Y);
  m.Struct<Scalar2>("Quarn.Scalar2").Field("X", &Scalar2::X).Field("Y", &Scalar2::Y);
  m.Struct<Scalar3>("Quarn.Scalar3")
      .Field("X", &Scalar3::X)
      .Field("Y", &Scalar3::Y)
      .Field("Z", &Scalar3::Z);
  m.Struct<RangeFloat>("Quarn.RangeFloat")
      .Field("Min", &RangeFloat::Min)
      .Field("Max", &RangeFloat::Max);
  m.Struct<RangeInt>("Quarn.RangeInt").Field("Min", &RangeInt::Min).Field("Max", &RangeInt::Max);
  // The two timers differ in their second number: this one pairs Value with Target, the next pairs
  // it with Initial.
  m.Struct<FloatElapsed>("Quarn.FloatElapsed")
      .Field("Target", &FloatElapsed::Target)
      .Field("Value", &FloatElapsed::Value);
  m.Struct<FloatRemaining>("Quarn.FloatRemaining")
      .Field("Value", &FloatRemaining::Value)
      .Field("Initial", &FloatRemaining::Initial);
}

}  // namespace Quarn
