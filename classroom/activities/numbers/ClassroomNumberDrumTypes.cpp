// The number drum lessons: the gates with a counter, the ten-frame choice bases and the
// biggest-or-smallest ten frame, with the fields their view templates set.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/LevelDescriptorEvent.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/numbers/MathChooseBiggestSmallestByTenFrameActivity.h"
#include "classroom/activities/numbers/MathChooseByTenFrameActivity.h"
#include "classroom/activities/numbers/MathChooseNumberByTenFrameActivity.h"
#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "classroom/activities/numbers/MathNumberGatesWithCounterActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom::detail {

// Registers four classes of one family, each base ahead of the classes that name it. Each entry
// lists only its own members and leaves the inherited ones to the Base entry, so a field moved
// between these classes must have its Field line moved with it.
void RegisterClassroomNumberDrumTypes(Base::Reflection::ModuleBuilder& module) {
  using Counter = MathNumberGatesWithCounterActivity;
  // The number row's fields and _gatesHighlight carry the same strings as in the
  // MathChooseNumberByTenFrameActivity entry below. The two classes are siblings under
  // MathNumberGatesActivity, so these are separate registrations and a change to one does not
  // reach the other.
  module.Class<Counter>("Velmoor.App.Classroom.MathNumberGatesWithCounterActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_numberTemplate", &Counter::_numberTemplate)
      .Field("_numbersLayout", &Counter::_numbersLayout)
      .Field("_numbersScroll", &Counter::_numbersScroll)
      .Field("_gatesHighlight", &Counter::_gatesHighlight)
      .Field("_firstFailExplanationPhrase1", &Counter::_firstFailExplanationPhrase1)
      .Field("_numbersCount", &Counter::_numbersCount);

  // The two ten-frame bases are abstract: only the lessons on them are made.
  using ByTenFrame = MathChooseByTenFrameActivity;
  // Holds what both branches below share: the choice of a number and the choice of the bigger or
  // smaller group both take the parrots, the monkeys and the cross from this entry.
  module.Class<ByTenFrame>("Velmoor.App.Classroom.MathChooseByTenFrameActivity")
      .Base<MathNumberGatesActivity>()
      .Field("_parrots", &ByTenFrame::_parrots)
      .Field("_monkeys", &ByTenFrame::_monkeys)
      .Field("_crossTemplate", &ByTenFrame::_crossTemplate);
  using NumberByTenFrame = MathChooseNumberByTenFrameActivity;
  // The interface is declared here, once, so the difference and sum lessons that name this class
  // as their Base have it without listing it themselves. The same goes for the number row and the
  // three highlights.
  module.Class<NumberByTenFrame>("Velmoor.App.Classroom.MathChooseNumberByTenFrameActivity")
      .Base<MathChooseByTenFrameActivity>()
      .Interface<IHaveIntResultClassroomActivity>()
      .Field("_numberTemplate", &NumberByTenFrame::_numberTemplate)
      .Field("_numbersLayout", &NumberByTenFrame::_numbersLayout)
      .Field("_numbersScroll", &NumberByTenFrame::_numbersScroll)
      .Field("_parrotsHighlight", &NumberByTenFrame::_parrotsHighlight)
      .Field("_monkeysHighlight", &NumberByTenFrame::_monkeysHighlight)
      .Field("_gatesHighlight", &NumberByTenFrame::_gatesHighlight)
      .Field("_numbersCount", &NumberByTenFrame::_numbersCount);
  using BiggestSmallest = MathChooseBiggestSmallestByTenFrameActivity;
  // Derives from the ten-frame base directly, not from the number choice, so it has no number row
  // and no int result interface from that class. The two click handlers are registered by name
  // because a template can bind a button only to a method it can look up; keep the strings when
  // the methods are renamed.
  module.Class<BiggestSmallest>("Velmoor.App.Classroom.MathChooseBiggestSmallestByTenFrameActivity")
      .Base<MathChooseByTenFrameActivity>()
      .DefaultConstructor()
      .Field("_moreOrLess", &BiggestSmallest::_moreOrLess)
      .Field("_mathpath", &BiggestSmallest::_mathpath)
      .Field("_mathpath2", &BiggestSmallest::_mathpath2)
      .Field("_parrotsButtonHighlight", &BiggestSmallest::_parrotsButtonHighlight)
      .Field("_monkeysButtonHighlight", &BiggestSmallest::_monkeysButtonHighlight)
      .Field("_countAndTellMoreAudioName", &BiggestSmallest::_countAndTellMoreAudioName)
      .Field("_countAndTellLessAudioName", &BiggestSmallest::_countAndTellLessAudioName)
      .Field("_letsCountAnimalsTogetherAudioName",
             &BiggestSmallest::_letsCountAnimalsTogetherAudioName)
      .Field("_thereAreMoreParrotsAudioName", &BiggestSmallest::_thereAreMoreParrotsAudioName)
      .Field("_thereAreMoreMonkeysAudioName", &BiggestSmallest::_thereAreMoreMonkeysAudioName)
      .Field("_duration", &BiggestSmallest::_duration)
      .Method("ParrotButtonClickHandler", &BiggestSmallest::ParrotButtonClickHandler)
      .Method("MonkeyButtonClickHandler", &BiggestSmallest::MonkeyButtonClickHandler);
}

}  // namespace Velmoor::App::Classroom::detail
