#pragma once
// A running level. Starting it shows the wait window; without a section context (a level opened
// from outside its section's map) it first loads the section's packs. Then the level pack is
// downloaded and loaded (a download error raises LevelLoadingError), the wait window hides, the
// level window opens from the common pack, and the level's activities run one after the other
// in the level context's state machine. Each ActivityCompleted counts the successful ones and
// starts the next; after the last, the result view opens from the section pack with the stars
// (1 under 50 % successful, 2 under 80 %, else 3), and its next step raises LevelCompleted. The
// level window's back button raises LevelExited. An activity whose state cannot be made is
// logged, counts as unsuccessful, and the level goes on.
//
// Disposal (the game controller's next screen) closes the result view and the level window,
// drops the ActivityCompleted subscription and disposes the level context with its running
// activity. Main thread only.

#include <cstdint>
#include <memory>

#include "edition/core/MarwenSignals.h"
#include "edition/core/level/MarwenStateBase.h"
#include "platform/engine/Object.h"

namespace Velmoor::Marwen::Core {

class LevelMarwenStateContext;
class MarwenLevelResultViewController;
class MarwenLevelResultViewInformer;
class MarwenLevelWindowController;
class MarwenLevelWindowInformer;
class SectionMarwenStateContext;

class LevelMarwenState final : public MarwenStateBase {
 public:
  LevelMarwenState(SectionRef section, LevelRef level);
  ~LevelMarwenState() override;

  const LevelRef& LevelDescription() const;
  const std::shared_ptr<LevelMarwenStateContext>& Context() const noexcept { return _ctx; }
  const std::shared_ptr<MarwenLevelWindowController>& LevelWindowController() const noexcept {
    return _levelWindowController;
  }
  const std::shared_ptr<MarwenLevelResultViewController>& ResultViewController() const noexcept {
    return resultViewController_;
  }
  std::int32_t CurrentActivityIndex() const noexcept { return _currentActivityIndex; }
  std::int32_t SuccessfulCompletedActivities() const noexcept {
    return _successfulCompletedActivities;
  }

 protected:
  void OnStart() override;

 private:
  void LoadLevelPack();
  void HandleLevelPackDownloaded();
  void HandleLevelPackLoaded();
  void HandleLevelWindow(const Platform::Ref<MarwenLevelWindowInformer>& informer);
  void StartActivity();
  void HandleActivityCompleted(const MarwenActivityCompleteResult& result);
  void ShowResult();
  void HandleResultView(const Platform::Ref<MarwenLevelResultViewInformer>& informer);
  void HandleBackButtonClicked();
  std::int32_t ActivityCount() const;
  SectionRef CurrentSection() const;

  std::shared_ptr<MarwenLevelWindowController> _levelWindowController;
  std::int32_t _currentActivityIndex = 0;
  std::int32_t _successfulCompletedActivities = 0;
  std::shared_ptr<LevelMarwenStateContext> _ctx;
  SectionRef _marwenSectionDescription;
  std::shared_ptr<MarwenLevelResultViewController> resultViewController_;
  std::shared_ptr<SectionMarwenStateContext> ownSectionContext_;
  bool activitiesStarted_ = false;
  bool resultShown_ = false;
};

}  // namespace Velmoor::Marwen::Core
