/*
 * Finds the cross-promotion descriptor of an app among the configured contents, and sets its
 * wagon's button by asking the cross-promotion service whether that app is installed.
 */
#include "shell/content/CrossPromoContent.h"

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/SkeletonAnimation.h"
#include "shell/analytics/crosspromo/CrossPromoAppsService.h"

namespace Velmoor::App {

Platform::Ref<CrossPromoContent> CrossPromoContent::GetContent(const std::string& appId) {
  Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
  if (!config) return {};
  // Contents of other kinds give an empty reference in the cast and are passed over.
  for (const Platform::Ref<AppContentBase>& content : config->AppContents())
    if (auto promo = content.As<CrossPromoContent>(); promo && promo->AppId() == appId)
      return promo;
  return {};
}

bool CrossPromoContent::IsAppInstalled() const {
  const auto* service = Rarerar::CrossPromo::CrossPromoAppsService::Instance();
  return service != nullptr && service->IsAppInstalledByUrlScheme(_appId);
}

// The installed state is asked for on each call and not stored, so the button changes only when
// this is called again. A wagon without a skeleton is left as it is.
void CrossPromoContent::UpdateWagon(const Platform::Ref<Platform::GameObject>& wagonObject) const {
  if (!wagonObject) return;
  auto animation = wagonObject->GetComponentInChildren<Platform::SkeletonAnimation>();
  if (!animation || animation->Skeleton() == nullptr) return;
  try {
    animation->Skeleton()->SetAttachment("ButtonIco",
                                         IsAppInstalled() ? "ButtonPlay" : "ButtonLogo");
  } catch (const Base::ArgumentException& error) {
    // A wagon authored without the slot or the attachments keeps its look.
    Quarn::LogUtil::LogError(*this, error.what());
  }
}

}  // namespace Velmoor::App
