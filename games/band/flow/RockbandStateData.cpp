/*
 * Looks up and updates the child's solved melodies by level name and position. Readers go through
 * GetLevelData, which leaves the record alone, and writers through GetOrAddLevelData, whose entry
 * belongs to the record.
 */
#include "games/band/flow/RockbandStateData.h"

#include <algorithm>

#include "games/band/flow/RockBandLevel.h"

namespace Velmoor::App::Rockband {

bool LevelData::IsGuessedMelody(std::int32_t melodyIndex) const {
  return std::find(GuessedMelodies.begin(), GuessedMelodies.end(), melodyIndex) !=
         GuessedMelodies.end();
}

void LevelData::SetGuessed(std::int32_t melodyIndex) {
  if (!IsGuessedMelody(melodyIndex)) GuessedMelodies.push_back(melodyIndex);
}

// Null entries in the list are skipped, and the first match wins.
std::shared_ptr<LevelData> RockbandStateData::GetLevelData(const std::string& levelName) const {
  for (const std::shared_ptr<LevelData>& data : LevelDatas)
    if (data && data->LevelName == levelName) return data;
  // This entry is detached: a melody marked on it is lost when the caller lets go of it.
  auto fresh = std::make_shared<LevelData>();
  fresh->LevelName = levelName;
  return fresh;
}

std::shared_ptr<LevelData> RockbandStateData::GetOrAddLevelData(const std::string& levelName) {
  for (const std::shared_ptr<LevelData>& data : LevelDatas)
    if (data && data->LevelName == levelName) return data;
  auto fresh = std::make_shared<LevelData>();
  fresh->LevelName = levelName;
  LevelDatas.push_back(fresh);
  return fresh;
}

// The sequence keeps a plain pointer to this record, so the record must outlive it; the level is
// held by reference. A null level gives an empty sequence.
Base::Sequence<Platform::Ref<Sequence>> RockbandStateData::GetUnsolved(
    const Platform::Ref<RockBandLevel>& level) const {
  // Read when walked: a melody solved since the sequence was made is left out.
  return Base::Sequence<Platform::Ref<Sequence>>(
      [this, level]() -> Base::Generator<Platform::Ref<Sequence>> {
        if (!level) co_return;
        const std::shared_ptr<LevelData> data = GetLevelData(level->Name());
        const auto& sequences = level->Sequences();
        // With three melodies and a stored 1, this yields those at 0 and 2.
        for (std::size_t i = 0; i < sequences.size(); ++i)
          if (!data->IsGuessedMelody(static_cast<std::int32_t>(i))) co_yield sequences[i];
      });
}

}  // namespace Velmoor::App::Rockband
