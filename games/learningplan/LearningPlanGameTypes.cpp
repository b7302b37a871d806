/*
 * Describes the learning plan's types to the reflection registry as one module, so that they can
 * be found and created by name. A repeated call returns early; otherwise the shell's types are
 * registered first, then the content, the state, the saved record, the neighbours and the button
 * states, and last the map view with its two nested item types. The strings are the names the
 * registry knows, independent of the C++ names, so renaming a member in the code does not rename
 * it here.
 */
#include "games/learningplan/LearningPlanGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/binding/PropertyField.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/StartAttribute.h"
#include "games/learningplan/ILearningPlanNeighbours.h"
#include "games/learningplan/LearningPlanGameContent.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"
#include "games/learningplan/LearningPlanNeighbours.h"
#include "games/learningplan/LearningPlanStateData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "platform/ui/controls/ScrollRect.h"
#include "shell/ShellTypes.h"
#include "shell/app/context/GameContentAttribute.h"

namespace Velmoor::App::LearningPlan {

void RegisterLearningPlanGameTypes(Base::Reflection::Registry& registry) {
  // The state's name stands for the whole module: it is registered below together with the rest,
  // so finding it means an earlier call has been here.
  if (registry.FindType("Velmoor.App.LearningPlan.LearningPlanGameState") != nullptr) return;
  // The shell's types go in before the module that refers to App_Assembly and derives its classes
  // from shell classes.
  RegisterShellTypes(registry);
  Base::Reflection::ModuleBuilder m =
      registry.AddModule({.fullName = "LearningPlan_Game_Assembly",
                          .references = {"Base", "Platform", "Quarn", "App_Assembly"}});
  m.Class<LearningPlanGameContent>("Velmoor.App.LearningPlan.LearningPlanGameContent")
      .Base<BundledGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor();
  // The base registered here is AppStateBase, not the class template that the state derives from
  // directly in C++; IContentState is therefore named separately.
  m.Class<LearningPlanGameState>("Velmoor.App.LearningPlan.LearningPlanGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // Both fields are indices into the flat list of levels. A field added to the record stays
  // unknown to code that reads it through reflection until it is listed here.
  m.Class<LearningPlanStateData>("Velmoor.App.LearningPlan.LearningPlanStateData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("CatPosition", &LearningPlanStateData::CatPosition)
      .Field("Level", &LearningPlanStateData::Level);
  // The interface needs an entry of its own, because the class below names it twice: as what it
  // implements and as the argument of its start attribute.
  m.Interface<ILearningPlanNeighbours>("Velmoor.App.LearningPlan.ILearningPlanNeighbours")
      .Interface<Quarn::Service::IService>();
  // The app's side, made at start-up into the Permanent layer, where the state finds it.
  m.Class<LearningPlanNeighbours>("Velmoor.App.LearningPlan.LearningPlanNeighbours")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<ILearningPlanNeighbours>()
      .Attr<Quarn::Service::StartAttribute>(Base::Reflection::TypeOf<ILearningPlanNeighbours>())
      .DefaultConstructor();
  // A new button state needs a line here as well, or it cannot be found by name.
  m.Enum<ButtonState>("Velmoor.App.LearningPlan.ButtonState")
      .Value(ButtonState::None, "None")
      .Value(ButtonState::Completed, "Completed")
      .Value(ButtonState::Available, "Available")
      .Value(ButtonState::Locked, "Locked");

  using View = LearningPlanLevelSelectViewInformer;
  using UIBinding::Base::PropertyField;
  // The builder is kept in a variable because PropertyField is a free function that takes it as an
  // argument and cannot be chained.
  auto view = m.Class<View>("Velmoor.App.LearningPlan.LearningPlanLevelSelectViewInformer");
  view.Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_levelButtonsContainer", &View::_levelButtonsContainer)
      .Field("_scrollRect", &View::_scrollRect)
      .Field("_cat", &View::_cat)
      .Field("_pathCurve", &View::_pathCurve)
      .Field("_tutorialHand", &View::_tutorialHand)
      .Method("OnNavigateClicked", &View::OnNavigateClicked);
  // Bindings use the name in quotes, which can differ from the member: "Step" stands for
  // _stepNumber.
  PropertyField(view, "Step", &View::_stepNumber);
  PropertyField(view, "StepColor", &View::_stepColor);
  PropertyField(view, "StepBackColor", &View::_stepBackColor);
  PropertyField(view, "IslandsCount", &View::_islandsCount);
  PropertyField(view, "CompletedIslands", &View::_completedIslands);
  PropertyField(view, "Progress", &View::_progress);
  PropertyField(view, "Islands", &View::_islands);

  using Level = View::LevelItem;
  // The plus sign separates the outer type from the nested one, as in .NET type names; NestedIn
  // states the same relation to the registry.
  auto level =
      m.Class<Level>("Velmoor.App.LearningPlan.LearningPlanLevelSelectViewInformer+LevelItem");
  // Levels are tapped and so have the selectable base; islands, further down, are only shown and
  // have the plain one.
  level.NestedIn<View>().Base<UIBinding::Sources::SelectableBindit>().DefaultConstructor();
  PropertyField(level, "State", &Level::State);
  PropertyField(level, "GameIcon", &Level::GameIcon);
  PropertyField(level, "Number", &Level::Number);
  PropertyField(level, "StepColor", &Level::StepColor);
  // BuildLevelItems does not fill this property or the next one; it hands the item to the level's
  // descriptor instead.
  PropertyField(level, "IsLoading", &Level::IsLoading);
  PropertyField(level, "LoadingProgress", &Level::LoadingProgress);

  using Island = View::IslandItem;
  auto island =
      m.Class<Island>("Velmoor.App.LearningPlan.LearningPlanLevelSelectViewInformer+IslandItem");
  island.NestedIn<View>().Base<UIBinding::Base::Bindit>().DefaultConstructor();
  PropertyField(island, "GameIcon", &Island::GameIcon);
  // Filled only when a JoinLast island follows the one shown.
  PropertyField(island, "GameIcon2", &Island::GameIcon2);
  PropertyField(island, "Environment", &Island::Environment);
}

}  // namespace Velmoor::App::LearningPlan
