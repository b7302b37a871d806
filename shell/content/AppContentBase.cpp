#include "shell/content/AppContentBase.h"

#include <typeindex>

#include "framework/core/services/IService.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/IDataController.h"
#include "shell/content/bundles/BundleInstanceId.h"

namespace Velmoor::App {

std::shared_ptr<FunvaleAccount> AppContentBase::Account() {
  return Quarn::Service::IService::GetOrNull<FunvaleAccount>();
}

void AppContentBase::RegisterContentData(FunvaleAccount&) {}

std::shared_ptr<Rarerar::Data::IDataController> AppContentBase::GetContentData(
    FunvaleAccount& account) {
  return account.GetContentData(std::type_index(typeid(*this)));
}

std::shared_ptr<Rarerar::Data::IDataController> AppContentBase::GetContentLevelData(
    FunvaleAccount& account) {
  return account.GetContentLevelData(std::type_index(typeid(*this)));
}

bool AppContentBase::HasSavedData() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  if (!account) return false;
  std::shared_ptr<Rarerar::Data::IDataController> controller = GetContentData(*account);
  if (!controller) controller = GetContentLevelData(*account);
  return controller && controller->HasSavedData();
}

void AppContentBase::ClearSavedData(FunvaleAccount& account) {
  if (auto data = GetContentData(account)) data->Clear();
  if (auto levels = GetContentLevelData(account)) levels->Clear();
}

std::vector<std::optional<std::string>> AppContentBase::GetContentLanguages() {
  const std::shared_ptr<FunvaleAccount> account = Account();
  return account ? account->GetContentLanguages(_id) : std::vector<std::optional<std::string>>{};
}

std::optional<std::string> AppContentBase::GetContentLanguage() {
  const std::vector<std::optional<std::string>> languages = GetContentLanguages();
  return languages.empty() ? std::nullopt : languages.front();
}

BundleChecker AppContentBase::GetBundleCheckerForLocalized(
    bool isEnglishIncludedByDefault, std::optional<ContentLanguageList> languages,
    BundleNeedCheck isNeeded) {
  using Brisola::Funvale::AssetBundles::BundleInstanceId;
  if (isNeeded) {
    return [isNeeded = std::move(isNeeded), isEnglishIncludedByDefault,
            languages = std::move(languages)](const BundleInstanceId& id) {
      return isNeeded(id, isEnglishIncludedByDefault, languages ? &*languages : nullptr);
    };
  }
  return [this, isEnglishIncludedByDefault,
          languages = std::move(languages)](const BundleInstanceId& id) {
    return id.IsNeededForCurrentLocale(this, isEnglishIncludedByDefault,
                                       languages ? &*languages : nullptr);
  };
}

}  // namespace Velmoor::App
