/*
 * Shows the story overlay's state and passes its taps on to the controller. OnCreated wires the
 * buttons to click methods, which call the controller's method for that action. In the other
 * direction the controller calls the setters, which switch groups and buttons on and off. SetPage
 * stores whether the page is a fork or the first one, and UpdateButtons reads those flags later,
 * so a page must be set before a pause state makes sense. The home button alone keeps local state:
 * its first tap arms it and a second one leaves.
 */
#include "games/bedtime_stories/story/BedtimeStoriesViewInformer.h"

#include "games/bedtime_stories/story/StoryConfig.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::BedtimeStories {

namespace {

constexpr float kQuitSeconds = 2.0f;
constexpr float kShakeSeconds = 1.0f;

void SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Hides the button's whole object, unlike SetInteractable, which leaves it visible.
void SetShown(const Platform::Ref<::AdvancedButton>& button, bool shown) {
  if (button) button->GameObject()->SetActive(shown);
}

void Listen(const Platform::Ref<::AdvancedButton>& button, Base::Action<> click) {
  if (button) button->OnClick().AddListener(std::move(click));
}

}  // namespace

void BedtimeStoriesViewInformer::OnCreated() {
  const Platform::Ref<BedtimeStoriesViewInformer> self(this);
  // Takes the click method as a member pointer, so the null checks for the button and for the
  // informer are written once.
  const auto wire = [&self](const Platform::Ref<::AdvancedButton>& button,
                            void (BedtimeStoriesViewInformer::*click)()) {
    Listen(button, [self, click] {
      if (self) ((*self).*click)();
    });
  };
  wire(_homeButton, &BedtimeStoriesViewInformer::HomeClicked);
  wire(_leftButton, &BedtimeStoriesViewInformer::LeftChooseClicked);
  wire(_rightButton, &BedtimeStoriesViewInformer::RightChooseClicked);
  wire(_prevButton, &BedtimeStoriesViewInformer::PrevPageClicked);
  wire(_nextButton, &BedtimeStoriesViewInformer::NextPageClicked);
  wire(_pauseButton, &BedtimeStoriesViewInformer::PauseClicked);
  wire(_unpauseButton, &BedtimeStoriesViewInformer::UnPauseClicked);
  wire(_replayButton, &BedtimeStoriesViewInformer::ReplayClicked);
  // Replay at the end of a story and restart on a resumed one share a single action.
  wire(_restartButton, &BedtimeStoriesViewInformer::ReplayClicked);
  wire(_forceHomeButton, &BedtimeStoriesViewInformer::ForceHomeClicked);
  // Continuing a resumed story is the play button's tap.
  wire(_continueButton, &BedtimeStoriesViewInformer::PauseClicked);
}

void BedtimeStoriesViewInformer::OnDestroy() {
  // Stops both tweens so that neither goes on scaling a button of a destroyed window.
  _homeButtonTweener.Kill();
  _highlightPauseTweener.Kill();
}

void BedtimeStoriesViewInformer::SetPage(const StoryPageConfigBase& page, bool isItFirstPage) {
  _isItFirstPage = isItFirstPage;
  EndQuitState();
  // Both page flags have to be set before UpdateButtons reads them. A new page starts with status
  // None, so on a fork the next button is disabled until a later SetPauseState passes an ending
  // status.
  _isItFork = page.IsFork();
  SetShown(_leftButton, _isItFork);
  SetShown(_rightButton, _isItFork);
  UpdateButtons(ForkStatus::None);
  SetEndState(false);
  EndQuitState();
}

// Example: on a fork page Question disables next and Ending enables it; on a plain page next is
// enabled for any status. The previous button depends on the first-page flag alone.
void BedtimeStoriesViewInformer::UpdateButtons(ForkStatus status) {
  if (_prevButton) _prevButton->SetInteractable(!_isItFirstPage);
  if (_nextButton)
    _nextButton->SetInteractable(!_isItFork || status == ForkStatus::Ending ||
                                 status == ForkStatus::EndingSound);
}

void BedtimeStoriesViewInformer::SetStoryName(const std::string& key) {
  for (const Platform::Ref<Platform::RichTextUI>& label : {_storyName, _storyName2})
    if (label) label->SetText(key);
}

