/*
 * Describes the level's view and controller classes to the reflection module, so that they can be
 * found and filled by name. The views list their data fields and the methods that animations call;
 * the controllers list no fields. LevelController also carries an attribute that ties it to its
 * view type and supplies the function that constructs it.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "games/numbers/NumbersViewInformer.h"
#include "games/numbers/detail/NumbersTypeParts.h"
#include "games/numbers/level/LevelController.h"
#include "games/numbers/level/LevelControllerBase.h"
#include "games/numbers/level/NumbersBackgroundInformer.h"
#include "games/numbers/level/PuzzleNumberInformer.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Numbers::detail {

// The strings are the names by which outside data refers to these types and members. Renaming a
// C++ member leaves them as they are; changing a string breaks the match with data that uses it.
void RegisterNumbersLevelTypes(Base::Reflection::ModuleBuilder& m) {
  using Base::Reflection::TypeOf;
  // No default constructor is listed, because the class has a protected one and serves only as a
  // base. Its six event fields reach the background through the Base entry there.
  m.Class<PuzzleNumberInformer>("Velmoor.App.Numbers.PuzzleNumberInformer")
      .Base<MonoInformerBase>()
      .Field("_onFirstPuzzleCompleted", &PuzzleNumberInformer::_onFirstPuzzleCompleted)
      .Field("_onSecondPuzzleCompleted", &PuzzleNumberInformer::_onSecondPuzzleCompleted)
      .Field("_onThirdPuzzleCompleted", &PuzzleNumberInformer::_onThirdPuzzleCompleted)
      .Field("_onFirstPuzzleContinue", &PuzzleNumberInformer::_onFirstPuzzleContinue)
      .Field("_onSecondPuzzleContinue", &PuzzleNumberInformer::_onSecondPuzzleContinue)
      .Field("_onThirdPuzzleContinue", &PuzzleNumberInformer::_onThirdPuzzleContinue);

  // The three Invoke methods are called by the background's animations and event slots.
  m.Class<NumbersBackgroundInformer>("Velmoor.App.Numbers.NumbersBackgroundInformer")
      .Base<PuzzleNumberInformer>()
      .DefaultConstructor()
      .Field("_onLevelStarted", &NumbersBackgroundInformer::_onLevelStarted)
      .Field("_onAllObjectsCompleted", &NumbersBackgroundInformer::_onAllObjectsCompleted)
      .Field("_targetCircleCollider2D", &NumbersBackgroundInformer::_targetCircleCollider2D)
      .Method("InvokeLevelStarted", &NumbersBackgroundInformer::InvokeLevelStarted)
      .Method("InvokeOnAllObjectsCompleted",
              &NumbersBackgroundInformer::InvokeOnAllObjectsCompleted)
      .Method("InvokePlayHedgehogHappy", &NumbersBackgroundInformer::InvokePlayHedgehogHappy)
      .Method("InvokePlayHedgehogSad", &NumbersBackgroundInformer::InvokePlayHedgehogSad)
      .Method("InvokeAnimationFinished", &NumbersBackgroundInformer::InvokeAnimationFinished);

  // Listed by name alone, without constructor or attribute: it is the base that LevelController
  // refers to below.
  m.Class<LevelControllerBase>("Velmoor.App.Numbers.LevelControllerBase");
  // Made by NumbersLevel::Create through the controller factory.
  m.Class<LevelController>("Velmoor.App.Numbers.LevelController")
      .Base<LevelControllerBase>()
      .Attr<ControllerForAttribute>(
          TypeOf<NumbersViewInformer>(),
          ControllerFactory::ConstructorOf<LevelController, NumbersViewInformer>());
}

}  // namespace Velmoor::App::Numbers::detail
