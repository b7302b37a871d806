/*
 * Runs one visit as a loop between carousel and story, driven by subscriptions: the menu's level
 * event leads to OnLevelClicked, the story's exit event to OnStoryExited, and both swap the
 * screens in a callback handed to the fade. _currentLevel is set from the tap until TrackEnd and
 * marks a story whose analytics event is open. _storyController is made only once the screen is
 * covered and goes under the next cover, so the two do not begin or end together.
 */
#include "games/bedtime_stories/BedtimeStoriesGameState.h"

#include <algorithm>

#include "framework/core/services/IService.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "games/bedtime_stories/IBedtimeStoriesNeighbours.h"
#include "games/bedtime_stories/menu/BedtimeStoriesMenuView.h"
#include "games/bedtime_stories/story/StoryController.h"
#include "platform/engine/Debug.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"

namespace Velmoor::App::BedtimeStories {

namespace {

constexpr const char* kMenuView =
    "Assets/AssetBundle/BedtimeStories/Prefabs/UI/Views/BedtimeStoriesMenuView.prefab";

using Brisola::Core::Analytic::FunvaleAnalyticTracker;

}  // namespace

// The handlers capture a raw this, so they are cut here too in case the state goes without OnStop.
BedtimeStoriesGameState::~BedtimeStoriesGameState() {
  _levelClicked.Dispose();
  _closePressed.Dispose();
  _storyExited.Dispose();
}

void BedtimeStoriesGameState::OnStart() {
  SaveableAndDownloadableGameContentBaseState::OnStart();
  _neighbours = FindBedtimeStoriesNeighbours();
  if (_neighbours) _neighbours->DisableBackgroundSound();
  _storage = std::dynamic_pointer_cast<StorageController>(GetDataStorage());
  if (!_storage)
    Platform::Debug::LogError("Bedtime stories: no save for this content; nothing is kept");
  ShowMainMenuView();
}

void BedtimeStoriesGameState::OnStop() {
  SaveableAndDownloadableGameContentBaseState::OnStop();
  CloseMenu();
  if (_storyController) {
    // Unsubscribed first, so an exit raised by Stop cannot start another fade back to the
    // carousel.
    _storyExited.Dispose();
    _storyController->Stop();
    _storyController.reset();
  }
  // Clearing the current level also makes a start callback still waiting for its fade return
  // without opening the story.
  TrackEnd();
  if (_neighbours) {
    _neighbours->EnableBackgroundSound(1.0f);
    if (const auto& content = TypedContent()) _neighbours->UnloadGameContentBundles(*content);
  }
}

BedtimeStoriesStateData& BedtimeStoriesGameState::Data() {
  // The fallback record lasts as long as this object, and Flush never writes it.
  return _storage && _storage->Data() ? *_storage->Data() : _unsaved;
}

void BedtimeStoriesGameState::Flush() {
  if (!_storage) return;
  // A failed write is logged and goes no further, so play continues with the record in memory.
  try {
    _storage->FlushBuffers();
  } catch (const std::exception& error) {
    Platform::Debug::LogError(std::string("Bedtime stories: the save was not written: ") +
                              error.what());
  }
}

void BedtimeStoriesGameState::ShowMainMenuView() {
  const Platform::Ref<BedtimeStoriesGameContent>& content = TypedContent();
  if (!content || !_neighbours) return;
  Quarn::Engine::AssetReference<Platform::GameObject> reference(kMenuView, "",
                                                                content->ContentBundleName());
  Platform::Ref<Platform::GameObject> view;
  if (auto provider = Quarn::Service::IService::GetOrNull<Quarn::Engine::IAssetProviderService>())
    view = provider->GetOrNull(reference);
  if (!view) {
    Platform::Debug::LogError(std::string("Bedtime stories: no menu view ") + kMenuView);
    return;
  }
  const Platform::Ref<Platform::GameObject> form = _neighbours->CreateForegroundForm(view);
  _menuView = form ? form->GetComponent<BedtimeStoriesMenuView>() : nullptr;
  if (_menuView) {
    _menuView->Init(content, _storage);
    _closePressed = _menuView->ClosePressed().Subscribe([this](ViewInformer&) { Exit(); });
    _levelClicked = _menuView->LevelClicked().Subscribe(
        [this](const Platform::Ref<BedtimeStoryLevel>& level) { OnLevelClicked(level); });
  } else {
    Platform::Debug::LogError("Bedtime stories: the menu view has no BedtimeStoriesMenuView");
  }
  _neighbours->FadeOutAll();
}

void BedtimeStoriesGameState::CloseMenu() {
  // Cut before closing, so nothing the view raises while it closes reaches Exit or OnLevelClicked.
  _levelClicked.Dispose();
  _closePressed.Dispose();
  if (_menuView) InformerUtil::SafeClose(_menuView);
  _menuView = {};
}

void BedtimeStoriesGameState::OnLevelClicked(const Platform::Ref<BedtimeStoryLevel>& level) {
  if (!level || level->IsComingSoon() || _storyController) return;
  BedtimeStoriesStateData& data = Data();
  data.CurrentStoryIndex = level->ID();
  data.ShownStories[level->_title] = true;
  Flush();
  _currentLevel = level;
  FunvaleAnalyticTracker::LogTimedEventStarted(TrackName());

  const std::weak_ptr<Quarn::States::IState> alive = weak_from_this();
  const auto covered = [this, alive, level] {
    // The weak pointer is tested before any member is read. The level test drops a callback that
    // was overtaken: with story A tapped, then B before full cover, A's callback returns here.
    if (alive.expired() || _currentLevel != level) return;
    CloseMenu();
    _storyController = std::make_shared<StoryController>(level, TypedContent(), Language);
    // Subscribed before Start, so an exit raised while the story starts is heard.
    _storyExited =
        _storyController->Exited().Subscribe([this](bool completed) { OnStoryExited(completed); });
    // A story without its configuration opens nothing: the carousel comes back.
    if (!_storyController->Start()) OnStoryExited(false);
  };
  if (_neighbours)
    _neighbours->FadeInAndOut(covered);
  else
    covered();
}

void BedtimeStoriesGameState::OnStoryExited(bool completed) {
  if (completed && _currentLevel) {
    std::vector<std::string>& done = Data().CompletedStories;
    // Searched first, so a replay adds nothing: with two titles saved, finishing one of them again
    // leaves two. The skill exercise counts these entries.
    if (std::find(done.begin(), done.end(), _currentLevel->_title) == done.end()) {
      done.push_back(_currentLevel->_title);
      Flush();
    }
  }
  // Comes after the title is recorded, because it clears the current level. A second exit then
  // records and logs nothing.
  TrackEnd();
  const std::weak_ptr<Quarn::States::IState> alive = weak_from_this();
  const auto covered = [this, alive] {
    if (alive.expired()) return;
    _storyExited.Dispose();
    // The story is stopped and released before the unload, so this state no longer holds it when
    // its bundles go.
    if (_storyController) _storyController->Stop();
    _storyController.reset();
    if (const auto& content = TypedContent(); content && _neighbours)
      _neighbours->UnloadLevelContentBundles(*content);
    ShowMainMenuView();
  };
  if (_neighbours)
    _neighbours->FadeInAndOut(covered);
  else
    covered();
}

void BedtimeStoriesGameState::TrackEnd() {
  if (!_currentLevel) return;
  FunvaleAnalyticTracker::LogContentEnded(*this, {{"Story", _currentLevel->AnalyticsName()}});
  _currentLevel = {};
}

}  // namespace Velmoor::App::BedtimeStories
