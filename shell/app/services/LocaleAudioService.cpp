/*
 * Keeps the process-wide list of audio bundles and loads clips from it. The setters replace the
 * whole list, and GetAudioClip searches the current one.
 */
#include "shell/app/services/LocaleAudioService.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/audio/AudioClip.h"
#include "shell/content/bundles/AssetBundleStorageDataEntry.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::App {

using Quarn::LogUtil;

void LocaleAudioService::SetContentBundle(const Entry& entry) {
  // Creates an empty list even for a null entry, which GetAudioClip treats as set, unlike a list
  // never set or cleared.
  _entries.emplace();
  if (entry) _entries->push_back(entry);
}

void LocaleAudioService::SetContentBundles(const std::vector<Entry>& entries) {
  std::vector<Entry> present;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i]) {
      // The index is the position in the caller's list, not in the filtered one: with {A, null, B}
      // it logs 1 and keeps A and B.
      LogUtil::LogError("[LocaleAudioService] " + Base::Format("Entry with index{0} is null!", i));
      continue;
    }
    present.push_back(entries[i]);
  }
  _entries = std::move(present);
}

Platform::Ref<Platform::AudioClip> LocaleAudioService::GetAudioClip(
    Quarn::Engine::AssetReference<Platform::AudioClip>& reference) {
  if (!_entries) {
    LogUtil::LogError(*this, "entries can not be null!");
    return {};
  }
  using Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil;
  return AssetBundleStorageDataEntryUtil::LoadFromBundles<Platform::AudioClip>(reference,
                                                                               &*_entries);
}

}  // namespace Velmoor::App
