/*
 * Hosts a news list inside a tab of the account window. The list is created only when the tab's
 * view arrives, and until then, or if the view lacks its parts, list_ stays null.
 */
#include "shell/analytics/news/AccountNewsWidgetPresenter.h"

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Rarerar::News {

AccountNewsWidgetPresenter::AccountNewsWidgetPresenter(Platform::Ref<Platform::GameObject> view,
                                                       std::string tabName,
                                                       NewsListPresenter::Services services)
    : TabbedWindowContentWidgetBase(std::move(view), std::move(tabName)),
      services_(std::move(services)) {}

// Covers destruction without a prior OnDispose; after OnDispose the pointer is already null.
AccountNewsWidgetPresenter::~AccountNewsWidgetPresenter() {
  if (list_) list_->Close();
}

void AccountNewsWidgetPresenter::OnViewObjectCreated(
    const Platform::Ref<Platform::GameObject>& created) {
  Platform::Ref<AccountNewsWidgetHierarchy> hierarchy =
      created ? created->GetComponent<AccountNewsWidgetHierarchy>() : nullptr;
  if (!hierarchy || !hierarchy->Informer) {
    Quarn::LogUtil::LogError("[News] The news tab's view has no AccountNewsWidgetHierarchy");
    return;
  }
  list_ = std::make_shared<NewsListPresenter>(hierarchy->Informer, services_);
  // No item is given, so the list opens without focusing one.
  list_->SetUp(std::nullopt);
}

// The list is closed and released before the base class disposes of its own part.
void AccountNewsWidgetPresenter::OnDispose() {
  if (list_) list_->Close();
  list_.reset();
  TabbedWindowContentWidgetBase::OnDispose();
}

}  // namespace Velmoor::Rarerar::News
