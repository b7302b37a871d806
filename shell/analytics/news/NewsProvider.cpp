/*
 * Keeps the stored news model, merges received pages into it and derives the list to show. The
 * loader's pages arrive in MergePage; one with items changes the model, drops the cached filtered
 * list, raises NewsAdded and saves, and FilteredNews rebuilds the cache at the next call. Read
 * state is a separate id list in the same model, so it outlives the items when a new load replaces
 * them. StartUpdate does nothing until an account is there, given to the constructor or taken in
 * Initialize.
 */
#include "shell/analytics/news/NewsProvider.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Application.h"
#include "shell/analytics/news/NewsLoader.h"
#include "shell/analytics/news/NewsSettings.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/content/files/RemoteFileStorage.h"
#include "shell/content/files/Sprite2ImageAssigner.h"
#include "shell/content/files/Texture2DFileHandler.h"

namespace Velmoor::Rarerar::News {

using Quarn::LogUtil;
using Quarn::Service::IService;

namespace {

// Split on "," alone: the parts are compared as they are, blanks included.
bool ListContains(const std::string& list, const std::string& value) {
  // Compares whole parts: in "US,DE" the value "DE" fails against the part at 0, then matches the
  // one at 3, while "US" does not match "USA". A trailing comma leaves start equal to the list's
  // size, which compare accepts as an empty part.
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    if (list.compare(start, comma == std::string::npos ? std::string::npos : comma - start,
                     value) == 0)
      return true;
    if (comma == std::string::npos) return false;
    start = comma + 1;
  }
}

}  // namespace

NewsProvider::NewsProvider(std::string storageKey,
                           std::shared_ptr<Quarn::Storage::IStorageService> storage,
                           std::shared_ptr<Account::AccountBase> account)
    : model_(std::make_unique<ModelSetting>(
          std::move(storageKey), [] { return std::make_shared<NewsModelData>(); },
          std::move(storage))),
      imageCache_(std::make_unique<Files::RemoteFileStorage>(
          Platform::Application::PersistentDataPath() / ImageCacheFolder)),
      settings_(NewsSettings::Instance()),
      account_(std::move(account)) {
  model_->SetIsAsyncSaving(true);
}

std::shared_ptr<NewsProvider> NewsProvider::Registered() {
  return Quarn::Service::ServiceContainer::DataServices()->TryGetService<NewsProvider>();
}

// Defined here because the header just forward-declares RemoteFileStorage, and the unique_ptr
// needs the complete type to delete it.
NewsProvider::~NewsProvider() = default;

std::optional<std::string> NewsProvider::LogName() const {
  return LogUtil::CreateLogPrefix("NewsProvider");
}

std::optional<Platform::Color> NewsProvider::LogColor() const {
  return Platform::Color(0.0f, 0.6f, 0.6f, 1.0f);
}

void NewsProvider::Initialize() {
  if (!account_) account_ = IService::GetOrNull<Account::AccountBase>();
  if (!account_) {
    LogUtil::LogError(*this, "There is no account: the news feed stays as stored");
    return;
  }
  AddDisposable(account_->NewsSettingsChanged().Subscribe([this] { StartUpdate(); }));
  AddDisposable(account_->GameLanguage().OnChanged().Subscribe(
      [this](auto&, const auto&) { filteredNews_.reset(); }));
  StartUpdate();
  if (auto debugMenu = IService::GetOrNull<App::DebugMenuController>()) {
    std::weak_ptr<App::DebugMenuController> weakMenu = debugMenu;
    AddDisposable(debugMenu->MainGroupCreated().Subscribe([this](const std::string& group) {
      if (group != App::DebugMenuController::DebugResetGroup) return;
      if (auto menu = IService::GetOrNull<App::DebugMenuController>())
        debugButton_ =
            menu->AddButton(group, "R:ReadNews", [this](App::DebugButtonController&) { Reset(); });
    }));
    // The button's action captures this, so the button has to go when the provider does. The menu
    // is held weakly because it may be gone first.
    AddDisposable([this, weakMenu] {
      if (auto menu = weakMenu.lock(); menu && debugButton_) menu->RemoveButton(debugButton_);
      debugButton_.reset();
    });
  }
}

void NewsProvider::StartUpdate() {
  if (!account_) return;
  const std::string url = account_->NewsServerUrl();
  if (url.empty()) return;
  // Stopped first, so that a late answer to the old request cannot be merged among the new load's
  // items.
  if (loader_) loader_->Dispose();
  loader_ = std::make_shared<NewsLoader>(url, settings_ ? settings_->AppdId() : std::string());
  AddDisposable(loader_->NewsLoaded().Subscribe(
      [this](const std::vector<NewsData>& news, bool firstPage) { MergePage(news, firstPage); }));
  AddDisposable(std::static_pointer_cast<Base::IDisposable>(loader_));
  loader_->Start({}, std::nullopt);
}

