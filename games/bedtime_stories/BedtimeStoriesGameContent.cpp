/*
 * Finds a story's narration by language and clip name, and reaches the child's save record.
 * GetStorage looks up the controller that RegisterContentData has to register first. A lookup that
 * finds nothing gives null or an empty reference, so callers test the result.
 */
#include "games/bedtime_stories/BedtimeStoriesGameContent.h"

#include "base/Text.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::BedtimeStories {

LocalizedConfig* AssetBundleReference::GetCurrentLocalization(const std::string& language) {
  // Both names are lowered, so "ENGLISH" finds "English". The pointer returned leads into
  // Localizations and lasts only while that vector is unchanged.
  const std::string wanted = Base::Text::ToLowerInvariant(language);
  for (LocalizedConfig& localization : Localizations)
    if (Base::Text::ToLowerInvariant(localization.Name) == wanted) return &localization;
  return nullptr;
}

Platform::Ref<Platform::AudioClip> LocalizedSoundsDB::FindSound(const std::string& id) const {
  if (id.empty()) return {};
  // Empty slots are skipped, letter case counts here, and the first of equal names wins.
  for (const Platform::Ref<Platform::AudioClip>& clip : Sounds)
    if (clip && clip->Name() == id) return clip;
  return {};
}

std::shared_ptr<BedtimeStoriesGameContent::Storage> BedtimeStoriesGameContent::GetStorage() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  return account ? std::dynamic_pointer_cast<Storage>(GetContentData(*account)) : nullptr;
}

void BedtimeStoriesGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentDataInternal<Storage>(account, SaveFilePath());
}

bool BedtimeStoriesGameContent::HasSavedData() {
  const std::shared_ptr<Storage> storage = GetStorage();
  return storage && storage->HasSavedData();
}

void BedtimeStoriesGameContent::ClearSavedData(FunvaleAccount& account) {
  // Works on the account passed in, while HasSavedData asks the content's own Account().
  if (auto storage = GetContentData(account)) storage->Clear();
}

std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>>
BedtimeStoriesGameContent::GetServerSerializableData(FunvaleAccount& account) {
  // One element, none when the controller is absent, as the other contents give it.
  return {
      std::dynamic_pointer_cast<Rarerar::Data::IServerSerializableData>(GetContentData(account))};
}

}  // namespace Velmoor::App::BedtimeStories
