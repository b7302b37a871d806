#pragma once
// The news feed's data (a service of the "Data" layer): the stored model, loading from the news
// server, the country and language filter, the order, read state and the picture cache.
//
// Initialize takes the account, follows its NewsSettingsChanged (a new load when a news server
// address is set) and its game language (the filtered list is rebuilt at next use), starts a
// load at once when the address is set, and adds "R:ReadNews" to the debug menu's "Reset" group.
// Without an address, or without a server, nothing loads and the stored model stays as it is.
//
// Merging a page: the first page of a load empties the stored items; the first item date ever
// seen (the first readable one of that page) becomes AutoMarkReadDate, and items dated before it
// count as read. Items whose date does not read count as the oldest. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/storage/StoredSetting.h"
#include "platform/engine/Object.h"
#include "shell/analytics/news/NewsModelData.h"

namespace Platform {
class Image;
}
namespace Quarn::Storage {
class IStorageService;
}
namespace Velmoor::Rarerar::Account {
class AccountBase;
}
namespace Velmoor::Rarerar::Files {
class RemoteFileStorage;
class Sprite2ImageAssigner;
}  // namespace Velmoor::Rarerar::Files
namespace Velmoor::App {
class DebugButtonController;
}

namespace Velmoor::Rarerar::News {

class NewsLoader;
class NewsSettings;

class NewsProvider final : public Quarn::Service::ServiceBase {
 public:
  using ModelSetting = Quarn::Engine::Settings::StoredSetting<std::shared_ptr<NewsModelData>>;
  static constexpr const char* DefaultStorageKey = "FV.News";
  static constexpr const char* ImageCacheFolder = "News";

  // `storage` none: the registered storage service. `account` none: the permanent layer's,
  // taken at Initialize.
  explicit NewsProvider(std::string storageKey,
                        std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr,
                        std::shared_ptr<Account::AccountBase> account = nullptr);
  ~NewsProvider() override;
  // The "Data" layer's provider; none before the loading made it.
  static std::shared_ptr<NewsProvider> Registered();

  void Initialize() override;
  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override;

  ModelSetting& Model() { return *model_; }
  Platform::Ref<NewsSettings> Settings() const { return settings_; }
  Files::RemoteFileStorage& ImageCache() { return *imageCache_; }

  // The shown items: filtered by country and language, pinned first, then newest first.
  const std::vector<NewsData>& FilteredNews();
  int NotReadNewsCount();
  bool IsNotRead(const std::string& newsId);
  // Saves and raises NewsMarkedRead only when the id was not read yet.
  void MarkRead(const std::string& newsId);
  // Debug: every item unread again.
  void Reset();
  // A loader for the picture of `url` into `image`; the caller starts and disposes it. None for
  // an empty address.
  std::shared_ptr<Files::Sprite2ImageAssigner> CreateSprite2ImageAssigner(
      const std::string& url, Platform::Ref<Platform::Image> image);
  // A new load from the account's news server address; nothing without one.
  void StartUpdate();
  // One received page merged into the stored model (the loader's NewsLoaded).
  void MergePage(const std::vector<NewsData>& news, bool firstPage);

  Base::Event<const std::vector<NewsData>&>& NewsAdded() { return newsAdded_; }
  Base::Event<>& NewsMarkedRead() { return newsMarkedRead_; }

 private:
  void OnDispose() override;
  void Save();

  std::unique_ptr<ModelSetting> model_;
  std::unique_ptr<Files::RemoteFileStorage> imageCache_;
  Platform::Ref<NewsSettings> settings_;
  std::shared_ptr<Account::AccountBase> account_;
  std::shared_ptr<NewsLoader> loader_;
  std::optional<std::vector<NewsData>> filteredNews_;
  std::shared_ptr<App::DebugButtonController> debugButton_;
  Base::Event<const std::vector<NewsData>&> newsAdded_;
  Base::Event<> newsMarkedRead_;
};

}  // namespace Velmoor::Rarerar::News
