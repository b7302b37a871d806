// The trays: their base, the biggest or smallest tray and the equal trays.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/manipulatives/MathChooseTraysBase.h"
#include "classroom/activities/manipulatives/MathChooseTraysBiggestSmallest.h"
#include "classroom/activities/manipulatives/MathChooseTraysEqual.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/Dice.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom::detail {

// Registers a base for tray lessons and the two lessons built on it, so that templates can set
// their fields by name. What both lessons have in common, such as the tray, its places and the
// clips, is listed once on the base, and each lesson adds its own parts. The base comes first,
// before the two entries that name it.
void RegisterClassroomTraysTypes(Base::Reflection::ModuleBuilder& module) {
  using Trays = MathChooseTraysBase;
  // This entry has no DefaultConstructor, unlike the two below, so the registration offers no way
  // to create a bare MathChooseTraysBase; it serves to describe the fields the derived lessons
  // share. Adding a constructor entry would be wrong if the class is abstract, since it could not
  // be instantiated.
  module.Class<Trays>("Velmoor.App.Classroom.MathChooseTraysBase")
      .Base<ClassroomActivityBase>()
      .Field("_tray", &Trays::_tray)
      .Field("_trayPlaces", &Trays::_trayPlaces)
      .Field("_monkeyFunClip", &Trays::_monkeyFunClip)
      .Field("_monkeySadClip", &Trays::_monkeySadClip)
      .Field("_takeTrayClip", &Trays::_takeTrayClip)
      .Field("_placeTrayClip", &Trays::_placeTrayClip)
      .Field("_mathPath", &Trays::_mathPath)
      .Field("_handStartLeft", &Trays::_handStartLeft)
      .Field("_handStartRight", &Trays::_handStartRight);

  using Biggest = MathChooseTraysBiggestSmallest;
  // The hand's start points come from the base, its targets from here, so a template for this
  // lesson sets fields listed under two entries. The place and look phrases exist once for the
  // biggest and once for the smallest number.
  module.Class<Biggest>("Velmoor.App.Classroom.MathChooseTraysBiggestSmallest")
      .Base<MathChooseTraysBase>()
      .DefaultConstructor()
      .Field("_monkey1", &Biggest::_monkey1)
      .Field("_monkeyThin", &Biggest::_monkeyThin)
      .Field("_trayPlace1", &Biggest::_trayPlace1)
      .Field("_handTargetLeft", &Biggest::_handTargetLeft)
      .Field("_handTargetRight", &Biggest::_handTargetRight)
      .Field("_placeTrayWithBiggestNumberAudioName", &Biggest::_placeTrayWithBiggestNumberAudioName)
      .Field("_placeTrayWithSmallestNumberAudioName",
             &Biggest::_placeTrayWithSmallestNumberAudioName)
      .Field("_lookTrayWithBiggestNumberAudioName", &Biggest::_lookTrayWithBiggestNumberAudioName)
      .Field("_lookTrayWithSmallestNumberAudioName", &Biggest::_lookTrayWithSmallestNumberAudioName)
      .Field("_letsCountApplesTogetherAudioName", &Biggest::_letsCountApplesTogetherAudioName);

  using Equal = MathChooseTraysEqual;
  // _monkey1, _trayPlace1 and _letsCountApplesTogetherAudioName also appear on the lesson above,
  // yet are listed per lesson rather than on the base. Moving one to the base means taking its
  // entry out of both lessons, or the same name would be registered at two levels.
  module.Class<Equal>("Velmoor.App.Classroom.MathChooseTraysEqual")
      .Base<MathChooseTraysBase>()
      .DefaultConstructor()
      .Field("_monkey1", &Equal::_monkey1)
      .Field("_monkey2", &Equal::_monkey2)
      .Field("_equalSign", &Equal::_equalSign)
      .Field("_trayPlace1", &Equal::_trayPlace1)
      .Field("_trayPlace2", &Equal::_trayPlace2)
      .Field("_leftPlaceOutline", &Equal::_leftPlaceOutline)
      .Field("_rightPlaceOutline", &Equal::_rightPlaceOutline)
      .Field("_findTwoTraysWithEqualCountAudioName", &Equal::_findTwoTraysWithEqualCountAudioName)
      .Field("_letsCountApplesTogetherAudioName", &Equal::_letsCountApplesTogetherAudioName)
      .Field("_hereTheyAreAudioName", &Equal::_hereTheyAreAudioName)
      .Field("_onTheseTraysApplesAreEqualAudioName", &Equal::_onTheseTraysApplesAreEqualAudioName);
}

}  // namespace Velmoor::App::Classroom::detail
