#pragma once
// One foundation block in a placement's ground. The excavator sinks it, the mixer fills it; a
// building lists the ids of the ground blocks that form its foundation. InitialPosition is its
// world position when it woke up; ResetState puts it back there.

#include <cstdint>
#include <functional>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Citylife {

class BlockAppearingBehaviour;

class GroundBlockBehaviour final : public Platform::MonoBehaviour {
 public:
  void ResetState();
  void SetUnconstructed();
  bool Appear(std::function<void()> onEnd);

  Platform::Vector3 InitialPosition() const noexcept { return _initialPosition; }

  std::int32_t ID = 0;
  Platform::Ref<Quarn::Sound::Sound> StartPutBlockSound;
  Platform::Ref<Quarn::Sound::Sound> EndPutBlockSound;

 protected:
  void Awake() override;

 private:
  Platform::Vector3 _initialPosition;
};

}  // namespace Velmoor::App::Citylife
