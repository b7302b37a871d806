#pragma once
// The learning plan's game module, "LearningPlan_Game_Assembly": its content descriptor and
// state (marked so that the content registry pairs them), its saved progress and its map view.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::LearningPlan {

void RegisterLearningPlanGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::LearningPlan
