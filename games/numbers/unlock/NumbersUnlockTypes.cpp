/*
 * Describes the bridge puzzle, the key puzzle and its keys to the reflection registry: base class,
 * interface, constructor, fields and methods by name. The shared puzzle interface is looked up
 * first and declared only if missing, because both puzzle classes name it as theirs.
 */
#include <typeindex>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/numbers/detail/NumbersTypeParts.h"
#include "games/numbers/unlock/NumbersBridgeUnlockInformer.h"
#include "games/numbers/unlock/NumbersKeyUnlockInformer.h"
#include "games/numbers/unlock/NumbersSelectVariantButton.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Numbers::detail {

// One function, the classes' friend, so that it reaches their serialized fields.
void RegisterNumbersUnlockTypes(Base::Reflection::ModuleBuilder& m) {
  // The contract is the select-variant controller's; declared here only when nobody did before.
  if (m.GetRegistry().FindType(std::type_index(typeid(INumbersCustomPuzzleInformer))) == nullptr)
    m.Interface<INumbersCustomPuzzleInformer>("Velmoor.App.Numbers.INumbersCustomPuzzleInformer");

  using Bridge = NumbersBridgeUnlockInformer;
  // The strings are the names reflection knows, and they need not match the members: "PuzzleId" is
  // bound to _puzzleId. A member can be renamed freely, but changing a string changes what a
  // lookup by name finds.
  m.Class<Bridge>("Velmoor.App.Numbers.NumbersBridgeUnlockInformer")
      .Base<MonoInformerBase>()
      .Interface<INumbersCustomPuzzleInformer>()
      .DefaultConstructor()
      .Field("PuzzleId", &Bridge::_puzzleId)
      .Field("_correctSequence", &Bridge::_correctSequence)
      .Field("_randomSequence", &Bridge::_randomSequence)
      .Field("_elements", &Bridge::_elements)
      .Field("_completeDelay", &Bridge::_completeDelay)
      .Field("_failDelay", &Bridge::_failDelay)
      .Field("_elementSpawnTimeout", &Bridge::_elementSpawnTimeout)
      .Field("_elementSpeed", &Bridge::_elementSpeed)
      .Field("_levelCamera", &Bridge::_levelCamera)
      .Field("_elementFlightDuration", &Bridge::_elementFlightDuration)
      .Field("_onSuccessed", &Bridge::_onSuccessed)
      .Field("_onFailed", &Bridge::_onFailed)
      .Field("_onSad", &Bridge::_onSad)
      .Method("InvokePuzzleStart", &Bridge::InvokePuzzleStart)
      .Method("InvokePuzzleStartWithPregeneration", &Bridge::InvokePuzzleStartWithPregeneration)
      .Method("InvokePuzzleCompleted", &Bridge::InvokePuzzleCompleted);

  using Button = NumbersSelectVariantButton;
  // Only the editor's event _onClick is listed. The OnClick event that the key puzzle subscribes
  // to is run-time state and stays out, as do its subscribers.
  m.Class<Button>("Velmoor.App.Numbers.NumbersSelectVariantButton")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("IsCorrectAnswer", &Button::_isCorrectAnswer)
      .Field("_collider", &Button::_collider)
      .Field("_onClick", &Button::_onClick);

  using Keys = NumbersKeyUnlockInformer;
  // The hand, its timer and the key subscriptions are left out, being made while the puzzle runs.
  // InvokePuzzleStart does nothing in this class but is still registered, so it can be found by
  // name as on the bridge puzzle.
  m.Class<Keys>("Velmoor.App.Numbers.NumbersKeyUnlockInformer")
      .Base<MonoInformerBase>()
      .Interface<INumbersCustomPuzzleInformer>()
      .DefaultConstructor()
      .Field("PuzzleId", &Keys::_puzzleId)
      .Field("_puzzlePanel", &Keys::_puzzlePanel)
      .Field("_keys", &Keys::_keys)
      .Field("_completeDelay", &Keys::_completeDelay)
      .Field("_failDelay", &Keys::_failDelay)
      .Method("InvokePuzzleStart", &Keys::InvokePuzzleStart)
      .Method("SetButtonsEnabled", &Keys::SetButtonsEnabled);
}

}  // namespace Velmoor::App::Numbers::detail
