/*
 * Describes the core's types to the reflection module under their full dotted names, with the
 * bases, interfaces and attributes that reflection can report for them. The game state and the
 * wait window informer also get a default constructor, so they can be created through reflection.
 */
#include "base/reflection/Builder.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenGameController.h"
#include "edition/core/MarwenGameState.h"
#include "edition/core/MarwenWaitWindowPresenter.h"
#include "edition/core/SectionMarwenStateContext.h"
#include "edition/detail/MarwenTypeParts.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenCoreTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  m.Class<MarwenGameState>("Velmoor.Marwen.Core.MarwenGameState")
      .Base<Velmoor::App::AppStateBase>()
      .Interface<Velmoor::App::IContentState>()
      .Attr<Velmoor::App::GameStateAttribute>()
      .DefaultConstructor();
  // No default constructor is registered: the provider, like the controller below, needs its
  // collaborators passed in.
  m.Class<MarwenContextProvider>("Velmoor.Marwen.Core.MarwenContextProvider")
      .Base<Quarn::Service::ServiceBase>();
  m.Class<MarwenGameController>("Velmoor.Marwen.Core.MarwenGameController");
  m.Class<SectionMarwenStateContext>("Velmoor.Marwen.Core.SectionMarwenStateContext");
  m.Class<MarwenWaitWindowInformer>("Velmoor.Marwen.Core.MarwenWaitWindowInformer")
      .Base<Velmoor::App::MonoInformerBase>()
      .DefaultConstructor();
}

}  // namespace Velmoor::FV::Marwen::detail
