/*
 * Opens one picture of a colouring room as a step of a learning plan and reports whether it was
 * completed. LoadBundlesForLevel is called repeatedly until the room's bundle is on the device;
 * StartLevel then starts the game state and gives the picture an exit callback. A room that cannot
 * be opened goes through that same callback, so both outcomes share one way of ending the state.
 */
#include "games/colouring/ArtgameLearningPlanLevelDescriptor.h"

#include <memory>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "games/colouring/IArtgameNeighbours.h"
#include "games/colouring/drawing/ArtgameDrawingController.h"
#include "games/colouring/drawing/ArtgameDrawingInformer.h"
#include "games/colouring/gallery/ArtgameController.h"
#include "games/colouring/gallery/ArtgameGalleryPictureInformer.h"

namespace Velmoor::App::Artgame {

std::string ArtgameLearningPlanLevelDescriptor::Name() const {
  return "Artgame " + _level.Name() + " " + Image;
}

bool ArtgameLearningPlanLevelDescriptor::LoadBundlesForLevel() {
  const Platform::Ref<ArtgameGameContent> content = Content();
  const std::shared_ptr<IArtgameNeighbours> neighbours = FindArtgameNeighbours();
  if (!content || !neighbours) return false;
  // A valid query is refreshed, not replaced, so successive calls follow the same download.
  if (_levelBundleQueryState && _levelBundleQueryState->IsValid()) {
    _levelBundleQueryState = neighbours->UpdateQuery(*_levelBundleQueryState);
  } else {
    // A catalogue without the bundle gives a query that holds nothing: asked again next time.
    _levelBundleQueryState = neighbours->GetLevelBundleTreeQuery(_level.BundleName(), *content);
  }
  // Adds half the bundle's progress to what DownloadingCoef already holds: a progress of 0.6 adds
  // 0.3.
  DownloadingCoef += 0.5f * _levelBundleQueryState->State.Progress;
  if (_levelBundleQueryState->IsDownloaded()) return true;
  // The flag lets repeated calls start the download once. It stays unset while the query is
  // invalid, so a later valid query can still start it.
  if (!_isLevelLoadingStarted && _levelBundleQueryState->IsValid()) {
    _isLevelLoadingStarted = true;
    neighbours->StartDownloadQuery(*_levelBundleQueryState);
  }
  return false;
}

Platform::Ref<ArtgameSelectableLevel> ArtgameLearningPlanLevelDescriptor::FindRoom(
    const ArtgameGameState& state) const {
  const Platform::Ref<ArtgameGameContent>& content = state.TypedContent();
  if (!content) return {};
  const std::string name = _level.Name();
  // The first room in content order with exactly this name wins; empty entries are skipped.
  for (const Platform::Ref<ArtgameSelectableLevel>& room : content->Levels())
    if (room && room->Name() == name) return room;
  return {};
}

std::shared_ptr<AppStateBase> ArtgameLearningPlanLevelDescriptor::StartLevel(
    Base::Action<> onCompleted, std::shared_ptr<AppStateBase> existingState) {
  const std::shared_ptr<ArtgameGameState> state = StartSpecificGameState(existingState);
  if (!state) return nullptr;
  // The descriptor is an asset that may be unloaded while the game runs: held by handle.
  const Platform::Ref<ArtgameLearningPlanLevelDescriptor> self(this);
  // Weak, so that the exit callback does not by itself keep the state alive.
  const std::weak_ptr<ArtgameGameState> weakState = state;
  // Shared because the callback may be copied: all copies then see the same flag, and only the
  // first call has an effect.
  auto called = std::make_shared<bool>(false);
  ArtgameDrawingController::Callback onExit =
      [self, weakState, called,
       onCompleted](const std::shared_ptr<ArtgameDrawingController>& drawing) {
        // The child's exit and the finished picture's wait may both end the picture.
        if (*called) return;
        *called = true;
        FadeInAndOut([self, weakState, onCompleted, drawing] {
          // Read before the drawing is destroyed below; without a drawing the level counts as not
          // completed.
          const bool completed =
              drawing && drawing->Informer() && drawing->Informer()->IsCurrentDrawingCompleted();
          const std::shared_ptr<ArtgameGameState> running = weakState.lock();
          const std::shared_ptr<ArtgameController> game = running ? running->Controller() : nullptr;
          // The game's current drawing is destroyed through its controller. One that is no longer
          // current is destroyed directly, so that a newer drawing is left alone.
          if (game && drawing && game->DrawingController == drawing) {
            game->DestroyCurrentDrawing();
          } else if (drawing) {
            drawing->Destroy();
          }
          if (self) self->StopState(onCompleted, completed);
        });
      };
  const Platform::Ref<ArtgameSelectableLevel> room = FindRoom(*state);
  if (!room || !state->Controller()) {
    Quarn::LogUtil::LogError(*state, "The plan's colouring room " + _level.Name() +
                                         " cannot be opened; the level counts as left");
    // A null drawing leaves nothing to destroy and reports the level as not completed. The state
    // is still returned, since it is stopped only through the fade's callback.
    onExit(nullptr);
    return state;
  }
  ArtgameGalleryPictureController::EnterDrawing(state->Controller(), room, Image, true,
                                                std::move(onExit));
  return state;
}

}  // namespace Velmoor::App::Artgame
