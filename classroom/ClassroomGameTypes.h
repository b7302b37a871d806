#pragma once
// The classroom curriculum's types (module "Classroom_Game_Assembly"): its data, service, state,
// navigation, level runner and screens, and the activity framework with its lessons.

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::Classroom {

// Registers the module once (again is a no-op), after the shell and onboarding it builds on.
void RegisterClassroomGameTypes(Base::Reflection::Registry& registry);

}  // namespace Velmoor::App::Classroom
