/*
 * Declares the choose-food classes to a reflection module. Scene components and the activity
 * description get a default constructor and their fields, the state goes through a helper of its
 * own, and the controllers are listed with a base class alone. Each field pairs a written name
 * with a member pointer, so renaming a C++ member does not rename the reflected field.
 */
#include "base/reflection/Builder.h"
#include "edition/english/choose_food/MarwenChooseFoodActivity.h"
#include "edition/english/detail/EnglishActivityParts.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenChooseFoodTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::ChooseFood;
  // A plain string put in front of each class name below, so moving the C++ namespace leaves the
  // registered names as they are.
  const std::string ns = "Velmoor.Marwen.Core.Activities.ChooseFood.";
  m.Class<MarwenBubbleHierarchy>(ns + "MarwenBubbleHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SpriteRenderer", &MarwenBubbleHierarchy::SpriteRenderer)
      .Field("Label", &MarwenBubbleHierarchy::Label);
  // Lists only the panda's own two fields; HeroAnimator, which the controller also reads, belongs
  // to the base class.
  m.Class<MarwenChooseFoodPandaHierarchy>(ns + "MarwenChooseFoodPandaHierarchy")
      .Base<MarwenHeroHierarchy>()
      .DefaultConstructor()
      .Field("FeedZone", &MarwenChooseFoodPandaHierarchy::FeedZone)
      .Field("Bubble", &MarwenChooseFoodPandaHierarchy::Bubble);
  m.Class<MarwenChooseFoodItemHierarchy>(ns + "MarwenChooseFoodItemHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Root", &MarwenChooseFoodItemHierarchy::Root)
      .Field("DraggableBehaviour", &MarwenChooseFoodItemHierarchy::DraggableBehaviour)
      .Field("Sprite", &MarwenChooseFoodItemHierarchy::Sprite)
      .Field("SortingGroup", &MarwenChooseFoodItemHierarchy::SortingGroup)
      .Field("Target", &MarwenChooseFoodItemHierarchy::Target)
      .Field("BubbleText", &MarwenChooseFoodItemHierarchy::BubbleText)
      .Field("SpeakerButton", &MarwenChooseFoodItemHierarchy::SpeakerButton);
  m.Class<MarwenChooseFoodHierarchy>(ns + "MarwenChooseFoodHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &MarwenChooseFoodHierarchy::TutorialHand)
      .Field("Lumo", &MarwenChooseFoodHierarchy::Lumo)
      .Field("Items", &MarwenChooseFoodHierarchy::Items)
      .Field("Panda", &MarwenChooseFoodHierarchy::Panda);
  m.Class<MarwenChooseFoodActivity>(ns + "MarwenChooseFoodActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("FinishDelay", &MarwenChooseFoodActivity::FinishDelay)
      .Field("EnvironmentPrefab", &MarwenChooseFoodActivity::EnvironmentPrefab)
      .Field("ObjectPrefab", &MarwenChooseFoodActivity::ObjectPrefab)
      .Field("Target", &MarwenChooseFoodActivity::Target);
  // The registered name carries the namespace, unlike the short Name constant in the state class.
  DeclareMarwenActivityState<MarwenChooseFoodActivityState>(m,
                                                            ns + "MarwenChooseFoodActivityState");
  // Has no constructor or fields here: the controller needs an object template and is built by the
  // state's Start.
  m.Class<MarwenChooseFoodController>(ns + "MarwenChooseFoodController")
      .Base<MarwenActivityController<MarwenChooseFoodActivity>>();
  // Declared directly under DisposableBase; the C++ base LetterPickDragItem does not appear in the
  // reflected chain.
  m.Class<MarwenChooseFoodItemController>(ns + "MarwenChooseFoodItemController")
      .Base<Quarn::Disposable::DisposableBase>();
  m.Class<MarwenBubbleController>(ns + "MarwenBubbleController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
