/*
 * Ties the room on screen to the game around it: Create has the room built, while SetCompleted and
 * Close write to the game's storage and flush it. The game is held weakly and locked anew in each
 * method that needs it, so a call after the game's end skips the game's part.
 */
#include "games/colouring/gallery/ArtgameRoomController.h"

#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "games/colouring/ArtgameGameState.h"
#include "games/colouring/gallery/ArtgameController.h"
#include "games/colouring/gallery/ArtgameRoomInformer.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Artgame {

ArtgameRoomController::ArtgameRoomController(
    Platform::Ref<ArtgameSelectableLevel> room, Platform::Ref<ArtgameRoomInformer> informer,
    const std::shared_ptr<ArtgameController>& gameController)
    : ControllerInformerBase(std::move(informer)),
      _room(std::move(room)),
      _gameController(gameController) {}

ArtgameRoomController::~ArtgameRoomController() = default;

std::shared_ptr<ArtgameRoomData> ArtgameRoomController::RoomData() const {
  const auto game = GameController();
  return game && _room ? game->RoomRecord(*_room) : nullptr;
}

void ArtgameRoomController::Create(bool isEnteringGame,
                                   const std::optional<std::string>& completedImageName,
                                   bool isFirstEnter) {
  const auto game = GameController();
  const auto state = game ? game->GameState() : nullptr;
  // The bundle has to be set before the informer builds the room, because PlayGreeting reads
  // LocalisationBundle during that build. Without a game state the room is still built.
  if (state && _room) _localisationBundle = state->SetLocalizedBundlesForLevel(*_room).first;
  if (informer_) informer_->Create(isEnteringGame, isFirstEnter, completedImageName);
}

void ArtgameRoomController::SetCompleted() {
  const auto game = GameController();
  // A record is reached only through a living game, so game needs no test of its own inside this
  // block.
  if (const std::shared_ptr<ArtgameRoomData> record = RoomData()) {
    record->Complited = true;
    if (const auto storage = game->Storage()) storage->FlushBuffers();
  }
  // Stands outside the block, so the strip is refreshed also when the room has no record.
  if (game) game->UpdateNavigationItem();
}

void ArtgameRoomController::Close() {
  if (!informer_) return;
  const auto game = GameController();
  const std::shared_ptr<ArtgameStorage> storage = game ? game->Storage() : nullptr;
  // The place is read before the room object is destroyed below. Only x and y are kept; on the way
  // back ArtgameRoomInformer::Create takes the depth from the room's own camera.
  if (storage && storage->Data() && informer_->Camera()) {
    storage->Data()->CameraPos = Vector2Serializer(informer_->Camera()->Transform()->Position());
    storage->FlushBuffers();
  }
  Quarn::Engine::EngineUtil::DestroyObject(informer_->GameObject());
}

bool ArtgameRoomController::IsEducation() const { return informer_ && informer_->IsEducation(); }

void ArtgameRoomController::ExitEducation() {
  if (informer_) informer_->ExitEducation();
}

void ArtgameRoomController::CommandEnableExitButtonGlow() {
  if (const auto game = GameController()) game->CommandEnableExitButtonGlow();
}

}  // namespace Velmoor::App::Artgame
