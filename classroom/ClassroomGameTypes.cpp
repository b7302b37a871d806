/*
 * Registers the classroom's types as one reflection module. The single function first makes sure
 * the shell and onboarding types are registered, then creates the module and passes its builder to
 * one function for each group of types. The module's presence in the registry is the only record
 * that this has been done, so a second call returns early.
 */
#include "classroom/ClassroomGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Classroom {

void RegisterClassroomGameTypes(Base::Reflection::Registry& registry) {
  // This name must stay equal to the fullName given to AddModule below: the lookup is what keeps a
  // second call from adding the module and its types again.
  if (registry.FindModule("Classroom_Game_Assembly") != nullptr) return;
  // These run before AddModule because the new module lists the types it builds on among its
  // references.
  RegisterShellTypes(registry);
  Onboarding::RegisterOnboardingTypes(registry);
  Base::Reflection::ModuleBuilder module = registry.AddModule(
      {.fullName = "Classroom_Game_Assembly",
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding"}});
  // Each call adds its group to the same builder. A new group of classroom types becomes part of
  // the module through a call of this kind here.
  detail::RegisterClassroomActivityTypes(module);
  detail::RegisterClassroomDataTypes(module);
  detail::RegisterClassroomCoreTypes(module);
  detail::RegisterClassroomListTypes(module);
  detail::RegisterClassroomMapTypes(module);
  detail::RegisterClassroomLevelTypes(module);
  detail::RegisterClassroomScreenTypes(module);
  detail::RegisterClassroomManipulativesTypes(module);
  detail::RegisterClassroomNumberTypes(module);
  detail::RegisterClassroomVideoTypes(module);
  detail::RegisterClassroomKitTypes(module);
  detail::RegisterClassroomTracingTypes(module);
  detail::RegisterClassroomNumberActivityTypes(module);
  detail::RegisterClassroomChoiceSetTypes(module);
  detail::RegisterClassroomNumberDrumTypes(module);
  detail::RegisterClassroomCountingLessonTypes(module);
  detail::RegisterClassroomDiceLessonTypes(module);
  detail::RegisterClassroomTenFrameLessonTypes(module);
  detail::RegisterClassroomBuoysTypes(module);
  detail::RegisterClassroomColouredTenFrameTypes(module);
  detail::RegisterClassroomRiverLessonTypes(module);
  detail::RegisterClassroomStairsLessonTypes(module);
  detail::RegisterClassroomCardsTypes(module);
  detail::RegisterClassroomTraysTypes(module);
  detail::RegisterClassroomRodLessonTypes(module);
  detail::RegisterClassroomAbacusTypes(module);
  detail::RegisterClassroomTwoRopeAbacusTypes(module);
  detail::RegisterClassroomAppleLessonTypes(module);
  detail::RegisterClassroomRodTrainTypes(module);
  detail::RegisterClassroomRodShapesTypes(module);
  detail::RegisterClassroomSummativeTypes(module);
  detail::RegisterClassroomMakePlateTypes(module);
  detail::RegisterClassroomSearchTypes(module);
  detail::RegisterClassroomPlacementTypes(module);
  detail::RegisterClassroomWindowsTypes(module);
  detail::RegisterClassroomNumberBondTypes(module);
  detail::RegisterClassroomBridgeTypes(module);
  detail::RegisterClassroomBondPairTypes(module);
}

}  // namespace Velmoor::App::Classroom
