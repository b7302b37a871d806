// The rod train, its wagons and hints, and the rod wall.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeTrainActivity.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsWall.h"
#include "classroom/activities/manipulatives/Wagon.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom::detail {

// Registers the rod train with its wagon, then the rod wall with its DropDraw helper, so that
// templates can set their fields by name and some methods can be found by name. In both cases the
// small part comes before the lesson. Wagon builds on Number and the two lessons on different
// activity bases, while DropDraw names no base at all. All results go into the module builder;
// nothing is returned or kept here, and nothing in this function reports a missing or misspelled
// entry.
void RegisterClassroomRodTrainTypes(Base::Reflection::ModuleBuilder& module) {
  // Besides the four fields it shares by name with Stick, a wagon exposes _back and _outline and
  // the method ButtonClickHandler. The handler is listed with no parameter name, so what it gets
  // from a caller by name cannot include an index, unlike the train's StopMove methods.
  module.Class<Wagon>("Velmoor.App.Classroom.Wagon")
      .Base<Number>()
      .DefaultConstructor()
      .Field("_draggableObject", &Wagon::_draggableObject)
      .Field("_collider", &Wagon::_collider)
      .Field("_defaultNumber", &Wagon::_defaultNumber)
      .Field("_back", &Wagon::_back)
      .Field("_outline", &Wagon::_outline)
      .Field("_colliderSize", &Wagon::_colliderSize)
      .Method("ButtonClickHandler", &Wagon::ButtonClickHandler);
  using Train = MathCuisenaireRodsMakeTrainActivity;
  // The _Mis2 names form a run of seventeen separate fields: one without a number, then _1 to _16.
  // They are not an array, so a further one needs a new member in the class and a new Field entry
  // here, and a loop over numbers cannot reach them from C++. The plain _Mis2 comes first, so the
  // third field of the run ends in _2, not _3.
  module.Class<Train>("Velmoor.App.Classroom.MathCuisenaireRodsMakeTrainActivity")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_trainWagons", &Train::_trainWagons)
      .Field("_inventoryWagons", &Train::_inventoryWagons)
      .Field("_rails", &Train::_rails)
      .Field("_inventory", &Train::_inventory)
      .Field("_yellowRodLength", &Train::_yellowRodLength)
      .Field("_yellowRodStart", &Train::_yellowRodStart)
      .Field("_trainWagonsStep", &Train::_trainWagonsStep)
      .Field("_currentWagonNumberText", &Train::_currentWagonNumberText)
      .Field("_arm", &Train::_arm)
      .Field("_monkey", &Train::_monkey)
      .Field("_railOutlines", &Train::_railOutlines)
      .Field("_wagonTakeSound", &Train::_wagonTakeSound)
      .Field("_wagonPutSound", &Train::_wagonPutSound)
      .Field("_errorSound", &Train::_errorSound)
      .Field("_backlight", &Train::_backlight)
      .Field("_monkeySounds", &Train::_monkeySounds)
      .Field("_firstFailExplanationPhrases", &Train::_firstFailExplanationPhrases)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_1",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_1)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_2",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_2)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_3",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_3)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_4",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_4)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_5",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_5)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_6",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_6)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_7",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_7)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_8",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_8)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_9",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_9)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_10",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_10)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_11",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_11)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_12",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_12)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_13",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_13)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_14",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_14)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_16",
             &Train::_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_16)
      .Method("PlayMonkeyInteraction", &Train::PlayMonkeyInteraction)
      .Method("StopMoveInventoryWagon", &Train::StopMoveInventoryWagon, {"index"})
      .Method("StopMoveTrainWagon", &Train::StopMoveTrainWagon, {"index"})
      .Method("StopInventoryWagonBlinks", &Train::StopInventoryWagonBlinks)
      .Method("StopTrainWagonBlinks", &Train::StopTrainWagonBlinks);

  // DropDraw is registered with a constructor and two fields but without Base, so through this
  // entry it is a plain object rather than a behaviour or an activity. Its _dropPoints has the
  // same name as a field of the rod ladder, but the two entries are unrelated.
  module.Class<DropDraw>("Velmoor.App.Classroom.DropDraw")
      .DefaultConstructor()
      .Field("_collider", &DropDraw::_collider)
      .Field("_dropPoints", &DropDraw::_dropPoints);
  using Wall = MathCuisenaireRodsWall;
  // The wall shares its base, MathNumberGatesActivity, with the animal puzzle and not with the
  // train above, so a change to that base touches lessons registered in two places. Like the
  // puzzle it exposes fields only. Its four audio names are fields of their own, and the string
  // for each has to be kept in step with what templates use when a member is renamed.
  module.Class<Wall>("Velmoor.App.Classroom.MathCuisenaireRodsWall")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_dropRows", &Wall::_dropRows)
      .Field("_cubeTemplate", &Wall::_cubeTemplate)
      .Field("_numberText", &Wall::_numberText)
      .Field("_cubeInBasket", &Wall::_cubeInBasket)
      .Field("_handTarget", &Wall::_handTarget)
      .Field("_fruitTakeClip", &Wall::_fruitTakeClip)
      .Field("_fruitPutClip", &Wall::_fruitPutClip)
      .Field("_chooseRightRowAudioName", &Wall::_chooseRightRowAudioName)
      .Field("_letsSeeHowManyCubesAudioName", &Wall::_letsSeeHowManyCubesAudioName)
      .Field("_howManyCubesWeNeedToPlaceAudioName", &Wall::_howManyCubesWeNeedToPlaceAudioName)
      .Field("_inWhatRowWeNeedToPlaceAudioName", &Wall::_inWhatRowWeNeedToPlaceAudioName);
}

}  // namespace Velmoor::App::Classroom::detail
