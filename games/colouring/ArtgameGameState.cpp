/*
 * Runs the colouring game from start to stop. OnStart takes the save, the configuration and the
 * music, then builds the controller over a clone of the gallery root; OnStop takes these down in
 * an order that lets each step still use what it needs. A start can end early, so OnStop checks
 * for the neighbours, controller and content before using them. The debug menu edits the same
 * storage as the game and flushes it after each change.
 */
#include "games/colouring/ArtgameGameState.h"

#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/colouring/IArtgameNeighbours.h"
#include "games/colouring/gallery/ArtgameController.h"
#include "games/colouring/gallery/ArtgameRoomController.h"
#include "platform/audio/AudioSource.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugSummaryInfo.h"

namespace Velmoor::App::Artgame {

namespace {

using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Quarn::LogUtil;

// Does not own the state. The constructor and OnStart set it; OnStop and the destructor clear it
// only if it still points at the state going away, so an old state cannot erase a newer one's
// entry.
ArtgameGameState* running = nullptr;

}  // namespace

ArtgameGameState::ArtgameGameState() : _neighbours(FindArtgameNeighbours()) { running = this; }

ArtgameGameState::~ArtgameGameState() {
  if (running == this) running = nullptr;
}

ArtgameGameState* ArtgameGameState::Running() noexcept { return running; }

const Platform::Ref<ArtgameConfig>& ArtgameGameState::Config() const noexcept { return _config; }
const std::shared_ptr<ArtgameStorage>& ArtgameGameState::Storage() const noexcept {
  return _storage;
}
const std::shared_ptr<ArtgameController>& ArtgameGameState::Controller() const noexcept {
  return _controller;
}

// ---- start and stop -----------------------------------------------------------------------

void ArtgameGameState::OnStart() {
  // A state constructed after this one would have taken the pointer, so starting claims it back,
  // early enough for code reached from the base start to find it.
  running = this;
  SaveableAndDownloadableGameContentBaseState::OnStart();
  const Platform::Ref<ArtgameGameContent> content = TypedContent();
  if (!content || !_neighbours) {
    LogUtil::LogError(*this, content ? "No IArtgameNeighbours in the Permanent service layer"
                                     : "The colouring game has no content");
    // In a learning plan the plan ends the state: its descriptor finds no controller and counts
    // the level as left.
    if (!IsLearningPlanSubState()) Exit();
    return;
  }
  // A missing save or configuration is logged but does not end the start, so later code has to
  // expect either to be null.
  _storage = std::dynamic_pointer_cast<ArtgameStorage>(GetDataStorage());
  if (!_storage) LogUtil::LogError(*this, "The colouring game has no save data for the account");
  _config = Quarn::Engine::AssetProvider::Get(content->Config());
  if (!_config) LogUtil::LogError(*this, "The colouring game has no configuration");

  if (_config) {
    _mainThemeInfo = _neighbours->PlayMusic(_config->MusicTheme());
    if (const Platform::Ref<Platform::AudioSource>& source = _mainThemeInfo.Source())
      source->SetVolume(content->GetLocalizedVolume({Language}));
  }

  // Without its root the gallery cannot open: the child goes back to the menu.
  if (!CreateController() && !IsLearningPlanSubState()) Exit();
}

std::shared_ptr<ArtgameController> ArtgameGameState::CreateController() {
  Platform::Ref<ArtgameInformer> rootTemplate;
  // Without a content bundle the template stays empty, so a missing bundle and a missing prefab
  // take the same logged way out.
  if (ContentBundle) rootTemplate = ContentBundle->LoadAsset<ArtgameInformer>(RootPrefabPath);
  if (!rootTemplate) {
    LogUtil::LogError(*this, Base::Format("No {0} in the colouring game's content bundle",
                                          std::string(RootPrefabPath)));
    return nullptr;
  }
  // The gallery works on a clone, which leaves the bundle's template unchanged.
  const Platform::Ref<ArtgameInformer> root = Quarn::Engine::EngineUtil::Clone(rootTemplate);
  // Needs a state already owned by a shared_ptr, so this method cannot be called from the
  // constructor.
  auto self = std::dynamic_pointer_cast<ArtgameGameState>(shared_from_this());
  _controller = std::make_shared<ArtgameController>(root, self);
  _controller->IsLearningPlanSubState = IsLearningPlanSubState();
  // Kept before the start: the first room is built inside it and may reach the state's
  // controller.
  const std::shared_ptr<ArtgameController> controller = _controller;
  // Called through the local reference, so the controller outlives the call even if _controller is
  // reset during it.
  controller->Initialize();
  return controller;
}

void ArtgameGameState::OnStop() {
  // Comes first because the room is read from the controller that is dropped further down.
  if (!IsLearningPlanSubState() && _controller && _controller->RoomController()) {
    const Platform::Ref<ArtgameSelectableLevel>& room = _controller->RoomController()->Room();
    if (room)
      Brisola::Analytics::NewBrisolaAnalyticTracker::TrackIntermediaryMenuTime(
          Base::Format("artgame_gallery_level_{0}", room->ID()));
  }
  // Closes an event still running when the game is left in the middle of a picture or story.
  TrackEnd();
  if (_neighbours) _neighbours->EnableBackgroundSound(1.0f);
  _mainThemeInfo.Stop();
  SaveableAndDownloadableGameContentBaseState::OnStop();
  _pictureButtons.clear();
  // The member is emptied before Destroy runs, so code reached from there sees no controller
  // instead of one half taken down.
  if (const std::shared_ptr<ArtgameController> controller = std::exchange(_controller, nullptr))
    controller->Destroy();
  // Follows the controller's destruction, since the gallery root was cloned from a prefab in the
  // content bundle.
  if (_neighbours && TypedContent()) _neighbours->UnloadGameContentBundles(*TypedContent());
  if (running == this) running = nullptr;
}

// ---- localized bundles ----------------------------------------------------------------------

std::pair<ArtgameGameState::EntryPtr, ArtgameGameState::EntryPtr>
ArtgameGameState::SetLocalizedBundlesForLevel(const ArtgameSelectableLevel& room) {
  const Platform::Ref<ArtgameGameContent> content = TypedContent();
  if (!content || !_neighbours) return {};
  EntryPtr common = _neighbours->GetLastCachedBundleAndLoadIfNeeded(
      content->GetBundleNameForLanguage(Language), false);
  EntryPtr group;
  // A room below every group's start has no group name; the second half of the pair then stays
  // empty, while the game-wide bundle is still returned.
  if (const std::optional<std::string> name =
          content->GetBundleNameForLanguage(Language, room.ID()))
    group = _neighbours->GetLastCachedBundleAndLoadIfNeeded(*name, false);
  return {std::move(common), std::move(group)};
}

// ---- timed content events -------------------------------------------------------------------

void ArtgameGameState::TrackTimedEventStart(const std::string& contentName) {
  // Call TrackEnd before starting another event: a new name replaces the old one without logging
  // its end.
  _contentName = contentName;
  Tracker::LogTimedEventStarted(TrackName());
}

void ArtgameGameState::TrackEnd() {
  // The name doubles as the running flag. Resetting it at the end makes a second call, such as the
  // one from OnStop, log nothing.
  if (!_contentName) return;
  Tracker::LogContentEnded(*this, {{"Content", *_contentName}});
  _contentName.reset();
}

// ---- debug menu -----------------------------------------------------------------------------

bool ArtgameGameState::AreAllPicturesCompleted(const ArtgameSelectableLevel& room) const {
  // Uses _storage without a test, so callers must have checked it, as the debug click does.
  for (const std::string& name : room.DrawingNames())
    if (!_storage->Get(name)->IsCompleted) return false;
  return true;
}

void ArtgameGameState::RefreshPictureButtons() {
  for (const std::shared_ptr<DebugButtonController>& button : _pictureButtons)
    if (button) button->UpdateTitle();
}

void ArtgameGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  const std::shared_ptr<ContextDebugMenuGroup>& group = ContentDebugMenuGroup();
  const Platform::Ref<ArtgameGameContent> content = TypedContent();
  if (!group || !_storage || !content) return;
  // The buttons go with the group at stop; a click after that finds no state.
  const auto alive = weak_from_this();
  // Copied so that the click handlers hold their own references to the rooms and do not depend on
  // the content's list.
  const std::vector<Platform::Ref<ArtgameSelectableLevel>> rooms(content->Levels().begin(),
                                                                 content->Levels().end());
  _pictureButtons.clear();
  group->AddButton("Complete All", [this, alive, rooms](DebugButtonController&) {
    // The weak pointer is tested before _storage because this may no longer be valid once the
    // state is gone.
    if (!alive.lock() || !_storage) return;
    for (const Platform::Ref<ArtgameSelectableLevel>& room : rooms) {
      if (!room) continue;
      for (const std::string& name : room->DrawingNames()) _storage->Get(name)->IsCompleted = true;
      // A room without a record has only its pictures marked.
      if (const auto record = ArtgameController::RoomRecord(_storage.get(), *room))
        record->Complited = true;
    }
    // One flush after the loop saves all rooms together.
    _storage->FlushBuffers();
    // Many pictures may have changed at once, so every title is worked out again.
    RefreshPictureButtons();
  });
  for (const Platform::Ref<ArtgameSelectableLevel>& room : rooms) {
    if (!room) continue;
    for (const std::string& name : room->DrawingNames()) {
      _pictureButtons.push_back(group->AddButton(
          [this, alive, room, name](DebugControlBase&) {
            // Titles read the save whenever they are updated, and a state that is gone or has no
            // storage shows as not completed.
            const bool completed = alive.lock() && _storage && _storage->Get(name)->IsCompleted;
            return room->AnalyticsName() + ":" + name + "\n" +
                   DebugSummaryInfoBase::GetColoredBool(completed);
          },
          [this, alive, room, name](DebugButtonController& button) {
            if (!alive.lock() || !_storage) return;
            const std::shared_ptr<ArtgameLevelData> picture = _storage->Get(name);
            // A click flips one picture, then the room's flag is worked out over all its pictures:
            // with two of three completed, switching on the third sets it, and switching any off
            // clears it.
            picture->IsCompleted = !picture->IsCompleted;
            // The room's flag goes into the same flush, so that it is saved with the picture's.
            if (const auto record = ArtgameController::RoomRecord(_storage.get(), *room))
              record->Complited = AreAllPicturesCompleted(*room);
            _storage->FlushBuffers();
            button.UpdateTitle();
          }));
    }
  }
}

}  // namespace Velmoor::App::Artgame
