/*
 * Raises the level's events through one guarded helper and empties them all on disposal, so a
 * later raise does not reach anyone who was subscribed until then.
 */
#include "edition/core/level/LevelMarwenStateSignals.h"

namespace Velmoor::Marwen::Core {

namespace {

// Forwards the values, such as the pause flag, only when somebody listens.
template <class... Args, class... Values>
void RaiseLevelSignal(const Base::Event<Args...>& event, Values&&... values) {
  if (event.HasSubscribers()) event.Raise(std::forward<Values>(values)...);
}

}  // namespace

void LevelMarwenStateSignals::InvokeLevelCompleted() { RaiseLevelSignal(LevelCompleted); }
void LevelMarwenStateSignals::InvokeActivityStarted() { RaiseLevelSignal(ActivityStarted); }
void LevelMarwenStateSignals::InvokeActivityReadyToComplete() {
  RaiseLevelSignal(ActivityReadyToComplete);
}
void LevelMarwenStateSignals::InvokeBackButtonClicked() { RaiseLevelSignal(BackButtonClicked); }
void LevelMarwenStateSignals::InvokePassButtonClicked() { RaiseLevelSignal(PassButtonClicked); }
void LevelMarwenStateSignals::InvokeContentPaused(bool pause) {
  RaiseLevelSignal(ContentPaused, pause);
}

void LevelMarwenStateSignals::Dispose() {
  // A second call ends here. The flag is set before the clearing, so a call that comes back in
  // from there returns too.
  if (disposed_) return;
  disposed_ = true;
  // All of them: a window or activity that outlived the level must not be called back into it.
  LevelCompleted.Clear();
  ActivityStarted.Clear();
  ActivityReadyToComplete.Clear();
  BackButtonClicked.Clear();
  PassButtonClicked.Clear();
  ContentPaused.Clear();
}

}  // namespace Velmoor::Marwen::Core
