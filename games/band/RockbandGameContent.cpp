/*
 * Derives the voice bundle's name from its pattern and connects the band game's save to the
 * account.
 */
#include "games/band/RockbandGameContent.h"

#include "base/Text.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Rockband {

// With the pattern "voice_$", "french" gives "voice_french"; a pattern without "$" comes back
// unchanged.
std::string RockbandGameContent::LocalizationBundleName(const std::string& lowerCaseLanguage) const {
  return Base::Text::Replace(_localizationTemplateBundleName, "$", lowerCaseLanguage);
}

void RockbandGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentDataInternal<RockbandStorage>(account, SaveFilePath());
}

// The cast gives null when the account holds no controller or one of another type.
std::shared_ptr<RockbandStorage> RockbandGameContent::GetStorage(FunvaleAccount& account) {
  return std::dynamic_pointer_cast<RockbandStorage>(GetContentData(account));
}

}  // namespace Velmoor::App::Rockband
