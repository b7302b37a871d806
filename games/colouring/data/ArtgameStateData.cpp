/*
 * Answers questions about the stored rooms and, after loading, logs the pictures whose strokes
 * were cut short.
 */
#include "games/colouring/data/ArtgameStateData.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Artgame {

bool ArtgameStateData::HasStartedLevels() const {
  for (const auto& room : Rooms)
    if (room && room->LevelStartCount != 0) return true;
  return false;
}

std::shared_ptr<Rarerar::Data::LevelDataBase> ArtgameStateData::GetLevelDataBase(
    std::int32_t roomId) const {
  // Id 1 is index 0, and id 0 gives -1 and is refused. Widening first keeps the subtraction from
  // overflowing at the lowest 32-bit id.
  const std::int64_t index = static_cast<std::int64_t>(roomId) - 1;
  if (index < 0 || index >= static_cast<std::int64_t>(Rooms.size())) return nullptr;
  return Rooms[static_cast<std::size_t>(index)];
}

void ArtgameStateData::OnAfterRead() {
  for (const auto& entry : LevelsData) {
    // Entries without data or without a recorded read error are passed over.
    if (!entry.Data || !entry.Data->StreamReadError()) continue;
    Quarn::LogUtil::LogError("The saved drawing of picture \"" + entry.Index +
                             "\" could not be read whole (" + *entry.Data->StreamReadError() +
                             "); it opens with what was read and its stored strokes are kept "
                             "until it is finished again.");
  }
}

}  // namespace Velmoor::App::Artgame