// The restart group is hidden in both cases, so leaving the resume prompt needs no call of its
// own.
void BedtimeStoriesViewInformer::SetEndState(bool isEnd) {
  SetShown(_normalGroup, !isEnd);
  SetShown(_restartGroup, false);
  SetShown(_endGroup, isEnd);
}

// With isPause true the unpause, previous and next buttons and the play image appear and the pause
// image goes; false reverses this. Whether the page buttons react is decided apart, by
// UpdateButtons.
void BedtimeStoriesViewInformer::SetPauseState(bool isPause, ForkStatus status) {
  UpdateButtons(status);
  SetShown(_restartGroup, false);
  SetShown(_normalGroup, true);
  SetShown(_unpauseButton, isPause);
  SetShown(_playImage, isPause);
  SetShown(_prevButton, isPause);
  SetShown(_nextButton, isPause);
  SetShown(_pauseImage, !isPause);
}

void BedtimeStoriesViewInformer::SetRestartState() {
  SetShown(_normalGroup, false);
  SetShown(_endGroup, false);
  SetShown(_restartGroup, true);
}

void BedtimeStoriesViewInformer::HighlightPause() {
  // A second shake begun during the first could take a distorted scale as its starting point.
  if (_highlightPauseTweener.IsActive() || !_pauseButton) return;
  _highlightPauseTweener =
      Platform::Tweens::ShakeScale(_pauseButton->Transform(), kShakeSeconds, 1.0f, 10, 90.0f, true);
}

void BedtimeStoriesViewInformer::LeftChooseClicked() {
  // Without a controller the tap is dropped; the other forwarding methods do the same.
  if (auto controller = Controller()) controller->LeftChooseClicked();
}
void BedtimeStoriesViewInformer::RightChooseClicked() {
  if (auto controller = Controller()) controller->RightChooseClicked();
}
void BedtimeStoriesViewInformer::PrevPageClicked() {
  if (auto controller = Controller()) controller->PrevPageClicked();
}
void BedtimeStoriesViewInformer::NextPageClicked() {
  if (auto controller = Controller()) controller->NextPageClicked();
}
void BedtimeStoriesViewInformer::PauseClicked() {
  if (auto controller = Controller()) controller->PauseClicked();
}
void BedtimeStoriesViewInformer::ReplayClicked() {
  if (auto controller = Controller()) controller->ReplayClicked();
}
void BedtimeStoriesViewInformer::ForceHomeClicked() {
  if (auto controller = Controller()) controller->ForceHomeClicked();
}
void BedtimeStoriesViewInformer::UnPauseClicked() {
  if (auto controller = Controller()) controller->UnpauseClicked();
}

void BedtimeStoriesViewInformer::HomeClicked() {
  // The second tap passes the action on and leaves the quit state for the tween or SetPage to end.
  if (_quitState) {
    if (auto controller = Controller()) controller->HomeClicked();
    return;
  }
  _quitState = true;
  if (_homeButtonImage && _pressedHomeSprite) _homeButtonImage->SetSprite(_pressedHomeSprite);
  if (!_homeButton) return;
  // The tween from 1.01 to 1 is barely visible and serves as the 2 s timer: its completion ends
  // the quit state.
  _homeButton->Transform()->SetLocalScale({1.01f, 1.01f, 1.01f});
  const Platform::Ref<BedtimeStoriesViewInformer> self(this);
  _homeButtonTweener =
      Platform::Tweens::Scale(_homeButton->Transform(), 1.0f, kQuitSeconds).OnComplete([self] {
        if (self) self->EndQuitState();
      });
}

void BedtimeStoriesViewInformer::EndQuitState() {
  _quitState = false;
  if (_homeButtonImage && _normalHomeSprite) _homeButtonImage->SetSprite(_normalHomeSprite);
  // Completing runs this again with the tween already done: harmless.
  if (_homeButtonTweener.IsActive()) {
    // The member is cleared before the kill because Kill(true) completes the tween, whose callback
    // enters this method again; it then finds no active tween and stops. Completing also brings
    // the scale to exactly 1, even when a page change comes 0.5 s into the 2 s.
    Platform::Tween running = _homeButtonTweener;
    _homeButtonTweener = nullptr;
    running.Kill(true);
  }
}

}  // namespace Velmoor::App::BedtimeStories
