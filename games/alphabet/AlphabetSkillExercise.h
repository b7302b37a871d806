#pragma once
// The alphabet game's skill exercise: its progress is the number of completed letters in the
// game's records (all languages); its total is the letter count of the content language's
// alphabet, from the authored rows (20 when no row is for that language).

#include <cstdint>
#include <string>
#include <vector>

#include "games/alphabet/AlphabetGameContent.h"
#include "shell/skills/SkillExercise.h"

namespace Velmoor::App::Alphabet {

struct AlphabetLetterNumber {
  // Upper case, as "ENGLISH".
  std::string Language;
  std::int32_t Count = 0;
};

class AlphabetSkillExercise final : public Skills::LevelPhasesSkillExercise<AlphabetGameContent> {
 public:
  static constexpr std::int32_t DefaultLetterCount = 20;

  AlphabetSkillExercise() = default;

  Skills::SkillExerciseData GetInfo() override;
  Skills::SkillExerciseData GetInfo(std::int32_t progress) override;

  // The document's fields.
  std::vector<AlphabetLetterNumber> _languageLetterCount;

 private:
  std::int32_t CompletedLettersCount() const;
};

}  // namespace Velmoor::App::Alphabet
