#pragma once
// The English game's content descriptor (id 20): a bundled game whose language bundle is named
// by a template with "$" where the lower-case language goes ("wordvale-content-loc-$"). The
// child's save is one WordvaleStateData record at the content's save file.

#include <memory>
#include <string>

#include "english/state/WordvaleStateData.h"
#include "shell/app/gamestates/ILocalizedBundlesContent.h"
#include "shell/content/BundledGameContent.h"

namespace Velmoor::App::Wordvale {

class WordvaleGameContent final : public BundledGameContent, public ILocalizedBundlesContent {
 public:
  WordvaleGameContent() = default;

  const std::string& LocalizationTemplateBundleName() const noexcept {
    return _localizationTemplateBundleName;
  }

  void RegisterContentData(FunvaleAccount& account) override;
  bool LoadLevelsWithGame() const override { return false; }
  // The template with every "$" replaced by the language in lower case when the account has
  // the language for this content, otherwise by "english".
  std::string GetContentBundleNameForLanguage(const std::string& language,
                                              FunvaleAccount& account) override;
  // The same for the app's account (the template with "english" without one); one bundle
  // serves the full and the basic voice-over.
  std::string GetContentBundleNameForLanguage(const std::string& language,
                                              bool full) const override;
  bool BundlePremiumAllowBackgroundLoading() const override { return false; }
  // The account's data controller of this content; none before RegisterContentData.
  std::shared_ptr<WordvaleStorage> GetStorage(FunvaleAccount& account);

  // The document's field.
  std::string _localizationTemplateBundleName;

 private:
  std::string BundleNameFor(const std::string& bundleLanguage) const;
};

}  // namespace Velmoor::App::Wordvale
