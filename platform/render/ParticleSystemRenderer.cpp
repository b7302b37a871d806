/*
 * Turns the live particles of a ParticleSystem into quads in a RenderList. RenderList first asks
 * for Bounds, to cull and to measure distance, and then calls Draw. Draw opens one item and adds a
 * quad per particle, so the whole system shares one material, texture and queue and is sorted as a
 * unit. Both methods must treat positions alike: local simulation goes through the transform,
 * other spaces are taken as world positions.
 */
#include "platform/render/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/detail/RenderWorld.h"

namespace Platform {

ParticleSystemRenderer::ParticleSystemRenderer() {
  // Without an engine no material is set; Draw copes with that by using an empty texture and the
  // Transparent queue.
  if (Engine::CurrentOrNull() != nullptr)
    SetSharedMaterial(detail::RenderWorld::Current().SpritesDefaultMaterial());
}

Platform::Bounds ParticleSystemRenderer::Bounds() const {
  const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
  const Ref<Platform::Transform> t = Transform();
  if (!system || system->ParticleCount() == 0) return Platform::Bounds(t->Position(), {});
  const bool local = system->Main().simulationSpace == ParticleSystemSimulationSpace::Local;
  const auto& particles = system->Particles();
  // Starts at the first particle, not at a default box, so that no unrelated point gets enclosed.
  Platform::Bounds bounds(
      local ? t->TransformPoint(particles.front().position) : particles.front().position, {});
  float largest = 0.0f;
  for (const Particle& p : particles) {
    bounds.Encapsulate(local ? t->TransformPoint(p.position) : p.position);
    largest = std::max(largest, std::fabs(p.GetCurrentSize(*system)));
  }
  // Centres alone would leave out the quads' extent, hence the growth by the largest absolute
  // size.
  bounds.Expand(largest);
  return bounds;
}

void ParticleSystemRenderer::Draw(RenderList& list, const Platform::Camera& camera,
                                  const RenderItem& prototype) const {
  const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
  if (!system || system->ParticleCount() == 0 || renderMode_ == ParticleSystemRenderMode::None)
    return;
  const ParticleSystem& ps = *system;
  const auto& sheet = ps.TextureSheetAnimation();
  RenderItem item = prototype;
  item.kind = RenderItemKind::Particles;
  item.material = MaterialAt(0);
  item.texture = item.material ? item.material->MainTexture() : Ref<Texture>{};
  // An item holds one texture, so the first sprite supplies it for every frame; the sheet's
  // sprites therefore have to share a texture.
  if (sheet.enabled && sheet.mode == ParticleSystemAnimationMode::Sprites &&
      !sheet.sprites.empty() && sheet.sprites.front())
    item.texture = sheet.sprites.front()->Texture();
  item.renderQueue = item.material ? item.material->RenderQueue() : RenderQueue::Transparent;
  // The item must be open before any AddQuad, which counts its vertices into the last item begun.
  list.BeginItem(item);

  const Ref<Platform::Transform> t = Transform();
  const bool local = ps.Main().simulationSpace == ParticleSystemSimulationSpace::Local;
  const Ref<Platform::Transform> view = camera.Transform();
  const Vector3 right = view->Right(), up = view->Up();
  const int frames = sheet.FrameCount();
  const int tilesX = std::max(1, sheet.numTilesX), tilesY = std::max(1, sheet.numTilesY);
  for (const Particle& p : ps.Particles()) {
    const Vector3 center = local ? t->TransformPoint(p.position) : p.position;
    const float half = p.GetCurrentSize(ps) * 0.5f;
    const float a = p.rotation * Mathf::Deg2Rad;
    // Positive rotation turns the quad clockwise on screen: at 90 degrees r points down and u
    // points right.
    const Vector3 r = (right * std::cos(a) - up * std::sin(a)) * half;
    const Vector3 u = (right * std::sin(a) + up * std::cos(a)) * half;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (sheet.enabled && frames > 0) {
      const float age = p.NormalizedAge();
      // With 2 cycles, age 0.6 gives 1.2 and so 0.2 into the second run.
      const float cycle = std::fmod(age * static_cast<float>(std::max(1, sheet.cycleCount)), 1.0f);
      // Taken from the particle's seed, so its random pick stays the same from one draw to the
      // next.
      const float lerp = static_cast<float>(p.randomSeed & 0xFFFFu) / 65535.0f;
      float f = sheet.startFrame.Evaluate(0.0f, lerp) + sheet.frameOverTime.Evaluate(cycle, lerp);
      f -= std::floor(f);
      // With 8 frames, f = 1.25 wraps to 0.25 and picks frame 2. The clamp catches a tiny negative
      // f that rounds up to 1.
      const int frame = std::clamp(static_cast<int>(f * static_cast<float>(frames)), 0, frames - 1);
      if (sheet.mode == ParticleSystemAnimationMode::Grid) {
        // Frames run left to right from the top row.
        const int column = frame % tilesX, row = frame / tilesX;
        // V grows upwards: in a 4 by 2 grid frame 5 is column 1, row 1, giving u 0.25 to 0.5 and v
        // 0 to 0.5.
        u0 = static_cast<float>(column) / static_cast<float>(tilesX);
        u1 = static_cast<float>(column + 1) / static_cast<float>(tilesX);
        v1 = 1.0f - static_cast<float>(row) / static_cast<float>(tilesY);
        v0 = 1.0f - static_cast<float>(row + 1) / static_cast<float>(tilesY);
      } else if (const Sprite* sprite = sheet.sprites[static_cast<std::size_t>(frame)].Get();
                 sprite != nullptr && sprite->Texture()) {
        const Platform::Rect rect = sprite->Rect();
        const float w = static_cast<float>(sprite->Texture()->Width());
        const float h = static_cast<float>(sprite->Texture()->Height());
        u0 = rect.XMin() / w;
        u1 = rect.XMax() / w;
        v0 = rect.YMin() / h;
        v1 = rect.YMax() / h;
      }
    }
    const Color32 color = p.GetCurrentColor(ps);
    list.AddQuad({center - r - u, {u0, v0}, color}, {center - r + u, {u0, v1}, color},
                 {center + r + u, {u1, v1}, color}, {center + r - u, {u1, v0}, color});
  }
}

}  // namespace Platform
