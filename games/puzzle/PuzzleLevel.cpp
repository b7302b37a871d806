/*
 * Picks a level's language entry by scanning the whole list for the exact name first, so an
 * English entry placed earlier cannot win.
 */
#include "games/puzzle/PuzzleLevel.h"

namespace Velmoor::App::Puzzle {

const PuzzleLevelLocalizedSettings* PuzzleLevel::GetLocalizedSettings(
    const std::string& language) const {
  for (const PuzzleLevelLocalizedSettings& settings : LocalizedSettings)
    if (settings.Language == language) return &settings;
  for (const PuzzleLevelLocalizedSettings& settings : LocalizedSettings)
    if (settings.Language == "English") return &settings;
  return nullptr;
}

}  // namespace Velmoor::App::Puzzle
