/*
 * Describes the classroom's core classes and one enum to a reflection module builder: full names,
 * bases, interfaces, attributes, default constructors and member pointers. It all happens in one
 * function that keeps no state of its own and works through the builder it is given. Registered
 * names are plain strings, separate from the C++ identifiers, so renaming a class or member in
 * code does not change the name it is registered under. The reference to the activity descriptor
 * is registered just before the plan level's descriptor.
 */
#include "base/reflection/Builder.h"
#include "base/reflection/TypeOf.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/core/ClassroomGameContent.h"
#include "classroom/core/ClassroomGameState.h"
#include "classroom/core/ClassroomLearningPlanLevelDescriptor.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/core/ClassroomSkillExercise.h"
#include "classroom/core/ClassroomSubStateBase.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/content/BundledGameContent.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomCoreTypes(Base::Reflection::ModuleBuilder& module) {
  // A start service, found under its class and under the interface the rest of the app uses.
  module.Class<ClassroomService>("Velmoor.App.Classroom.ClassroomService")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IClassroomService>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<IClassroomService>())
      .DefaultConstructor();

  // Names are paired with values by hand, so a new enumerator has no registered name until a line
  // is added here.
  module.Enum<SubStateType>("Velmoor.App.Classroom.SubStateType")
      .Value(SubStateType::None, "None")
      .Value(SubStateType::SectionsList, "SectionsList")
      .Value(SubStateType::SectionMap, "SectionMap")
      .Value(SubStateType::Level, "Level");

  // The compiler checks the member pointers but not the strings beside them. Each string matches
  // its member's spelling exactly, "PreassesmentResultView" included; altering one side alone
  // would make the two differ without an error.
  module.Class<ClassroomGameContent>("Velmoor.App.Classroom.ClassroomGameContent")
      .Base<BundledGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("LevelView", &ClassroomGameContent::LevelView)
      .Field("LevelResultView", &ClassroomGameContent::LevelResultView)
      .Field("PreassesmentResultView", &ClassroomGameContent::PreassesmentResultView)
      .Field("LevelContinueView", &ClassroomGameContent::LevelContinueView)
      .Field("SectionMapView", &ClassroomGameContent::SectionMapView)
      .Field("SectionsListView", &ClassroomGameContent::SectionsListView);
  // No fields are listed for this state; its description is the base, the interface and the
  // attribute.
  module.Class<ClassroomGameState>("Velmoor.App.Classroom.ClassroomGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();

  // The plan level's document fills its typed reference to the activity descriptor.
  Quarn::Engine::RegisterAssetReference<ClassroomActivityDescriptor>(module);
  // The empty angle brackets take the base template with its default arguments. Both field strings
  // keep the leading underscore of the members.
  module
      .Class<ClassroomLearningPlanLevelDescriptor>(
          "Velmoor.App.Classroom.ClassroomLearningPlanLevelDescriptor")
      .Base<LearningPlan::LearningPlanLevelDescriptorBase<>>()
      .DefaultConstructor()
      .Field("_level", &ClassroomLearningPlanLevelDescriptor::_level)
      .Field("_properties", &ClassroomLearningPlanLevelDescriptor::_properties);

  // The skills configuration's asset; its name and thresholds are the base's fields.
  module.Class<ClassroomSkillExercise>("Velmoor.App.Classroom.ClassroomSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
}

}  // namespace Velmoor::App::Classroom::detail
