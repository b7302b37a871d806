#pragma once
// Every state start goes through here (State, StateSOBase and SimpleStateMachine's states): with a
// run seed (the app's --seed) the engine random starts again from it (Platform::Random::Reseed),
// so a state draws the same numbers on every run with that seed; without one nothing changes.

namespace Quarn::States::detail {

void ReseedRandomForStart();

}  // namespace Quarn::States::detail
