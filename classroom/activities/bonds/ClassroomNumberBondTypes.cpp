// The stepping stones and the number bonds with dice and number drums.

#include "base/reflection/Builder.h"
#include "classroom/activities/bonds/DropPointStone.h"
#include "classroom/activities/bonds/MathNumberBondsChooseSumWithCounterActivity.h"
#include "classroom/activities/bonds/MathNumberBondsChooseTermsActivity.h"
#include "classroom/activities/bonds/MathNumberBondsChooseTermsWithCounterActivity.h"
#include "classroom/activities/bonds/Stone.h"
#include "classroom/activities/bonds/TwoDrumsLightableTextNumber.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/numbers/MathNumberActivity.h"
#include "classroom/activities/numbers/MathNumberGatesWithCounterActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/engine/sound/Sound.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom::detail {

namespace {

// Bound in the view template with the tile as the argument.
void BondSelectTile2(MathNumberBondsChooseTermsWithCounterActivity& lesson,
                     Platform::Ref<LightableTextNumber> tile) {
  // The view hands over a Ref, while SelectNumber2 takes a plain reference, so the empty case has
  // to be caught here. An empty tile leaves the lesson untouched: no number is selected and
  // nothing is reported.
  if (tile) lesson.SelectNumber2(*tile);
}

// Each entry pairs a text name with a member pointer. The compiler checks the pointer but not the
// text, so renaming a member breaks the build at the pointer and leaves the old name standing in
// the string. Change both together.
void RegisterBondStones(Base::Reflection::ModuleBuilder& module) {
  // Only the three members that Stone adds are listed. What it takes over from LightableTextNumber
  // comes in through Base and is not repeated here.
  module.Class<Stone>("Velmoor.App.Classroom.Stone")
      .Base<LightableTextNumber>()
      .DefaultConstructor()
      .Field("_stone", &Stone::_stone)
      .Field("_outline", &Stone::_outline)
      .Field("_collider", &Stone::_collider);
  // Registered after Stone, which it names as its base. CurrentStone, _position and _isDropPoint
  // are left out on purpose of their role: they are state that changes while the lesson runs, with
  // the position taken in Awake, so a view template has no value to give them.
  module.Class<DropPointStone>("Velmoor.App.Classroom.DropPointStone")
      .Base<Stone>()
      .DefaultConstructor()
      .Field("_dropPoint", &DropPointStone::_dropPoint);
  using Stones = MathNumberBondsChooseTermsActivity;
  // The alias only shortens the member pointers; the registered name is the full string. The
  // explanation phrases differ in their last digit alone, and two entries with swapped pointers
  // would still compile if the members share a type, so compare the string and the pointer letter
  // by letter when editing. The six handlers are bound straight to member functions and, unlike
  // SelectNumber2 in the drums group, give no argument names.
  module.Class<Stones>("Velmoor.App.Classroom.MathNumberBondsChooseTermsActivity")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_sumNumber", &Stones::_sumNumber)
      .Field("_draggableStones", &Stones::_draggableStones)
      .Field("_dropPointStones", &Stones::_dropPointStones)
      .Field("_stoneTapSound", &Stones::_stoneTapSound)
      .Field("_stoneDropSound", &Stones::_stoneDropSound)
      .Field("_jumpSound", &Stones::_jumpSound)
      .Field("_stepsSound", &Stones::_stepsSound)
      .Field("_jumpWrongSound", &Stones::_jumpWrongSound)
      .Field("_tenFrameSpriteRenderer", &Stones::_tenFrameSpriteRenderer)
      .Field("_tenFrame", &Stones::_tenFrame)
      .Field("_yellow", &Stones::_yellow)
      .Field("_firstFailExplanationPhrase1", &Stones::_firstFailExplanationPhrase1)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2",
             &Stones::_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_1",
             &Stones::_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_1)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_2",
             &Stones::_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_2)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_3",
             &Stones::_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_3)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_4",
             &Stones::_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_4)
      .Method("StoneTapHandler", &Stones::StoneTapHandler)
      .Method("JumpHandler", &Stones::JumpHandler)
      .Method("StepsHandler", &Stones::StepsHandler)
      .Method("JumpWrongHandler", &Stones::JumpWrongHandler)
      .Method("HappyHandler", &Stones::HappyHandler)
      .Method("SadHandler", &Stones::SadHandler);
}

