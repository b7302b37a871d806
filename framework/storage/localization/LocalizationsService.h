#pragma once
// Keeps each text table's cache file current and reloads the localiser afterwards. At start the
// loading pipeline runs TryToUpdateLocalizations: a table whose embedded copy is newer than the
// one last applied on the device is copied over its cache file, and a table for which the
// account's server settings announce a newer file is downloaded to it. The stored setting
// "LocalizationsUpdateTime" keeps, per table id, the date last applied plus 5 seconds.
//
// Dates are compared in UTC (an embedded copy's date is local time, an announced one UTC). A
// download goes to the cache file's name with ".tmp" appended and replaces the cache file only
// when it reads as a text table; one that does not counts as a failed download. A failed
// download is logged and reported to analytics, and keeps the stored date, so the next run
// tries again. Main thread; the downloader calls back on the main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/services/IService.h"
#include "framework/storage/StoredSetting.h"
#include "framework/storage/localization/LocalizationUpdateDetails.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Quarn::Storage {
class IStorageService;
}
namespace Quarn::Engine::Localization {
class IFileDownloader;
class ILocalizationUpdateErrorTracker;
class ILocalizatorTextsProvider;
}  // namespace Quarn::Engine::Localization

namespace RareRar::Code::Localizations {

class LocalizationsService final : public virtual Quarn::Service::IService,
                                   public std::enable_shared_from_this<LocalizationsService> {
 public:
  using UpdateDates = std::map<std::string, Base::DateTime>;
  using Provider = Quarn::Engine::Localization::ILocalizatorTextsProvider;
  using Details = Quarn::Engine::Localization::LocalizationUpdateDetails;

  static constexpr std::string_view UpdateTimeKey = "LocalizationsUpdateTime";

  // The account may be none (only the embedded copies are compared then); the downloader and the
  // tracker are required. `storage` none: the registered storage service, taken at Initialize.
  LocalizationsService(
      std::shared_ptr<Quarn::Engine::Localization::ILocalizationUpdateSource> account,
      std::shared_ptr<Quarn::Engine::Localization::IFileDownloader> downloader,
      std::shared_ptr<Quarn::Engine::Localization::ILocalizationUpdateErrorTracker> tracker,
      std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr);

  // "<b>LocalizationsService</b>".
  static const std::string& LogPrefix();
  std::optional<std::string> LogName() const override { return LogPrefix(); }
  std::optional<Platform::Color> LogColor() const override;
  const std::string& Layer() const override { return layer_; }
  void SetLayer(std::string layer) override { layer_ = std::move(layer); }
  // Creates the stored setting, with an empty map when it holds none.
  void Initialize() override;
  void Dispose() override {}

  // After every reload of the localiser by this service.
  Base::Event<>& OnLocalizationsReloaded() noexcept { return onLocalizationsReloaded_; }

  static std::optional<Details> GetLocalizationUpdateDetails(
      std::string_view id, const std::optional<std::vector<Details>>& updateDetails);
  // The smallest date when none is stored.
  Base::DateTime GetLocalUpdateTime(std::string_view id);
  // Stores and saves at once.
  void SetLocalUpdateTime(const std::string& id, const Base::DateTime& dateTime);

  // True when the embedded copy replaced the cache file.
  bool CheckLocalizationFileFromBuild(Provider& textsProvider);
  // True when a download was started; onComplete(isError) follows when it ends.
  bool UpdateLocalizationFileFromUrl(const Platform::Ref<Provider>& textsProvider,
                                     const std::string& url, const Base::DateTime& urlDate,
                                     Base::Action<bool> onComplete);
  // Headers reloaded, the current language (chosen anew) loaded, OnLocalizationsReloaded.
  void ReloadLocalizations();
  // Every wait is 0.1 s of game time.
  Platform::Routine TryToUpdateLocalizations(Base::Action<> onConnectionError,
                                             bool waitForDownloading);

  std::int32_t LocalizationsToUpdate() const noexcept { return localizationsToUpdate_; }
  std::int32_t LocalizationsUpdated() const noexcept { return localizationsUpdated_; }

 private:
  using DateSetting = Quarn::Engine::Settings::StoredSetting<std::shared_ptr<UpdateDates>>;

  DateSetting& Dates();
  void FinishDownload(const Platform::Ref<Provider>& provider, const std::string& url,
                      const Base::DateTime& urlDate, const std::optional<std::string>& error,
                      const Base::Action<bool>& onComplete);

  std::shared_ptr<Quarn::Engine::Localization::ILocalizationUpdateSource> account_;
  std::shared_ptr<Quarn::Engine::Localization::IFileDownloader> downloader_;
  std::shared_ptr<Quarn::Engine::Localization::ILocalizationUpdateErrorTracker> tracker_;
  std::shared_ptr<Quarn::Storage::IStorageService> storage_;
  Base::Event<> onLocalizationsReloaded_;
  std::string layer_;
  std::int32_t localizationsToUpdate_ = 0;
  std::int32_t localizationsUpdated_ = 0;
  std::unique_ptr<DateSetting> localizationsUpdateDate_;
};

}  // namespace RareRar::Code::Localizations
