#pragma once
// The colouring game's controller over its root object: it prepares the room records, opens a
// room through the gallery's exit-button view and its level strip, slides rooms in and out,
// computes the rooms' strip states, and hands a picture over to its drawing controller. Created by
// the game state at start, destroyed at stop. Main thread only.
//
// CONTRACT (wave of two helpers): the members below are what the picture view and its drawing
// controller use; the gallery's owner completes the class (fields, the rest of the operations)
// and keeps these signatures.

#include <cstdint>
#include <memory>
#include <string>

#include "games/colouring/data/ArtgameConfig.h"
#include "games/colouring/data/ArtgameSelectableLevel.h"
#include "games/colouring/data/ArtgameStateData.h"
#include "games/colouring/gallery/ArtgameInformer.h"
#include "shell/app/gamestates/GameControllerBase.h"

namespace Velmoor::App::Artgame {

class ArtgameDrawingController;
class ArtgameGameContent;
class ArtgameGameState;
class ArtgameRoomController;

class ArtgameController final
    : public GameControllerBase<ArtgameInformer, ArtgameController, ArtgameGameState,
                                ArtgameGameContent> {
 public:
  ArtgameController(Platform::Ref<ArtgameInformer> informer,
                    const std::shared_ptr<ArtgameGameState>& gameState);
  ~ArtgameController() override;

  // The game state's save data and configuration; none once the state is gone.
  std::shared_ptr<ArtgameStorage> Storage() const;
  Platform::Ref<ArtgameConfig> Config() const;

  bool IsLearningPlanSubState = false;
  // The picture being coloured; none in a room.
  std::shared_ptr<ArtgameDrawingController> DrawingController;
  const std::shared_ptr<ArtgameRoomController>& RoomController() const noexcept;

  // The state's HasNewSaveForServer, and the picture the rebuilt room celebrates.
  void MarkImageCompleted(const std::string& pictureName);
  // Closes the gallery view and keeps the picture's controller.
  void OnEnteredPicture(const std::shared_ptr<ArtgameDrawingController>& drawingController);
  void DestroyCurrentDrawing();
  // Shows the gallery view and, through its strip, the room.
  void EnterRoom(const Platform::Ref<ArtgameSelectableLevel>& room, bool isEnteringGame);
  void CommandEnableExitButtonGlow();
  void Destroy() override;

 protected:
  void OnInitialized() override;
};

}  // namespace Velmoor::App::Artgame
