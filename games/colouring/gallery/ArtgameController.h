#pragma once
// The colouring game's controller over its root object: it prepares the room records, opens a
// room through the gallery's exit-button view and its level strip, slides rooms in and out,
// computes the rooms' strip states, and hands a picture over to its drawing controller. Created by
// the game state at start, destroyed at stop. Main thread only.
//
// The life of a visit to the gallery: OnInitialized appends a room record per room (not flushed),
// then, outside the learning plan, EnterRoom opens the gallery view (exit button and strip) on
// the room entered last. The strip's selection builds the room (CreateRoom: its start count and
// LastRoomName flushed). Picking another room slides the shown one out and the new one in over
// 1.13 s. A tap on a picture closes the room and the view (OnEnteredPicture); leaving the picture
// comes back through EnterRoom, whose new view selects the same room and rebuilds it with the
// picture just finished (MarkImageCompleted). The exit button leaves the room's story when it
// plays, else the game.
//
// What it asks of the app goes through the state's IArtgameNeighbours.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
// The base checks the state class, which must be complete here.
#include "games/colouring/ArtgameGameState.h"
#include "games/colouring/data/ArtgameConfig.h"
#include "games/colouring/data/ArtgameSelectableLevel.h"
#include "games/colouring/data/ArtgameStateData.h"
#include "games/colouring/gallery/ArtgameInformer.h"
#include "platform/tween/Tween.h"
#include "shell/app/gamestates/GameControllerBase.h"
#include "shell/app/levels/NavigationItem.h"

namespace Velmoor::App {
class NavigationPanel;
class SimpleExitButtonViewController;
}  // namespace Velmoor::App

namespace Velmoor::App::Artgame {

class ArtgameDrawingController;
class ArtgameGameContent;
class ArtgameGameState;
class ArtgameRoomController;
class IArtgameNeighbours;

class ArtgameController final : public GameControllerBase<ArtgameInformer, ArtgameController,
                                                          ArtgameGameState, ArtgameGameContent> {
 public:
  ArtgameController(Platform::Ref<ArtgameInformer> informer,
                    const std::shared_ptr<ArtgameGameState>& gameState);
  ~ArtgameController() override;

  // The game state's save data and configuration; none once the state is gone.
  std::shared_ptr<ArtgameStorage> Storage() const;
  Platform::Ref<ArtgameConfig> Config() const;
  // The app's side, taken from the state when made; none without it.
  const std::shared_ptr<IArtgameNeighbours>& Neighbours() const noexcept { return _neighbours; }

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
  // Builds the room (its record counted and flushed) under the game root.
  void CreateRoom(const Platform::Ref<ArtgameSelectableLevel>& room, bool isEnteringGame);
  void CommandEnableExitButtonGlow();
  void Destroy() override;

  // The room's state on the strip: Locked past MaxAvailableLevelSequentialID, else Completed by
  // its record, else Available.
  ItemState GetLevelState(const Platform::Ref<SelectableLevel>& level,
                          const Platform::Ref<SelectableLevel>& selected) const;
  // The first room after the furthest room started or finished (that room itself when none
  // follows): its SequentialID, and its id in `roomId`; -1 and -1 without rooms.
  std::int32_t MaxAvailableLevelSequentialID(std::int32_t& roomId) const;
  void UpdateNavigationItem();

  // The record of the room in the save (ArtgameStateData.Rooms at its Index); none without a
  // save or outside the list.
  static std::shared_ptr<ArtgameRoomData> RoomRecord(ArtgameStorage* storage,
                                                     const ArtgameSelectableLevel& room);
  std::shared_ptr<ArtgameRoomData> RoomRecord(const ArtgameSelectableLevel& room) const {
    return RoomRecord(Storage().get(), room);
  }
  // The content's rooms in content order.
  std::vector<Platform::Ref<ArtgameSelectableLevel>> Rooms() const;
  const std::shared_ptr<SimpleExitButtonViewController>& RoomViewController() const noexcept {
    return _roomViewController;
  }
  const Platform::Ref<App::NavigationPanel>& NavigationPanel() const noexcept {
    return _navigationPanel;
  }
  // The slide of the incoming room; inactive when none runs.
  const Platform::Tween& SwitchTween() const noexcept { return _switchTween; }

 protected:
  void OnInitialized() override;

 private:
  void OnSwipeLevel(const Platform::Ref<SelectableLevel>& level);
  void SlideTo(const Platform::Ref<ArtgameSelectableLevel>& room);
  void OnExitClicked();
  void CloseRoomView();
  // The room on screen and its informer; none when the room object is gone.
  bool IsRoomShown() const;

  std::shared_ptr<IArtgameNeighbours> _neighbours;
  std::shared_ptr<ArtgameRoomController> _artgameRoomController;
  std::shared_ptr<SimpleExitButtonViewController> _roomViewController;
  Platform::Ref<App::NavigationPanel> _navigationPanel;
  std::vector<Base::Subscription> _viewSubscriptions;
  std::optional<std::string> _completedImageName;
  Platform::Ref<ArtgameSelectableLevel> _firstTimeEnteringRoom;
  Platform::Tween _switchTween;
  Platform::Ref<Platform::Transform> _switchCamera;
  // The flag of the EnterRoom that opened the gallery view: the strip's first selection builds
  // its room with it.
  bool _isEnteringGame = false;
};

}  // namespace Velmoor::App::Artgame
