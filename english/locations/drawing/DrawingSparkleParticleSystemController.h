#pragma once
// DrawingSparkleParticleSystemController: the zones coloured with a sparkle pencil keep emitting
// sparkles, each at a rate proportional to its size (a zone of 512 × 512 pixels gets the
// system's full rate: maximum particles ÷ duration). Each frame a zone emits the whole number of
// particles its rate allows since it last emitted, at random points of the zone. Zones are kept
// in the order they first sparkled; that order is what the page stores. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class ParticleSystem;
}

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale {

struct DrawingSparkleParticleData {
  std::int32_t ZoneId = 0;
  std::vector<Platform::Vector3> Points;
  float LastUpdateTime = 0.0f;
  float ParticlesPerSecond = 5.0f;
};

class DrawingSparkleParticleSystemController final : public Base::IDisposable {
 public:
  static constexpr float FullRatePixels = 262144.0f;  // 512 × 512

  DrawingSparkleParticleSystemController(Platform::Ref<Platform::ParticleSystem> particleSystem,
                                         const std::shared_ptr<EngineEventProxy>& updates);
  ~DrawingSparkleParticleSystemController() override;

  // With sparkles the zone (re)starts sparkling over the points; without, it stops.
  void ApplyEffect(std::int32_t zoneId, const std::vector<Platform::Vector3>& points,
                   bool hasSparkle);
  std::vector<std::int32_t> GetZones() const;
  const DrawingSparkleParticleData* Find(std::int32_t zoneId) const;
  void Clear() { _zones.clear(); }
  void Dispose() override;
  void HandleUpdated();

 private:
  Platform::Ref<Platform::ParticleSystem> _particleSystem;
  std::vector<DrawingSparkleParticleData> _zones;
  Base::Subscription _updated;
};

}  // namespace Velmoor::App::Wordvale
