#include "framework/widgets/WidgetsTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/controls/ControlTypes.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/EventTypes.h"

namespace Quarn {

void RegisterWidgetsTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  using Platform::MonoBehaviour;
  if (registry.FindType("Quarn.Engine.UI.ScrollViewElementSnapper") != nullptr) return;
  RegisterRuntimeTypes(registry);
  Platform::RegisterRenderTypes(registry);
  Platform::RegisterAnimationTypes(registry);
  Platform::RegisterPhysicsTypes(registry);
  Platform::RegisterEventTypes(registry);
  Platform::RegisterControlTypes(registry);
  // An inspector event type is known to the document loader once one has been made.
  (void)Engine::UI::EngineRectEvent();
  ModuleBuilder m = registry.AddModule({.fullName = "Quarn"});

  // ---- scroll views ----
  {
    using namespace Engine::UI;
    m.Class<ScrollViewElementSnapper>("Quarn.Engine.UI.ScrollViewElementSnapper")
        .Base<MonoBehaviour>()
        .Interface<Platform::IBeginDragHandler>()
        .Interface<Platform::IEndDragHandler>()
        .DefaultConstructor()
        .Field("_snapOnAwake", &ScrollViewElementSnapper::_snapOnAwake)
        .Private()
        .Field("_smoothTime", &ScrollViewElementSnapper::_smoothTime)
        .Private()
        .Field("_normalizedSnapTargetPosition",
               &ScrollViewElementSnapper::_normalizedSnapTargetPosition)
        .Private()
        .Field("_inertiaLimitAfterScrollTillSnap",
               &ScrollViewElementSnapper::_inertiaLimitAfterScrollTillSnap)
        .Private()
        .Field("_isVertical", &ScrollViewElementSnapper::_isVertical)
        .Private()
        .Field("_onItemCentered", &ScrollViewElementSnapper::_onItemCentered)
        .Private()
        .Field("_snapCandidateChanged", &ScrollViewElementSnapper::_snapCandidateChanged)
        .Private()
        .Method("StartSnapping", &ScrollViewElementSnapper::StartSnapping)
        .Method("StopSnapping", &ScrollViewElementSnapper::StopSnapping)
        .Method("SelectNext", &ScrollViewElementSnapper::SelectNext)
        .Method("SelectPrevious", &ScrollViewElementSnapper::SelectPrevious);
  }
}

}  // namespace Quarn
