#pragma once
// The physics worlds of the current engine. Each is held by its engine extension ("Physics2D",
// "Physics3D": PhysicsExtensions.h), made on first use, stepped in the engine's physics phase
// (after FixedUpdate in every fixed step) and destroyed with the extension, after the engine's
// components have left it. Physics module only.

namespace Platform::detail {

class PhysicsWorld2D;
class PhysicsWorld3D;

// Throw InvalidOperationException without an engine or without the extension.
PhysicsWorld2D& CurrentPhysics2D();
PhysicsWorld3D& CurrentPhysics3D();
// Null when the current engine has none yet (nothing registered, nothing to undo).
PhysicsWorld2D* ExistingPhysics2D() noexcept;
PhysicsWorld3D* ExistingPhysics3D() noexcept;
// Whether the current engine lists the "Physics2D" extension (false without an engine).
bool HasPhysics2D() noexcept;

}  // namespace Platform::detail
