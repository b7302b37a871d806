/*
 * Registers the sandbox activity's types with the reflection module, so that data and scene
 * components can be bound to them by name. Description and hierarchy types get a default
 * constructor and their fields; the state goes through its own helper; the controllers are
 * registered with a base class alone. The strings are the contract with the authored data, and the
 * C++ member names are free to differ. The platform headers supply the full types behind the Ref
 * fields.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/find_bucket_in_sandbox/MarwenFindBucketInSandbox.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenFindBucketInSandboxTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::FindBucketInSandbox;
  // Puts the namespace in front, so named("MarwenFindBucketInSandboxState") gives
  // "Velmoor.Marwen.Core.Activities.FindBucketInSandbox.MarwenFindBucketInSandboxState". This text
  // uses the Core namespace, not the FV::Marwen::detail one that encloses the function.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.FindBucketInSandbox.") + name;
  };
  module.Class<MarwenFindBucketInSandboxActivity>(named("MarwenFindBucketInSandboxActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenFindBucketInSandboxActivity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &MarwenFindBucketInSandboxActivity::ObjectPrefabs)
      .Field("Numbers", &MarwenFindBucketInSandboxActivity::Numbers)
      .Field("Target", &MarwenFindBucketInSandboxActivity::Target);
  // The string "Color" is bound to the member NumberColor. Changing the string to match the member
  // would cut the link to data authored under "Color".
  module
      .Class<MarwenFindBucketInSandboxItemHierarchy>(
          named("MarwenFindBucketInSandboxItemHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Collider", &MarwenFindBucketInSandboxItemHierarchy::Collider)
      .Field("ClickableBehaviour", &MarwenFindBucketInSandboxItemHierarchy::ClickableBehaviour)
      .Field("Item", &MarwenFindBucketInSandboxItemHierarchy::Item)
      .Field("Sands", &MarwenFindBucketInSandboxItemHierarchy::Sands)
      .Field("HintHand", &MarwenFindBucketInSandboxItemHierarchy::HintHand)
      .Field("SpriteRenderers", &MarwenFindBucketInSandboxItemHierarchy::SpriteRenderers)
      .Field("Color", &MarwenFindBucketInSandboxItemHierarchy::NumberColor)
      .Field("LinkedAnimal", &MarwenFindBucketInSandboxItemHierarchy::LinkedAnimal);
  // Two names differ on purpose from their members: "Animator" fills ScoopAnimator and
  // "SimpleDraggableBehaviour" fills Draggable.
  module
      .Class<MarwenFindBucketInSandboxScoopHierarchy>(
          named("MarwenFindBucketInSandboxScoopHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &MarwenFindBucketInSandboxScoopHierarchy::ScoopAnimator)
      .Field("Ps", &MarwenFindBucketInSandboxScoopHierarchy::Ps)
      .Field("SimpleDraggableBehaviour", &MarwenFindBucketInSandboxScoopHierarchy::Draggable)
      .Field("HintHandPosition", &MarwenFindBucketInSandboxScoopHierarchy::HintHandPosition)
      .Field("TakeAudioSource", &MarwenFindBucketInSandboxScoopHierarchy::TakeAudioSource);
  // Buckets and Dummies are registered as separate lists although they hold the same component
  // type; the list an item sits in is what tells the two kinds apart.
  module.Class<MarwenFindBucketInSandboxHierarchy>(named("MarwenFindBucketInSandboxHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &MarwenFindBucketInSandboxHierarchy::TutorialHand)
      .Field("PlacesInSandbox", &MarwenFindBucketInSandboxHierarchy::PlacesInSandbox)
      .Field("Scoop", &MarwenFindBucketInSandboxHierarchy::Scoop)
      .Field("Buckets", &MarwenFindBucketInSandboxHierarchy::Buckets)
      .Field("Dummies", &MarwenFindBucketInSandboxHierarchy::Dummies)
      .Field("NumberPrefab", &MarwenFindBucketInSandboxHierarchy::NumberPrefab)
      .Field("AnimalPositions", &MarwenFindBucketInSandboxHierarchy::AnimalPositions)
      .Field("AudioSource", &MarwenFindBucketInSandboxHierarchy::AudioSource)
      .Field("BucketPlacedAudioClip", &MarwenFindBucketInSandboxHierarchy::BucketPlacedAudioClip);
  DeclareMarwenActivityState<MarwenFindBucketInSandboxState>(
      module, named("MarwenFindBucketInSandboxState"));
  // No default constructor is registered here or for the two controllers below: all three need
  // constructor arguments, so they are built by code and not from data.
  module.Class<MarwenFindBucketInSandboxController>(named("MarwenFindBucketInSandboxController"))
      .Base<MarwenActivityController<MarwenFindBucketInSandboxActivity>>();
  // Names DisposableBase alone as the base; the click interface that the class also implements is
  // not part of this registration.
  module
      .Class<MarwenFindBucketInSandboxItemController>(
          named("MarwenFindBucketInSandboxItemController"))
      .Base<Quarn::Disposable::DisposableBase>();
  module
      .Class<MarwenFindBucketInSandboxScoopController>(
          named("MarwenFindBucketInSandboxScoopController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
