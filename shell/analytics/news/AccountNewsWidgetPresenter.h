#pragma once
// The news tab of the parents' account window ("Prefabs/UI/Account/AccountNewsWidget"): the same
// header and list as the news window (NewsListPresenter), never focused, set up once the tab's
// view exists.

#include <memory>
#include <string>

#include "shell/analytics/news/NewsListPresenter.h"
#include "shell/backend/accountwindow/TabbedWindowContentWidgetBase.h"

namespace Velmoor::Rarerar::News {

class AccountNewsWidgetPresenter final : public Account::TabbedWindowContentWidgetBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/UI/Account/AccountNewsWidget";

  AccountNewsWidgetPresenter(
      Platform::Ref<Platform::GameObject> view, std::string tabName,
      NewsListPresenter::Services services = NewsListPresenter::Registered());
  ~AccountNewsWidgetPresenter() override;

  const std::shared_ptr<NewsListPresenter>& List() const noexcept { return list_; }

 protected:
  void OnViewObjectCreated(const Platform::Ref<Platform::GameObject>& created) override;
  void OnDispose() override;

 private:
  NewsListPresenter::Services services_;
  std::shared_ptr<NewsListPresenter> list_;
};

}  // namespace Velmoor::Rarerar::News
