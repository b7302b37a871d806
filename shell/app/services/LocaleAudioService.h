#pragma once
// Spoken clips from the localized audio bundles of the game that runs: the search list is
// process-wide, set by the last game state that started (a full localized bundle first, then
// the basic one). A clip is looked for quietly in every bundle first, and only then once more
// with a warning per miss. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "framework/engine/sound/ILocaleAudioClipProviderService.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}

namespace Velmoor::App {

class LocaleAudioService final : public Quarn::Service::ServiceBase,
                                 public Quarn::Sound::ILocaleAudioClipProviderService {
 public:
  using Entry = std::shared_ptr<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry>;

  LocaleAudioService() = default;

  // None gives an empty list.
  static void SetContentBundle(const Entry& entry);
  // A missing entry is logged ("Entry with index{0} is null!") and left out.
  static void SetContentBundles(const std::vector<Entry>& entries);
  // None until first set.
  static const std::optional<std::vector<Entry>>& ContentBundles() { return _entries; }
  static void ClearContentBundles() { _entries.reset(); }

  Platform::Ref<Platform::AudioClip> GetAudioClip(
      Quarn::Engine::AssetReference<Platform::AudioClip>& reference) override;
  std::optional<std::string> LogName() const override { return "LocaleAudioService"; }

 private:
  static inline std::optional<std::vector<Entry>> _entries;
};

}  // namespace Velmoor::App
