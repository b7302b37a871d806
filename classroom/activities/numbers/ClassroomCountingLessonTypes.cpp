// The counting lessons with a drum: the crystal counter, the missing part and the chameleon.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/numbers/Crystal.h"
#include "classroom/activities/numbers/MathChooseNumberByCrystalsCounterActivity.h"
#include "classroom/activities/numbers/MathChooseNumberLeftAfterSubtractionWithCounterActivity.h"
#include "classroom/activities/numbers/MathChooseNumberMissingWithCounterActivity.h"
#include "classroom/activities/numbers/MathNumberGatesWithCounterActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::detail {

namespace {

// Bound in the view templates with the tile as the argument.
template <class Lesson>
void SelectTile(Lesson& lesson, Platform::Ref<LightableTextNumber> tile) {
  // An empty tile is ignored, so a binding without one selects nothing. Otherwise the lesson gets
  // the tile itself, not the reference to it. The template fits a lesson type whose SelectNumber
  // accepts a LightableTextNumber and fails to compile for one that has none.
  if (tile) lesson.SelectNumber(*tile);
}

// Crystal and the lesson that counts crystals are entered together, the small type first.
void RegisterCrystalCounter(Base::Reflection::ModuleBuilder& module) {
  // ButtonClickHandler is entered without argument names: it is a member, so it knows its crystal
  // from the object it is called on.
  module.Class<Crystal>("Velmoor.App.Classroom.Crystal")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_button", &Crystal::_button)
      .Field("_crystal", &Crystal::_crystal)
      .Field("_crystalLight", &Crystal::_crystalLight)
      .Field("_sprite", &Crystal::_sprite)
      .Method("ButtonClickHandler", &Crystal::ButtonClickHandler);

  using Crystals = MathChooseNumberByCrystalsCounterActivity;
  // The base here is MathNumberGatesWithCounterActivity, while the other two lessons in this file
  // name MathNumberGatesActivity. Their lists carry _numberTemplate, _numbersLayout and
  // SelectNumber, and this one does not, so check those entries before moving this lesson to
  // another base.
  module.Class<Crystals>("Velmoor.App.Classroom.MathChooseNumberByCrystalsCounterActivity")
      .Base<MathNumberGatesWithCounterActivity>()
      .DefaultConstructor()
      .Field("_crystalTemplate", &Crystals::_crystalTemplate)
      .Field("_crystalsLayout", &Crystals::_crystalsLayout)
      .Field("_taskExplanationPhrase2", &Crystals::_taskExplanationPhrase2)
      .Field("_crystalTapSound", &Crystals::_crystalTapSound)
      .Field("_letsCountCrystalsAudioName", &Crystals::_letsCountCrystalsAudioName)
      .Field("_nowChooseNumberAudioName", &Crystals::_nowChooseNumberAudioName)
      .Field("_dropCrystalsDelay", &Crystals::_dropCrystalsDelay)
      .Field("_dropCrystalsInterval", &Crystals::_dropCrystalsInterval)
      .Field("_crystalDelay", &Crystals::_crystalDelay)
      .Field("_delay", &Crystals::_delay);
}

void RegisterMissingPart(Base::Reflection::ModuleBuilder& module) {
  using Missing = MathChooseNumberMissingWithCounterActivity;
  // SelectNumber is bound to SelectTile<Missing>, a free function and not a member: its first
  // parameter is the lesson the call is made on, so "tile" names the second. The help for a second
  // failure is one entry here, _secondFailExplanationPhrases, where the chameleon lesson has two
  // numbered ones, so the field names of one lesson do not fit the other.
  module.Class<Missing>("Velmoor.App.Classroom.MathChooseNumberMissingWithCounterActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_grovesTenFrame", &Missing::_grovesTenFrame)
      .Field("_crystalsTenFrame", &Missing::_crystalsTenFrame)
      .Field("_redCrystalsTenFrame", &Missing::_redCrystalsTenFrame)
      .Field("_crystalLightings", &Missing::_crystalLightings)
      .Field("_maxCrystalsCount", &Missing::_maxCrystalsCount)
      .Field("_numberTemplate", &Missing::_numberTemplate)
      .Field("_numbersLayout", &Missing::_numbersLayout)
      .Field("_numbersScroll", &Missing::_numbersScroll)
      .Field("_text", &Missing::_text)
      .Field("_gatesHighlight", &Missing::_gatesHighlight)
      .Field("_firstFailExplanationPhrase1", &Missing::_firstFailExplanationPhrase1)
      .Field("_firstFailExplanationPhrase2", &Missing::_firstFailExplanationPhrase2)
      .Field("_secondFailExplanationPhrases", &Missing::_secondFailExplanationPhrases)
      .Field("_numberSounds", &Missing::_numberSounds)
      .Field("_numbersCount", &Missing::_numbersCount)
      .Method("SelectNumber", &SelectTile<Missing>, {"tile"});
}

void RegisterChameleon(Base::Reflection::ModuleBuilder& module) {
  using Chameleon = MathChooseNumberLeftAfterSubtractionWithCounterActivity;
  // Several names repeat those of the missing-part lesson, such as _gatesHighlight and
  // _numbersCount, but they are entered again for this type, so an entry added there does not
  // appear here. FlyTapHandler and ChameleonTapHandler are bound straight to members, while
  // SelectNumber goes through SelectTile<Chameleon>, which turns an empty tile into no call.
  module
      .Class<Chameleon>(
          "Velmoor.App.Classroom.MathChooseNumberLeftAfterSubtractionWithCounterActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_flies", &Chameleon::_flies)
      .Field("_highlightFlies", &Chameleon::_highlightFlies)
      .Field("_flyColliders", &Chameleon::_flyColliders)
      .Field("_subtraction", &Chameleon::_subtraction)
      .Field("_subtractionMaterial", &Chameleon::_subtractionMaterial)
      .Field("_chameleon", &Chameleon::_chameleon)
      .Field("_numberTemplate", &Chameleon::_numberTemplate)
      .Field("_numbersLayout", &Chameleon::_numbersLayout)
      .Field("_numbersScroll", &Chameleon::_numbersScroll)
      .Field("_chameleonEatSounds", &Chameleon::_chameleonEatSounds)
      .Field("_chameleonTapSound", &Chameleon::_chameleonTapSound)
      .Field("_catchDelay", &Chameleon::_catchDelay)
      .Field("_gatesHighlight", &Chameleon::_gatesHighlight)
      .Field("_numberSounds", &Chameleon::_numberSounds)
      .Field("_firstFailExplanationPhrase1", &Chameleon::_firstFailExplanationPhrase1)
      .Field("_firstFailExplanationPhrase2", &Chameleon::_firstFailExplanationPhrase2)
      .Field("_secondFailExplanationPhrase1", &Chameleon::_secondFailExplanationPhrase1)
      .Field("_secondFailExplanationPhrase2", &Chameleon::_secondFailExplanationPhrase2)
      .Field("_numbersCount", &Chameleon::_numbersCount)
      .Method("FlyTapHandler", &Chameleon::FlyTapHandler)
      .Method("ChameleonTapHandler", &Chameleon::ChameleonTapHandler)
      .Method("SelectNumber", &SelectTile<Chameleon>, {"tile"});
}

}  // namespace

// The three helpers and SelectTile sit in the unnamed namespace and can be named in this file
// alone, so this function is the way in from outside. A new helper needs a call here: without it
// the types it describes are not entered in the module.
void RegisterClassroomCountingLessonTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterCrystalCounter(module);
  RegisterMissingPart(module);
  RegisterChameleon(module);
}

}  // namespace Velmoor::App::Classroom::detail
