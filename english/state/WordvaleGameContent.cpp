/*
 * Names the language bundle of the English game and gives typed access to its save data. Both
 * public name lookups only decide between the asked language and "english"; BundleNameFor turns
 * the result into a name.
 */
#include "english/state/WordvaleGameContent.h"

#include "base/Text.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::App::Wordvale {

void WordvaleGameContent::RegisterContentData(FunvaleAccount& account) {
  RegisterContentDataInternal<WordvaleStorage>(account, SaveFilePath());
}

std::string WordvaleGameContent::GetContentBundleNameForLanguage(const std::string& language,
                                                                 FunvaleAccount& account) {
  return BundleNameFor(account.HasAvailableLanguage(ID(), language) ? language : "english");
}

std::string WordvaleGameContent::GetContentBundleNameForLanguage(const std::string& language,
                                                                 bool /*full*/) const {
  const std::shared_ptr<FunvaleAccount> account = Account();
  return BundleNameFor(account && account->HasAvailableLanguage(ID(), language) ? language
                                                                                : "english");
}

std::string WordvaleGameContent::BundleNameFor(const std::string& bundleLanguage) const {
  // With the template "wordvale-content-loc-$", the language "French" gives
  // "wordvale-content-loc-french"; a template without "$" comes back unchanged.
  return Base::Text::Replace(_localizationTemplateBundleName, "$",
                             Base::Text::ToLowerInvariant(bundleLanguage));
}

std::shared_ptr<WordvaleStorage> WordvaleGameContent::GetStorage(FunvaleAccount& account) {
  // The cast yields null when the account's data for this content is of another type.
  return std::dynamic_pointer_cast<WordvaleStorage>(GetContentData(account));
}

}  // namespace Velmoor::App::Wordvale
