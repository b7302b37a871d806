#pragma once
// The window over a running level's activities: a back button (BackButtonClicked of the level's
// signals) and a pass button (PassButtonClicked), hidden when each activity starts and shown
// when it reports that it can be completed. The whole window is active exactly while the content
// is paused (a paused video shows it, a playing one hides it). DisableHud keeps both buttons
// hidden. The level run state opens it before the first activity and closes it with the level;
// closing drops its signal subscriptions. Main thread only.

#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/Object.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

class AdvancedButton;

namespace Velmoor::Marwen::Core {

class LevelMarwenStateSignals;
class MarwenLevelWindowController;

class MarwenLevelWindowInformer final
    : public Velmoor::App::WindowInformer<MarwenLevelWindowController> {
 public:
  MarwenLevelWindowInformer() = default;

  Platform::Ref<AdvancedButton> BackButton;
  Platform::Ref<AdvancedButton> PassButton;
};

class MarwenLevelWindowController final
    : public Velmoor::App::WindowController<MarwenLevelWindowInformer,
                                            MarwenLevelWindowController> {
 public:
  explicit MarwenLevelWindowController(Platform::Ref<MarwenLevelWindowInformer> informer);
  ~MarwenLevelWindowController() override;

  using WindowController::Initialize;
  // Binds the buttons and the signals; an activity count of 0 binds nothing. The level run
  // state passes the level's activity count plus one. The signals must outlive the window or
  // be disposed first.
  void Initialize(LevelMarwenStateSignals& signals, std::int32_t activityCount);
  // The whole window is active exactly while paused.
  void HandleContentPaused(bool pause);
  // Nothing while DisableHud is set.
  void SetPassButtonVisible(bool visible);
  void Close() override;

 private:
  void Unbind();

  LevelMarwenStateSignals* signals_ = nullptr;
  std::vector<Base::Subscription> subscriptions_;
  Base::Delegate<void()> backListener_;
  Base::Delegate<void()> passListener_;
};

}  // namespace Velmoor::Marwen::Core
