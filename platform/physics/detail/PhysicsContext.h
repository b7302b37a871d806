#pragma once
// The physics worlds of the current engine, made on first use and owned by the engine's physics
// hook: they step in the engine's physics phase (after FixedUpdate in every fixed step) and go
// with the engine, after its components have left them. Physics module only.

namespace Platform::detail {

class PhysicsWorld2D;
class PhysicsWorld3D;

// Throws InvalidOperationException when no engine runs.
PhysicsWorld2D& CurrentPhysics2D();
PhysicsWorld3D& CurrentPhysics3D();
// Null when the current engine has none yet (nothing registered, nothing to undo).
PhysicsWorld2D* ExistingPhysics2D() noexcept;
PhysicsWorld3D* ExistingPhysics3D() noexcept;

}  // namespace Platform::detail
