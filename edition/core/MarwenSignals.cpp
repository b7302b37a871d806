/*
 * Raises the hub's events on behalf of the screens, states and activities. The Send methods go
 * through one helper, which skips an event without subscribers and otherwise passes copies of the
 * arguments. Dispose sets the flag and empties the events; the Send methods do not read the flag,
 * they fall silent because no subscribers are left.
 */
#include "edition/core/MarwenSignals.h"

namespace Velmoor::Marwen::Core {

namespace {

// The handlers get copies: one may dispose the sender, and with it what the arguments refer to.
template <class... Args, class... Values>
void RaiseMarwenSignal(const Base::Event<Args...>& event, const Values&... values) {
  // Args come from the event and Values from the call, deduced apart: for SectionSelected, Args is
  // const SectionRef& while Values is SectionRef. The copies are temporaries that live until Raise
  // returns, and none are made when nobody listens. With no arguments this is a plain Raise().
  if (event.HasSubscribers()) event.Raise(Values(values)...);
}

}  // namespace

void MarwenSignals::SendGameExited() { RaiseMarwenSignal(GameExited); }

void MarwenSignals::SendSectionExited(const SectionRef& section) {
  RaiseMarwenSignal(SectionExited, section);
}

void MarwenSignals::SendSectionSelected(const SectionRef& section) {
  RaiseMarwenSignal(SectionSelected, section);
}

void MarwenSignals::SendLevelCompleted(const SectionRef& section, const LevelRef& level,
                                       const MarwenLevelCompleteResult& result) {
  RaiseMarwenSignal(LevelCompleted, section, level, result);
}

void MarwenSignals::SendLevelSelected(const SectionRef& section, const LevelRef& level) {
  RaiseMarwenSignal(LevelSelected, section, level);
}

void MarwenSignals::SendLevelExited(const SectionRef& section, const LevelRef& level) {
  RaiseMarwenSignal(LevelExited, section, level);
}

void MarwenSignals::SendActivityStarted(const ActivityRef& activity) {
  RaiseMarwenSignal(ActivityStarted, activity);
}

void MarwenSignals::SendActivityCompleted(const SectionRef& section, const LevelRef& level,
                                          const ActivityRef& activity,
                                          const MarwenActivityCompleteResult& result) {
  RaiseMarwenSignal(ActivityCompleted, section, level, activity, result);
}

void MarwenSignals::SendGameLoadingError() { RaiseMarwenSignal(GameLoadingError); }

void MarwenSignals::SendSectionLoadingError(const SectionRef& section) {
  RaiseMarwenSignal(SectionLoadingError, section);
}

void MarwenSignals::SendLevelLoadingError(const SectionRef& section, const LevelRef& level) {
  RaiseMarwenSignal(LevelLoadingError, section, level);
}

void MarwenSignals::Dispose() {
  // Set before the clearing, so code that runs while handlers are being released already sees
  // IsDisposed() as true.
  disposed_ = true;
  GameExited.Clear();
  SectionExited.Clear();
  SectionSelected.Clear();
  LevelCompleted.Clear();
  LevelSelected.Clear();
  LevelExited.Clear();
  ActivityStarted.Clear();
  ActivityCompleted.Clear();
  GameLoadingError.Clear();
  SectionLoadingError.Clear();
  LevelLoadingError.Clear();
}

}  // namespace Velmoor::Marwen::Core
