// The white rods in the car, and the rod animal puzzle with its rods.

#include "base/reflection/Builder.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsCarPutWhiteRodsActivity.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeAnimalActivity.h"
#include "classroom/activities/manipulatives/Stick.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom::detail {

// Registers the white rods lesson, the rod called Stick and the animal puzzle, three classes with
// three different bases, so that templates can set their fields by name. Each chain ends with its
// own semicolon and shares nothing with the next but the module builder. Taking a member's address
// needs access to it, so a listed member made private would stop this free function from compiling
// unless the class befriended it.
void RegisterClassroomRodShapesTypes(Base::Reflection::ModuleBuilder& module) {
  using Car = MathCuisenaireRodsCarPutWhiteRodsActivity;
  // ReturnWagonCube works on one wagon cube and names its parameter index; PutInventoryCube and
  // PlayMonkeyInteraction list no parameters. That differs from the abacus lesson, whose
  // PlayMonkeyInteraction does list an index, so the same method name does not mean the same
  // arguments. The two long _Mis2 names are separate fields, the first without a number and the
  // second ending in _1.
  module.Class<Car>("Velmoor.App.Classroom.MathCuisenaireRodsCarPutWhiteRodsActivity")
      .Base<MathNumberActivity>()
      .DefaultConstructor()
      .Field("_inventoryCube", &Car::_inventoryCube)
      .Field("_wagonCubes", &Car::_wagonCubes)
      .Field("_wagonCubeShadows", &Car::_wagonCubeShadows)
      .Field("_wagonCubeOutlines", &Car::_wagonCubeOutlines)
      .Field("_currentNumberText", &Car::_currentNumberText)
      .Field("_monkey", &Car::_monkey)
      .Field("_wagon", &Car::_wagon)
      .Field("_battery", &Car::_battery)
      .Field("_cubeTakeSound", &Car::_cubeTakeSound)
      .Field("_cubePutSound", &Car::_cubePutSound)
      .Field("_backlight", &Car::_backlight)
      .Field("_monkeySounds", &Car::_monkeySounds)
      .Field("_bagOutline", &Car::_bagOutline)
      .Field("_firstFailExplanationPhrase", &Car::_firstFailExplanationPhrase)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2",
             &Car::_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2_1",
             &Car::_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2_1)
      .Method("PutInventoryCube", &Car::PutInventoryCube)
      .Method("ReturnWagonCube", &Car::ReturnWagonCube, {"index"})
      .Method("PlayMonkeyInteraction", &Car::PlayMonkeyInteraction);

  // Stick derives from Number, not from an activity. Its four fields are also found, under the
  // same names, on Wagon in the rod train, but each class lists them for itself, so a field added
  // to one does not appear on the other.
  module.Class<Stick>("Velmoor.App.Classroom.Stick")
      .Base<Number>()
      .DefaultConstructor()
      .Field("_draggableObject", &Stick::_draggableObject)
      .Field("_collider", &Stick::_collider)
      .Field("_defaultNumber", &Stick::_defaultNumber)
      .Field("_colliderSize", &Stick::_colliderSize);
  using Animal = MathCuisenaireRodsMakeAnimalActivity;
  // No Method entry follows the fields, so this registration makes nothing of the puzzle callable
  // by name; what it offers is data only. The rods appear in two ways that are easy to mix up:
  // _inventorySticks and _stickPrefab are distinct fields, as are _animalPuzzle and _animal.
  module.Class<Animal>("Velmoor.App.Classroom.MathCuisenaireRodsMakeAnimalActivity")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor()
      .Field("_animalPuzzle", &Animal::_animalPuzzle)
      .Field("_platePrefab", &Animal::_platePrefab)
      .Field("_gridStartPosition", &Animal::_gridStartPosition)
      .Field("_gridStep", &Animal::_gridStep)
      .Field("_grid", &Animal::_grid)
      .Field("_inventory", &Animal::_inventory)
      .Field("_inventorySticks", &Animal::_inventorySticks)
      .Field("_stickPrefab", &Animal::_stickPrefab)
      .Field("_animal", &Animal::_animal)
      .Field("_stickTakeSound", &Animal::_stickTakeSound)
      .Field("_stickPutSound", &Animal::_stickPutSound)
      .Field("_animalSound", &Animal::_animalSound)
      .Field("_firstFailExplanationPhrase", &Animal::_firstFailExplanationPhrase)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2",
             &Animal::_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2)
      .Field("_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2_1",
             &Animal::_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2_1);
}

}  // namespace Velmoor::App::Classroom::detail
