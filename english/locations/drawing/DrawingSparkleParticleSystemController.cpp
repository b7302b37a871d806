/*
 * Keeps a list of sparkling zones and emits particles for them from one shared particle system.
 * ApplyEffect adds, updates or removes a zone and works out its rate; HandleUpdated, run by the
 * engine's update event, turns the time passed into whole particles for each zone. Removing a zone
 * only stops new particles, as nothing here touches those already emitted.
 */
#include "english/locations/drawing/DrawingSparkleParticleSystemController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

DrawingSparkleParticleSystemController::DrawingSparkleParticleSystemController(
    Platform::Ref<Platform::ParticleSystem> particleSystem,
    const std::shared_ptr<EngineEventProxy>& updates)
    : _particleSystem(std::move(particleSystem)) {
  // Without an update source nothing emits by itself; HandleUpdated can still be called directly.
  if (updates) _updated = updates->Updated().Subscribe([this] { HandleUpdated(); });
}

DrawingSparkleParticleSystemController::~DrawingSparkleParticleSystemController() { Dispose(); }

void DrawingSparkleParticleSystemController::ApplyEffect(
    std::int32_t zoneId, const std::vector<Platform::Vector3>& points, bool hasSparkle) {
  const auto found = std::find_if(_zones.begin(), _zones.end(),
                                  [zoneId](const auto& zone) { return zone.ZoneId == zoneId; });
  if (!hasSparkle) {
    if (found != _zones.end()) _zones.erase(found);
    return;
  }
  DrawingSparkleParticleData* data = found != _zones.end() ? &*found : nullptr;
  // Only a new zone gets the current time. A known zone keeps its place in the list and its last
  // emission time, so recolouring it doesn't restart its count.
  if (!data) {
    _zones.push_back({});
    data = &_zones.back();
    data->LastUpdateTime = Platform::Time::Time();
  }
  data->ZoneId = zoneId;
  data->Points = points;
  if (_particleSystem) {
    // For example, 1000 particles at most over 5 s is a full rate of 200 per second, and a zone of
    // 65536 points, a quarter of FullRatePixels, gets 50. A duration of zero or less counts as 1
    // s, which avoids dividing by zero.
    const auto& main = _particleSystem->Main();
    const float duration = main.duration > 0.0f ? main.duration : 1.0f;
    data->ParticlesPerSecond = static_cast<float>(main.maxParticles) / duration *
                               static_cast<float>(points.size()) / FullRatePixels;
  }
}

std::vector<std::int32_t> DrawingSparkleParticleSystemController::GetZones() const {
  std::vector<std::int32_t> zones;
  zones.reserve(_zones.size());
  for (const auto& zone : _zones) zones.push_back(zone.ZoneId);
  return zones;
}

// The pointer leads into the zone list, so it holds only until the next ApplyEffect or Clear.
const DrawingSparkleParticleData* DrawingSparkleParticleSystemController::Find(
    std::int32_t zoneId) const {
  const auto found = std::find_if(_zones.begin(), _zones.end(),
                                  [zoneId](const auto& zone) { return zone.ZoneId == zoneId; });
  return found != _zones.end() ? &*found : nullptr;
}

void DrawingSparkleParticleSystemController::HandleUpdated() {
  if (!_particleSystem) return;
  const float now = Platform::Time::Time();
  auto& main = _particleSystem->Main();
  for (auto& zone : _zones) {
    // Guards the division by the rate and the random pick below, which needs at least one point.
    if (zone.Points.empty() || zone.ParticlesPerSecond <= 0.0f) continue;
    const int n =
        static_cast<int>(std::floor((now - zone.LastUpdateTime) * zone.ParticlesPerSecond));
    if (n < 1) continue;
    // Advances by the time the n particles stand for, not to now, so the fraction isn't lost. At
    // 10 per second with 0.25 s passed, n is 2, the time moves on by 0.2 s and 0.05 s counts
    // towards the next frame. Slow zones would otherwise never emit at high frame rates.
    zone.LastUpdateTime += static_cast<float>(n) / zone.ParticlesPerSecond;
    for (int i = 0; i < n; ++i) {
      Platform::ParticleSystemEmitParams params;
      params.position = zone.Points[static_cast<std::size_t>(
          Platform::Random::Range(0, static_cast<int>(zone.Points.size())))];
      params.startColor = Platform::Color32(
          main.startColor.Evaluate(Platform::Random::Value(), Platform::Random::Value()));
      params.rotation =
          Platform::Random::Range(main.startRotation.constantMin, main.startRotation.constantMax);
      _particleSystem->Emit(params, 1);
    }
  }
}

// Stops the updates only; the zones stay, so GetZones still answers afterwards.
void DrawingSparkleParticleSystemController::Dispose() { _updated.Dispose(); }

}  // namespace Velmoor::App::Wordvale
