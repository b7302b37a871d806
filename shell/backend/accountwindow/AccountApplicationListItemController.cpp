/*
 * Fills one row of the account window's application list and carries out its button's action. Show
 * sets the pictures and texts, lets ChooseAction decide between store, launch, update and nothing,
 * and keeps the result in action_. A later click follows action_ without deciding again, so it
 * does what the row last showed. Dispose destroys the row's view, while the destructor only
 * detaches the button's listeners.
 */
#include "shell/backend/accountwindow/AccountApplicationListItemController.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "shell/analytics/crosspromo/ExternalAppsOperations.h"
#include "shell/analytics/news/INewsSettingsProvider.h"
#include "shell/app/Config.h"
#include "shell/backend/account/ApplicationConfig.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/accountwindow/AccountWindowLinks.h"

namespace Velmoor::Rarerar::Account {

namespace {

using CrossPromo::ExternalAppConfig;
using CrossPromo::ExternalAppOperationResult;
using CrossPromo::ExternalAppsOperations;

// A null name means that the action has no picture, and Show then hides the image.
const char* ActionImageName(ActionType action) {
  switch (action) {
    case ActionType::OpenStore:
      return "openstore";
    case ActionType::Launch:
      return "launch";
    case ActionType::Update:
      return "update";
    default:
      return nullptr;
  }
}

}  // namespace

AccountApplicationListItemController::AccountApplicationListItemController(
    Platform::Ref<AccountApplicationListItemHierarchy> view, AccountViewApplicationData data,
    std::shared_ptr<News::INewsSettingsProvider> news)
    : view_(std::move(view)), data_(std::move(data)), news_(std::move(news)) {
  // Without a provider from the caller, one is made from the account service. If that is missing
  // too, news_ stays empty and the app's own row offers no update.
  if (!news_)
    if (auto account = Quarn::Service::IService::GetOrNull<App::FunvaleAccount>())
      news_ = std::make_shared<News::AccountNewsSettingsProvider>(account);
  if (!view_ || !view_->Button) return;
  // The row owns its button: the listener is taken off again when the row goes.
  view_->Button->OnClick().AddListener([this] { HandleButtonClicked(); });
}

// The listener captures this, so it must not outlive the controller. After Dispose view_ is null
// and nothing is left to do.
AccountApplicationListItemController::~AccountApplicationListItemController() {
  if (view_ && view_->Button) view_->Button->OnClick().RemoveAllListeners();
}

bool AccountApplicationListItemController::IsThisApplication() const {
  if (data_.IsThisApplication) return true;
  const auto config = App::Config::Instance();
  const auto application = config ? config->ApplicationConfig() : nullptr;
  // An empty configured id must not match, or each row with an empty Id would pass for this app.
  return application && !application->ApplicationNewId().empty() &&
         data_.Id == application->ApplicationNewId();
}

// The app's own row is settled first, so it offers an update or nothing and never a launch, even
// in debug mode.
ActionType AccountApplicationListItemController::ChooseAction() const {
  if (IsThisApplication())
    return news_ && news_->IsUpdateAvailable() ? ActionType::Update : ActionType::None;
  // Debug mode draws one of the two actions at random, without checking what is installed.
  if (AccountWindowDebugFlags::AccountDebugMode)
    return Platform::Random::Range(0, 2) == 0 ? ActionType::OpenStore : ActionType::Launch;
  return ExternalAppsOperations::IsExternalAppInstalled(ExternalAppConfig{
             data_.BundleId, data_.CustomUrlSchema}) == ExternalAppOperationResult::Ok
             ? ActionType::Launch
             : ActionType::OpenStore;
}

// Reads view_ unchecked, so callers must make sure that there is a view, as Show does.
Platform::Ref<Platform::Sprite> AccountApplicationListItemController::Embedded(
    const std::string& name) const {
  for (const News::NamedImage& image : view_->EmbeddedImages)
    if (image.Name == name) return image.Image;
  Quarn::LogUtil::LogError("[AccountWindow] the application row has no picture '" + name + "'");
  return nullptr;
}

void AccountApplicationListItemController::Show() {
  if (!view_) return;
  std::string icon = data_.Icon;
  // The pictures are looked up by bare name, so the prefix has to go first; a name without it is
  // used unchanged.
  if (icon.starts_with(EmbeddedPrefix)) icon.erase(0, std::string_view(EmbeddedPrefix).size());
  if (view_->Icon) view_->Icon->SetSprite(Embedded(icon));
  if (view_->Title) view_->Title->SetKey(data_.Title);
  if (view_->Message) view_->Message->SetKey(data_.Message);
  action_ = ChooseAction();
  if (view_->ActionImage) {
    const char* name = ActionImageName(action_);
    if (name) view_->ActionImage->SetSprite(Embedded(name));
    // Set on each Show, so an image hidden for lack of an action comes back when a later Show
    // finds one.
    view_->ActionImage->GameObject()->SetActive(name != nullptr);
  }
  view_->GameObject()->SetActive(true);
}

void AccountApplicationListItemController::HandleButtonClicked() {
  switch (action_) {
    case ActionType::OpenStore:
    // An update is also made through the store page, so both actions open the same address.
    case ActionType::Update:
      AccountWindowLinks::Open(data_.StoreUrl);
      break;
    case ActionType::Launch:
      Quarn::LogUtil::Log("Try launch application");
      ExternalAppsOperations::RunExternalApp(
          ExternalAppConfig{data_.BundleId, data_.CustomUrlSchema});
      break;
    default:
      break;
  }
}

void AccountApplicationListItemController::Dispose() {
  if (!view_) return;
  if (view_->Button) view_->Button->OnClick().RemoveAllListeners();
  Platform::Object::Destroy(view_->GameObject());
  // Clearing the view turns later calls of Show and Dispose into no-ops.
  view_ = nullptr;
}

}  // namespace Velmoor::Rarerar::Account
