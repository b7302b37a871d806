/*
 * Describes the learning plan's types to the reflection builder, pairing each type and field with
 * the name it is known by outside C++. The descriptor interface comes first, then its abstract
 * base, the child-asset property over that interface, and last the islands and steps that hold
 * such properties.
 */
#include "shell/learningplan/LearningPlanTypes.h"

#include "base/reflection/Builder.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"
#include "shell/learningplan/Step.h"

namespace Velmoor::App::LearningPlan {

void RegisterLearningPlanTypes(Base::Reflection::ModuleBuilder& m) {
  m.Interface<ILearningPlanLevelDescriptor>(
      "Velmoor.App.LearningPlan.ILearningPlanLevelDescriptor");
  // The empty `<>` takes the template's default arguments, so this one instantiation carries the
  // reflected name.
  m.Class<LearningPlanLevelDescriptorBase<>>(
       "Velmoor.App.LearningPlan.LearningPlanLevelDescriptorBase")
      .Base<Platform::ScriptableObject>()
      .Interface<ILearningPlanLevelDescriptor>()
      .Abstract()
      .Field("Icon", &LearningPlanLevelDescriptorBase<>::_icon);
  Quarn::Engine::RegisterChildAssetProperty<ILearningPlanLevelDescriptor>(m);
  m.Enum<Step::Island::Environment>("Velmoor.App.LearningPlan.Step.Island.Environment")
      .Value(Step::Island::Environment::Grass, "Grass")
      .Value(Step::Island::Environment::Sand, "Sand")
      .Value(Step::Island::Environment::Snow, "Snow")
      .Value(Step::Island::Environment::JoinLast, "JoinLast");
  // Each string is independent of the member pointer beside it: renaming the C++ member leaves the
  // reflected name as it was, and the two need not match, as "Icon" for `_icon` shows.
  m.Class<Step::Island>("Velmoor.App.LearningPlan.Step.Island")
      .DefaultConstructor()
      .Field("_skill", &Step::Island::_skill)
      .Field("_environment", &Step::Island::_environment)
      .Field("_levelDescriptors", &Step::Island::_levelDescriptors);
  m.Class<Step>("Velmoor.App.LearningPlan.Step")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_backcolor", &Step::_backcolor)
      .Field("_color", &Step::_color)
      .Field("_islands", &Step::_islands);
}

}  // namespace Velmoor::App::LearningPlan
