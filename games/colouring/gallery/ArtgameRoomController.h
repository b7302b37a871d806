#pragma once
// One room of the gallery while it is shown: the controller over the room's template clone
// (ArtgameRoomInformer). Create takes the room's localisation bundle from the game state and
// builds the room; Close keeps the room camera's place in the save and destroys the room.
// Main thread only.

#include <memory>
#include <string>

#include "games/colouring/data/ArtgameSelectableLevel.h"
#include "games/colouring/data/ArtgameStateData.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"

namespace Velmoor::App::Artgame {

class ArtgameController;
class ArtgameRoomInformer;

class ArtgameRoomController final
    : public ControllerInformerBase<ArtgameRoomInformer, ArtgameRoomController> {
 public:
  using EntryPtr = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry::Ptr;

  ArtgameRoomController(Platform::Ref<ArtgameSelectableLevel> room,
                        Platform::Ref<ArtgameRoomInformer> informer,
                        const std::shared_ptr<ArtgameController>& gameController);
  ~ArtgameRoomController() override;

  const Platform::Ref<ArtgameSelectableLevel>& Room() const noexcept { return _room; }
  // None once the game is gone.
  std::shared_ptr<ArtgameController> GameController() const { return _gameController.lock(); }
  // The game-wide localized bundle; none when it is not on the device.
  const EntryPtr& LocalisationBundle() const noexcept { return _localisationBundle; }
  // The room's record in the saved state; none without one.
  std::shared_ptr<ArtgameRoomData> RoomData() const;

  void Create(bool isEnteringGame, const std::optional<std::string>& completedImageName,
              bool isFirstEnter);
  // The room's Complited flushed and its strip item refreshed.
  void SetCompleted();
  // When the room object exists: the room camera's x and y as CameraPos, flushed, and the room
  // object destroyed.
  void Close();
  bool IsEducation() const;
  void ExitEducation();
  void CommandEnableExitButtonGlow();

 private:
  Platform::Ref<ArtgameSelectableLevel> _room;
  std::weak_ptr<ArtgameController> _gameController;
  EntryPtr _localisationBundle;
};

}  // namespace Velmoor::App::Artgame
