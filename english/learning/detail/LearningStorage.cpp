/*
 * Looks up the game's storage service and rescues stored entries that cannot be read as the type
 * expected of them.
 */
#include "english/learning/detail/LearningStorage.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale::detail {

std::shared_ptr<Quarn::Storage::IStorageService> WordvaleStorage() {
  return Quarn::Service::ServiceContainer::GetService<Quarn::Storage::IStorageService>(
      LearningLayer);
}

std::string NonTextEntry(Quarn::Storage::IStorageService& storage, const std::string& key) {
  // A failed read throws and lets the next type have its turn; an entry that is neither number nor
  // flag gives an empty text.
  try {
    return std::to_string(storage.GetFloat(key));
  } catch (const std::exception&) {
  }
  try {
    return storage.GetBool(key) ? "true" : "false";
  } catch (const std::exception&) {
  }
  return std::string();
}

void KeepAside(Quarn::Storage::IStorageService& storage, const std::string& key,
               const std::string& text, std::string_view error) {
  Quarn::LogUtil::LogError("Unreadable stored \"" + key + "\" kept as \"" + key +
                           ".corrupt\": " + std::string(error));
  // The copy is written before the key is removed, and one Save stores both.
  storage.Set(key + ".corrupt", text);
  storage.Remove(key);
  storage.Save();
}

}  // namespace Velmoor::App::Wordvale::detail
