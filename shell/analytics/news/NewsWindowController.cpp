/*
 * Creates the list presenter on the first Show and forwards news to it.
 */
#include "shell/analytics/news/NewsWindowController.h"

namespace Velmoor::Rarerar::News {

void NewsWindowController::Show(const std::optional<std::string>& focusId,
                                NewsListPresenter::Services services) {
  // A repeated Show changes nothing, so its focus id is dropped too.
  if (list_) return;
  list_ = std::make_shared<NewsListPresenter>(Informer(), std::move(services));
  // The close handler holds the presenter weakly, so the subscription does not prolong its life.
  std::weak_ptr<NewsListPresenter> list = list_;
  Closed().Subscribe([list](App::IWindowController&) {
    if (auto presenter = list.lock()) presenter->Close();
  });
  list_->SetUp(focusId);
}

void NewsWindowController::AddNews(const std::vector<NewsData>& news, int startIndex, int count) {
  // News that comes before Show is dropped.
  if (list_) list_->AddNews(news, startIndex, count);
}

void NewsWindowController::CreateAllNews(const std::vector<NewsData>& news) {
  if (list_) list_->CreateAllNews(news);
}

}  // namespace Velmoor::Rarerar::News
