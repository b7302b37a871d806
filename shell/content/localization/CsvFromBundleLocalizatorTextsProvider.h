#pragma once
// A text provider whose table lives in a content bundle: while the asset manager runs, the
// table is the text asset its bundle reference names (through the asset provider); otherwise, or
// when that asset cannot be had, the copy shipped inside the app (_embeddedText). Without either
// there is no table: Load says false and a language load changes nothing.
//
// Load reads only the table's headers (the languages), whatever it is asked; the texts of a
// language come with LoadLanguage. The task forms do the same work at once on the main thread,
// because bundles are only read there.

#include <optional>
#include <string>

#include "framework/storage/localization/CsvLocalizatorTextsProvider.h"
#include "shell/content/bundles/BundlesTypes.h"

namespace Velmoor::App {

class CsvFromBundleLocalizatorTextsProvider final
    : public Quarn::Engine::Localization::CsvLocalizatorTextsProvider {
 public:
  bool Load(bool onlyHeaders) override;
  Base::Future<void> LoadAsync(bool onlyHeaders) override;
  void LoadLanguage(
      const std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>& info) override;
  Base::Future<void> LoadLanguageAsync(
      const std::shared_ptr<Quarn::Engine::Localization::LanguageInfo>& info) override;

  void SetEmbeddedText(Platform::Ref<Platform::TextAsset> text) { _embeddedText = std::move(text); }

  // The bundle's table while the asset manager runs and has it, else the embedded copy.
  std::optional<std::string> TableText();

 private:
  friend void Brisola::Funvale::AssetBundles::RegisterBundlesTypes(
      Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::TextAsset> _embeddedText;
};

}  // namespace Velmoor::App