// Both lessons in this group build on MathNumberGatesWithCounterActivity and list only what they
// add to it. They use some equal field names, such as _number1Dice, which do not clash because
// each is registered on its own class.
void RegisterBondDrums(Base::Reflection::ModuleBuilder& module) {
  // One field, the background, is all this tile adds to LightableTextNumber.
  module.Class<TwoDrumsLightableTextNumber>("Velmoor.App.Classroom.TwoDrumsLightableTextNumber")
      .Base<LightableTextNumber>()
      .DefaultConstructor()
      .Field("_background", &TwoDrumsLightableTextNumber::_background);
  using Terms = MathNumberBondsChooseTermsWithCounterActivity;
  // SelectNumber2 is the one entry bound to a free function, BondSelectTile2, instead of a member.
  // Its first parameter receives the lesson, and the name list therefore holds just the remaining
  // argument, "tile". Binding the member directly would lose the check for an empty tile.
  module.Class<Terms>("Velmoor.App.Classroom.MathNumberBondsChooseTermsWithCounterActivity")
      .Base<MathNumberGatesWithCounterActivity>()
      .DefaultConstructor()
      .Field("_numbers2Layout", &Terms::_numbers2Layout)
      .Field("_numbers2Scroll", &Terms::_numbers2Scroll)
      .Field("_sumText", &Terms::_sumText)
      .Field("_number1Dice", &Terms::_number1Dice)
      .Field("_number2Dice", &Terms::_number2Dice)
      .Field("_gatesHighlight2", &Terms::_gatesHighlight2)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2",
             &Terms::_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_1",
             &Terms::_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_1)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_2",
             &Terms::_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_2)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_3",
             &Terms::_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_3)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4",
             &Terms::_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5",
             &Terms::_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5)
      .Method("SelectNumber2", &BondSelectTile2, {"tile"});
  using SumDrum = MathNumberBondsChooseSumWithCounterActivity;
  // This lesson registers a text for each of the two numbers, where the lesson above registers a
  // single text for the sum. Its phrases mix Choose_Terms and Choose_Sum in their names, and the
  // numbers 1 to 3 are registered only on the lesson above. The names follow the members exactly,
  // so do not even them out here alone.
  module.Class<SumDrum>("Velmoor.App.Classroom.MathNumberBondsChooseSumWithCounterActivity")
      .Base<MathNumberGatesWithCounterActivity>()
      .DefaultConstructor()
      .Field("_number1Text", &SumDrum::_number1Text)
      .Field("_number2Text", &SumDrum::_number2Text)
      .Field("_number1Dice", &SumDrum::_number1Dice)
      .Field("_number2Dice", &SumDrum::_number2Dice)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2",
             &SumDrum::_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4",
             &SumDrum::_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5",
             &SumDrum::_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5)
      .Field("_classroom_Math_Block2_NumberBonds_Choose_Sum_WithCounter_Mis2",
             &SumDrum::_classroom_Math_Block2_NumberBonds_Choose_Sum_WithCounter_Mis2);
}

}  // namespace

// The one function here with external linkage; the helpers sit in an unnamed namespace and can be
// reached only through it. A new helper has no effect until it is called from this body.
void RegisterClassroomNumberBondTypes(Base::Reflection::ModuleBuilder& module) {
  // Both helpers fill the same builder. Neither group names a type of the other as a base, so base
  // classes put no order between the two calls.
  RegisterBondStones(module);
  RegisterBondDrums(module);
}

}  // namespace Velmoor::App::Classroom::detail
