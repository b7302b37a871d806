/*
 * Describes the tennis activity's classes to the reflection module passed in, tying each full type
 * name to its C++ class and each field name to its member. The hierarchy components and the
 * activity description get a base, a default constructor and their fields, while the two
 * controllers get only a name and a base. The activity state goes through a shared helper instead
 * of the builder chain. Nothing is kept here; all results land in the module.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/tennis/MarwenTennisActivity.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenTennisTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::Tennis;
  // Puts the shared prefix before a short name, so "MarwenTennisActivity" becomes
  // "Velmoor.Marwen.Core.Activities.Tennis.MarwenTennisActivity". The prefix is plain text and
  // does not follow a rename of the C++ namespace.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.Tennis.") + name;
  };
  // The field strings are independent of the member pointers beside them: renaming a member leaves
  // its registered name as it was, and a new member stays unknown here until it gets its own Field
  // call.
  module.Class<MarwenTennisBallPackHierarchy>(named("MarwenTennisBallPackHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("BallTypeIndex", &MarwenTennisBallPackHierarchy::BallTypeIndex)
      .Field("Balls", &MarwenTennisBallPackHierarchy::Balls);
  using Loader = MarwenTennisLoaderHierarchy;
  module.Class<Loader>(named("MarwenTennisLoaderHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &Loader::Animator)
      .Field("PackCenter", &Loader::PackCenter)
      .Field("LoadButton", &Loader::LoadButton)
      .Field("BallPosition", &Loader::BallPosition)
      .Field("AudioSource", &Loader::AudioSource)
      .Field("CorrectAudioClip", &Loader::CorrectAudioClip)
      .Field("WrongAudioClip", &Loader::WrongAudioClip)
      .Field("LoadBallAudioClip", &Loader::LoadBallAudioClip)
      .Field("ShotAudioClip", &Loader::ShotAudioClip);
  module.Class<MarwenTennisHierarchy>(named("MarwenTennisHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Packs", &MarwenTennisHierarchy::Packs)
      .Field("Loaders", &MarwenTennisHierarchy::Loaders)
      .Field("TutorialHand", &MarwenTennisHierarchy::TutorialHand)
      .Field("RocketAnimator", &MarwenTennisHierarchy::RocketAnimator)
      .Field("BallTargets", &MarwenTennisHierarchy::BallTargets);
  module.Class<MarwenTennisActivity>(named("MarwenTennisActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenTennisActivity::EnvironmentPrefab)
      .Field("ObjectPrefab", &MarwenTennisActivity::ObjectPrefab)
      .Field("TargetNumber", &MarwenTennisActivity::TargetNumber)
      .Field("Speed", &MarwenTennisActivity::Speed);
  DeclareMarwenActivityState<MarwenTennisActivityState>(module, named("MarwenTennisActivityState"));
  // Both controllers take constructor arguments and have no default constructor, so none is
  // registered for them.
  module.Class<MarwenTennisController>(named("MarwenTennisController"))
      .Base<MarwenActivityController<MarwenTennisActivity>>();
  module.Class<MarwenTennisLoaderController>(named("MarwenTennisLoaderController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
