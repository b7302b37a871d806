/*
 * Reveals a letter's word objects after the tracing. The state's Start builds the environment and
 * then the controller. OnInitCompleted collects and hides the words, and OnActivityCompleted walks
 * that same list to show and voice them.
 */
#include "edition/english/draw_letter/MarwenDrawLetterActivity.h"

#include <utility>

#include "edition/core/data/MarwenConversationPlayer.h"
#include "platform/engine/ComponentQueries.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Marwen::Core::Activities::DrawLetter {

using Platform::GameObject;
using Platform::Ref;

void MarwenDrawLetterController::OnInitCompleted() {
  const Ref<GameObject> finished = Hierarchy->ActiveGameObject;
  // Without a finished picture the list stays empty and the completion sequence gets no steps.
  if (!finished) return;
  finished->SetActive(false);
  // The true argument includes inactive children, needed because the picture was just switched
  // off.
  _objects = finished->GetComponentsInChildren<DrawLetterObjectHierarchy>(true);
  for (const Ref<DrawLetterObjectHierarchy>& object : _objects)
    object->GameObject()->SetActive(false);
}

void MarwenDrawLetterController::OnActivityCompleted() {
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  for (const Ref<DrawLetterObjectHierarchy>& object : _objects) {
    sequence.AppendCallback([this, object] {
      // Steps run later, so the object is tested again. Three objects appear at 0, 2.8 and 5.6 s.
      if (!object) return;
      object->GameObject()->SetActive(true);
      if (ConversationPlayer()) KeepPlayback(ConversationPlayer()->Play(object->Conversation));
    });
    sequence.AppendInterval(ObjectInterval);
  }
  AddDisposable(Platform::Tween(sequence));
  // This does not reveal the words: each was switched off itself and waits for its step.
  if (Hierarchy->ActiveGameObject) Hierarchy->ActiveGameObject->SetActive(true);
}

// ---- state ----

MarwenDrawLetterActivityState::MarwenDrawLetterActivityState(
    Ref<MarwenDrawLetterActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenDrawLetterActivityState::~MarwenDrawLetterActivityState() {
  if (!IsDisposed()) Dispose();
}

void MarwenDrawLetterActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenDrawLetterController>(
      reference.Path(), LoadTemplate(Name, reference), Description->NextLevelTimeout);
}

}  // namespace Velmoor::Marwen::Core::Activities::DrawLetter
