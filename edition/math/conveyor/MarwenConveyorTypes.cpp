/*
 * Registers the conveyor activity's types with a reflection module, giving each one a full dotted
 * name, its base where it has one and, for the types that carry data, their fields. The
 * description, hierarchy and item set types get a default constructor and fields, the controllers
 * get just a base, and the state type goes through a shared helper. One function does all of it
 * and works only on the module passed in.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/conveyor/MarwenConveyor.h"
#include "edition/math/detail/MathActivityParts.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SurfaceEffector2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::FV::Marwen::detail {

// Each Field call ties a string to a member pointer. The two are independent: renaming a C++
// member forces the pointer to change but leaves the string as it was, so the reflected name stays
// the same until it is edited too.
void RegisterMarwenConveyorTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::Conveyor;
  // Prepends the dotted prefix, so "MarwenConveyorItemSet" becomes
  // "Velmoor.Marwen.Core.Activities.Conveyor.MarwenConveyorItemSet". The prefix is plain text and
  // does not follow a change of the C++ namespace.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.Conveyor.") + name;
  };
  module.Class<MarwenConveyorActivity>(named("MarwenConveyorActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenConveyorActivity::EnvironmentPrefab)
      .Field("ObjectPrefab", &MarwenConveyorActivity::ObjectPrefab)
      .Field("Target", &MarwenConveyorActivity::Target);
  using Item = MarwenConveyorItemHierarchy;
  module.Class<Item>(named("MarwenConveyorItemHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SimpleDraggableBehaviour", &Item::SimpleDraggableBehaviour)
      .Field("SpriteRenderer", &Item::SpriteRenderer)
      .Field("Rigidbody2D", &Item::Rigidbody2D);
  // Declared as a struct and without a base, unlike the hierarchies around it, which derive from
  // MonoBehaviour.
  module.Struct<MarwenConveyorItemSet>(named("MarwenConveyorItemSet"))
      .DefaultConstructor()
      .Field("Hierarchy", &MarwenConveyorItemSet::Hierarchy)
      .Field("Pot", &MarwenConveyorItemSet::Pot);
  using Bee = MarwenConveyorBeeHierarchy;
  module.Class<Bee>(named("MarwenConveyorBeeHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Bee::Animator)
      .Field("Color", &Bee::Color)
      .Field("FlyAudioSource", &Bee::FlyAudioSource)
      .Field("SprayAudioSource", &Bee::SprayAudioSource);
  using Root = MarwenConveyorHierarchy;
  module.Class<Root>(named("MarwenConveyorHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Root::Animator)
      .Field("StartButton", &Root::StartButton)
      .Field("DoorTransform", &Root::DoorTransform)
      .Field("SurfaceEffector2D", &Root::SurfaceEffector2D)
      .Field("Bees", &Root::Bees)
      .Field("MiddleOfTree", &Root::MiddleOfTree)
      .Field("Fruits", &Root::Fruits)
      .Field("Positions", &Root::Positions)
      .Field("TutorialHand", &Root::TutorialHand)
      .Field("VomitedFx", &Root::VomitedFx)
      .Field("EnterZone", &Root::EnterZone)
      .Field("ConveyorWorksAudioSource", &Root::ConveyorWorksAudioSource)
      .Field("AudioSource", &Root::AudioSource)
      .Field("FruitFallAudioClip", &Root::FruitFallAudioClip)
      .Field("MakeJamAudioClip", &Root::MakeJamAudioClip)
      .Field("GarbageAudioClip", &Root::GarbageAudioClip)
      .Field("PressOnButtonAudioClip", &Root::PressOnButtonAudioClip);
  DeclareMarwenActivityState<MarwenConveyorActivityState>(module,
                                                          named("MarwenConveyorActivityState"));
  // The three controllers are described by name and base only, with no default constructor and no
  // fields.
  module.Class<MarwenConveyorController>(named("MarwenConveyorController"))
      .Base<MarwenActivityController<MarwenConveyorActivity>>();
  module.Class<MarwenConveyorItemController>(named("MarwenConveyorItemController"))
      .Base<Quarn::Disposable::DisposableBase>();
  module.Class<MarwenConveyorBeeController>(named("MarwenConveyorBeeController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
