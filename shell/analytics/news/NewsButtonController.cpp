/*
 * Ties the bell button to the news provider and to the news window. The constructor hooks the tap
 * and the provider's two events, and both events lead to DrawCounter, which reads the unread count
 * afresh instead of tracking changes. A tap goes to ShowWindowOnNews, which asks the UI controller
 * for the form and builds the window controller in its callback. Dispose undoes the hooks and
 * closes the window; the destructor calls it too.
 */
#include "shell/analytics/news/NewsButtonController.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "shell/analytics/news/INewsAnalytics.h"
#include "shell/analytics/news/NewsProvider.h"
#include "shell/analytics/news/NewsWindowController.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::Rarerar::News {

using Quarn::Service::IService;

std::shared_ptr<NewsButtonController> NewsButtonController::CreateAndInitNewsController(
    const Platform::Ref<Platform::GameObject>& object, WindowOpened onNewsWindowOpened) {
  if (!object) return nullptr;
  Platform::Ref<NewsButtonHierarchy> hierarchy =
      object->GetComponentInChildren<NewsButtonHierarchy>(true);
  if (!hierarchy) return nullptr;
  auto controller = std::make_shared<NewsButtonController>(hierarchy);
  controller->OnNewsWindowOpened = std::move(onNewsWindowOpened);
  controller->Show();
  return controller;
}

// A provider or UI controller may still be null after the fallback lookup, which is why later uses
// test them.
NewsButtonController::NewsButtonController(Platform::Ref<NewsButtonHierarchy> hierarchy,
                                           std::shared_ptr<NewsProvider> provider,
                                           std::shared_ptr<App::IUIController> ui)
    : hierarchy_(std::move(hierarchy)),
      provider_(provider ? std::move(provider) : NewsProvider::Registered()),
      ui_(ui ? std::move(ui) : IService::GetOrNull<App::IUIController>()) {
  Subscribe();
  DrawCounter();
}

NewsButtonController::~NewsButtonController() { Dispose(); }

void NewsButtonController::Subscribe() {
  // Made in the constructor: no weak self exists yet, and Dispose removes what is added here.
  if (hierarchy_ && hierarchy_->Button)
    hierarchy_->Button->OnClick().AddListener([this] { ShowWindowOnNews(std::nullopt); });
  if (provider_) {
    subscriptions_.push_back(
        provider_->NewsAdded().Subscribe([this](const std::vector<NewsData>&) { DrawCounter(); }));
    subscriptions_.push_back(provider_->NewsMarkedRead().Subscribe([this] { DrawCounter(); }));
  }
}

void NewsButtonController::Show() {
  if (!hierarchy_) return;
  hierarchy_->GameObject()->SetActive(true);
  DrawCounter();
}

void NewsButtonController::Hide() {
  if (hierarchy_) hierarchy_->GameObject()->SetActive(false);
}

// With 3 unread items the badge is on, the bell moves and the label reads "3"; with 0, or without
// a provider, the badge and bell are off and the label is emptied.
void NewsButtonController::DrawCounter() {
  if (!hierarchy_) return;
  const int unread = provider_ ? provider_->NotReadNewsCount() : 0;
  if (hierarchy_->Badge) hierarchy_->Badge->SetActive(unread > 0);
  if (hierarchy_->Animator) hierarchy_->Animator->SetBool(BellAnimatedParameter, unread > 0);
  if (hierarchy_->BadgeLabel)
    hierarchy_->BadgeLabel->SetText(unread < 1 ? std::string() : std::to_string(unread));
}

void NewsButtonController::ShowWindowOnNews(const std::optional<std::string>& newsId) {
  if (ui_) {
    App::FormShowParams params;
    params.FormShowMode = App::FormShowMode::Foreground;
    ui_->BeginCreateForm<NewsWindowInformer>(
        [this, newsId](Platform::Ref<NewsWindowInformer> informer) {
          auto window = App::ControllerFactory::Create<NewsWindowController>(informer);
          window->Initialize();
          window_ = window;
          // Subscribed before Show, so a close that happens while the window is being shown is
          // still reported and clears window_.
          window->Closed().Subscribe([this](App::IWindowController&) {
            window_.reset();
            if (OnNewsWindowOpened) OnNewsWindowOpened(false);
          });
          window->Show(newsId);
        },
        params, std::string(NewsWindowController::FormPath));
  }
  clicked_.Raise();
  if (OnNewsWindowOpened) OnNewsWindowOpened(true);
  // Looked up at each opening, so a tracker registered after this button was made is still used.
  if (auto analytics = IService::GetOrNull<INewsAnalytics>()) analytics->TrackNewsWindowOpened();
}

// Running it twice does no harm: the list is emptied and window_ is reset the first time.
// RemoveAllListeners clears the button's click event as a whole, not just the listener added here.
void NewsButtonController::Dispose() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  if (hierarchy_ && hierarchy_->Button) hierarchy_->Button->OnClick().RemoveAllListeners();
  if (window_ && !window_->IsClosed()) window_->CommandClose();
  window_.reset();
}

}  // namespace Velmoor::Rarerar::News
