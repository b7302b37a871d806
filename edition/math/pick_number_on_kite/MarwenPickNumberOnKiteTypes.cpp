/*
 * Registers the kite activity's types with a reflection module: each gets a full dotted name and,
 * where data is filled in from outside, a default constructor and a list of named fields. The
 * single function has no state of its own and writes everything into the module it is given.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/detail/MathActivityParts.h"
#include "edition/math/pick_number_on_kite/MarwenPickNumberOnKite.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenPickNumberOnKiteTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::PickNumberOnKite;
  // Prepends the shared prefix, so named("X") yields
  // "Velmoor.Marwen.Core.Activities.PickNumberOnKite.X". The prefix is a string of its own and
  // doesn't follow a renamed C++ namespace.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.PickNumberOnKite.") + name;
  };
  // A field added to the class stays unknown to reflection until it is also listed here.
  module.Class<MarwenPickNumberOnKiteActivity>(named("MarwenPickNumberOnKiteActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenPickNumberOnKiteActivity::EnvironmentPrefab)
      .Field("ObjectPrefab", &MarwenPickNumberOnKiteActivity::ObjectPrefab)
      .Field("TargetNumber", &MarwenPickNumberOnKiteActivity::TargetNumber)
      .Field("CountTargetNumbers", &MarwenPickNumberOnKiteActivity::CountTargetNumbers)
      .Field("MaxNumber", &MarwenPickNumberOnKiteActivity::MaxNumber);
  // The string is the authored name and may differ from the member: "Text" fills Label and
  // "Animator" fills KiteAnimator. The member can be renamed freely, but changing the string
  // breaks the match with authored data.
  module.Class<MarwenNumberOnKiteHierarchy>(named("MarwenNumberOnKiteHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Text", &MarwenNumberOnKiteHierarchy::Label)
      .Field("Animator", &MarwenNumberOnKiteHierarchy::KiteAnimator)
      .Field("Button", &MarwenNumberOnKiteHierarchy::Button)
      .Field("PibboAnchorTransform", &MarwenNumberOnKiteHierarchy::PibboAnchorTransform)
      .Field("RightAnswerTextColor", &MarwenNumberOnKiteHierarchy::RightAnswerTextColor)
      .Field("WrongAnswerTextColor", &MarwenNumberOnKiteHierarchy::WrongAnswerTextColor);
  module.Class<MarwenPickNumberOnKiteHierarchy>(named("MarwenPickNumberOnKiteHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("TutorialHand", &MarwenPickNumberOnKiteHierarchy::TutorialHand)
      .Field("CorrectKiteSound", &MarwenPickNumberOnKiteHierarchy::CorrectKiteSound)
      .Field("IncorrectKiteSound", &MarwenPickNumberOnKiteHierarchy::IncorrectKiteSound)
      .Field("FlyAwaySound", &MarwenPickNumberOnKiteHierarchy::FlyAwaySound)
      .Field("FlyTogetherSound", &MarwenPickNumberOnKiteHierarchy::FlyTogetherSound)
      .Field("PibboFly", &MarwenPickNumberOnKiteHierarchy::PibboFly)
      .Field("FinalPaths", &MarwenPickNumberOnKiteHierarchy::FinalPaths)
      .Field("Pibbo", &MarwenPickNumberOnKiteHierarchy::Pibbo);
  DeclareMarwenActivityState<MarwenPickNumberOnKiteActivityState>(
      module, named("MarwenPickNumberOnKiteActivityState"));
  // Both controllers are registered without a default constructor or fields, because their
  // constructors need arguments: an object template here, a hierarchy, a number and a target flag
  // for the kite.
  module.Class<MarwenPickNumberOnKiteController>(named("MarwenPickNumberOnKiteController"))
      .Base<MarwenActivityController<MarwenPickNumberOnKiteActivity>>();
  module.Class<MarwenNumberOnKiteController>(named("MarwenNumberOnKiteController"))
      .Base<Quarn::Disposable::DisposableBase>();
}

}  // namespace Velmoor::FV::Marwen::detail
