/*
 * Registers three classes of the English flow with the reflection module builder, each under a
 * full dotted name with its base and default constructor, plus the fields, interfaces and methods
 * that are to be reachable by name.
 */
#include "base/reflection/Builder.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/flow/SectionSelectWindow.h"
#include "english/flow/SwipeController.h"
#include "english/flow/TestHelperService.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/ui/events/EventInterfaces.h"
#include "shell/app/ui/MonoInformerBase.h"
#include "shell/backend/panel/ParentPanelViewController.h"

namespace Velmoor::App::Wordvale::detail {

void RegisterWordvaleFlowTypes(Base::Reflection::ModuleBuilder& m) {
  // The strings are separate from the C++ identifiers, so renaming a member leaves its registered
  // name as it was. The stroke state of the swipe surface stays unregistered; its two public
  // settings are the fields exposed.
  m.Class<SwipeController>("Velmoor.App.Wordvale.SwipeController")
      .Base<Platform::MonoBehaviour>()
      .Interface<Platform::IPointerDownHandler>()
      .Interface<Platform::IPointerUpHandler>()
      .Interface<Platform::IPointerClickHandler>()
      .DefaultConstructor()
      .Field("Target", &SwipeController::Target)
      .Field("Sensitivity", &SwipeController::Sensitivity);
  using Informer = SectionSelectWindowInformer;
  m.Class<Informer>("Velmoor.App.Wordvale.SectionSelectWindowInformer")
      .Base<MonoInformerBase>()
      .DefaultConstructor()
      .Field("PemmoGameButton", &Informer::PemmoGameButton)
      .Field("Avatar", &Informer::Avatar)
      .Field("MarwenEnglishButton", &Informer::MarwenEnglishButton)
      .Field("ParentPanelViewHierarchy", &Informer::ParentPanelViewHierarchy)
      .Method("OnCloseButtonClicked", &Informer::OnCloseButtonClicked);
  // No fields are listed here: the constructor fills the preview table itself.
  m.Class<TestHelperService>("Velmoor.App.Wordvale.TestHelperService")
      .Base<Quarn::Service::ServiceBase>()
      .DefaultConstructor();
}

}  // namespace Velmoor::App::Wordvale::detail
