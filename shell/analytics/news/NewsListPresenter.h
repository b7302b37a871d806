#pragma once
// The list state the news window and the account's news tab share: the header, the items made
// lazily from the provider's filtered list (10 at set-up, then 10 more at most once a second as
// the list's end comes into view, adding allowed from 1 s after set-up), the opened item kept in
// view, and the focus on one item by id. Adult-only actions (the store page of the update button,
// an item's action link) run only after the parental gate (reference "News").

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/tween/Tween.h"
#include "shell/analytics/news/NewsData.h"
#include "shell/analytics/news/NewsWindowInformer.h"

namespace Velmoor::App {
class IParentalGate;
}

namespace Velmoor::Rarerar::News {

class ActionsService;
class INewsSettingsProvider;
class NewsItemController;
class NewsProvider;

class NewsListPresenter final : public std::enable_shared_from_this<NewsListPresenter> {
 public:
  static constexpr int kBatchSize = 10;
  static constexpr float kAddInterval = 1.0f;

  struct Services {
    std::shared_ptr<NewsProvider> provider;
    std::shared_ptr<INewsSettingsProvider> settings;
    std::shared_ptr<ActionsService> actions;
    std::shared_ptr<App::IParentalGate> gate;
    Base::Event<>* updated = nullptr;  // the per-frame event (EngineEventProxy::Updated)
  };
  // The registered services; none for those that are missing.
  static Services Registered();

  NewsListPresenter(Platform::Ref<NewsWindowInformer> informer, Services services);
  ~NewsListPresenter();

  // Header, the first items and the focus; `focusId` none opens plainly.
  void SetUp(const std::optional<std::string>& focusId);
  void AddNews(const std::vector<NewsData>& news, int startIndex, int count);
  void CreateAllNews(const std::vector<NewsData>& news);
  // Logs "[News] NewsWindow Closed", stops the per-frame work and disposes the items.
  void Close();

  const std::vector<std::shared_ptr<NewsItemController>>& Items() const noexcept { return items_; }
  bool AddingAllowed() const noexcept { return allowAdd_; }

 private:
  void CreateNews(const NewsData& item);
  void OnUpdated();
  void FocusOnNews(const std::string& id);
  float BottomOffset(const Platform::Ref<Platform::RectTransform>& rect) const;
  void ForgetLastOpened() { lastOpened_.reset(); }

  Platform::Ref<NewsWindowInformer> informer_;
  Services services_;
  std::vector<std::shared_ptr<NewsItemController>> items_;
  std::weak_ptr<NewsItemController> lastOpened_;
  bool allowAdd_ = false;
  std::optional<Platform::Tween> addTimer_;
  bool firstUnpinnedCreated_ = false;
  std::optional<std::string> focusId_;
  Base::Subscription updatedSubscription_;
  bool closed_ = false;
};

}  // namespace Velmoor::Rarerar::News
