// The "Navigation" engine extension: the navigation mesh of one engine, made on first use.

#include <memory>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavigationExtension.h"
#include "platform/navigation/detail/NavMeshWorld.h"

namespace Platform::detail {

namespace {

// Owns the mesh, so the pointers handed out below are valid no longer than this extension.
class Navigation final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Navigation";

  // Null until CurrentNavMesh is first called.
  std::unique_ptr<NavMeshWorld> world;
};

}  // namespace

// No current engine and an engine without the extension end the same way: an error is logged and
// null returned.
NavMeshWorld* CurrentNavMesh() {
  Engine* engine = Engine::CurrentOrNull();
  Navigation* extension = engine != nullptr ? engine->FindExtension<Navigation>() : nullptr;
  if (extension == nullptr) {
    Debug::LogError("Navigation needs the engine's \"Navigation\" extension.");
    return nullptr;
  }
  if (!extension->world) extension->world = std::make_unique<NavMeshWorld>();
  return extension->world.get();
}

// Null can mean no engine, no extension or no mesh yet, and nothing is logged. This suits callers
// that only need to act on a mesh that already exists.
NavMeshWorld* ExistingNavMesh() noexcept {
  Engine* engine = Engine::CurrentOrNull();
  Navigation* extension = engine != nullptr ? engine->FindExtension<Navigation>() : nullptr;
  return extension != nullptr ? extension->world.get() : nullptr;
}

}  // namespace Platform::detail

namespace Platform {
ExtensionEntry NavigationExtension() { return ExtensionEntry::Of<detail::Navigation>(); }
}  // namespace Platform
