#pragma once
// The rendering state of one engine: the enabled cameras, renderers, particle systems and trails,
// the sorting layers, the shader objects and default materials, the active and the temporary
// render textures, the draw-list sources and the backend's render handler. The engine's "Render"
// extension (RenderExtension.h), so it ends with the engine that runs it and every test's engine
// starts fresh.
//
// Each frame, after LateUpdate (the layout phase), particle systems and trails advance, so that
// they see where scripts moved things.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "platform/engine/EngineExtension.h"
#include "platform/engine/Object.h"

namespace Platform {
class Camera;
class Material;
class ParticleSystem;
class RenderList;
class Renderer;
class RenderTexture;
class Shader;
class Texture;
class TrailRenderer;
}  // namespace Platform

namespace Platform::detail {

struct SortingLayerEntry {
  int id = 0;
  std::string name;
};

struct TemporaryTexture {
  Ref<RenderTexture> texture;
  bool inUse = false;
};

class RenderWorld final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Render";

  // The current engine's; InvalidOperationException without an engine or without the extension.
  static RenderWorld& Current();
  // Null without an engine or without the extension.
  static RenderWorld* Existing();

  RenderWorld();
  ~RenderWorld();
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  // ---- enabled components (in the order they were enabled) ----
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;  // unordered: removal swaps with the last
  std::vector<ParticleSystem*> particleSystems;
  std::vector<TrailRenderer*> trails;
  int enabledSortingGroups = 0;

  void AddRenderer(Renderer* renderer);
  void RemoveRenderer(Renderer* renderer);

  // ---- sorting layers ----
  std::vector<SortingLayerEntry> sortingLayers{{0, "Default"}};
  // Changes with every Define; process-wide unique so that caches never match another engine.
  std::uint64_t sortingGeneration = 0;
  // The place of the layer with this id, or of "Default" when unknown.
  int LayerValue(int id) const;
  int DefaultLayerValue() const;
  // A name a renderer, canvas or query asked for that is not a sorting layer: one logged error
  // per name, as such a thing draws on "Default".
  void ReportUnknownSortingLayer(std::string_view name) const;
  mutable std::set<std::string, std::less<>> unknownSortingLayers;

  // ---- shaders and materials ----
  std::map<std::string, Ref<Shader>, std::less<>> shaders;
  Ref<Material> spritesDefault;
  Ref<Material> SpritesDefaultMaterial();
  // Shader::SetGlobalTexture's, by property id.
  std::map<int, Ref<Texture>> globalTextures;
  // RenderSettings' skybox.
  Ref<Material> skybox;

  // ---- render textures ----
  Ref<RenderTexture> active;
  std::vector<TemporaryTexture> temporaries;

  // ---- backend ----
  Base::Event<const Camera*, RenderList&> sources;
  Base::Event<Camera&> preRender;
  Base::Event<Camera&> postRender;
  std::function<void(Camera&)> renderHandler;
  std::function<bool(const Ref<Texture>&, const Ref<RenderTexture>&, const Material*, int)>
      blitHandler;  // Graphics::SetBlitHandler's

  static std::uint64_t NextGeneration();
  // The draw order's last tie-break for renderers and sorting groups.
  static std::uint64_t NextCreationOrder();

 private:
  void Advance();
};

}  // namespace Platform::detail
