/*
 * Registers the level records with the account, filters the levels by difficulty suffix and can
 * mark every level completed. CompleteAllLevels casts the records back to the controller type that
 * RegisterContentData names, so both must name the same type, or the cast yields null and nothing
 * is marked.
 */
#include "games/numbers/NumbersGameContent.h"

#include <cctype>
#include <memory>
#include <string_view>

#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Numbers {

namespace {

constexpr std::string_view kLevelEnding = "_level";

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The default set's levels have no digit just before "_level" ("a_level", not "a2_level").
bool HasNoDigitBeforeEnding(std::string_view name) {
  // A name of six characters or fewer has nothing before the ending, and returning here keeps the
  // unsigned index below from wrapping. "a2_level" has eight characters, so index 8 - 6 - 1 = 1
  // picks the '2'.
  if (name.size() <= kLevelEnding.size()) return true;
  const unsigned char last =
      static_cast<unsigned char>(name[name.size() - kLevelEnding.size() - 1]);
  return std::isdigit(last) == 0;
}

}  // namespace

void NumbersGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentLevelDataInternal<Rarerar::Data::LevelDataController<NumbersLevelData>>(
      account, SaveFilePath());
}

std::vector<Platform::Ref<NumbersLevelBase>> NumbersGameContent::GetLevelsWithSuffix(
    const std::string& suffix) const {
  std::vector<Platform::Ref<NumbersLevelBase>> kept;
  for (const Platform::Ref<NumbersLevelBase>& level : Levels()) {
    if (!level) continue;
    const std::string name = level->Name();
    // With the suffix "2_level", "a2_level" is kept and "a_level" dropped; the empty suffix turns
    // that round.
    if (suffix.empty() ? HasNoDigitBeforeEnding(name) : EndsWith(name, suffix))
      kept.push_back(level);
  }
  return kept;
}

void NumbersGameContent::CompleteAllLevels() {
  const Platform::Ref<NumbersGameContent> content = GetAppContent<NumbersGameContent>();
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!content || !account) return;
  const auto records =
      std::dynamic_pointer_cast<Rarerar::Data::LevelDataController<NumbersLevelData>>(
          content->GetContentLevelData(*account));
  if (!records) return;
  for (const Platform::Ref<NumbersLevelBase>& level : content->Levels())
    if (level) records->Get(level->ID())->Complited = true;
}

}  // namespace Velmoor::App::Numbers
