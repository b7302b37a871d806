#pragma once
// The events of one running level between its level window, the level run state and the running
// activity:
//   LevelCompleted           nobody raises it;
//   ActivityStarted          the level state, right after an activity state started (the window
//                            hides its pass button);
//   ActivityReadyToComplete  the activity controller (the window shows its pass button);
//   BackButtonClicked        the window's back button (the level state leaves the level);
//   PassButtonClicked        the window's pass button (the running activity completes);
//   ContentPaused(pause)     the video activity (the window is active exactly while paused).
// Each Invoke does nothing without subscribers. Disposing clears every event, so no window,
// activity or state stays reachable through a level that ended. Main thread only.

#include "base/Disposable.h"
#include "base/Event.h"

namespace Velmoor::Marwen::Core {

class LevelMarwenStateSignals final : public Base::IDisposable {
 public:
  LevelMarwenStateSignals() = default;
  LevelMarwenStateSignals(const LevelMarwenStateSignals&) = delete;
  LevelMarwenStateSignals& operator=(const LevelMarwenStateSignals&) = delete;

  Base::Event<> LevelCompleted;
  Base::Event<> ActivityStarted;
  Base::Event<> ActivityReadyToComplete;
  Base::Event<> BackButtonClicked;
  Base::Event<> PassButtonClicked;
  Base::Event<bool> ContentPaused;

  void InvokeLevelCompleted();
  void InvokeActivityStarted();
  void InvokeActivityReadyToComplete();
  void InvokeBackButtonClicked();
  void InvokePassButtonClicked();
  void InvokeContentPaused(bool pause);

  void Dispose() override;
  bool IsDisposed() const noexcept { return disposed_; }

 private:
  bool disposed_ = false;
};

}  // namespace Velmoor::Marwen::Core
