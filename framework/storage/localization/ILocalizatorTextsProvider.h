#pragma once
// A source of the localiser's texts: one text table with its languages. Load registers the
// table's languages with the localiser (Localizator::GetLanguage, SetLanguages,
// LanguageInfo::AddProvider); the language loaders put one language's texts in
// (LanguageInfo::AddStrings). The task forms may run their parsing on worker threads, where they
// reach the localiser only through those guarded calls.

#include <memory>
#include <string>

#include "base/DateTime.h"
#include "base/Future.h"

namespace Quarn::Engine::Localization {

class LanguageInfo;

class ILocalizatorTextsProvider {
 public:
  virtual ~ILocalizatorTextsProvider() = default;

  virtual std::string Id() const = 0;
  // The provider's cache file.
  virtual std::string StorageFilePath() const = 0;
  // The date of the copy embedded in the app.
  virtual Base::DateTime UpdateDate() = 0;
  // True when a table was found.
  virtual bool Load(bool onlyHeaders) = 0;
  virtual Base::Future<void> LoadAsync(bool onlyHeaders) = 0;
  virtual void LoadLanguage(const std::shared_ptr<LanguageInfo>& info) = 0;
  virtual Base::Future<void> LoadLanguageAsync(const std::shared_ptr<LanguageInfo>& info) = 0;
  // The embedded copy replaces the cache file; false when there is none or it could not be
  // written, and the cache file then stays as it was.
  virtual bool RewriteLocalizationFile() = 0;
};

}  // namespace Quarn::Engine::Localization
