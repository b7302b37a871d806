// The hidden-number searches and the tutorial gate.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/numbers/MathNumberActivity.h"
#include "classroom/activities/placement/HiddenObject.h"
#include "classroom/activities/placement/LiveHiddenObject.h"
#include "classroom/activities/placement/MathPreassesmentSearchForNumbersActivity.h"
#include "classroom/activities/placement/MathSearchActivity.h"
#include "classroom/activities/placement/MathTutorialGate.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/BaseEventData.h"
#include "shell/app/widgets/layout/UIBehaviorEventsHandler.h"

namespace Velmoor::App::Classroom::detail {

// HiddenObject is registered ahead of LiveHiddenObject, which names it as its base; keep a base
// before its derived classes when adding types.
void RegisterClassroomSearchTypes(Base::Reflection::ModuleBuilder& module) {
  // The Method entry gives templates a name to bind the tap to. The found flag and the cached
  // collider are left out because they are runtime state: one starts false, the other is looked up
  // at first use.
  module.Class<HiddenObject>("Velmoor.App.Classroom.HiddenObject")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_found", &HiddenObject::_found)
      .Method("ButtonClickHandler", &HiddenObject::ButtonClickHandler);
  // ButtonClickHandler is not listed again: it is inherited unchanged, and the virtual Found leads
  // a tap to the animated version. A template value of _endPosition lasts until a lesson calls
  // SetEndPosition.
  module.Class<LiveHiddenObject>("Velmoor.App.Classroom.LiveHiddenObject")
      .Base<HiddenObject>()
      .DefaultConstructor()
      .Field("_endPosition", &LiveHiddenObject::_endPosition)
      .Field("_animator", &LiveHiddenObject::_animator);

  using Search = MathSearchActivity;
  // This search and the placement search below each register their own _hiddenObjects and
  // _numberSounds, since they name different bases and neither is the base of the other.
  module.Class<Search>("Velmoor.App.Classroom.MathSearchActivity")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor()
      .Field("_animator", &Search::_animator)
      .Field("_hiddenObjects", &Search::_hiddenObjects)
      .Field("_numberSounds", &Search::_numberSounds)
      .Field("_delay", &Search::_delay);

  using Placement = MathPreassesmentSearchForNumbersActivity;
  // _clickOnQuestionTutorialPhrase and _clickOnQuestionAlwaysTutorialPhrase are separate fields
  // whose names differ by one word, so check that each string stands beside its own member.
  module.Class<Placement>("Velmoor.App.Classroom.MathPreassesmentSearchForNumbersActivity")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_hiddenObjects", &Placement::_hiddenObjects)
      .Field("_numberSounds", &Placement::_numberSounds)
      .Field("_scaleCellsEventsHandler", &Placement::_scaleCellsEventsHandler)
      .Field("_scaleCells", &Placement::_scaleCells)
      .Field("_scaleShadow", &Placement::_scaleShadow)
      .Field("_firstTipTutorialPhrase", &Placement::_firstTipTutorialPhrase)
      .Field("_clickOnQuestionTutorialPhrase", &Placement::_clickOnQuestionTutorialPhrase)
      .Field("_tryToFindHiddenNumbersTutorialPhrase",
             &Placement::_tryToFindHiddenNumbersTutorialPhrase)
      .Field("_clickOnQuestionAlwaysTutorialPhrase",
             &Placement::_clickOnQuestionAlwaysTutorialPhrase)
      .Field("_acceptTutorialPhrase", &Placement::_acceptTutorialPhrase);

  using Gate = MathTutorialGate;
  // The list names the handler's parameter, eventData, while ButtonClickHandler above takes none;
  // a change to the handler's parameters has to be repeated here.
  module.Class<Gate>("Velmoor.App.Classroom.MathTutorialGate")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor()
      .Field("_button", &Gate::_button)
      .Field("_buttonFX", &Gate::_buttonFX)
      .Method("GoldButtonClickHandler", &Gate::GoldButtonClickHandler, {"eventData"});
}

}  // namespace Velmoor::App::Classroom::detail
