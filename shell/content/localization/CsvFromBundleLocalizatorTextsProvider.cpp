/*
 * Both the header load and the language load fetch the table text afresh through TableText and
 * hand it to the CSV base class, naming this provider as the source. The asynchronous forms run
 * the blocking ones and return a future that is already completed.
 */
#include "shell/content/localization/CsvFromBundleLocalizatorTextsProvider.h"

#include "framework/engine/assets/AssetProvider.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App {

using Quarn::Engine::Localization::LanguageInfo;

std::optional<std::string> CsvFromBundleLocalizatorTextsProvider::TableText() {
  if (Brisola::Funvale::AssetBundles::AssetsManager::Instance()) {
    // A copy: the table is read once per load and not kept with the provider.
    Quarn::Engine::AssetReference<Platform::TextAsset> reference = TextAssetReference();
    // A null reference and an asset the provider cannot hand out both fall through to the embedded
    // copy; neither ends the search.
    if (!reference.IsNull()) {
      if (Platform::Ref<Platform::TextAsset> text = Quarn::Engine::AssetProvider::Get(reference))
        return text->Text();
    }
  }
  if (_embeddedText) return _embeddedText->Text();
  return std::nullopt;
}

bool CsvFromBundleLocalizatorTextsProvider::Load(bool /*onlyHeaders*/) {
  std::optional<std::string> text = TableText();
  if (!text) return false;
  LoadFromCsv(KeyColumnName(), std::move(*text), true, ProviderRef(this));
  return true;
}

Base::Future<void> CsvFromBundleLocalizatorTextsProvider::LoadAsync(bool onlyHeaders) {
  // The bool from Load is dropped, so the future completes alike with and without a table; a
  // caller that must know has to use Load.
  Load(onlyHeaders);
  return Base::Future<void>::Completed();
}

void CsvFromBundleLocalizatorTextsProvider::LoadLanguage(
    const std::shared_ptr<LanguageInfo>& info) {
  if (std::optional<std::string> text = TableText())
    LoadLanguageColumnFromCsv(info, std::move(*text), ProviderRef(this));
}

Base::Future<void> CsvFromBundleLocalizatorTextsProvider::LoadLanguageAsync(
    const std::shared_ptr<LanguageInfo>& info) {
  LoadLanguage(info);
  return Base::Future<void>::Completed();
}

}  // namespace Velmoor::App
