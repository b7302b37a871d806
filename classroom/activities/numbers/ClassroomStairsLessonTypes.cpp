// The stairs number ordering, its move-numbers base, and the two ladders.

#include "base/reflection/Builder.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "classroom/activities/numbers/MathMoveNumbers5_1.h"
#include "classroom/activities/numbers/MathMoveNumbersActivity.h"
#include "classroom/activities/numbers/MathMoveNumbersBaseActivity.h"
#include "classroom/activities/numbers/MathMoveNumbersDropPoint.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom::detail {

// Registers the shared base first, then the drop point, then the two lessons built on the base.
// The aliases are local to this function: MoveBase in the later Base calls is
// MathMoveNumbersBaseActivity itself, not a further class between them.
void RegisterClassroomStairsLessonTypes(Base::Reflection::ModuleBuilder& module) {
  using MoveBase = MathMoveNumbersBaseActivity;
  // There is no DefaultConstructor entry, so reflection gets no way to make this class by itself;
  // the two lessons below have one. The four Mossel callbacks are registered here once and serve
  // both lessons, which is why neither of them lists a callback.
  module.Class<MoveBase>("Velmoor.App.Classroom.MathMoveNumbersBaseActivity")
      .Base<MathChooseVariantActivity>()
      .Field("_exampleTextDefaultMaterial", &MoveBase::_exampleTextDefaultMaterial)
      .Field("_exampleTextHighlightedMaterial", &MoveBase::_exampleTextHighlightedMaterial)
      .Field("_box6", &MoveBase::_box6)
      .Field("_mathPath", &MoveBase::_mathPath)
      .Field("_stairsNumberTakeSound", &MoveBase::_stairsNumberTakeSound)
      .Field("_stairsNumberPutSound", &MoveBase::_stairsNumberPutSound)
      .Field("_stairsJumpSound", &MoveBase::_stairsJumpSound)
      .Field("_stairsFallSound", &MoveBase::_stairsFallSound)
      .Field("_stairsFallStepSound", &MoveBase::_stairsFallStepSound)
      .Method("MosselJumpAnimationCallback", &MoveBase::MosselJumpAnimationCallback)
      .Method("MosselFallAnimationCallback", &MoveBase::MosselFallAnimationCallback)
      .Method("MosselFallStepAnimationCallback", &MoveBase::MosselFallStepAnimationCallback)
      .Method("MosselHappyAnimationCallback", &MoveBase::MosselHappyAnimationCallback);

  using Step = MathMoveNumbersDropPoint;
  // A component placed on a step rather than a lesson, hence the MonoBehaviour base. Five of its
  // fields have names without the leading underscore, and their strings follow that: "Number" and
  // "_value" are different keys, and an underscore added to the first would match nothing here.
  module.Class<Step>("Velmoor.App.Classroom.MathMoveNumbersDropPoint")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_value", &Step::_value)
      .Field("_crystalTemplate", &Step::_crystalTemplate)
      .Field("_crystalStep", &Step::_crystalStep)
      .Field("HelpNumber", &Step::HelpNumber)
      .Field("Number", &Step::Number)
      .Field("StandPoint", &Step::StandPoint)
      .Field("CrystalsLayout", &Step::CrystalsLayout)
      .Field("FinishFallPoint", &Step::FinishFallPoint);

  using Stairs = MathMoveNumbersActivity;
  // Uses one set of drag boxes and one set of drop points, where the two-ladder lesson below has a
  // left and a right set of each.
  module.Class<Stairs>("Velmoor.App.Classroom.MathMoveNumbersActivity")
      .Base<MoveBase>()
      .DefaultConstructor()
      .Field("_dragBoxes", &Stairs::_dragBoxes)
      .Field("_dropPoints", &Stairs::_dropPoints)
      .Field("_exampleBoxes", &Stairs::_exampleBoxes)
      .Field("_dragHandStart", &Stairs::_dragHandStart)
      .Field("_dragHandTarget", &Stairs::_dragHandTarget)
      .Field("_finishWinPoint", &Stairs::_finishWinPoint)
      .Field("_letsPlaceNumbersInOrderAudioName", &Stairs::_letsPlaceNumbersInOrderAudioName)
      .Field("_lookAtNumbersOrderAudioName", &Stairs::_lookAtNumbersOrderAudioName)
      .Field("_letsFindStepWithSameNumberAudioName", &Stairs::_letsFindStepWithSameNumberAudioName)
      .Field("_andOneMoreAudioName", &Stairs::_andOneMoreAudioName);

  using Ladders = MathMoveNumbers5_1;
  // The hand points and four of the audio names have the same strings as in the entry above. They
  // are registered on each lesson and not on MoveBase, so a rename has to be made in both entries.
  // The two strings ending in AudioNameTemplate are separate keys from the plain audio names and
  // exist for this lesson alone.
  module.Class<Ladders>("Velmoor.App.Classroom.MathMoveNumbers5_1")
      .Base<MoveBase>()
      .DefaultConstructor()
      .Field("_dragBoxesLeft", &Ladders::_dragBoxesLeft)
      .Field("_dragBoxesRight", &Ladders::_dragBoxesRight)
      .Field("_dropPointsLeft", &Ladders::_dropPointsLeft)
      .Field("_dropPointsRight", &Ladders::_dropPointsRight)
      .Field("_dragHandStart", &Ladders::_dragHandStart)
      .Field("_dragHandTarget", &Ladders::_dragHandTarget)
      .Field("_letsPlaceNumbersInOrderAudioName", &Ladders::_letsPlaceNumbersInOrderAudioName)
      .Field("_lookAtNumbersOrderAudioName", &Ladders::_lookAtNumbersOrderAudioName)
      .Field("_firstLetsBuildLadderToUpAudioName", &Ladders::_firstLetsBuildLadderToUpAudioName)
      .Field("_nowLetsCompareAudioNameTemplate", &Ladders::_nowLetsCompareAudioNameTemplate)
      .Field("_oneLessAudioNameTemplate", &Ladders::_oneLessAudioNameTemplate)
      .Field("_letsFindStepWithSameNumberAudioName", &Ladders::_letsFindStepWithSameNumberAudioName)
      .Field("_andOneMoreAudioName", &Ladders::_andOneMoreAudioName);
}

}  // namespace Velmoor::App::Classroom::detail
