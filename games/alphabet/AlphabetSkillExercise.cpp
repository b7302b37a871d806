/*
 * Works out the exercise's state from the letters completed in the account's saved records and the
 * size of the content language's alphabet. GetInfo() counts the letters and hands them to the
 * overload, which finds the total.
 */
#include "games/alphabet/AlphabetSkillExercise.h"

#include <memory>

#include "base/Text.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Alphabet {

Skills::SkillExerciseData AlphabetSkillExercise::GetInfo() {
  return GetInfo(CompletedLettersCount());
}

Skills::SkillExerciseData AlphabetSkillExercise::GetInfo(std::int32_t progress) {
  const Platform::Ref<AlphabetGameContent> content = GetContentInternal();
  const std::string language = Base::Text::ToUpperInvariant(
      content ? content->GetContentLanguage().value_or("ENGLISH") : std::string("ENGLISH"));
  std::int32_t total = DefaultLetterCount;
  // The first matching row wins. With content language "English" and a row of "ENGLISH" and 26,
  // the total is 26.
  for (const AlphabetLetterNumber& row : _languageLetterCount) {
    if (row.Language == language) {
      total = row.Count;
      break;
    }
  }
  return GetSkillStateForCompleted(progress, total);
}

std::int32_t AlphabetSkillExercise::CompletedLettersCount() const {
  const Platform::Ref<AlphabetGameContent> content = GetContentInternal();
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  if (!content || !account) return 0;
  // The cast gives null for a controller of another record type, which counts as no completed
  // letters.
  const auto records =
      std::dynamic_pointer_cast<Rarerar::Data::LevelDataController<AlphabetLevelData>>(
          content->GetContentLevelData(*account));
  if (!records) return 0;
  std::int32_t completed = 0;
  for (const auto& row : records->Levels())
    if (row.Data && row.Data->Complited) ++completed;
  return completed;
}

}  // namespace Velmoor::App::Alphabet
