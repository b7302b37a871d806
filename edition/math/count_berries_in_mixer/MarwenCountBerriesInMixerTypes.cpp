/*
 * Describes this activity's classes to the reflection module builder, each under a dotted name.
 * The scene components and the description are given a base, a default constructor and their
 * fields, so they can be created and filled by name; the state goes through a helper, and the
 * controllers are listed by name and base alone. A field's string is separate from its member
 * pointer: the compiler checks the pointer, but nothing here checks the spelling of the string.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/count_berries_in_mixer/MarwenCountBerriesInMixer.h"
#include "edition/math/detail/MathActivityParts.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenCountBerriesInMixerTypes(Base::Reflection::ModuleBuilder& m) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::CountBerriesInMixer;
  // The prefix carries its closing dot, so adding a class name completes it. It is plain text with
  // dots where C++ has "::", so renaming the namespace does not change it.
  const std::string ns = "Velmoor.Marwen.Core.Activities.CountBerriesInMixer.";
  using Set = MarwenCountBerriesInMixerSetHierarchy;
  m.Class<Set>(ns + "MarwenCountBerriesInMixerSetHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Items", &Set::Items);
  using Berry = MarwenCountBerriesInMixerBerryHierarchy;
  // LiquidColorIndex and Color have initialisers, so a default-constructed berry has index 0 and
  // white until these fields are set.
  m.Class<Berry>(ns + "MarwenCountBerriesInMixerBerryHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Rigidbody2D", &Berry::Rigidbody2D)
      .Field("LiquidColorIndex", &Berry::LiquidColorIndex)
      .Field("Color", &Berry::Color);
  using Bowl = MarwenCountBerriesInMixerBowlHierarchy;
  m.Class<Bowl>(ns + "MarwenCountBerriesInMixerBowlHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Button", &Bowl::Button)
      .Field("Animator", &Bowl::Animator)
      .Field("TakeAudioSource", &Bowl::TakeAudioSource);
  using Mixer = MarwenCountBerriesInMixerMixerHierarchy;
  m.Class<Mixer>(ns + "MarwenCountBerriesInMixerMixerHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Mixer::Animator)
      .Field("Button", &Mixer::Button)
      .Field("HintLabel", &Mixer::HintLabel)
      .Field("DropsParticleSystem", &Mixer::DropsParticleSystem)
      .Field("AudioSource", &Mixer::AudioSource)
      .Field("BerriesFallAudioClip", &Mixer::BerriesFallAudioClip)
      .Field("RightAudioClip", &Mixer::RightAudioClip)
      .Field("WrongAudioClip", &Mixer::WrongAudioClip)
      .Field("WorksAudioSource", &Mixer::WorksAudioSource);
  using Root = MarwenCountBerriesInMixerHierarchy;
  m.Class<Root>(ns + "MarwenCountBerriesInMixerHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Mixer", &Root::Mixer)
      .Field("Bowls", &Root::Bowls)
      .Field("Sets", &Root::Sets)
      .Field("Berries", &Root::Berries)
      .Field("TutorialHand", &Root::TutorialHand);
  using Activity = MarwenCountBerriesInMixerActivity;
  // Only the activity's own fields are listed; anything inherited is left to the base's
  // description. Before it is filled, Target is 0 and ObjectPrefabs is empty.
  m.Class<Activity>(ns + "MarwenCountBerriesInMixerActivity")
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &Activity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &Activity::ObjectPrefabs)
      .Field("Target", &Activity::Target);
  DeclareMarwenActivityState<MarwenCountBerriesInMixerState>(m,
                                                             ns + "MarwenCountBerriesInMixerState");
  // None of the three controllers declares a default constructor here, because each class needs
  // constructor arguments: a template for this one, scene components for the two below.
  m.Class<MarwenCountBerriesInMixerController>(ns + "MarwenCountBerriesInMixerController")
      .Base<MarwenActivityController<MarwenCountBerriesInMixerActivity>>();
  // The C++ class also derives from DraggableControllerBase; the base named here is DisposableBase
  // alone.
  m.Class<MarwenCountBerriesInMixerBowlController>(ns + "MarwenCountBerriesInMixerBowlController")
      .Base<Quarn::Disposable::DisposableBase>();
  m.Class<MarwenCountBerriesInMixerMixerController>(ns + "MarwenCountBerriesInMixerMixerController")
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
