/*
 * Describes the game's services, its analytic tracker and two components to the reflection module,
 * each under a full dotted name with its base type. The one function only fills the builder it is
 * given and creates none of the described objects.
 */
#include "base/reflection/Builder.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/services/AnimatedButtonComponent.h"
#include "english/services/LexvaleAnalyticTracker.h"
#include "english/services/MainCamera.h"
#include "english/services/PhraseProvider.h"
#include "english/services/Trigger2DProxyComponent.h"
#include "english/services/UiManager.h"
#include "english/services/WQKSoundsService.h"
#include "english/services/WordvaleRemoteService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Wordvale::detail {

void RegisterWordvaleServiceTypes(Base::Reflection::ModuleBuilder& m) {
  using Quarn::Service::ServiceBase;
  m.Class<WQKSoundsService>("Velmoor.App.Wordvale.WQKSoundsService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  m.Class<PhraseProvider>("Velmoor.App.Wordvale.PhraseProvider")
      .Base<ServiceBase>()
      .DefaultConstructor();
  // This entry declares no default constructor, unlike the others, so the registration offers no
  // way to build a MainCamera without arguments.
  m.Class<MainCamera>("Velmoor.App.Wordvale.MainCamera").Base<ServiceBase>();
  m.Class<UiManager>("Velmoor.App.Wordvale.UiManager").Base<ServiceBase>().DefaultConstructor();
  m.Class<WordvaleRemoteService>("Velmoor.App.Wordvale.WordvaleRemoteService")
      .Base<ServiceBase>()
      .DefaultConstructor();
  // The tracker is registered under the analytics base, not ServiceBase, so a search by service
  // base does not find it through this entry.
  m.Class<LexvaleAnalyticTracker>("Velmoor.App.Wordvale.LexvaleAnalyticTracker")
      .Base<Brisola::Analytics::AnalyticTracker>()
      .DefaultConstructor();
  // Each field pairs a lookup string with a member pointer. The compiler checks only the pointer,
  // so after a member is renamed the string still has to match whatever looks the field up.
  m.Class<AnimatedButtonComponent>("Velmoor.App.Wordvale.AnimatedButtonComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_pointerEventProxy", &AnimatedButtonComponent::_pointerEventProxy)
      .Field("_buttonRootTransform", &AnimatedButtonComponent::_buttonRootTransform)
      .Field("_buttonIconSpriteRenderer", &AnimatedButtonComponent::_buttonIconSpriteRenderer);
  m.Class<Trigger2DProxyComponent>("Velmoor.App.Wordvale.Trigger2DProxyComponent")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
}

}  // namespace Velmoor::App::Wordvale::detail
