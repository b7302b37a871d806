/*
 * Registers the count-items activity's types with a reflection module. Each is entered under a
 * dotted full name together with its base; the two scene components and the activity description
 * also get a default constructor and their data fields. The state goes through a shared helper
 * instead, and the controller is entered with its base alone.
 */
#include "base/reflection/Builder.h"
#include "edition/kit/MarwenActivityStateRegistration.h"
#include "edition/math/count_items/MarwenCountItemsActivity.h"
#include "edition/math/detail/MathActivityParts.h"

namespace Velmoor::FV::Marwen::detail {

void RegisterMarwenCountItemsTypes(Base::Reflection::ModuleBuilder& module) {
  using namespace Velmoor::Marwen::Core;
  using namespace Velmoor::Marwen::Core::Activities::CountItems;
  // Puts the namespace prefix before a short name, so named("MarwenCountItemsActivity") gives
  // "Velmoor.Marwen.Core.Activities.CountItems.MarwenCountItemsActivity". The prefix is plain text
  // and does not follow a change of the C++ namespace.
  auto named = [](const char* name) {
    return std::string("Velmoor.Marwen.Core.Activities.CountItems.") + name;
  };
  module.Class<MarwenCountItemsItemHierarchy>(named("MarwenCountItemsItemHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Count", &MarwenCountItemsItemHierarchy::Count)
      .Field("Button", &MarwenCountItemsItemHierarchy::Button)
      .Field("AnimationTriggerName", &MarwenCountItemsItemHierarchy::AnimationTriggerName)
      .Field("RecoverActiveAfterAnimation",
             &MarwenCountItemsItemHierarchy::RecoverActiveAfterAnimation)
      .Field("RecoverActiveTag", &MarwenCountItemsItemHierarchy::RecoverActiveTag);
  module.Class<MarwenCountItemsHierarchy>(named("MarwenCountItemsHierarchy"))
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Animator", &MarwenCountItemsHierarchy::Animator)
      .Field("Items", &MarwenCountItemsHierarchy::Items)
      .Field("TutorialHand", &MarwenCountItemsHierarchy::TutorialHand)
      .Field("TapSound", &MarwenCountItemsHierarchy::TapSound)
      .Field("TapCorrect", &MarwenCountItemsHierarchy::TapCorrect)
      .Field("TapWrong", &MarwenCountItemsHierarchy::TapWrong);
  // The field strings are separate from the member pointers beside them: renaming a C++ member
  // leaves the registered name as it was until the string is changed too.
  module.Class<MarwenCountItemsActivity>(named("MarwenCountItemsActivity"))
      .Base<MarwenActivityDescription>()
      .DefaultConstructor()
      .Field("EnvironmentPrefab", &MarwenCountItemsActivity::EnvironmentPrefab)
      .Field("ObjectPrefabs", &MarwenCountItemsActivity::ObjectPrefabs)
      .Field("TargetNumber", &MarwenCountItemsActivity::TargetNumber)
      .Field("ContinuousMistakesBeforeShowCorrectAnswer",
             &MarwenCountItemsActivity::ContinuousMistakesBeforeShowCorrectAnswer)
      .Field("NextLevelTimeout", &MarwenCountItemsActivity::NextLevelTimeout);
  DeclareMarwenActivityState<MarwenCountItemsActivityState>(module,
                                                            named("MarwenCountItemsActivityState"));
  // Neither a default constructor nor a field is declared here, so this entry supplies only the
  // name and the base.
  module.Class<MarwenCountItemsController>(named("MarwenCountItemsController"))
      .Base<MarwenActivityController<MarwenCountItemsActivity>>();
}

}  // namespace Velmoor::FV::Marwen::detail
