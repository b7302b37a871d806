#include "shell/content/states/ContentStatesTypes.h"

#include "base/reflection/Builder.h"
#include "shell/content/states/AppURLState.h"
#include "shell/content/states/CrossPromoAppState.h"

namespace Velmoor::App {

void RegisterContentStatesTypes(Base::Reflection::ModuleBuilder& m) {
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
