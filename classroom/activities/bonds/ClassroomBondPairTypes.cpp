// The two coconuts, the gears wall and the two kinds of crystals.

#include "base/reflection/Builder.h"
#include "classroom/activities/bonds/Gear.h"
#include "classroom/activities/bonds/MathNumberBondsChooseTermsWithSum.h"
#include "classroom/activities/bonds/MathNumberBondsMakeNumberBondGearsActivity.h"
#include "classroom/activities/bonds/MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity.h"
#include "classroom/activities/bonds/PlateNumber.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/MathNumberActivity.h"
#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom::detail {

// Describes five classes to the reflection module, each with its dotted name, base, default
// constructor and fields. A field pairs a string with a member pointer: the compiler checks that
// the member exists, but not that the string matches it, so a rename has to be made in both places
// by hand. The member pointers only name members; no activity is created or read here. The local
// aliases shorten the long class names and end with this function.
void RegisterClassroomBondPairTypes(Base::Reflection::ModuleBuilder& module) {
  using Coconuts = MathNumberBondsChooseTermsWithSum;
  // Derives from MathNumberActivity directly, unlike the gears and crystals activities below,
  // which build on MathNumberGatesActivity. Only fields named through Coconuts are listed; what
  // the base registers is not repeated. The whole description is one chained expression, so a new
  // field goes before the closing semicolon.
  module.Class<Coconuts>("Velmoor.App.Classroom.MathNumberBondsChooseTermsWithSum")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_palmCoconuts", &Coconuts::_palmCoconuts)
      .Field("_termsPosition", &Coconuts::_termsPosition)
      .Field("_stoneText", &Coconuts::_stoneText)
      .Field("_plusText", &Coconuts::_plusText)
      .Field("_handPosition", &Coconuts::_handPosition)
      .Field("_mathpath", &Coconuts::_mathpath)
      .Field("_coconutTapSound", &Coconuts::_coconutTapSound)
      .Field("_boomerangFlightSound", &Coconuts::_boomerangFlightSound)
      .Field("_coconutFall1Sound", &Coconuts::_coconutFall1Sound)
      .Field("_coconutFall2Sound", &Coconuts::_coconutFall2Sound)
      .Field("_chooseTwoCoconutsAudioName", &Coconuts::_chooseTwoCoconutsAudioName)
      .Field("_thisTaskCanBeSolvedInManyWaysAudioName",
             &Coconuts::_thisTaskCanBeSolvedInManyWaysAudioName)
      .Field("_letSeeWhichCoconutsAudioName", &Coconuts::_letSeeWhichCoconutsAudioName)
      .Field("_lookAtTheNumbersOnThisCoconutsAudioName",
             &Coconuts::_lookAtTheNumbersOnThisCoconutsAudioName)
      .Field("_thisNumbersJoinedGives5AudioName", &Coconuts::_thisNumbersJoinedGives5AudioName)
      .Field("_aaandAudioName", &Coconuts::_aaandAudioName)
      .Field("_andNowPressAnyPairOfCoconutsAudioName",
             &Coconuts::_andNowPressAnyPairOfCoconutsAudioName);

  // Gear lists no fields of its own here, only its name, its TextNumber base and its default
  // constructor. A field added to Gear later needs its own Field call in this chain to be
  // described.
  module.Class<Gear>("Velmoor.App.Classroom.Gear").Base<TextNumber>().DefaultConstructor();
  using Gears = MathNumberBondsMakeNumberBondGearsActivity;
  // The field strings follow the member names exactly, including the uneven ones. The first-fail
  // phrase ends in 1 here, while the crystals activity has the same name without the digit, so the
  // two lines cannot be copied across unchanged. One of the long phrase fields carries
  // Cuisenaire_Rods_MakeTrain in its name although it is a member of this gears class; renaming
  // only its string to fit its neighbours would part it from its member.
  module.Class<Gears>("Velmoor.App.Classroom.MathNumberBondsMakeNumberBondGearsActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_wallNumbers", &Gears::_wallNumbers)
      .Field("_inventoryNumbers", &Gears::_inventoryNumbers)
      .Field("_gearsAnimator", &Gears::_gearsAnimator)
      .Field("_gearsLines", &Gears::_gearsLines)
      .Field("_gearTakeSound", &Gears::_gearTakeSound)
      .Field("_gearPutSound", &Gears::_gearPutSound)
      .Field("_gearsRightSound", &Gears::_gearsRightSound)
      .Field("_gearsWrongSound", &Gears::_gearsWrongSound)
      .Field("_firstFailExplanationPhrase1", &Gears::_firstFailExplanationPhrase1)
      .Field("_tenFrames", &Gears::_tenFrames)
      .Field("_tenFrameSprites", &Gears::_tenFrameSprites)
      .Field("_gearsOutlines", &Gears::_gearsOutlines)
      .Field("_red", &Gears::_red)
      .Field("_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2",
             &Gears::_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15",
             &Gears::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15)
      .Field("_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_1",
             &Gears::_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_1)
      .Field("_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_2",
             &Gears::_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_2)
      .Field("_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_3",
             &Gears::_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_3);

  // Shares the TextNumber base with Gear but adds two fields of its own, so its chain goes on
  // after the default constructor.
  module.Class<PlateNumber>("Velmoor.App.Classroom.PlateNumber")
      .Base<TextNumber>()
      .DefaultConstructor()
      .Field("_outLine", &PlateNumber::_outLine)
      .Field("_defaultNumber", &PlateNumber::_defaultNumber);
  using Crystals = MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity;
  // The last four fields differ only in their endings: one stops at Mis2 and the others add _1, _2
  // and _3. Each string has to keep the same ending as the member beside it, because swapping two
  // of these members would still compile if they share a type, and would bind each name to the
  // other's value.
  module
      .Class<Crystals>(
          "Velmoor.App.Classroom.MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_sumText", &Crystals::_sumText)
      .Field("_number1Dice", &Crystals::_number1Dice)
      .Field("_number2Dice", &Crystals::_number2Dice)
      .Field("_number1", &Crystals::_number1)
      .Field("_number2", &Crystals::_number2)
      .Field("_inventoryPlates", &Crystals::_inventoryPlates)
      .Field("_plateTakeSound", &Crystals::_plateTakeSound)
      .Field("_platePutSound", &Crystals::_platePutSound)
      .Field("_firstFailExplanationPhrase", &Crystals::_firstFailExplanationPhrase)
      .Field("_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2",
             &Crystals::_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2)
      .Field("_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_1",
             &Crystals::_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_1)
      .Field("_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_2",
             &Crystals::_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_2)
      .Field("_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_3",
             &Crystals::_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_3);
}

}  // namespace Velmoor::App::Classroom::detail
