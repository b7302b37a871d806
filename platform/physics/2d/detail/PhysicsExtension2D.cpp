// The "Physics2D" engine extension: the 2D world of one engine, made on first use and stepped
// in Phase::Physics while it simulates by itself.

#include <memory>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/2d/detail/PhysicsWorld2D.h"
#include "platform/physics/PhysicsExtensions.h"
#include "platform/physics/detail/PhysicsContext.h"

namespace Platform::detail {

namespace {

class Physics2D final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Physics2D";

  Physics2D() {
    AddPhaseHook(Phase::Physics, "Physics 2D", [this] {
      if (world && world->autoSimulation) world->Step(Time::FixedDeltaTime());
    });
  }

  std::unique_ptr<PhysicsWorld2D> world;
};

}  // namespace

PhysicsWorld2D& CurrentPhysics2D() {
  Physics2D& extension = Engine::Current().Extension<Physics2D>();
  if (!extension.world) extension.world = std::make_unique<PhysicsWorld2D>();
  return *extension.world;
}

PhysicsWorld2D* ExistingPhysics2D() noexcept {
  Engine* engine = Engine::CurrentOrNull();
  Physics2D* extension = engine != nullptr ? engine->FindExtension<Physics2D>() : nullptr;
  return extension != nullptr ? extension->world.get() : nullptr;
}

bool HasPhysics2D() noexcept {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr && engine->FindExtension<Physics2D>() != nullptr;
}

}  // namespace Platform::detail

namespace Platform {
ExtensionEntry Physics2DExtension() { return ExtensionEntry::Of<detail::Physics2D>(); }
}  // namespace Platform
