#include "games/learningplan/LearningPlanGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/learningplan/LearningPlanGameContent.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"
#include "games/learningplan/LearningPlanStateData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "platform/ui/controls/ScrollRect.h"
#include "shell/ShellTypes.h"
#include "shell/app/context/GameContentAttribute.h"

namespace Velmoor::App::LearningPlan {

void RegisterLearningPlanGameTypes(Base::Reflection::Registry& registry) {
  if (registry.FindType("Velmoor.App.LearningPlan.LearningPlanGameState") != nullptr) return;
  RegisterShellTypes(registry);
  Base::Reflection::ModuleBuilder m =
      registry.AddModule({.fullName = "LearningPlan_Game_Assembly",
                          .references = {"Base", "Platform", "Quarn", "App_Assembly"}});
  m.Class<LearningPlanGameContent>("Velmoor.App.LearningPlan.LearningPlanGameContent")
      .Base<BundledGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor();
  m.Class<LearningPlanGameState>("Velmoor.App.LearningPlan.LearningPlanGameState")
      .Base<AppStateBase>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  m.Class<LearningPlanStateData>("Velmoor.App.LearningPlan.LearningPlanStateData")
      .Base<Rarerar::Data::DataBase>()
      .DefaultConstructor()
      .Field("CatPosition", &LearningPlanStateData::CatPosition)
      .Field("Level", &LearningPlanStateData::Level);
  using View = LearningPlanLevelSelectViewInformer;
  m.Class<View>("Velmoor.App.LearningPlan.LearningPlanLevelSelectViewInformer")
      .Base<ViewInformer>()
      .DefaultConstructor()
      .Field("_levelButtonsContainer", &View::_levelButtonsContainer)
      .Field("_scrollRect", &View::_scrollRect)
      .Field("_cat", &View::_cat)
      .Field("_pathCurve", &View::_pathCurve)
      .Field("_tutorialHand", &View::_tutorialHand)
      .Method("OnNavigateClicked", &View::OnNavigateClicked);
}

}  // namespace Velmoor::App::LearningPlan
