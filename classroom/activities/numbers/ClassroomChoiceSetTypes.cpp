// The choice-set lessons: their base and the beads one more / one less, and the fields their view
// templates set.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/numbers/MathChooseBeadOneMoreOneLessActivity.h"
#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom::detail {

// The base goes first, then the lesson built on it. _dropPoint is entered once, on the base, and
// the beads lesson is tied to it through Base<MathChooseVariantActivity>.
void RegisterClassroomChoiceSetTypes(Base::Reflection::ModuleBuilder& module) {
  // Has no DefaultConstructor, unlike the beads lesson below: the type is entered as a base for
  // lessons, and this chain offers no way to create one by itself. Another choice-set lesson would
  // name it as its Base and add a DefaultConstructor of its own.
  module.Class<MathChooseVariantActivity>("Velmoor.App.Classroom.MathChooseVariantActivity")
      .Base<ClassroomActivityBase>()
      .Field("_dropPoint", &MathChooseVariantActivity::_dropPoint);
  using Beads = MathChooseBeadOneMoreOneLessActivity;
  // The phrases for the two directions are separate entries, for instance _andOneMoreAudioName and
  // _andOneLessAudioName, so filling one does not serve the other. The last two audio names have
  // no such partner. The chain ends without a Method call, so it gives templates fields to set but
  // no handler to bind.
  module.Class<Beads>("Velmoor.App.Classroom.MathChooseBeadOneMoreOneLessActivity")
      .Base<MathChooseVariantActivity>()
      .DefaultConstructor()
      .Field("_animator", &Beads::_animator)
      .Field("_beadContour", &Beads::_beadContour)
      .Field("_beadTemplates", &Beads::_beadTemplates)
      .Field("_choicePositions", &Beads::_choicePositions)
      .Field("_variants", &Beads::_variants)
      .Field("_bearessBeads", &Beads::_bearessBeads)
      .Field("_moveHandStart", &Beads::_moveHandStart)
      .Field("_bubblePoint", &Beads::_bubblePoint)
      .Field("_beadTakeClip", &Beads::_beadTakeClip)
      .Field("_beadPutClip", &Beads::_beadPutClip)
      .Field("_bearWomanHappy", &Beads::_bearWomanHappy)
      .Field("_bearWomanAngry", &Beads::_bearWomanAngry)
      .Field("_bearCount", &Beads::_bearCount)
      .Field("_crystalDiceTemplate", &Beads::_crystalDiceTemplate)
      .Field("_crystalDicePositions", &Beads::_crystalDicePositions)
      .Field("_letsUnderstandWhatOneMoreMeansAudioName",
             &Beads::_letsUnderstandWhatOneMoreMeansAudioName)
      .Field("_letsUnderstandWhatOneLessMeansAudioName",
             &Beads::_letsUnderstandWhatOneLessMeansAudioName)
      .Field("_andOneMoreAudioName", &Beads::_andOneMoreAudioName)
      .Field("_andOneLessAudioName", &Beads::_andOneLessAudioName)
      .Field("_thisIsCorrectBeadAudioName", &Beads::_thisIsCorrectBeadAudioName)
      .Field("_nowPlaceTheCorrectBeadAudioName", &Beads::_nowPlaceTheCorrectBeadAudioName);
}

}  // namespace Velmoor::App::Classroom::detail