void NewsProvider::MergePage(const std::vector<NewsData>& news, bool firstPage) {
  LogUtil::Log(*this, Base::Format("[News] News loaded {0}", static_cast<int>(news.size())));
  NewsModelData& model = *model_->Value();
  if (firstPage) {
    model.News.clear();
    if (news.empty()) {
      Save();
      return;
    }
    // Set once and then kept in the model, so later loads compare with the same value. If no date
    // on this page can be read it stays 0, and the first page of the next load tries again.
    if (model.AutoMarkReadDate == 0) {
      for (const NewsData& item : news) {
        // The first readable date; an unreadable one never becomes the threshold.
        if (const std::int64_t date = item.DateMilliseconds(); date != NewsData::kOldest) {
          model.AutoMarkReadDate = date;
          break;
        }
      }
    }
  } else if (news.empty()) {
    return;
  }
  model.News.insert(model.News.end(), news.begin(), news.end());
  if (model.AutoMarkReadDate != 0) {
    for (const NewsData& item : news) {
      // With a threshold of 2000, an item dated 1500 is marked read and one dated 2000 stays
      // unread.
      if (item.DateMilliseconds() >= model.AutoMarkReadDate) continue;
      if (!model.ReadNewsIds) model.ReadNewsIds.emplace();
      // A new load brings the same old items again; without this search their ids would be added
      // once more on every load.
      if (std::find(model.ReadNewsIds->begin(), model.ReadNewsIds->end(), item.Id) ==
          model.ReadNewsIds->end())
        model.ReadNewsIds->push_back(item.Id);
    }
  }
  // Dropped before the event, so that a handler calling FilteredNews already gets the new page.
  filteredNews_.reset();
  newsAdded_.Raise(news);
  Save();
}

// The returned reference points into the cache. A merged page or a language change destroys that
// list, so callers must not keep the reference across either.
const std::vector<NewsData>& NewsProvider::FilteredNews() {
  if (filteredNews_) return *filteredNews_;
  filteredNews_.emplace();
  std::string language;
  std::string country;
  if (account_) {
    language = account_->GameLanguage().Value().value_or(std::string());
    country = account_->Country();
  }
  // Each date is read once: the sort compares the read values.
  std::vector<std::pair<std::int64_t, const NewsData*>> shown;
  for (const NewsData& item : model_->Value()->News) {
    // One match is enough: an item with country "US" and language "de" is shown to a US account
    // whatever its language. An item naming neither goes to everyone.
    if ((item.Country.empty() && item.Language.empty()) ||
        (!item.Country.empty() && ListContains(item.Country, country)) ||
        (!item.Language.empty() && ListContains(item.Language, language))) {
      shown.emplace_back(item.DateMilliseconds(), &item);
      continue;
    }
    LogUtil::Log(*this,
                 "NewsIgnored: " + item.DateString + " " + item.Country + " " + item.Language);
  }
  // Pinned items lead even when older: pinned 100, plain 300 and plain 200 come out in that order.
  // The stable sort leaves items with the same pin state and date in page order.
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
    if (a.second->Pinned != b.second->Pinned) return a.second->Pinned;
    return a.first > b.first;
  });
  filteredNews_->reserve(shown.size());
  for (const auto& [date, item] : shown) filteredNews_->push_back(*item);
  return *filteredNews_;
}

int NewsProvider::NotReadNewsCount() {
  int count = 0;
  for (const NewsData& item : FilteredNews())
    if (IsNotRead(item.Id)) ++count;
  return count;
}

bool NewsProvider::IsNotRead(const std::string& newsId) {
  const auto& read = model_->Value()->ReadNewsIds;
  // No list at all means that nothing was read yet, so every id is unread.
  return !read || std::find(read->begin(), read->end(), newsId) == read->end();
}

void NewsProvider::MarkRead(const std::string& newsId) {
  auto& read = model_->Value()->ReadNewsIds;
  if (!read) read.emplace();
  if (std::find(read->begin(), read->end(), newsId) != read->end()) return;
  read->push_back(newsId);
  Save();
  newsMarkedRead_.Raise();
}

// AutoMarkReadDate is kept, so the next merged page marks its items older than that date as read
// again.
void NewsProvider::Reset() {
  model_->Value()->ReadNewsIds.reset();
  Save();
  newsMarkedRead_.Raise();
}

std::shared_ptr<Files::Sprite2ImageAssigner> NewsProvider::CreateSprite2ImageAssigner(
    const std::string& url, Platform::Ref<Platform::Image> image) {
  if (url.empty()) return nullptr;
  return std::make_shared<Files::Sprite2ImageAssigner>(
      imageCache_->GetFile<Files::SpriteFileHandler>(url), std::move(image));
}

void NewsProvider::Save() { model_->Save(); }

void NewsProvider::OnDispose() { loader_.reset(); }

}  // namespace Velmoor::Rarerar::News
