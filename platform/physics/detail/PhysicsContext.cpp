/*
 * Finds or makes the physics worlds of the running engine. Ensure builds a context and gives it to
 * a phase hook, which steps the worlds that exist and have autoSimulation on. The Current
 * functions create their world on demand, while the Existing ones create nothing and may return
 * null.
 */
#include "platform/physics/detail/PhysicsContext.h"

#include <memory>

#include "base/Errors.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/2d/detail/PhysicsWorld2D.h"
#include "platform/physics/3d/detail/PhysicsWorld3D.h"

namespace Platform::detail {

namespace {

// The engine's physics hook owns its context, so that the worlds go with the engine's hooks, after
// every component has left them.
struct Context {
  Engine* engine = nullptr;
  Base::Subscription hook;
  std::unique_ptr<PhysicsWorld2D> world2D;
  std::unique_ptr<PhysicsWorld3D> world3D;

  void Step() const {
    // Read once, so both worlds advance by the same step even if a 2D callback changes the
    // setting.
    float dt = Time::FixedDeltaTime();
    if (world2D && world2D->autoSimulation) world2D->Step(dt);
    if (world3D && world3D->autoSimulation) world3D->Step(dt);
  }
};

// Weak on purpose: a strong pointer here would keep the worlds alive after their engine's hook is
// gone.
std::weak_ptr<Context>& Slot() {
  static std::weak_ptr<Context> context;
  return context;
}

Context* Live() noexcept {
  std::shared_ptr<Context> context = Slot().lock();
  // The engine is compared too, so a context that belongs to another engine counts as absent.
  if (!context || context->engine != Engine::CurrentOrNull()) return nullptr;
  return context.get();  // the hook keeps it alive
}

Context& Ensure() {
  if (Context* context = Live()) return *context;
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) throw Base::InvalidOperationException("No engine is running.");
  auto context = std::make_shared<Context>();
  context->engine = engine;
  context->hook = engine->AddPhaseHook(Phase::Physics, "Physics", [context] { context->Step(); });
  // Stored only after the hook is added; if AddPhaseHook throws, the slot does not point at a
  // context that is never stepped.
  Slot() = context;
  return *context;
}

}  // namespace

PhysicsWorld2D& CurrentPhysics2D() {
  Context& context = Ensure();
  if (!context.world2D) context.world2D = std::make_unique<PhysicsWorld2D>();
  return *context.world2D;
}

PhysicsWorld3D& CurrentPhysics3D() {
  Context& context = Ensure();
  if (!context.world3D) context.world3D = std::make_unique<PhysicsWorld3D>();
  return *context.world3D;
}

PhysicsWorld2D* ExistingPhysics2D() noexcept {
  Context* context = Live();
  return context != nullptr ? context->world2D.get() : nullptr;
}

PhysicsWorld3D* ExistingPhysics3D() noexcept {
  Context* context = Live();
  return context != nullptr ? context->world3D.get() : nullptr;
}

}  // namespace Platform::detail
