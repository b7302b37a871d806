#pragma once
// The harp's dance place: a tap on the opened place makes the harp play ("SoundEnabled") for as
// many dances as it has dance spots and calls the dinosaurs that want the harp; a tap while it
// plays only raises Activated again. A visit walks the dinosaur to its spot, turns it to the
// place and dances three times, each dance followed by a look around; the last visit silences
// the harp.

#include <cstdint>
#include <vector>

#include "games/dino/elements/DinoElementSeats.h"
#include "games/dino/elements/DinoInteractiveElementBehaviour.h"

namespace Platform {
class Animator;
}
namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Dino {

class DinoMusicPlace final : public DinoInteractiveElementBehaviour {
 public:
  static constexpr int kDancesPerVisit = 3;

  DinoMusicPlace() = default;

  GrowthTargetType GetGrowthTarget() const override;
  bool IsFree() const override;
  void Activate() override;
  void Init(const Platform::Ref<DinoGameController>& controller,
            InteractiveElementActivationState state) override;
  Platform::Routine Interact(Platform::Ref<DinoController> dino) override;
  DinoPlayerLevelAward GetAwardType() const override;

  // Starts the harp for a round of dances, unless one is under way.
  void EnableDance();
  // The harp animation's sound event.
  void PlayHarpSound();

  std::int32_t DancesLeft() const noexcept { return _dancePlaces; }
  const DinoElementSeats& Seats() const noexcept { return _assignedDinos; }

  // The scene's fields.
  std::vector<Platform::Ref<Platform::Transform>> _activeZones;  // dance spots
  Platform::Ref<Platform::Animator> _danceAnimator;
  Platform::Ref<Quarn::Sound::Sound> _harpSound;

 private:
  void DanceFinished(const Platform::Ref<DinoController>& dino);

  std::int32_t _dancePlaces = 0;
  DinoElementSeats _assignedDinos;
};

}  // namespace Velmoor::App::Dino
