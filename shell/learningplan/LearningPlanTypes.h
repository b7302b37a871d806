#pragma once
// The learning plan's shell types (in the module "App_Assembly", which RegisterShellTypes makes):
// the steps and islands the plan's documents set, and the level descriptor contract.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::LearningPlan {

void RegisterLearningPlanTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Velmoor::App::LearningPlan
