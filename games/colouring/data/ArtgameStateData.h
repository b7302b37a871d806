#pragma once
// The colouring game's whole saved state for one child, the record of its save file: one entry
// per picture (LevelsData, keyed by the picture's name) and the gallery's own members. The field
// names are the stored names.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/colouring/data/ArtgameLevelData.h"
#include "shell/app/widgets/data/LevelDataBase.h"
#include "shell/backend/data/LeveledDataController.h"

namespace Velmoor::App::Artgame {

// One room's progress: Complited, LevelStartCount and LevelSeen.
class ArtgameRoomData final : public Rarerar::Data::LevelDataBase {
 public:
  ArtgameRoomData() = default;
};

class ArtgameStateData final
    : public Rarerar::Data::LevelListDataContainer<ArtgameLevelData, std::string> {
 public:
  ArtgameStateData() = default;

  // No room entered yet.
  bool IsFirstTime() const noexcept { return !LastRoomName.has_value(); }
  // Some room record has been started.
  bool HasStartedLevels() const;
  // The record of the room with that id (ids start at 1); none outside Rooms.
  std::shared_ptr<Rarerar::Data::LevelDataBase> GetLevelDataBase(std::int32_t roomId) const;

  // The JSON reader's hook: reports each picture whose stored strokes could not be read whole.
  void OnAfterRead();

  // The game's greeting has been played once.
  bool IsGreeted = false;
  // The gallery camera where the child last left a room.
  Vector2Serializer CameraPos;
  // The room entered last; none in a new state.
  std::optional<std::string> LastRoomName;
  // Carried through unchanged.
  std::int32_t MapPosition = 0;
  // One record per room, in the rooms' Index order.
  std::vector<std::shared_ptr<ArtgameRoomData>> Rooms;
};

using ArtgameStorage =
    Rarerar::Data::LeveledDataController<ArtgameStateData, ArtgameLevelData, std::string>;

}  // namespace Velmoor::App::Artgame
