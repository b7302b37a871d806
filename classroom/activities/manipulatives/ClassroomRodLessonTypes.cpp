// The car battery rod and the rod ladder, and the fields their view templates set.

#include "base/reflection/Builder.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsCarChooseRod.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeLadder.h"
#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom::detail {

// Registers two rod lessons, both on top of MathChooseVariantActivity, with the fields their view
// templates set and the methods that can be reached by name. The two chains are independent: a
// field listed for one lesson is not thereby known for the other, even where both use the same
// name, as with _monkey1 and the two monkey clips. The base is only named here, not described, so
// its own fields are not part of these lists.
void RegisterClassroomRodLessonTypes(Base::Reflection::ModuleBuilder& module) {
  using Battery = MathCuisenaireRodsCarChooseRod;
  // Battery is a short alias for this function; the registered name is the full class name with
  // its namespace written with dots. The three _thisBatteryIs… names cover a choice that is less
  // than, more than or just what is needed, and each is a separate field, so a template has to
  // fill them one by one. OnArrowTapped is the one method exposed here, listed without parameter
  // names.
  module.Class<Battery>("Velmoor.App.Classroom.MathCuisenaireRodsCarChooseRod")
      .Base<MathChooseVariantActivity>()
      .DefaultConstructor()
      .Field("_monkey1", &Battery::_monkey1)
      .Field("_batterySlotDeviceAnimator", &Battery::_batterySlotDeviceAnimator)
      .Field("_trolley", &Battery::_trolley)
      .Field("_batteryTemplates", &Battery::_batteryTemplates)
      .Field("_trainDice", &Battery::_trainDice)
      .Field("_batteryScrollContents", &Battery::_batteryScrollContents)
      .Field("_batteryScrollViewport", &Battery::_batteryScrollViewport)
      .Field("_rightArrow", &Battery::_rightArrow)
      .Field("_scrollViewElementSnapper", &Battery::_scrollViewElementSnapper)
      .Field("_batteryChoicePoint", &Battery::_batteryChoicePoint)
      .Field("_monkeyFunClip", &Battery::_monkeyFunClip)
      .Field("_monkeySadClip", &Battery::_monkeySadClip)
      .Field("_howManyCubesAreOnCarAudioName", &Battery::_howManyCubesAreOnCarAudioName)
      .Field("_nowFindBatteryWithSuitableNumberAudioName",
             &Battery::_nowFindBatteryWithSuitableNumberAudioName)
      .Field("_letsSeeHowManyCubesAreOnCarAudioName",
             &Battery::_letsSeeHowManyCubesAreOnCarAudioName)
      .Field("_howDoYouThinkHowManyAudioName", &Battery::_howDoYouThinkHowManyAudioName)
      .Field("_howManyCubesInBatteryNowAudioName", &Battery::_howManyCubesInBatteryNowAudioName)
      .Field("_thisBatteryIsLessThanWeNeedAudioName",
             &Battery::_thisBatteryIsLessThanWeNeedAudioName)
      .Field("_thisBatteryIsMoreThanWeNeedAudioName",
             &Battery::_thisBatteryIsMoreThanWeNeedAudioName)
      .Field("_thisBatteryIsJustWhatWeNeedAudioName",
             &Battery::_thisBatteryIsJustWhatWeNeedAudioName)
      .Method("OnArrowTapped", &Battery::OnArrowTapped);

  using Ladder = MathCuisenaireRodsMakeLadder;
  // Three methods are exposed, one each for fun, sad and jump, matching the three monkey clips; a
  // fourth reaction would need its own Method entry to be reachable by name, besides any Field for
  // its clip. The path field is _mathpath, all in lower case, unlike _mathPath in the trays' base,
  // so neither string can be copied to the other class unchanged.
  module.Class<Ladder>("Velmoor.App.Classroom.MathCuisenaireRodsMakeLadder")
      .Base<MathChooseVariantActivity>()
      .DefaultConstructor()
      .Field("_columns", &Ladder::_columns)
      .Field("_dropPoints", &Ladder::_dropPoints)
      .Field("_columnColors", &Ladder::_columnColors)
      .Field("_mathpath", &Ladder::_mathpath)
      .Field("_monkey1", &Ladder::_monkey1)
      .Field("_handStart", &Ladder::_handStart)
      .Field("_handTarget", &Ladder::_handTarget)
      .Field("_monkeyFunClip", &Ladder::_monkeyFunClip)
      .Field("_monkeySadClip", &Ladder::_monkeySadClip)
      .Field("_monkeyJumpClip", &Ladder::_monkeyJumpClip)
      .Field("_levelClips", &Ladder::_levelClips)
      .Field("_weNeedToSwapColumnsAudioName", &Ladder::_weNeedToSwapColumnsAudioName)
      .Field("_letsHelpMonkeyAudioName", &Ladder::_letsHelpMonkeyAudioName)
      .Field("_columnsOneAudioNameTemplate", &Ladder::_columnsOneAudioNameTemplate)
      .Method("OnMonkeyFun", &Ladder::OnMonkeyFun)
      .Method("OnMonkeySad", &Ladder::OnMonkeySad)
      .Method("OnMonkeyJump", &Ladder::OnMonkeyJump);
}

}  // namespace Velmoor::App::Classroom::detail
