#pragma once
// The start and object mini-games a level or an object can get. The numbers are stored in the
// saved level records; Unknown means not chosen yet.

#include <cstdint>

namespace Velmoor::App::Alphabet {

enum class AlphabetLevelStartMinigame : std::int32_t { Unknown = 0, Crane = 1, DrawLetter = 2 };

enum class AlphabetLevelObjectMinigame : std::int32_t {
  Unknown = 0,
  GuessFirstLetter = 1,
  GuessSyllable = 2,
};

}  // namespace Velmoor::App::Alphabet
