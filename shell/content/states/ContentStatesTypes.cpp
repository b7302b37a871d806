/*
 * Describes two content descriptors, the struct one of them embeds, and the two states that run
 * them, all through one builder. Descriptors expose their data as named fields; states expose only
 * their base, interface and default constructor.
 */
#include "shell/content/states/ContentStatesTypes.h"

#include "base/reflection/Builder.h"
#include "shell/content/states/AppURLState.h"
#include "shell/content/states/CrossPromoAppState.h"

namespace Velmoor::App {

void RegisterContentStatesTypes(Base::Reflection::ModuleBuilder& m) {
  m.Struct<ExternalAppInfo>("Velmoor.App.ExternalAppInfo")
      .DefaultConstructor()
      .Field("BundleId", &ExternalAppInfo::BundleId)
      .Field("CustomUrlScheme", &ExternalAppInfo::CustomUrlScheme)
      .Field("AppStoreUrl", &ExternalAppInfo::AppStoreUrl)
      .Field("GooglePlayUrl", &ExternalAppInfo::GooglePlayUrl);
  m.Class<AppURLContent>("Velmoor.App.AppURLContent")
      .Base<AppContentBase>()
      .DefaultConstructor()
      .Field("_externalAppInfo", &AppURLContent::_externalAppInfo);
  m.Class<CrossPromoContent>("Velmoor.App.CrossPromoContent")
      .Base<AppContentBase>()
      .DefaultConstructor()
      .Field("_appId", &CrossPromoContent::_appId);
  // The base named here is AppStateBase: ContentBaseState, the template between the two in C++, is
  // left out of the registry, and so is in the entry for CrossPromoAppState.
  m.Class<AppURLState>("Velmoor.App.AppURLState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .DefaultConstructor();
  m.Class<CrossPromoAppState>("Velmoor.App.CrossPromoAppState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .DefaultConstructor();
}

}  // namespace Velmoor::App
