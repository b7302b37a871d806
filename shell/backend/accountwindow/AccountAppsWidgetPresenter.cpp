/*
 * Fills a tab with one cloned row per promoted app and sends each row's click back to the
 * presenter. OnViewObjectCreated turns the account's A/B option into a variant and an app list,
 * then clones the hidden template and hands each copy to a row controller. Each controller fills
 * its own view and fetches its cover in two asynchronous stages, file and then texture. Callbacks
 * hold weak references, so late results and clicks find nothing once their target is gone. Rows
 * live in rows_ until OnDispose releases them.
 */
#include "shell/backend/accountwindow/AccountAppsWidgetPresenter.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Transform.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/crosspromo/CrossPromoActionManager.h"
#include "shell/analytics/crosspromo/CrossPromoAnalytics.h"
#include "shell/analytics/crosspromo/CrossPromoAppsService.h"
#include "shell/analytics/crosspromo/ExternalAppsOperations.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/content/download/DownloadUtils.h"

namespace Velmoor::Rarerar::Account {

namespace {

void SetKey(const Platform::Ref<Quarn::Engine::Localization::LocalizedRichText>& text,
            const std::string& key) {
  // An empty key leaves the text that came with the template.
  if (text && !key.empty()) text->SetKey(key);
}

}  // namespace

// The controller must already be owned by a shared_ptr, because weak_from_this gives an empty
// pointer otherwise and the cover callbacks would do nothing. The view must not be null, as it is
// used untested; its individual parts may be missing.
void AccountAppWidgetItemController::Init(CrossPromoApp app,
                                          Platform::Ref<AccountAppWidgetItemHierarchy> view,
                                          std::function<void(const CrossPromoApp&)> onClicked) {
  app_ = std::move(app);
  view_ = std::move(view);
  SetKey(view_->TitleText, app_.Name);
  SetKey(view_->DescriptionText, app_.Description);
  SetKey(view_->ButtonText, app_.Button);
  // The listener keeps its own copy of the app record, so a click does not depend on this
  // controller being alive.
  if (view_->Button)
    view_->Button->OnClick().AddListener([app = app_, onClicked] {
      if (onClicked) onClicked(app);
    });
  // The row starts in its waiting state, and only SetIcon ends it. An app without a cover, a
  // failed download or an unusable texture therefore leaves the progress mark on.
  if (view_->AppIcon) view_->AppIcon->GameObject()->SetActive(false);
  if (view_->Progress) view_->Progress->SetActive(true);
  if (app_.CoverImage.empty()) return;
  std::weak_ptr<AccountAppWidgetItemController> weak = weak_from_this();
  Download::DownloadUtils::DownloadFile(
      app_.CoverImage, CoverFolder,
      [weak](const std::string& path) {
        // The path is stored in the record because the completion callback below reads it from
        // there to load the texture.
        if (auto self = weak.lock()) self->app_.CoverPath = path;
      },
      [weak](const std::optional<std::string>& error) {
        auto self = weak.lock();
        if (!self || !self->view_) return;
        if (error) {
          Quarn::LogUtil::LogError("[AccountWindow] a cover was not downloaded: " + *error);
          return;
        }
        // The row is looked up again when the texture arrives, since it may have been released
        // while the coroutine was loading.
        self->view_->StartCoroutine(Download::DownloadUtils::LoadTexture(
            self->app_.CoverPath, [weak](Platform::Ref<Platform::Texture2D> texture) {
              if (auto held = weak.lock()) held->SetIcon(texture);
            }));
      });
}

void AccountAppWidgetItemController::SetIcon(const Platform::Ref<Platform::Texture2D>& texture) {
  // Two rows are cut off, so a height of 2 or less would leave nothing to show. A texture 256 high
  // gives a sprite 254 high that starts at row 1; one 3 high still gives a single row.
  if (!texture || !view_ || !view_->AppIcon || texture->Height() <= 2) return;
  view_->AppIcon->SetSprite(
      Platform::Sprite::Create(texture,
                               Platform::Rect(0, 1, static_cast<float>(texture->Width()),
                                              static_cast<float>(texture->Height() - 2)),
                               Platform::Vector2(0.5f, 0.5f)));
  view_->AppIcon->GameObject()->SetActive(true);
  if (view_->Progress) view_->Progress->SetActive(false);
}

void AccountAppWidgetItemController::Dispose() {
  if (!view_ || !view_->AppIcon) return;
  // The controller keeps no reference to the texture, so it is reached through the icon's current
  // sprite.
  if (const auto sprite = view_->AppIcon->Sprite())
    if (const auto texture = sprite->Texture()) Platform::Object::Destroy(texture);
}

std::string AccountAppsWidgetPresenter::VariantOf(const std::string& option) {
  // "b_2_x" gives "b" and "control" gives "default". An option that starts with "_" gives an empty
  // variant, not "default".
  const auto cut = option.find('_');
  return cut == std::string::npos ? "default" : option.substr(0, cut);
}

void AccountAppsWidgetPresenter::OnViewObjectCreated(
    const Platform::Ref<Platform::GameObject>& created) {
  const auto hierarchy = created->GetComponent<AccountAppsWidgetHierarchy>();
  if (!hierarchy || !hierarchy->ItemTemplate) {
    Quarn::LogUtil::LogError("[AccountWindow] the apps widget has no row template");
    return;
  }
  const auto& row = hierarchy->ItemTemplate;
  // The template is hidden before the checks below, so a skipped tab does not show it as an empty
  // row.
  row->GameObject()->SetActive(false);
  const auto account = Quarn::Service::IService::GetOrNull<AccountBase>();
  const auto option = account ? account->GetAbTestSelectedOptionBySetName(AbTestSet) : std::nullopt;
  if (!option || option->empty()) {
    Quarn::LogUtil::Log("CrossPromoParentSectionAppsTabTests. Show skipped due AB-test no defined");
    return;
  }
  variant_ = VariantOf(*option);
  const auto* service = CrossPromo::CrossPromoAppsService::Instance();
  // A missing service counts as an empty list: no rows are made and no view is reported.
  const auto apps = service ? service->GetPromoAppsByAbTest(*option) : std::vector<CrossPromoApp>{};
  if (apps.empty()) {
    Quarn::LogUtil::Log(
        "CrossPromoParentSectionAppsTabTests. Show skipped due no application in AB-test");
    return;
  }
  // The base class supplies the weak pointer, hence the cast back in the click callback. A strong
  // pointer there would form a cycle, since the presenter owns the rows and their listeners hold
  // the callback.
  std::weak_ptr<TabbedWindowWidgetPresenterBase> weak = weak_from_this();
  std::string ids;
  for (const CrossPromoApp& app : apps) {
    const auto copy =
        Platform::Object::Instantiate(row->GameObject(), row->Transform()->Parent(), false);
    // The copy is cloned from the hidden template and would stay hidden too.
    copy->SetActive(true);
    auto controller = std::make_shared<AccountAppWidgetItemController>();
    controller->Init(
        app, copy->GetComponent<AccountAppWidgetItemHierarchy>(),
        [weak](const CrossPromoApp& clicked) {
          if (auto self = std::static_pointer_cast<AccountAppsWidgetPresenter>(weak.lock()))
            self->OnAppClicked(clicked);
        });
    rows_.push_back(std::move(controller));
    // Ids are joined without a leading comma: "a", then "a,b".
    ids += (ids.empty() ? "" : ",") + app.AppId;
  }
  Brisola::Analytics::StandardAnalyticTracker::TrackCrossPromoView(Place, ids, "default");
}

// The click is reported before anything opens. Only an Ok answer counts as installed; any other
// result goes to the store page or window. Without the service the check runs on an empty config.
void AccountAppsWidgetPresenter::OnAppClicked(const CrossPromoApp& app) {
  const auto analytics = CrossPromo::CrossPromoAnalytics();
  if (analytics) analytics->TrackCrossPromoAppButtonClicked(Place, app.AppId, variant_);
  const auto* service = CrossPromo::CrossPromoAppsService::Instance();
  const CrossPromo::ExternalAppConfig config =
      service ? service->GetConfigForApp(app.AppId) : CrossPromo::ExternalAppConfig{};
  if (CrossPromo::ExternalAppsOperations::IsExternalAppInstalled(config) ==
      CrossPromo::ExternalAppOperationResult::Ok)
    CrossPromo::ExternalAppsOperations::RunExternalApp(config);
  else
    CrossPromo::CrossPromoActionManager::OpenUrlOrWindow(app, "Settings");
  if (analytics) analytics->TrackCrossPromoAppOpened(Place, app.AppId, variant_);
}

void AccountAppsWidgetPresenter::OnDispose() {
  // Textures are released while the controllers still exist; clearing the list afterwards drops
  // the presenter's hold on them, and the base class finishes last.
  for (const auto& row : rows_) row->Dispose();
  rows_.clear();
  TabbedWindowContentWidgetBase::OnDispose();
}

}  // namespace Velmoor::Rarerar::Account
