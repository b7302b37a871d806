// The "Physics3D" engine extension: the 3D world of one engine, made on first use and stepped
// in Phase::Physics while it simulates by itself.

#include <memory>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/3d/detail/PhysicsWorld3D.h"
#include "platform/physics/PhysicsExtensions.h"
#include "platform/physics/detail/PhysicsContext.h"

namespace Platform::detail {

namespace {

class Physics3D final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Physics3D";

  Physics3D() {
    AddPhaseHook(Phase::Physics, "Physics 3D", [this] {
      if (world && world->autoSimulation) world->Step(Time::FixedDeltaTime());
    });
  }

  std::unique_ptr<PhysicsWorld3D> world;
};

}  // namespace

PhysicsWorld3D& CurrentPhysics3D() {
  Physics3D& extension = Engine::Current().Extension<Physics3D>();
  if (!extension.world) extension.world = std::make_unique<PhysicsWorld3D>();
  return *extension.world;
}

PhysicsWorld3D* ExistingPhysics3D() noexcept {
  Engine* engine = Engine::CurrentOrNull();
  Physics3D* extension = engine != nullptr ? engine->FindExtension<Physics3D>() : nullptr;
  return extension != nullptr ? extension->world.get() : nullptr;
}

}  // namespace Platform::detail

namespace Platform {
ExtensionEntry Physics3DExtension() { return ExtensionEntry::Of<detail::Physics3D>(); }
}  // namespace Platform
