#include "framework/storage/localization/LocalizationsService.h"

#include <filesystem>

#include "base/Errors.h"
#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/StoredSettingUtil.h"
#include "framework/storage/localization/CsvLocalizatorTextsProvider.h"
#include "framework/storage/localization/IFileDownloader.h"
#include "framework/storage/localization/ILocalizationUpdateErrorTracker.h"
#include "framework/storage/localization/ILocalizatorTextsProvider.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizatorConfig.h"
#include "framework/storage/serialization/Loader.h"

namespace RareRar::Code::Localizations {
namespace {

using namespace Quarn::Engine::Localization;
using Quarn::LogUtil;

constexpr float kWaitSeconds = 0.1f;
constexpr double kAppliedMargin = 5.0;

// Local dates (an embedded copy's) are converted; UTC and unspecified ones are taken as UTC. The
// smallest date stays the smallest in every zone.
Base::DateTime Universal(const Base::DateTime& date) {
  if (date.Ticks() == Base::DateTime::MinValue().Ticks()) return Base::DateTime::MinValue();
  if (date.Kind() != Base::DateTimeKind::Local) {
    return Base::DateTime::SpecifyKind(date, Base::DateTimeKind::Utc);
  }
  return date.ToUniversalTime();
}

void RemoveFile(const std::string& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
}

}  // namespace

LocalizationsService::LocalizationsService(std::shared_ptr<ILocalizationUpdateSource> account,
                                           std::shared_ptr<IFileDownloader> downloader,
                                           std::shared_ptr<ILocalizationUpdateErrorTracker> tracker,
                                           std::shared_ptr<Quarn::Storage::IStorageService> storage)
    : account_(std::move(account)),
      downloader_(std::move(downloader)),
      tracker_(std::move(tracker)),
      storage_(std::move(storage)) {
  if (!downloader_) throw Base::ArgumentNullException("downloader");
  if (!tracker_) throw Base::ArgumentNullException("tracker");
}

const std::string& LocalizationsService::LogPrefix() {
  static const std::string prefix = LogUtil::Bold("LocalizationsService");
  return prefix;
}

std::optional<Platform::Color> LocalizationsService::LogColor() const {
  return Platform::Color(0.0f, 1.0f, 1.0f, 1.0f);
}

void LocalizationsService::Initialize() {
  localizationsUpdateDate_ =
      std::make_unique<DateSetting>(std::string(UpdateTimeKey), nullptr, storage_);
  if (!localizationsUpdateDate_->Value()) {
    localizationsUpdateDate_->SetValue(std::make_shared<UpdateDates>());
  }
}

LocalizationsService::DateSetting& LocalizationsService::Dates() {
  if (!localizationsUpdateDate_) {
    throw Base::InvalidOperationException("LocalizationsService is used before Initialize.");
  }
  return *localizationsUpdateDate_;
}

std::optional<LocalizationsService::Details> LocalizationsService::GetLocalizationUpdateDetails(
    std::string_view id, const std::optional<std::vector<Details>>& updateDetails) {
  if (!updateDetails) return std::nullopt;
  for (const Details& details : *updateDetails) {
    if (details.Id == id) return details;
  }
  return std::nullopt;
}

Base::DateTime LocalizationsService::GetLocalUpdateTime(std::string_view id) {
  const std::shared_ptr<UpdateDates>& dates = Dates().Value();
  if (dates) {
    if (const auto it = dates->find(std::string(id)); it != dates->end()) return it->second;
  }
  return Base::DateTime::MinValue();
}

void LocalizationsService::SetLocalUpdateTime(const std::string& id,
                                              const Base::DateTime& dateTime) {
  Quarn::Engine::Settings::StoredSettingUtil::Set(Dates(), id, dateTime);
}

bool LocalizationsService::CheckLocalizationFileFromBuild(Provider& textsProvider) {
  const std::string id = textsProvider.Id();
  const Base::DateTime stored = GetLocalUpdateTime(id);
  const Base::DateTime embedded = textsProvider.UpdateDate();
  LogUtil::Log(*this, Base::Format("Localization try update from resource: {0} - {1} - {2}", id,
                                   embedded, stored));
  if (Universal(embedded) <= Universal(stored)) return false;
  LogUtil::Log(*this, "Localization updated from resource: " + id);
  // Without an embedded table to write, the date stays, so a later build can still apply one.
  if (!textsProvider.RewriteLocalizationFile()) return false;
  SetLocalUpdateTime(id, embedded.AddSeconds(kAppliedMargin));
  return true;
}

bool LocalizationsService::UpdateLocalizationFileFromUrl(
    const Platform::Ref<Provider>& textsProvider, const std::string& url,
    const Base::DateTime& urlDate, Base::Action<bool> onComplete) {
  if (!textsProvider) return false;
  if (!(Universal(GetLocalUpdateTime(textsProvider->Id())) < Universal(urlDate))) return false;
  const std::string temporary = textsProvider->StorageFilePath() + ".tmp";
  std::weak_ptr<LocalizationsService> self = weak_from_this();
  downloader_->DownloadFile(
      url, temporary, false,
      [self, textsProvider, url, urlDate, onComplete](const std::optional<std::string>& error) {
        if (const std::shared_ptr<LocalizationsService> service = self.lock()) {
          service->FinishDownload(textsProvider, url, urlDate, error, onComplete);
        }
      });
  return true;
}

void LocalizationsService::FinishDownload(const Platform::Ref<Provider>& provider,
                                          const std::string& url, const Base::DateTime& urlDate,
                                          const std::optional<std::string>& error,
                                          const Base::Action<bool>& onComplete) {
  if (!provider) return;
  const std::string id = provider->Id();
  const std::string cacheFile = provider->StorageFilePath();
  const std::string temporary = cacheFile + ".tmp";
  bool isError = error.has_value();
  std::error_code missing;
  if (!isError && std::filesystem::exists(temporary, missing)) {
    // The download is outside input: it replaces the cache only when it reads as a table.
    const Platform::Ref<CsvLocalizatorTextsProvider> csv =
        provider.As<CsvLocalizatorTextsProvider>();
    std::optional<std::string> table;
    try {
      table = Quarn::Serialization::Loader::ReadAllText(temporary);
    } catch (const std::exception&) {
      table.reset();
    }
    const bool readable =
        table && !table->empty() &&
        (!csv || CsvLocalizatorTextsProvider::IsTextTable(*table, csv->KeyColumnName()));
    if (readable) {
      try {
        CsvLocalizatorTextsProvider::WriteTable(cacheFile, *table);
      } catch (const Base::Exception& e) {
        LogUtil::LogError(*this, e.Message());
        isError = true;
      }
    } else {
      isError = true;
    }
    RemoveFile(temporary);
    if (!isError) {
      LogUtil::Log(*this, "Localization updated from server: " + id);
      SetLocalUpdateTime(id, urlDate.AddSeconds(kAppliedMargin));
    }
  } else if (isError) {
    RemoveFile(temporary);
  }
  if (isError) {
    LogUtil::LogError(*this, "Can't update localization file " + id + " : " + url);
    tracker_->TrackLocalizationUpdateError(id);
  }
  if (onComplete) onComplete(isError);
}

void LocalizationsService::ReloadLocalizations() {
  Localizator::LoadLanguageHeaders(true);
  Localizator::LoadLanguage(Localizator::CurrentLanguage());
  onLocalizationsReloaded_.Raise();
}

Platform::Routine LocalizationsService::TryToUpdateLocalizations(Base::Action<> onConnectionError,
                                                                 bool waitForDownloading) {
  // The routine outlives this call: it keeps the service until it ends.
  const std::shared_ptr<LocalizationsService> keep = shared_from_this();
  localizationsToUpdate_ = 0;
  localizationsUpdated_ = 0;
  bool updatedFromLocalizationInBuild = false;
  std::weak_ptr<LocalizationsService> self = weak_from_this();
  const Base::Action<bool> completed = [self, onConnectionError](bool isError) {
    const std::shared_ptr<LocalizationsService> service = self.lock();
    if (!service) return;
    ++service->localizationsUpdated_;
    if (!isError) {
      service->ReloadLocalizations();
    } else if (onConnectionError) {
      onConnectionError();
    }
  };
  const std::optional<std::vector<Details>> details =
      account_ ? account_->LocalizationUpdates() : std::nullopt;
  const Platform::Ref<LocalizatorConfig> config = Localizator::Config();
  const std::vector<Platform::Ref<Provider>> providers =
      config ? config->LocalizatorTextsProviders() : std::vector<Platform::Ref<Provider>>{};
  for (const Platform::Ref<Provider>& provider : providers) {
    if (!provider) continue;
    if (CheckLocalizationFileFromBuild(*provider)) updatedFromLocalizationInBuild = true;
    const std::optional<Details> update = GetLocalizationUpdateDetails(provider->Id(), details);
    if (!update || update->Url.empty()) continue;
    if (UpdateLocalizationFileFromUrl(provider, update->Url, update->Date(), completed)) {
      LogUtil::Log(*this, "UpdateLocalization: " + provider->Id());
      ++localizationsToUpdate_;
    }
  }
  if (waitForDownloading) {
    while (localizationsUpdated_ != localizationsToUpdate_) {
      co_await Platform::WaitSeconds{kWaitSeconds};
    }
  }
  if (updatedFromLocalizationInBuild) ReloadLocalizations();
  co_await Platform::WaitSeconds{kWaitSeconds};
}

}  // namespace RareRar::Code::Localizations
