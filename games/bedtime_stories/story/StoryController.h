#pragma once
// StoryController plays one bedtime story: a graph of page assets from the story's first page.
// Each page shows its picture, plays its background sound and its narration in the content
// language, and turns to the next page when the narration ends. At a fork the narrator asks the
// question, then presents the left and the right option while that half of the page is
// highlighted, then waits 2 s and asks again, until the child taps a side; the choice animation
// and the chosen side's closing narration follow, then the branch's first page. Choices at forks
// that remember them change the skin of later pages.
//
// Life: Start (the screen never sleeps; no config: logged, Start gives false and nothing opens)
// → the page view and the overlay are made and the story starts at its first page, or paused at
// the resume point kept for this story → Exited(completed) on Home or leave → Stop (the sleep
// setting back, sounds faded, views closed, "Playtime" sent with the story's name key). Every
// page change happens under a full screen cover.
//
// Resume points live in memory for the app process, one per story id: saved at each page change
// and on Home, dropped on Replay and on leaving for good; a point on the first page before 10 s
// is not kept. A resumed story waits, paused, with the restart group; playing on starts its
// narration 2 s before the saved position less 5 s.
//
// A page without narration, or whose narration names no clip (logged "Sound not found - "), waits
// 2 s like a finished narration, so the story goes on. Pausing stops a pending wait; Stop cancels
// it. Main thread only: narration ends come from the pooled sound tasks, waits and animations from
// tweens; every callback holds the controller weakly.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/bedtime_stories/BedtimeStoryLevel.h"
#include "games/bedtime_stories/story/BedtimeStoriesViewInformer.h"
#include "games/bedtime_stories/story/StoryConfig.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::BedtimeStories {

class BedtimeStoriesGameContent;
class StoryPageController;

// Where a story was left: the remembered choices, the narration's position, the page's depth and
// the names of the pages from the first to the one shown.
struct StoryProgress {
  std::vector<std::string> ForkChooses;
  float Time = 0.0f;
  std::int32_t PageIndex = 0;
  std::vector<std::string> History;
};

class StoryController : public std::enable_shared_from_this<StoryController> {
 public:
  enum class StoryLogisticAction : int { Init = 0, Forward = 1, Back = 2 };

  StoryController(Platform::Ref<BedtimeStoryLevel> level,
                  Platform::Ref<BedtimeStoriesGameContent> content, std::string language);
  ~StoryController();
  StoryController(const StoryController&) = delete;
  StoryController& operator=(const StoryController&) = delete;

  // False (logged) when the story has no configuration; no view opens then.
  bool Start();
  void Stop();
  Base::Event<bool>& Exited() noexcept { return exited_; }

  // The overlay's actions.
  void OnHomeAction();
  void OnPrevPageAction();
  void OnNextPageAction();
  void OnPauseAction();
  void OnLeftChooseSelectedAction();
  void OnRightChooseSelectedAction();
  void OnForceHomeAction();
  void OnReplayAction();
  void OnUnpauseAction();

  // The resume points of this process, by story id.
  static std::map<std::int32_t, StoryProgress>& SavedStoriesProgress();

  const Platform::Ref<BedtimeStoryLevel>& Level() const noexcept { return _level; }
  const Platform::Ref<StoryConfig>& Config() const noexcept { return _storyConfig; }
  const Platform::Ref<StoryPageConfigBase>& CurrentPage() const noexcept { return _currentPage; }
  std::int32_t CurrentPageIndex() const noexcept { return _currentPageIndex; }
  const std::vector<Platform::Ref<StoryPageConfigBase>>& History() const noexcept {
    return _history;
  }
  const std::vector<std::string>& ForkChooses() const noexcept { return _forkChooses; }
  ForkStatus ForkPageStatus() const noexcept { return _forkPageStatus; }
  bool IsPaused() const noexcept { return _isPause; }
  bool EndReached() const noexcept { return _endReached; }
  const std::string& CurrentSoundId() const noexcept { return _currentSoundId; }
  float PauseTime() const noexcept { return _pauseTime; }
  const Quarn::Sound::AudioInfo& Narration() const noexcept { return _storyVoicingAudioInfo; }
  const Quarn::Sound::AudioInfo& BackgroundSound() const noexcept {
    return _backgroundSoundAudioInfo;
  }
  bool IsWaiting() const { return _awaitTween.IsActive(); }
  const std::shared_ptr<BedtimeStoriesViewController>& ViewController() const noexcept {
    return _viewController;
  }
  const std::shared_ptr<StoryPageController>& PageController() const noexcept {
    return _pageController;
  }

 private:
  void CreateView();
  void StartStory();
  void SetPage(const Platform::Ref<StoryPageConfigBase>& page, StoryLogisticAction action,
               std::int32_t index = 0);
  void ShowPage(const Platform::Ref<StoryPageConfigBase>& page);
  void PlayLocalizedSound(const std::string& id, float time);
  void OnNarrationFinished();
  void GoNextPage();
  void RunForkStep(ForkStatus status, float time);
  void Choose(bool isRight);
  void StartChooseAnimation(float time);
  void FadeOutSounds();
  void PlayBackground(const StoryPageConfigBase& page);
  void KillWait();
  float NarrationPosition() const;
  void SaveProgress();
  void DeleteProgress();
  const StoryPageConfigFork* Fork() const;
  std::weak_ptr<StoryController> Weak() { return weak_from_this(); }

  Platform::Ref<BedtimeStoryLevel> _level;
  Platform::Ref<BedtimeStoriesGameContent> _content;
  std::string _language;
  Platform::Ref<StoryConfig> _storyConfig;
  Platform::Ref<LocalizedSoundsDB> _localizedSoundsDb;
  Quarn::Sound::AudioInfo _backgroundSoundAudioInfo;
  Quarn::Sound::AudioInfo _storyVoicingAudioInfo;
  std::shared_ptr<BedtimeStoriesViewController> _viewController;
  std::shared_ptr<StoryPageController> _pageController;
  Platform::Ref<Platform::GameObject> _pageView;
  Base::Event<bool> exited_;
  std::vector<Platform::Ref<StoryPageConfigBase>> _history;
  Platform::Ref<StoryPageConfigBase> _currentPage;
  std::int32_t _currentPageIndex = 0;
  bool _endReached = false;
  // "a" (left) or "b" (right), one per remembering fork passed.
  std::vector<std::string> _forkChooses;
  bool _isPause = false;
  bool _isRestart = false;
  std::string _currentSoundId;
  float _pauseTime = 0.0f;
  // The narration position a paused page stands at, kept as its resume point: the narration
  // itself is faded out while paused.
  float _pausedAt = 0.0f;
  // The end group shows: the last page's narration ended and no page was shown since.
  bool _atEnd = false;
  Platform::Tween _awaitTween;
  bool _isRight = false;
  ForkStatus _previousForkStatus = ForkStatus::None;
  ForkStatus _forkPageStatus = ForkStatus::None;
  Base::DateTime _gameStartTime;
  // Each narration play's number: an end that arrives for an older play is ignored.
  std::uint64_t _narrationPlay = 0;
  // Each fork step's number: a highlight that ends after its step was left is ignored.
  std::uint64_t _forkStep = 0;
  bool _started = false;
};

}  // namespace Velmoor::App::BedtimeStories
