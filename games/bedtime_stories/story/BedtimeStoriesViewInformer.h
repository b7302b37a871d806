#pragma once
// The story screen's overlay: the story's name, the left and right choice buttons at forks,
// pause and play, the previous and next page buttons (shown while paused), a home button that
// needs a second tap within 2 s, and the groups shown at the end of a story and when a story
// resumes. The informer only shows and forwards; its controller holds the nine actions the story
// player sets, and each click invokes the action of its name.
//
// Groups: normal (playing or paused), end (after the last page), restart (a resumed story waiting
// for the child). The next button on a fork page stays disabled until a side was chosen (fork
// status Ending or EndingSound).

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/assets/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Velmoor::App::BedtimeStories {

class BedtimeStoriesViewController;
class StoryPageConfigBase;

// The fork progress of a page, as the story player tracks it.
enum class ForkStatus : int {
  None = 0,
  Question = 1,
  Left = 2,
  Right = 3,
  Waiting = 4,
  Ending = 5,
  EndingSound = 6,
  Pause = 7,
  Unpausing = 8
};

class BedtimeStoriesViewInformer final : public WindowInformer<BedtimeStoriesViewController> {
 public:
  BedtimeStoriesViewInformer() = default;

  void SetPage(const StoryPageConfigBase& page, bool isItFirstPage);
  void SetStoryName(const std::string& key);
  void SetEndState(bool isEnd);
  void SetPauseState(bool isPause, ForkStatus status);
  void SetRestartState();
  // Shakes the pause button for 1 s unless a shake is running.
  void HighlightPause();

  void LeftChooseClicked();
  void RightChooseClicked();
  // In the quit state the home action; otherwise the quit state for 2 s.
  void HomeClicked();
  void PrevPageClicked();
  void NextPageClicked();
  void PauseClicked();
  void ReplayClicked();
  void ForceHomeClicked();
  void UnPauseClicked();

  bool IsInQuitState() const noexcept { return _quitState; }

  // The document's fields.
  Platform::Ref<::AdvancedButton> _homeButton;
  Platform::Ref<Platform::Image> _homeButtonImage;
  Platform::Ref<Platform::Sprite> _normalHomeSprite;
  Platform::Ref<Platform::Sprite> _pressedHomeSprite;
  Platform::Ref<::AdvancedButton> _leftButton;
  Platform::Ref<::AdvancedButton> _rightButton;
  Platform::Ref<::AdvancedButton> _prevButton;
  Platform::Ref<::AdvancedButton> _nextButton;
  Platform::Ref<::AdvancedButton> _pauseButton;
  Platform::Ref<::AdvancedButton> _unpauseButton;
  Platform::Ref<Platform::GameObject> _playImage;
  Platform::Ref<Platform::GameObject> _pauseImage;
  Platform::Ref<Platform::GameObject> _normalGroup;
  Platform::Ref<Platform::GameObject> _endGroup;
  Platform::Ref<Platform::GameObject> _restartGroup;
  Platform::Ref<Platform::RichTextUI> _storyName;
  Platform::Ref<Platform::RichTextUI> _storyName2;
  // The end and restart groups' buttons.
  Platform::Ref<::AdvancedButton> _replayButton;
  Platform::Ref<::AdvancedButton> _forceHomeButton;
  Platform::Ref<::AdvancedButton> _continueButton;
  Platform::Ref<::AdvancedButton> _restartButton;

 protected:
  void OnCreated() override;
  void OnDestroy() override;

 private:
  void UpdateButtons(ForkStatus status);
  void EndQuitState();

  bool _isItFork = false;
  bool _isItFirstPage = false;
  bool _quitState = false;
  Platform::Tween _homeButtonTweener;
  Platform::Tween _highlightPauseTweener;
};

class BedtimeStoriesViewController final
    : public WindowController<BedtimeStoriesViewInformer, BedtimeStoriesViewController> {
 public:
  using WindowController::WindowController;

  void SetPage(const StoryPageConfigBase& page, bool isItFirstPage) {
    if (informer_) informer_->SetPage(page, isItFirstPage);
  }
  void SetStoryName(const std::string& key) {
    if (informer_) informer_->SetStoryName(key);
  }
  void SetEndState() {
    if (informer_) informer_->SetEndState(true);
  }
  void SetPauseState(bool isPause, ForkStatus status) {
    if (informer_) informer_->SetPauseState(isPause, status);
  }
  void SetRestartState() {
    if (informer_) informer_->SetRestartState();
  }
  void HighlightPause() {
    if (informer_) informer_->HighlightPause();
  }

  void LeftChooseClicked() { Invoke(OnLeftChooseSelectedAction); }
  void RightChooseClicked() { Invoke(OnRightChooseSelectedAction); }
  void HomeClicked() { Invoke(OnHomeAction); }
  void PrevPageClicked() { Invoke(OnPrevPageAction); }
  void NextPageClicked() { Invoke(OnNextPageAction); }
  void PauseClicked() { Invoke(OnPauseAction); }
  void ReplayClicked() { Invoke(OnReplayAction); }
  void ForceHomeClicked() { Invoke(OnForceHomeAction); }
  void UnpauseClicked() { Invoke(OnUnpauseAction); }

  Base::Action<> OnLeftChooseSelectedAction;
  Base::Action<> OnRightChooseSelectedAction;
  Base::Action<> OnPauseAction;
  Base::Action<> OnHomeAction;
  Base::Action<> OnPrevPageAction;
  Base::Action<> OnNextPageAction;
  Base::Action<> OnForceHomeAction;
  Base::Action<> OnReplayAction;
  Base::Action<> OnUnpauseAction;

 private:
  static void Invoke(const Base::Action<>& action) {
    // A copy: the action may close this window and drop its own actions.
    if (Base::Action<> run = action) run();
  }
};

}  // namespace Velmoor::App::BedtimeStories
