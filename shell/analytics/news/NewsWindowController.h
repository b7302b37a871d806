#pragma once
// The news window ("Prefabs/UI/NewsView"): the header and the lazily grown list of
// NewsListPresenter, shown plainly or focused on one item; closing it disposes the items.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/analytics/news/NewsListPresenter.h"
#include "shell/analytics/news/NewsWindowInformer.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/WindowController.h"

namespace Velmoor::Rarerar::News {

class NewsWindowController final
    : public App::WindowController<NewsWindowInformer, NewsWindowController> {
 public:
  static constexpr const char* FormPath = "Prefabs/UI/NewsView";

  // `focusId` none or empty: opened plainly.
  void Show(const std::optional<std::string>& focusId,
            NewsListPresenter::Services services = NewsListPresenter::Registered());
  void AddNews(const std::vector<NewsData>& news, int startIndex, int count);
  void CreateAllNews(const std::vector<NewsData>& news);
  const std::shared_ptr<NewsListPresenter>& List() const noexcept { return list_; }

 protected:
  friend struct App::ControllerFactory;
  explicit NewsWindowController(Platform::Ref<NewsWindowInformer> informer)
      : WindowController(std::move(informer)) {}

 private:
  std::shared_ptr<NewsListPresenter> list_;
};

}  // namespace Velmoor::Rarerar::News
