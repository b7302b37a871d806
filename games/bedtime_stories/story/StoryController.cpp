/*
 * Drives a story as a chain of callbacks: SetPage starts the background and steps the index, the
 * closed cover calls ShowPage, ShowPage starts the narration, and the narration's end leads
 * through OnNarrationFinished to GoNextPage or, on a fork, to RunForkStep. _history, _currentPage
 * and _currentPageIndex describe one path through the pages and are saved together as the resume
 * point. Callbacks that may arrive late are filtered by a counter (_narrationPlay, _forkStep) or
 * by comparing the page they were made for. StartStory relies on Start having loaded the
 * configuration and built the views.
 */
#include "games/bedtime_stories/story/StoryController.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "games/bedtime_stories/BedtimeStoriesGameContent.h"
#include "games/bedtime_stories/IBedtimeStoriesNeighbours.h"
#include "games/bedtime_stories/story/StoryPageInformer.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/StandardAnalyticTracker.h"

namespace Velmoor::App::BedtimeStories {

namespace {

constexpr const char* kStoryPrefab = "Assets/AssetBundle/BedtimeStories/Prefabs/Story.prefab";
constexpr const char* kStoryView =
    "Assets/AssetBundle/BedtimeStories/Prefabs/UI/Views/BedtimeStoriesStoryView.prefab";
constexpr float kSoundFade = 0.3f;
constexpr float kEmptyNarrationSeconds = 2.0f;
// Taken off the position when a pause ends, so the listener hears a little of what came before;
// results below 0 become 0.
constexpr float kResumeStepBack = 2.0f;
// Taken off once more when a saved story opens on a normal page: saved at 30, it stands at 25, and
// playing on starts at 23.
constexpr float kSavedStepBack = 5.0f;
constexpr float kKeptFirstPageSeconds = 10.0f;

// A null reference gives an empty result. When the asset service exists its answer is final, even
// an empty one; Resources is used only without the service.
template <class T>
Platform::Ref<T> Load(Quarn::Engine::AssetReference<T>& reference) {
  if (reference.IsNull()) return {};
  if (auto provider = Quarn::Service::IService::GetOrNull<Quarn::Engine::IAssetProviderService>())
    return provider->GetOrNull(reference);
  return reference.LoadFromResources();
}

// Without neighbours there is no cover, so the callback runs at once, inside the caller. SetPage's
// callers must therefore have their own state ready before they call it, as ShowPage may already
// be done when it returns.
void FadeInAll(Base::Action<> covered) {
  if (const auto neighbours = FindBedtimeStoriesNeighbours()) {
    neighbours->FadeInAll(std::move(covered));
  } else if (covered) {
    covered();
  }
}

void FadeOutAll() {
  if (const auto neighbours = FindBedtimeStoriesNeighbours()) neighbours->FadeOutAll();
}

}  // namespace

// The controller must be owned by a shared_ptr before Start: the callbacks are built on
// weak_from_this, which is empty otherwise, and then neither the overlay's actions nor ShowPage
// would run.
StoryController::StoryController(Platform::Ref<BedtimeStoryLevel> level,
                                 Platform::Ref<BedtimeStoriesGameContent> content,
                                 std::string language)
    : _level(std::move(level)), _content(std::move(content)), _language(std::move(language)) {}

// The wait's callback holds the controller weakly, so this ends the tween early rather than
// guarding against a late call.
StoryController::~StoryController() { _awaitTween.Kill(); }

// One map shared by all controllers, created on first use. Entries outlive the controller that
// wrote them, which is how a new controller for the same story finds its resume point.
std::map<std::int32_t, StoryProgress>& StoryController::SavedStoriesProgress() {
  static std::map<std::int32_t, StoryProgress> saved;
  return saved;
}

// ---- start and stop -----------------------------------------------------------------------

bool StoryController::Start() {
  Platform::Screen::SetSleepTimeout(Platform::SleepTimeout::NeverSleep);
  if (_level) _storyConfig = Load(_level->_storyBundleRef.Config);
  _gameStartTime = Base::DateTime::Now();
  // Also the way out for a missing level, since the configuration is loaded only through it; the
  // code below can use _level and _storyConfig unchecked.
  if (!_storyConfig) {
    Platform::Debug::LogError("StoryConfig or StateConfig not found");
    return false;
  }
  // Without a localization for the language there is no clip database, and each narration becomes
  // the silent wait in PlayLocalizedSound.
  if (LocalizedConfig* localization =
          _level->_storyBundleRef.GetCurrentLocalization(Base::Text::ToLowerInvariant(_language)))
    _localizedSoundsDb = Load(localization->Config);
  _isPause = false;
  // Set only once a configuration is there, so Stop sends no playtime for a story that never
  // opened.
  _started = true;
  // The views come first because StartStory can reach ShowPage at once, and that fills both of
  // them.
  CreateView();
  StartStory();
  return true;
}

void StoryController::CreateView() {
  const std::string bundle = _content ? _content->ContentBundleName() : std::string();
  Quarn::Engine::AssetReference<Platform::GameObject> pageReference(kStoryPrefab, "", bundle);
  Platform::Ref<StoryPageInformer> pageInformer;
  if (const Platform::Ref<Platform::GameObject> page = Load(pageReference)) {
    _pageView = Platform::Object::Instantiate(page);
    pageInformer = _pageView->GetComponentInChildren<StoryPageInformer>(true);
  }
  // A missing prefab is logged but does not stop the story: both view controllers are still made,
  // with an empty informer.
  if (!pageInformer)
    Platform::Debug::LogError(std::string("Story page view not found: ") + kStoryPrefab);
  _pageController = std::make_shared<StoryPageController>(pageInformer);

  Quarn::Engine::AssetReference<Platform::GameObject> viewReference(kStoryView, "", bundle);
  Platform::Ref<BedtimeStoriesViewInformer> viewInformer;
  if (const Platform::Ref<Platform::GameObject> view = Load(viewReference)) {
    const auto neighbours = FindBedtimeStoriesNeighbours();
    const Platform::Ref<Platform::GameObject> made =
        neighbours ? neighbours->CreateForegroundForm(view) : Platform::Object::Instantiate(view);
    if (made) viewInformer = made->GetComponent<BedtimeStoriesViewInformer>();
  }
  if (!viewInformer) Platform::Debug::LogError(std::string("Story view not found: ") + kStoryView);
  _viewController = std::make_shared<BedtimeStoriesViewController>(viewInformer);
  _viewController->Initialize();

  const std::weak_ptr<StoryController> weak = Weak();
  // The outer lambda borrows the local weak pointer, but each handler it returns keeps its own
  // copy, so handlers stay valid after CreateView returns and do nothing once the controller is
  // gone.
  const auto bind = [&weak](void (StoryController::*action)()) {
    return [weak, action] {
      if (const auto self = weak.lock()) ((*self).*action)();
    };
  };
  _viewController->OnLeftChooseSelectedAction = bind(&StoryController::OnLeftChooseSelectedAction);
  _viewController->OnRightChooseSelectedAction =
      bind(&StoryController::OnRightChooseSelectedAction);
  _viewController->OnPauseAction = bind(&StoryController::OnPauseAction);
  _viewController->OnHomeAction = bind(&StoryController::OnHomeAction);
  _viewController->OnPrevPageAction = bind(&StoryController::OnPrevPageAction);
  _viewController->OnNextPageAction = bind(&StoryController::OnNextPageAction);
  _viewController->OnForceHomeAction = bind(&StoryController::OnForceHomeAction);
  _viewController->OnReplayAction = bind(&StoryController::OnReplayAction);
  _viewController->OnUnpauseAction = bind(&StoryController::OnUnpauseAction);
}

void StoryController::Stop() {
  Platform::Screen::SetSleepTimeout(Platform::SleepTimeout::SystemSetting);
  // A wait or a narration end still under way belongs to the story that stops.
  KillWait();
  // Raising the number makes any narration end still to come look outdated, so the fade below
  // cannot turn a page.
  ++_narrationPlay;
  FadeOutSounds();
  if (_viewController) _viewController->Close();
  if (_pageView) Platform::Object::Destroy(_pageView);
  _pageView = {};
  if (_started && _storyConfig) {
    const double seconds = (Base::DateTime::Now() - _gameStartTime).TotalSeconds();
    Brisola::Analytics::StandardAnalyticTracker::TrackPlaytime(
        _storyConfig->NameTid, static_cast<std::int32_t>(seconds), nullptr);
  }
  _gameStartTime = Base::DateTime::Now();
}

// ---- pages --------------------------------------------------------------------------------

void StoryController::StartStory() {
  _forkChooses.clear();
  _history.clear();
  _currentPage = {};
  _pauseTime = _pausedAt = 0.0f;
  _isPause = false;
  if (_viewController) _viewController->SetStoryName(_storyConfig->NameTid);
  Platform::Ref<StoryPageConfigBase> page = _storyConfig->FirstPage;
  if (!page) {
    Platform::Debug::LogError("The story has no first page");
    return;
  }

  auto& saved = SavedStoriesProgress();
  if (const auto found = saved.find(_level->ID()); found != saved.end()) {
    const StoryProgress progress = found->second;
    std::vector<Platform::Ref<StoryPageConfigBase>> history;
    bool walked = true;
    // Index 0 is the first page itself, so there is no path to walk and the history stays empty.
    if (progress.PageIndex > 0) {
      history.push_back(page);
      // Rebuilds the path from the saved names. With A, B, C saved, A is pushed before the loop, B
      // is reached and pushed at i = 1, and C is reached at i = 2 but not pushed: the history is
      // A, B and the page to show is C.
      for (std::size_t i = 1; i < progress.History.size(); ++i) {
        Platform::Ref<StoryPageConfigBase> next;
        // The saved name picks the branch at a fork: left when it matches the left page, otherwise
        // right. A normal page has one way on, so its name is not compared.
        if (const auto* fork = dynamic_cast<const StoryPageConfigFork*>(page.Get())) {
          next = fork->LeftPage && fork->LeftPage->Name() == progress.History[i] ? fork->LeftPage
                                                                                 : fork->RightPage;
        } else if (const auto* normal = dynamic_cast<const StoryPageConfig*>(page.Get())) {
          next = normal->NextPage;
        }
        if (!next) {
          walked = false;
          break;
        }
        page = next;
        if (i + 1 < progress.History.size()) history.push_back(page);
      }
    }
    if (walked) {
      // Both flags must be set before SetPage: they make ShowPage keep the times below, show the
      // restart group and hold the narration back.
      _isPause = true;
      _isRestart = true;
      _currentPageIndex = progress.PageIndex;
      _history = std::move(history);
      _forkChooses = progress.ForkChooses;
      // The full position stays here and only _pauseTime is moved back. SaveProgress writes
      // _pausedAt while paused, so opening and leaving a story without playing it does not shift
      // its point by 5 s each time.
      _pausedAt = progress.Time;
      // A fork keeps 0 here and asks its question from the beginning.
      if (!page->IsFork()) _pauseTime = std::max(progress.Time - kSavedStepBack, 0.0f);
    } else {
      // The story's pages changed since the point was kept: it starts over.
      Platform::Debug::LogError("The saved story progress does not fit the story; it starts over");
      saved.erase(found);
      page = _storyConfig->FirstPage;
      _currentPageIndex = 0;
    }
  }
  SetPage(page, StoryLogisticAction::Init, _currentPageIndex);
}

// First half of a page change, before the cover is closed: the background and the index change
// here, while _currentPage and the history follow in ShowPage. A null page changes nothing.
void StoryController::SetPage(const Platform::Ref<StoryPageConfigBase>& page,
                              StoryLogisticAction action, std::int32_t index) {
  if (!page) return;
  Platform::Resources::UnloadUnusedAssets();
  PlayBackground(*page);

  switch (action) {
    case StoryLogisticAction::Init:
      _currentPageIndex = index;
      break;
    case StoryLogisticAction::Forward:
      ++_currentPageIndex;
      break;
    case StoryLogisticAction::Back:
      --_currentPageIndex;
      break;
  }
  Platform::Debug::Log("PageIndex: " + std::to_string(_currentPageIndex));
  Platform::Debug::Log(page->Name() + " started");

  const std::weak_ptr<StoryController> weak = Weak();
  FadeInAll([weak, page] {
    if (const auto self = weak.lock()) self->ShowPage(page);
  });
}

// Second half of a page change, run under the cover. The page being left goes onto the history
// first; on the first page there is none, so an empty history tells the view that there is nothing
// to go back to.
void StoryController::ShowPage(const Platform::Ref<StoryPageConfigBase>& page) {
  if (!page) return;
  if (_currentPage) _history.push_back(_currentPage);
  _previousForkStatus = _forkPageStatus = ForkStatus::Question;
  // A silent wait left from the previous page would otherwise end on this one and turn it too
  // early.
  KillWait();
  // The times belong to one page. Only a resumed story brings its own, set by StartStory just
  // before.
  if (!_isRestart) _pauseTime = _pausedAt = 0.0f;
  _atEnd = false;
  _currentPage = page;
  if (_pageController) _pageController->SetPage(page, _forkChooses);
  if (_viewController) {
    _viewController->SetPage(*page, _history.empty());
    _viewController->SetPauseState(_isPause, ForkStatus::None);
    if (_isRestart) _viewController->SetRestartState();
  }
  // Cleared after its last use, so the next page opens as an ordinary one.
  _isRestart = false;
  SaveProgress();
  // A paused page only notes its narration; OnPauseAction plays the noted id when a normal page
  // goes on.
  if (_isPause)
    _currentSoundId = page->SoundId;
  else
    PlayLocalizedSound(page->SoundId, 0.0f);
  FadeOutAll();
}

const StoryPageConfigFork* StoryController::Fork() const {
  return _currentPage && _currentPage->IsFork()
             ? dynamic_cast<const StoryPageConfigFork*>(_currentPage.Get())
             : nullptr;
}

// Serves both a finished narration and the overlay's next button. On a fork the branch follows
// _isRight; a missing next page on either kind of page is the story's end.
void StoryController::GoNextPage() {
  Platform::Ref<StoryPageConfigBase> next;
  if (const StoryPageConfigFork* fork = Fork())
    next = _isRight ? fork->RightPage : fork->LeftPage;
  else if (const auto* normal = dynamic_cast<const StoryPageConfig*>(_currentPage.Get()))
    next = normal->NextPage;
  if (next) {
    SetPage(next, StoryLogisticAction::Forward);
    return;
  }
  // _atEnd lasts until another page is shown, whereas _endReached stays set through a replay, so
  // Exited reports that the end was reached at some point.
  _endReached = _atEnd = true;
  FadeOutSounds();
  if (_viewController) _viewController->SetEndState();
  Platform::Debug::Log("The end: again or menu");
}

// ---- narration ----------------------------------------------------------------------------

void StoryController::FadeOutSounds() {
  _storyVoicingAudioInfo.Stop(kSoundFade);
  _backgroundSoundAudioInfo.Stop(kSoundFade);
}

// The page's own clip wins over the story's. With neither, nothing new starts and the background
// already playing goes on.
void StoryController::PlayBackground(const StoryPageConfigBase& page) {
  Platform::Ref<Platform::AudioClip> background = page.BackgroundSound.Clip;
  if (!background && _storyConfig) background = _storyConfig->BackgroundSound.Clip;
  if (const auto neighbours = FindBedtimeStoriesNeighbours(); neighbours && background) {
    // A fade still running on the music source would stop the new play at its end.
    if (const Platform::Ref<Platform::AudioSource>& source = _backgroundSoundAudioInfo.Source())
      Platform::Tweens::Kill(source);
    _backgroundSoundAudioInfo = neighbours->PlayMusic(background);
  }
}

void StoryController::KillWait() {
  _awaitTween.Kill();
  _awaitTween = nullptr;
}

// Gives 0 when nothing plays, so a finished narration or a silent wait has no position of its own.
// Read it before fading the sounds out.
float StoryController::NarrationPosition() const {
  if (!_storyVoicingAudioInfo.Clip() || !_storyVoicingAudioInfo.IsPlaying()) return 0.0f;
  const Platform::Ref<Platform::AudioSource>& source = _storyVoicingAudioInfo.Source();
  return source ? source->Time() : 0.0f;
}

// The time is where the clip starts, or, when there is no clip, how much of the silent wait has
// already passed: 0.5 leaves 1.5 s of the 2 s.
void StoryController::PlayLocalizedSound(const std::string& id, float time) {
  // The page's background plays on under its narrations; only the previous narration goes.
  _storyVoicingAudioInfo.Stop(kSoundFade);
  _currentSoundId = id;
  // Each play takes a new number and its end carries that number. If play 4 has begun when the end
  // of play 3 arrives, the numbers differ and nothing happens; the same holds for a wait still
  // pending from an earlier play.
  const std::uint64_t play = ++_narrationPlay;
  const std::weak_ptr<StoryController> weak = Weak();
  const auto finished = [weak, play] {
    if (const auto self = weak.lock(); self && self->_narrationPlay == play)
      self->OnNarrationFinished();
  };

  const Platform::Ref<Platform::AudioClip> clip =
      _localizedSoundsDb ? _localizedSoundsDb->FindSound(id) : Platform::Ref<Platform::AudioClip>{};
  if (!clip) {
    if (!id.empty()) Platform::Debug::LogError("Sound not found - " + id);
    // No clip to end: the step waits as long as an empty narration would.
    KillWait();
    _awaitTween = Platform::Tweens::DelayedCall(std::max(kEmptyNarrationSeconds - time, 0.0f),
                                                finished, true);
    return;
  }
  _storyVoicingAudioInfo =
      Quarn::Sound::SoundPlayer::PlayInstance(clip, std::nullopt, std::nullopt, false, time, 1.0f);
  if (const std::shared_ptr<Quarn::Sound::AudioTask>& task = _storyVoicingAudioInfo.Task())
    task->End().Subscribe([finished](Reo::ITask&, const Base::Any&, bool isCancelled) {
      // A cancelled end means the clip was cut off, by a pause or a newer narration for instance,
      // and must not move the story on.
      if (!isCancelled) finished();
    });
}

// On a fork the status names the part that has just ended, and RunForkStep takes it from there.
void StoryController::OnNarrationFinished() {
  if (!_currentPage) return;
  if (Fork() == nullptr)
    GoNextPage();
  else
    RunForkStep(_forkPageStatus, 0.0f);
}

// ---- forks --------------------------------------------------------------------------------

void StoryController::RunForkStep(ForkStatus status, float time) {
  const StoryPageConfigFork* fork = Fork();
  if (fork == nullptr || !_pageController) return;
  const std::uint64_t step = ++_forkStep;
  const std::weak_ptr<StoryController> weak = Weak();
  // A highlight's end counts only for the step that started it, and not while paused.
  const auto whenCurrent = [weak, step](Base::Action<StoryController&> then) {
    return [weak, step, then = std::move(then)] {
      if (const auto self = weak.lock(); self && self->_forkStep == step && !self->_isPause)
        then(*self);
    };
  };
  switch (status) {
    case ForkStatus::Question:
      _pageController->DoGrayRightSide(false, {});
      // The status turns to Left only when the highlight ends, so a pause during the highlight
      // after the question goes back to the question.
      _pageController->DoGrayLeftSide(true, whenCurrent([time](StoryController& self) {
                                        self._forkPageStatus = ForkStatus::Left;
                                        if (const StoryPageConfigFork* current = self.Fork())
                                          self.PlayLocalizedSound(current->LeftSoundId, time);
                                      }));
      break;
    case ForkStatus::Left:
      _forkPageStatus = ForkStatus::Right;
      _pageController->DoGrayLeftSide(false, {});
      _pageController->DoGrayRightSide(true, whenCurrent([time](StoryController& self) {
                                         if (const StoryPageConfigFork* current = self.Fork())
                                           self.PlayLocalizedSound(current->RightSoundId, time);
                                       }));
      break;
    case ForkStatus::Right:
      // The child's turn: a quiet wait, then the question again.
      _forkPageStatus = ForkStatus::Waiting;
      _pageController->DoGrayRightSide(false, {});
      // An empty id finds no clip and is not logged, which makes this call the plain silent wait.
      PlayLocalizedSound(std::string(), time);
      Platform::Debug::Log("Fork: the child's turn");
      break;
    case ForkStatus::Waiting:
      _forkPageStatus = ForkStatus::Question;
      PlayLocalizedSound(fork->SoundId, time);
      break;
    case ForkStatus::Ending:
      FadeOutSounds();
      _forkPageStatus = ForkStatus::EndingSound;
      PlayLocalizedSound(_isRight ? fork->RightSoundFinalId : fork->LeftSoundFinalId, time);
      break;
    case ForkStatus::EndingSound:
      GoNextPage();
      break;
    default:
      break;
  }
}

void StoryController::OnLeftChooseSelectedAction() { Choose(false); }
void StoryController::OnRightChooseSelectedAction() { Choose(true); }

// Taps count from the question onwards, not only during the wait. Once a side is chosen, further
// taps are ignored until the next page, so one visit records at most one choice.
void StoryController::Choose(bool isRight) {
  if (_isPause) {
    if (_viewController) _viewController->HighlightPause();
    return;
  }
  const StoryPageConfigFork* fork = Fork();
  if (fork == nullptr || _forkPageStatus == ForkStatus::Ending ||
      _forkPageStatus == ForkStatus::EndingSound)
    return;
  if (fork->RememberForkChoose()) _forkChooses.push_back(isRight ? "b" : "a");
  _forkPageStatus = ForkStatus::Ending;
  _isRight = isRight;
  // A highlight still running would otherwise start its option's narration over the choice
  // animation.
  ++_forkStep;
  // A wait left running would end with the status already at Ending and start the closing
  // narration before the animation is over.
  KillWait();
  FadeOutSounds();
  StartChooseAnimation(0.0f);
}

// The time is the part of the animation already seen: with 5 s configured and a time of 1, 4 s
// remain. The result is never negative.
void StoryController::StartChooseAnimation(float time) {
  if (!_pageController) return;
  const float duration = (_content ? _content->TimeToChangePageAfterChoose() : 2.0f) - time;
  const std::weak_ptr<StoryController> weak = Weak();
  // Kept so that an animation ending after the page has changed does not run a step on another
  // fork.
  const Platform::Ref<StoryPageConfigBase> page = _currentPage;
  _pageController->StartForkChooseAnimation(_isRight, std::max(duration, 0.0f), [weak, page] {
    if (const auto self = weak.lock(); self && self->_currentPage == page)
      self->RunForkStep(ForkStatus::Ending, 0.0f);
  });
}

// ---- the overlay's actions ----------------------------------------------------------------

void StoryController::OnPauseAction() {
  const bool pausing = !_isPause;
  if (_viewController) _viewController->SetPauseState(pausing, _forkPageStatus);
  _isPause = pausing;
  if (!_currentPage) return;
  if (Fork() == nullptr) {
    if (pausing) {
      // The position must be read before the fade, as a stopped narration reads 0. A page in its
      // silent wait also gives 0 and waits its full 2 s again.
      _pauseTime = _pausedAt = NarrationPosition();
      // The page must not turn while the story is paused.
      KillWait();
      FadeOutSounds();
    } else {
      PlayBackground(*_currentPage);
      // Paused at 9.5, the narration goes on from 7.5; paused at 1, it starts again from 0.
      PlayLocalizedSound(_currentSoundId, std::max(_pauseTime - kResumeStepBack, 0.0f));
    }
    return;
  }
  if (pausing) {
    switch (_forkPageStatus) {
      case ForkStatus::Waiting:
        // The silent wait has no clip, so its progress comes from the tween and must be read
        // before KillWait drops it.
        _pauseTime = _awaitTween.IsActive() ? _awaitTween.Elapsed() : 0.0f;
        break;
      case ForkStatus::Ending:
        _pauseTime = _pageController ? _pageController->StopForkChooseAnimation() : 0.0f;
        break;
      default:
        _pauseTime = NarrationPosition();
        break;
    }
    KillWait();
    // The pause flag alone would not stop a highlight that ends after a quick pause and resume;
    // the new number does.
    ++_forkStep;
    // Remembers what was interrupted, because the status itself now only says that the fork is
    // paused.
    _previousForkStatus = _forkPageStatus;
    _forkPageStatus = ForkStatus::Pause;
    _pausedAt = _pauseTime;
    FadeOutSounds();
    return;
  }
  const float time = std::max(_pauseTime - kResumeStepBack, 0.0f);
  _forkPageStatus = ForkStatus::Unpausing;
  // A chosen side ends in silence until the next page; before that the background comes back.
  if (_previousForkStatus != ForkStatus::Ending && _previousForkStatus != ForkStatus::EndingSound)
    PlayBackground(*_currentPage);
  // RunForkStep starts what follows the status it is given, so each case passes the one before the
  // interrupted part: a pause in the left option passes Question, which highlights the left side
  // and plays its narration again from the earlier position.
  switch (_previousForkStatus) {
    case ForkStatus::Question:
      RunForkStep(ForkStatus::Waiting, time);
      break;
    case ForkStatus::Left:
      RunForkStep(ForkStatus::Question, time);
      break;
    case ForkStatus::Right:
      RunForkStep(ForkStatus::Left, time);
      break;
    case ForkStatus::Waiting:
      // The wait goes on exactly where it stopped, without the step back, as there is nothing to
      // hear again.
      RunForkStep(ForkStatus::Right, _pauseTime);
      break;
    case ForkStatus::EndingSound:
      RunForkStep(ForkStatus::Ending, time);
      break;
    case ForkStatus::Ending:
      // The choice was recorded when it was made.
      _forkPageStatus = ForkStatus::Ending;
      StartChooseAnimation(time);
      break;
    default:
      break;
  }
}

// Does not resume the story: it only draws attention to the pause control, and OnPauseAction does
// the resuming.
void StoryController::OnUnpauseAction() {
  if (_isPause && _viewController) _viewController->HighlightPause();
}

// With history A, B and C on screen, B is the target, A becomes _currentPage and the history is
// emptied; ShowPage then pushes A again and shows B. With only A in the history, _currentPage
// stays empty and nothing is pushed, which makes A the first page again.
void StoryController::OnPrevPageAction() {
  if (_history.empty()) return;
  const Platform::Ref<StoryPageConfigBase> page = _history.back();
  _currentPage = {};
  if (_history.size() > 1) {
    // Pushed back onto the history when the page change completes.
    _currentPage = _history[_history.size() - 2];
    _history.pop_back();
  }
  // The fork will be asked again, so its earlier choice goes; otherwise a new choice would be
  // added to the old one.
  if (page && page->IsFork() && page->RememberForkChoose() && !_forkChooses.empty())
    _forkChooses.pop_back();
  _history.pop_back();
  SetPage(page, StoryLogisticAction::Back);
}

void StoryController::OnNextPageAction() { GoNextPage(); }

// The point is saved before Exited is raised, because a listener that calls Stop fades the
// narration and its position would be lost.
void StoryController::OnHomeAction() {
  // A story heard to its end opens at its start again.
  if (_atEnd)
    DeleteProgress();
  else
    SaveProgress();
  exited_.Raise(_endReached);
}

void StoryController::OnForceHomeAction() {
  Platform::Debug::Log("Menu from the end");
  DeleteProgress();
  exited_.Raise(_endReached);
}

void StoryController::OnReplayAction() {
  Platform::Debug::Log("The story again");
  // StartStory uses the index as it stands, and it would open paused at the old resume point if
  // that were not dropped first.
  _currentPageIndex = 0;
  DeleteProgress();
  StartStory();
}

// ---- resume points ------------------------------------------------------------------------

void StoryController::SaveProgress() {
  if (!_level) return;
  StoryProgress progress;
  progress.ForkChooses = _forkChooses;
  // While paused the narration is stopped and would read 0, so the position noted at the pause is
  // used.
  progress.Time = _isPause ? _pausedAt : NarrationPosition();
  progress.PageIndex = _currentPageIndex;
  for (const Platform::Ref<StoryPageConfigBase>& page : _history)
    progress.History.push_back(page ? page->Name() : std::string());
  if (_currentPage) progress.History.push_back(_currentPage->Name());
  // An early leave from the first page also removes a point saved before: 8 s there drops it, 12 s
  // replaces it. Later pages are kept whatever their time.
  if (progress.PageIndex == 0 && progress.Time < kKeptFirstPageSeconds) {
    DeleteProgress();
    return;
  }
  SavedStoriesProgress()[_level->ID()] = std::move(progress);
}

void StoryController::DeleteProgress() {
  if (_level) SavedStoriesProgress().erase(_level->ID());
}

}  // namespace Velmoor::App::BedtimeStories
