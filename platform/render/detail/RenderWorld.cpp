/*
 * Keeps one engine's lists of enabled rendering components and moves its particles and trails
 * forward each frame. Components reach it through Current or Existing and enter or leave its lists
 * as they are switched on and off. The constructor hooks Advance into the layout phase, where
 * particle systems go first and trails second. The lists hold raw pointers, so a component has to
 * be taken out before it is destroyed.
 */
#include "platform/render/detail/RenderWorld.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderExtension.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/TrailRenderer.h"

namespace Platform {
ExtensionEntry RenderExtension() { return ExtensionEntry::Of<detail::RenderWorld>(); }
}  // namespace Platform

namespace Platform::detail {

RenderWorld& RenderWorld::Current() { return Engine::Current().Extension<RenderWorld>(); }

RenderWorld* RenderWorld::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->FindExtension<RenderWorld>() : nullptr;
}

RenderWorld::RenderWorld() : sortingGeneration(NextGeneration()) {
  AddPhaseHook(Phase::Layout, "Particles and trails", [this] { Advance(); });
}

RenderWorld::~RenderWorld() = default;

// The counter is shared by all engines in the process and starts at 1, so 0 is never handed out
// before it wraps.
std::uint64_t RenderWorld::NextGeneration() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

std::uint64_t RenderWorld::NextCreationOrder() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

void RenderWorld::AddRenderer(Renderer* renderer) {
  // A non-negative worldIndex_ means the renderer is already listed, which makes adding it twice
  // harmless.
  if (renderer->worldIndex_ >= 0) return;
  renderer->worldIndex_ = static_cast<int>(renderers.size());
  renderers.push_back(renderer);
}

void RenderWorld::RemoveRenderer(Renderer* renderer) {
  const int index = renderer->worldIndex_;
  // The slot must really hold this renderer; otherwise a stale index would remove another one.
  if (index < 0 || index >= static_cast<int>(renderers.size()) ||
      renderers[static_cast<std::size_t>(index)] != renderer)
    return;
  Renderer* last = renderers.back();
  // The last renderer fills the gap, so removal takes constant time: taking A from [A, B, C]
  // leaves [C, B]. The removed renderer's index is reset last, because it may itself be the last
  // entry and have just been given its old index again.
  renderers[static_cast<std::size_t>(index)] = last;
  last->worldIndex_ = index;
  renderers.pop_back();
  renderer->worldIndex_ = -1;
}

// The value is the position in the table, not the id. With ids 5, 0 and 9, id 9 gives 2 and an
// unknown 7 gives 1, the place of id 0.
int RenderWorld::LayerValue(int id) const {
  for (std::size_t i = 0; i < sortingLayers.size(); ++i)
    if (sortingLayers[i].id == id) return static_cast<int>(i);
  return DefaultLayerValue();
}

int RenderWorld::DefaultLayerValue() const {
  for (std::size_t i = 0; i < sortingLayers.size(); ++i)
    if (sortingLayers[i].id == 0) return static_cast<int>(i);
  return 0;
}

void RenderWorld::ReportUnknownSortingLayer(std::string_view name) const {
  if (name.empty() || name == "Default") return;
  // Inserting fails for a name already in the set, which is what limits the error to once per
  // name.
  if (!unknownSortingLayers.emplace(name).second) return;
  Debug::LogError("The sorting layer '" + std::string(name) +
                  "' is not in the project's layer table; it draws on \"Default\".");
}

Ref<Material> RenderWorld::SpritesDefaultMaterial() {
  if (!spritesDefault) {
    spritesDefault = Material::Create(Shader::Find("Sprites/Default"));
    spritesDefault->SetName("Sprites-Default");
  }
  return spritesDefault;
}

void RenderWorld::Advance() {
  if (!particleSystems.empty()) {
    // Works on a copy, so the loop stays valid if advancing a system changes particleSystems.
    std::vector<Ref<ParticleSystem>> systems(particleSystems.begin(), particleSystems.end());
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    for (const Ref<ParticleSystem>& system : systems) {
      if (!system) continue;
      const auto& main = system->Main();
      // The speed scales the chosen time step: 0.02 seconds at speed 2 advances the system by
      // 0.04.
      const float dt = (main.useUnscaledTime ? unscaled : scaled) * main.simulationSpeed;
      system->Advance(dt);
    }
  }
  if (!trails.empty()) {
    std::vector<Ref<TrailRenderer>> list(trails.begin(), trails.end());
    // The time is read once, so all trails age their points against the same moment.
    const double now = Time::TimeAsDouble();
    for (const Ref<TrailRenderer>& trail : list)
      if (trail) trail->Advance(now);
  }
}

}  // namespace Platform::detail
