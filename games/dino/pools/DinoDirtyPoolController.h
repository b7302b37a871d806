#pragma once
// The mud pool: the element of the level award DirtyPool, serving the wish ToPlayWithDirtyPool.
// A tap on the opened pool switches it on: one place per zone, the dinosaurs that want it are
// called, the bubbling starts and a big mud bubble grows. Each visitor walks to its zone, looks
// at the pool and roars at it twice; then the bubble takes off and, while places remain, a new one
// grows for the next visitor; the last visit stops the bubbling. While switched on, further taps
// do nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "games/dino/elements/DinoElementSeats.h"
#include "games/dino/elements/DinoInteractiveElementBehaviour.h"

namespace Platform {
class Animator;
class AudioSource;
}  // namespace Platform

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Dino {

class DinoDirtyPoolBubble;
class IDinoPoolWorld;

namespace detail {
void RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module);
}

class DinoDirtyPoolController final : public DinoInteractiveElementBehaviour {
 public:
  DinoDirtyPoolController() = default;

  GrowthTargetType GetGrowthTarget() const override;
  // Occupied places below both the places open and the zones.
  bool IsFree() const override;
  void Activate() override;
  void Init(const Platform::Ref<DinoGameController>& controller,
            InteractiveElementActivationState state) override;
  void Init(std::shared_ptr<IDinoPoolWorld> world, InteractiveElementActivationState state);
  Platform::Routine Interact(Platform::Ref<DinoController> dino) override;
  DinoPlayerLevelAward GetAwardType() const override;

  // Places still open in the current switch-on; 0 = off.
  std::int32_t OpenPlaces() const noexcept { return _activated; }
  // The bubble waiting in the pool.
  const Platform::Ref<DinoDirtyPoolBubble>& Bubble() const noexcept { return _bubble; }
  const DinoElementSeats& Seats() const noexcept { return _assignedDinos; }

  // The scene's fields.
  Platform::Ref<Platform::Animator> _poolAnimator;
  std::vector<Platform::Ref<Platform::Transform>> _activeZones;
  Platform::Ref<Platform::AudioSource> _poolAudioSourceLoop;
  // Stands where new bubbles grow; the template of every bubble, never changed itself.
  Platform::Ref<Platform::GameObject> _bigBubblePrefab;

 private:
  friend void detail::RegisterDinoPoolTypes(Base::Reflection::ModuleBuilder& module);

  void InitPool();
  void CreateBigBubble();
  void Played(const Platform::Ref<DinoController>& dino);

  std::shared_ptr<IDinoPoolWorld> _world;
  std::int32_t _activated = 0;
  DinoElementSeats _assignedDinos;
  Platform::Ref<DinoDirtyPoolBubble> _bubble;
};

}  // namespace Velmoor::App::Dino
