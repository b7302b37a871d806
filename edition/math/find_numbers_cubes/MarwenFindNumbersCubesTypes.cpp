/*
 * Describes the activity's types to the reflection module in a single function. The description
 * and the two scene components get a base, a default constructor and a table of named fields, so
 * they can be created and filled by name. The state goes through a shared helper, and the
 * controllers are registered by name and base alone.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/find_numbers_cubes/MarwenFindNumbersCubes.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/widgets/small/Followers.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenFindNumbersCubesTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::FindNumbersCubes;
  // Puts the dotted namespace in front of a short name: "GlassShakerController" becomes
  // "Velmoor.Marwen.Core.Activities.FindNumbersCubes.GlassShakerController". The std::string is
  // needed because two C strings can't be joined with +.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.FindNumbersCubes.") + name;
  };
  // The strings are independent of the C++ names: renaming a member leaves authored data readable
  // as long as its string stays the same.
  module.Class<MarwenFindNumbersCubesActivity>(named("MarwenFindNumbersCubesActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("FindNumberConversation", &MarwenFindNumbersCubesActivity::FindNumberConversation)
      .Field("EnvironmentPrefab", &MarwenFindNumbersCubesActivity::EnvironmentPrefab)
      .Field("ObjectPrefab", &MarwenFindNumbersCubesActivity::ObjectPrefab)
      .Field("TargetNumber", &MarwenFindNumbersCubesActivity::TargetNumber)
      .Field("MaxNumber", &MarwenFindNumbersCubesActivity::MaxNumber)
      .Field("TargetCount", &MarwenFindNumbersCubesActivity::TargetCount);
  // String and member differ for the first field: the authored "SpriteRenderer" fills Face.
  // Changing the string to match the member would cut that link.
  module.Class<MarwenFindNumbersCubesItemHierarchy>(named("MarwenFindNumbersCubesItemHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("SpriteRenderer", &MarwenFindNumbersCubesItemHierarchy::Face)
      .Field("Button", &MarwenFindNumbersCubesItemHierarchy::Button)
      .Field("ButtonGameObject", &MarwenFindNumbersCubesItemHierarchy::ButtonGameObject)
      .Field("Central", &MarwenFindNumbersCubesItemHierarchy::Central)
      .Field("GlowSpriteRenderer", &MarwenFindNumbersCubesItemHierarchy::GlowSpriteRenderer)
      .Field("CorrectGlowColor", &MarwenFindNumbersCubesItemHierarchy::CorrectGlowColor)
      .Field("NotCorrectGlowColor", &MarwenFindNumbersCubesItemHierarchy::NotCorrectGlowColor);
  // The table has to be kept in step with the class by hand. A field added to the class but not
  // here still compiles, yet stays unknown to reflection.
  module.Class<MarwenFindNumbersCubesHierarchy>(named("MarwenFindNumbersCubesHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Sprites", &MarwenFindNumbersCubesHierarchy::Sprites)
      .Field("Items", &MarwenFindNumbersCubesHierarchy::Items)
      .Field("TutorialHand", &MarwenFindNumbersCubesHierarchy::TutorialHand)
      .Field("DragTutorialHand", &MarwenFindNumbersCubesHierarchy::DragTutorialHand)
      .Field("ShakeZone", &MarwenFindNumbersCubesHierarchy::ShakeZone)
      .Field("GlassAnimator", &MarwenFindNumbersCubesHierarchy::GlassAnimator)
      .Field("GlassFollowers", &MarwenFindNumbersCubesHierarchy::GlassFollowers)
      .Field("Slots", &MarwenFindNumbersCubesHierarchy::Slots)
      .Field("CubeSound", &MarwenFindNumbersCubesHierarchy::CubeSound)
      .Field("CubeShortSounds", &MarwenFindNumbersCubesHierarchy::CubeShortSounds)
      .Field("CubeSpringSound", &MarwenFindNumbersCubesHierarchy::CubeSpringSound)
      .Field("CubesDrop", &MarwenFindNumbersCubesHierarchy::CubesDrop)
      .Field("CubeClickSound", &MarwenFindNumbersCubesHierarchy::CubeClickSound);
  DeclareMarwenActivityState<MarwenFindNumbersCubesActivityState>(
      module, named("MarwenFindNumbersCubesActivityState"));
  // No DefaultConstructor() for this class or the two below, since their constructors take
  // arguments; they are built in code, not by name.
  module.Class<MarwenFindNumbersCubesController>(named("MarwenFindNumbersCubesController"))
      .Base<MarwenActivityController<MarwenFindNumbersCubesActivity>>();
  // Only the DisposableBase side is declared here and for the glass; their pointer and drag
  // interfaces are not part of this registration.
  module.Class<MarwenFindNumbersCubesItemController>(named("MarwenFindNumbersCubesItemController"))
      .Base<Quarn::Disposable::DisposableBase>();
  module.Class<GlassShakerController>(named("GlassShakerController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
