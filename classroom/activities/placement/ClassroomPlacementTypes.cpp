// The placement-test amount and digit, colouring by number (with its paint pot) and number wall,
// with the fields their view templates set.

#include "base/reflection/Builder.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/placement/MathPreassesmentAmountDigitActivity.h"
#include "classroom/activities/placement/MathPreassesmentColoringActivity.h"
#include "classroom/activities/placement/MathPreassesmentMakeNumberWallActivity.h"
#include "classroom/activities/placement/PaintNumber.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/MixedNumber.h"
#include "classroom/numbers/NumberBase.h"
#include "classroom/numbers/Plate.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::detail {

// Each chain registers one class with the module: its full dotted name, its base, a default
// constructor, and a string paired with a member pointer for each field. The compiler checks the
// member pointers but not the strings, so a renamed member fails to build here while a misspelt
// string does not. A string that view templates rely on has to change together with them.
void RegisterClassroomPlacementTypes(Base::Reflection::ModuleBuilder& module) {
  using AmountDigit = MathPreassesmentAmountDigitActivity;
  // The three lists work by index: entry i of _plates is judged against entry i of _tenFrames, so
  // their order in the template decides which plate answers which frame. Draggables and home
  // positions are not registered because Create derives them from the cards and plates.
  module.Class<AmountDigit>("Velmoor.App.Classroom.MathPreassesmentAmountDigitActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_textNumbers", &AmountDigit::_textNumbers)
      .Field("_plates", &AmountDigit::_plates)
      .Field("_tenFrames", &AmountDigit::_tenFrames)
      .Field("_plateTakeSound", &AmountDigit::_plateTakeSound)
      .Field("_platePutSound", &AmountDigit::_platePutSound);

  // Registers _paint and _number against PaintNumber itself; SelectableTextNumber is linked
  // through Base, so its own fields are not repeated.
  module.Class<PaintNumber>("Velmoor.App.Classroom.PaintNumber")
      .Base<SelectableTextNumber>()
      .DefaultConstructor()
      .Field("_paint", &PaintNumber::_paint)
      .Field("_number", &PaintNumber::_number);

  using Coloring = MathPreassesmentColoringActivity;
  // The base here is MathNumberActivity, not the MathNumberGatesActivity of the other two lessons
  // in this function, so code that expects the gates base cannot take this lesson.
  module.Class<Coloring>("Velmoor.App.Classroom.MathPreassesmentColoringActivity")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_paints", &Coloring::_paints)
      .Field("_numbers", &Coloring::_numbers)
      .Field("_borders", &Coloring::_borders)
      .Field("_drawingZone", &Coloring::_drawingZone)
      .Field("_backgroundZones", &Coloring::_backgroundZones)
      .Field("_disappearParticleSystem", &Coloring::_disappearParticleSystem)
      .Field("_wall", &Coloring::_wall)
      .Field("_coloring", &Coloring::_coloring)
      .Field("_drawingTapSounds", &Coloring::_drawingTapSounds)
      .Field("_monkeyAliveSound", &Coloring::_monkeyAliveSound)
      .Field("_delay", &Coloring::_delay)
      .Field("_showingTime", &Coloring::_showingTime);

  using NumberWall = MathPreassesmentMakeNumberWallActivity;
  // _plateTakeSound and _platePutSound are also registered for the amount and digit lesson. The
  // equal names do not clash, since each is registered under its own class.
  module.Class<NumberWall>("Velmoor.App.Classroom.MathPreassesmentMakeNumberWallActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_conveyorPlatePartPrefab", &NumberWall::_conveyorPlatePartPrefab)
      .Field("_conveyorPlatePartsLayout", &NumberWall::_conveyorPlatePartsLayout)
      .Field("_conveyorItemPrefab", &NumberWall::_conveyorItemPrefab)
      .Field("_conveyorItemsLayout", &NumberWall::_conveyorItemsLayout)
      .Field("_conveyorScroll", &NumberWall::_conveyorScroll)
      .Field("_sum", &NumberWall::_sum)
      .Field("_sumText", &NumberWall::_sumText)
      .Field("_wallPlates", &NumberWall::_wallPlates)
      .Field("_fakePlatePart", &NumberWall::_fakePlatePart)
      .Field("_completed", &NumberWall::_completed)
      .Field("_plateTakeSound", &NumberWall::_plateTakeSound)
      .Field("_platePutSound", &NumberWall::_platePutSound)
      .Field("_conveyorItemCount", &NumberWall::_conveyorItemCount);
}

}  // namespace Velmoor::App::Classroom::detail
